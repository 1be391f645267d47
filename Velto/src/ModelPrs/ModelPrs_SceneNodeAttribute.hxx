/*
 * Stores the optional attributes of a node as small handled objects, each pairing a kind with one
 * value. A template supplies the storage and the visitor call, and a macro generates one class per
 * attribute that fixes its kind, so a creator supplies just the value. Visiting passes the value
 * to the Visit overload for its type, which spares the visitor a test of the kind.
 */
#ifndef _ModelPrs_SceneNodeAttribute_HeaderFile
#define _ModelPrs_SceneNodeAttribute_HeaderFile

#include <ModelPrs_SceneNodeImpl.hxx>

namespace velto {
namespace internal {

//! One attribute of a node. The kind is the node's change bit for it (user
//! and back-end data use kinds of their own that mark nothing).
class VELTO_EXPORT ModelPrs_SceneNodeAttribute : public Base_HandledObject
{
public:
    // Each kind is a single bit, so several can be joined in one mask: visibility and selection
    // together give 1 | 4 = 5. A new kind needs a bit that is not taken here.
    enum Kind
    {
        VisibilityKind     = 1,
        DisplayKind        = 2,
        SelectionKind      = 4,
        AppearanceKind     = 8,
        TransformationKind = 16,
        GeometryKind       = 32,
        UserDataKind       = 256,
        NodeDataKind       = 512
    };

    explicit ModelPrs_SceneNodeAttribute (Kind theKind) : myKind (theKind) {}

    Kind AttributeKind() const { return myKind; }

    virtual void Accept (ModelPrs_SceneNodeImpl::AttributeVisitor&) {}

private:
    Kind myKind;
};

template <typename T>
class ModelPrs_SceneNodeValueAttribute : public ModelPrs_SceneNodeAttribute
{
public:
    ModelPrs_SceneNodeValueAttribute (Kind theKind, const T& theValue)
        : ModelPrs_SceneNodeAttribute (theKind), myValue (theValue)
    {}

    const T& Value() const { return myValue; }
    // Writing through this reference marks no change on the node; that is left to whoever edits
    // the value.
    T&       ChangeValue() { return myValue; }

    // Being virtual, this is compiled for each T used below, so AttributeVisitor must have a Visit
    // that accepts every one of those types.
    void Accept (ModelPrs_SceneNodeImpl::AttributeVisitor& theVisitor) override { theVisitor.Visit (myValue); }

private:
    T myValue;
};

// The kind names resolve without a prefix because the generated classes inherit the enumeration
// from ModelPrs_SceneNodeAttribute.
#define MODELPRS_NODE_ATTRIBUTE(theClass, theType, theKind)                                      \
    class theClass : public ModelPrs_SceneNodeValueAttribute<theType>                             \
    {                                                                                             \
    public:                                                                                       \
        explicit theClass (const theType& theValue)                                               \
            : ModelPrs_SceneNodeValueAttribute<theType> (theKind, theValue) {}                    \
    };

MODELPRS_NODE_ATTRIBUTE (ModelPrs_VisibilityModeAttribute, ModelPrs_VisibilityMode, VisibilityKind)
MODELPRS_NODE_ATTRIBUTE (ModelPrs_DisplayModeAttribute, ModelPrs_DisplayMode, DisplayKind)
MODELPRS_NODE_ATTRIBUTE (ModelPrs_SelectionModeAttribute, ModelPrs_SelectionMode, SelectionKind)
MODELPRS_NODE_ATTRIBUTE (ModelPrs_AppearanceAttribute, ModelData_Appearance, AppearanceKind)
MODELPRS_NODE_ATTRIBUTE (ModelPrs_TransformationAttribute, ModelData_Transformation, TransformationKind)
MODELPRS_NODE_ATTRIBUTE (ModelPrs_GeometryAttribute, ModelPrs_Geometry, GeometryKind)
MODELPRS_NODE_ATTRIBUTE (ModelPrs_UserDataAttribute, std::shared_ptr<ModelPrs_SceneNode::Data>, UserDataKind)
MODELPRS_NODE_ATTRIBUTE (ModelPrs_SceneNodeDataAttribute, std::shared_ptr<ModelPrs_SceneNodeData>, NodeDataKind)

#undef MODELPRS_NODE_ATTRIBUTE

} // namespace internal
} // namespace velto

#endif
