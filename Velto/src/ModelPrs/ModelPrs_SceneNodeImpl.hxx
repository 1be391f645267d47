/*
 * Holds one node of the scene tree: its children, a link back to its parent, its attributes and a
 * word of state bits. The change bits and the removal mark share that word, so clearing the one
 * must spare the other. A marked node stays among its parent's children until DeepRemoveFromParent
 * is called on it. One Accept overload takes a visitor of nodes, the other a visitor of this
 * node's attribute values.
 */
#ifndef _ModelPrs_SceneNodeImpl_HeaderFile
#define _ModelPrs_SceneNodeImpl_HeaderFile

#include <ModelPrs_SceneNode.hxx>
#include <ModelPrs_SceneNodeState.hxx>

#include <Base_Allocator.hxx>
#include <Base_HandledObject.hxx>

#include <boost/intrusive_ptr.hpp>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

class ModelPrs_SceneNodeAttribute;
class ModelPrs_SceneNodeData;

class VELTO_EXPORT ModelPrs_SceneNodeImpl : public Base_HandledObject
{
public:
    //! Sees the values of a node's attributes in the order they were first set.
    class VELTO_EXPORT AttributeVisitor
    {
    public:
        virtual ~AttributeVisitor() {}
        // The empty bodies let a visitor override only the kinds it needs. An override hides the
        // other overloads when Visit is called through the derived type, but not through
        // AttributeVisitor.
        virtual void Visit (ModelData_Appearance&) {}
        virtual void Visit (ModelData_Transformation&) {}
        virtual void Visit (ModelPrs_DisplayMode&) {}
        virtual void Visit (ModelPrs_SelectionMode&) {}
        virtual void Visit (ModelPrs_Geometry&) {}
        virtual void Visit (const std::shared_ptr<ModelPrs_SceneNodeData>&) {}
        virtual void Visit (const std::shared_ptr<ModelPrs_SceneNode::Data>&) {}
        virtual void Visit (ModelPrs_VisibilityMode&) {}
    };

    typedef std::vector<ModelPrs_SceneNode, Base_Allocator<ModelPrs_SceneNode> > ChildList;

    ModelPrs_SceneNodeImpl();
    // Defined out of line, as releasing myAttributes needs more of ModelPrs_SceneNodeAttribute
    // than the forward declaration above.
    ~ModelPrs_SceneNodeImpl() override;

    int  State() const { return myState; }
    void AddState (int theBits) { myState |= theBits; }
    void RemoveState (int theBits) { myState &= ~theBits; }

    //! Clears the change bits and keeps the removal mark.
    void ResetState() { myState &= ModelPrs_SNS_Removed; }

    //! True when all the given bits are set.
    bool IsChanged (ModelPrs_SceneNodeState theBits) const { return (myState & theBits) == theBits; }

    // Sets the six change bits (0x3f) and leaves the removal mark as it is: state 128 becomes
    // 0xbf.
    void Invalidate() { myState |= ModelPrs_SNS_AllChanges; }

    //! theWithRemoved also visits nodes marked for removal (the update walks).
    void Accept (ModelPrs_SceneNodeVisitor& theVisitor, bool theWithRemoved);

    void Accept (AttributeVisitor& theVisitor);

    ModelPrs_SceneNodeImpl* Parent() const { return myParent; }
    // Refers to the live vector, so adding or removing a child can invalidate iterators held on
    // it.
    const ChildList&        Children() const { return myChildren; }

    //! Whether theNode is this node or one of its ancestors.
    bool IsSelfOrAncestor (const ModelPrs_SceneNodeImpl* theNode) const;

    void AddChild (ModelPrs_SceneNode& theChild);

    //! Leaves the parent at once; false without a parent.
    bool DeepRemoveFromParent();

    std::shared_ptr<ModelPrs_SceneNodeData> Data() const;
    void SetData (const std::shared_ptr<ModelPrs_SceneNodeData>& theData);
    // Passes a null pointer through SetData, so clearing takes the same path as setting.
    void ClearData() { SetData (std::shared_ptr<ModelPrs_SceneNodeData>()); }

    // Attributes by kind; the setters follow the marking rules of every kind.
    ModelPrs_VisibilityMode  VisibilityMode() const;
    void                     SetVisibilityMode (ModelPrs_VisibilityMode theMode);
    ModelPrs_DisplayMode     DisplayMode() const;
    void                     SetDisplayMode (ModelPrs_DisplayMode theMode);
    ModelPrs_SelectionMode   SelectionMode() const;
    void                     SetSelectionMode (ModelPrs_SelectionMode theMode);
    ModelData_Transformation Transformation() const;
    void                     SetTransformation (const ModelData_Transformation& theTransformation);
    ModelData_Appearance     Appearance() const;
    void                     SetAppearance (const ModelData_Appearance& theAppearance);
    ModelPrs_Geometry        Geometry() const;
    void                     SetGeometry (const ModelPrs_Geometry& theGeometry);
    std::shared_ptr<ModelPrs_SceneNode::Data> UserData() const;
    void SetUserData (const std::shared_ptr<ModelPrs_SceneNode::Data>& theData);

private:
    // Eq is a parameter of its own, so a value type can be compared by something other than its
    // operator==.
    template <typename A, typename T, typename Eq>
    void SetValue (int theKind, const T& theValue, bool theIsUndefined, Eq theEqual);

    template <typename A, typename T>
    T GetValue (int theKind, const T& theUndefined) const;

    ModelPrs_SceneNodeAttribute* Find (int theKind) const;
    void                         RemoveKind (int theKind);

private:
    // The pointer is intrusive: the reference count is reached through the attribute itself, not
    // through a separate control block.
    typedef boost::intrusive_ptr<ModelPrs_SceneNodeAttribute> AttributePtr;

    ChildList                                                   myChildren;
    int                                                         myState;
    std::vector<AttributePtr, Base_Allocator<AttributePtr> >    myAttributes;
    // Owns nothing and does not keep the parent alive, so it may be followed only while the parent
    // exists.
    ModelPrs_SceneNodeImpl*                                     myParent;
};

} // namespace internal
} // namespace velto

#endif
