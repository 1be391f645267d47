#ifndef _ModelPrs_SceneNode_HeaderFile
#define _ModelPrs_SceneNode_HeaderFile

#include <ModelPrs_DisplayMode.hxx>
#include <ModelPrs_Geometry.hxx>
#include <ModelPrs_SelectionMode.hxx>
#include <ModelPrs_VisibilityMode.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Transformation.hxx>

#include <cstddef>
#include <memory>

namespace velto {

class ModelPrs_SceneNodeVisitor;

namespace internal {
class ModelPrs_SceneNodeImpl;
}

//! A node of a scene: optional attributes (visibility, display and selection
//! modes, transformation, appearance, geometry, client data) and children.
//! A node without an attribute of some kind inherits it from its ancestors.
//! Changes only mark the node; the scene's next update shows them.
//! Setters give a null handle a new node first; getters of a null handle
//! return the undefined values.
class VELTO_EXPORT ModelPrs_SceneNode : public Base_PublicObject
{
public:
    //! Opaque base of the client's own data.
    class VELTO_EXPORT Data
    {
    public:
        virtual ~Data() {}
    };

    //! A null node.
    ModelPrs_SceneNode() {}

    //! A new node.
    explicit ModelPrs_SceneNode (Base_PublicObject::initialized);

    explicit ModelPrs_SceneNode (const internal::ModelPrs_SceneNodeImpl* theImpl);

    //! Makes theChild the last child of this node (a node of another parent
    //! moves here). A null child gets a new node first. Adding a node to
    //! itself or to one of its descendants changes nothing: the tree would
    //! become a cycle.
    void AddChildNode (ModelPrs_SceneNode& theChild);

    //! Marks theChild for removal; it leaves the tree at the scene's next update.
    void RemoveChildNode (ModelPrs_SceneNode& theChild);

    //! Marks every child for removal.
    void RemoveChildrenNodes();

    //! Removes this node from its parent at once; false for a null node or a root.
    bool Detach();

    ModelPrs_SceneNode Parent() const;

    //! Depth-first walk that skips nodes marked for removal.
    void Accept (ModelPrs_SceneNodeVisitor& theVisitor) const;

    //! Marks every attribute as changed, so the next update shows the node anew.
    void Invalidate();

    ModelPrs_VisibilityMode VisibilityMode() const;
    void SetVisibilityMode (ModelPrs_VisibilityMode theMode);

    ModelPrs_DisplayMode DisplayMode() const;
    void SetDisplayMode (ModelPrs_DisplayMode theMode);

    ModelPrs_SelectionMode SelectionMode() const;
    void SetSelectionMode (ModelPrs_SelectionMode theMode);

    ModelData_Transformation Transformation() const;
    void SetTransformation (const ModelData_Transformation& theTransformation);

    ModelData_Appearance Appearance() const;
    void SetAppearance (const ModelData_Appearance& theAppearance);

    ModelPrs_Geometry Geometry() const;
    void SetGeometry (const ModelPrs_Geometry& theGeometry);

    std::shared_ptr<Data> UserData() const;
    void SetUserData (const std::shared_ptr<Data>& theData);

    internal::ModelPrs_SceneNodeImpl* NodeImpl() const;

    bool operator== (const ModelPrs_SceneNode& theOther) const { return Impl() == theOther.Impl(); }
    bool operator!= (const ModelPrs_SceneNode& theOther) const { return Impl() != theOther.Impl(); }

private:
    internal::ModelPrs_SceneNodeImpl* CreatedImpl();
};

//! Hash of a node by its identity.
struct VELTO_EXPORT ModelPrs_SceneNodeHash
{
    size_t operator() (const ModelPrs_SceneNode& theNode) const;
};

} // namespace velto

#endif
