/*
 * Maintains the scene tree and the attributes of each node. A node owns its children through
 * handles, while the link to its parent is a plain pointer, so adding, detaching and destroying
 * have to keep both sides in step. Attributes sit in one list, looked up by kind, and the typed
 * getters and setters all go through GetValue and SetValue, which also marks changes in the node
 * state. One Accept walks the tree depth first, the other passes over the attributes of this node.
 */
#include <ModelPrs_SceneNodeImpl.hxx>

#include <ModelPrs_SceneNodeAttribute.hxx>
#include <ModelPrs_SceneNodeData.hxx>
#include <ModelPrs_SceneNodeVisitor.hxx>

#include <algorithm>

namespace velto {
namespace internal {

// A new node has no state bits and no parent, so it is a root until it is added somewhere.
ModelPrs_SceneNodeImpl::ModelPrs_SceneNodeImpl() : myState (0), myParent (nullptr) {}

ModelPrs_SceneNodeImpl::~ModelPrs_SceneNodeImpl()
{
    // The parent link never owns: children that outlive this node become roots.
    for (const ModelPrs_SceneNode& aChild : myChildren) {
        if (ModelPrs_SceneNodeImpl* aChildImpl = aChild.NodeImpl()) {
            // Clears the link only if it names this node, so a child that belongs to another
            // parent keeps its link.
            if (aChildImpl->myParent == this) {
                aChildImpl->myParent = nullptr;
            }
        }
    }
}

// A node marked as removed is skipped together with everything below it, and gets neither
// VisitEnter nor VisitLeave, unless theWithRemoved is set.
void ModelPrs_SceneNodeImpl::Accept (ModelPrs_SceneNodeVisitor& theVisitor, bool theWithRemoved)
{
    if (!theWithRemoved && (myState & ModelPrs_SNS_Removed)) {
        return;
    }
    const ModelPrs_SceneNode aSelf (this);
    if (theVisitor.VisitEnter (aSelf)) {
        // The visitor may detach the child it visits (the cleaning pass does):
        // the position then already names the next sibling.
        size_t anIndex = 0;
        while (anIndex < myChildren.size()) {
            // Copied, not referenced: the visitor may erase this entry from the list, which would
            // leave a reference dangling and could destroy the child during its own visit.
            const ModelPrs_SceneNode aChild = myChildren[anIndex];
            if (ModelPrs_SceneNodeImpl* aChildImpl = aChild.NodeImpl()) {
                aChildImpl->Accept (theVisitor, theWithRemoved);
            }
            // With children A, B and C and index 1, detaching B leaves A and C, so index 1 already
            // names C and must stay. If B is still in place the index moves to 2.
            if (anIndex < myChildren.size() && myChildren[anIndex] == aChild) {
                ++anIndex;
            }
        }
    }
    // Called even when VisitEnter returned false, so a visitor can undo in VisitLeave what it did
    // in VisitEnter without remembering its answer.
    theVisitor.VisitLeave (aSelf);
}

void ModelPrs_SceneNodeImpl::Accept (AttributeVisitor& theVisitor)
{
    // Goes by index and rereads the size on each turn, because a visitor that changes the list
    // would invalidate iterators.
    for (size_t i = 0; i < myAttributes.size(); ++i) {
        const AttributePtr anAttribute = myAttributes[i];
        anAttribute->Accept (theVisitor);
    }
}

// Climbs the parent links from this node, so the cost is the depth of the node. A null argument
// matches nothing and gives false.
bool ModelPrs_SceneNodeImpl::IsSelfOrAncestor (const ModelPrs_SceneNodeImpl* theNode) const
{
    for (const ModelPrs_SceneNodeImpl* aNode = this; aNode; aNode = aNode->myParent) {
        if (aNode == theNode) {
            return true;
        }
    }
    return false;
}

void ModelPrs_SceneNodeImpl::AddChild (ModelPrs_SceneNode& theChild)
{
    // A null handle is replaced by a new node; as the argument is a reference, the caller's handle
    // then names that node too.
    if (theChild.IsNull()) {
        theChild = ModelPrs_SceneNode (Base_PublicObject::initialized());
    }
    ModelPrs_SceneNodeImpl* aChild = theChild.NodeImpl();
    // Prevents cycles. If A holds B and B holds C, adding A to C climbs C, B, A, finds A and
    // returns without any change.
    if (IsSelfOrAncestor (aChild)) {
        return;
    }
    // Already a live child: returning here avoids a duplicate entry and a needless invalidation.
    if (aChild->myParent == this && !(aChild->myState & ModelPrs_SNS_Removed)) {
        return;
    }
    // A child marked as removed can still be linked to its parent, so the mark has to go before it
    // is shown again.
    if (aChild->myParent) {
        aChild->RemoveState (ModelPrs_SNS_Removed);
    }
    // A node has one parent at a time, so it is taken out of the old parent's list before joining
    // this one.
    if (aChild->myParent && aChild->myParent != this) {
        aChild->DeepRemoveFromParent();
    }
    // Skipped for a child that was only marked as removed under this same node: its entry is still
    // in the list and keeps its position.
    if (!aChild->myParent) {
        myChildren.push_back (theChild);
        aChild->myParent = this;
    }
    aChild->Invalidate();
}

// Takes the node out of the parent's list for good, in contrast to the removed mark, which leaves
// the link in place. Returns false for a node that has no parent.
bool ModelPrs_SceneNodeImpl::DeepRemoveFromParent()
{
    ModelPrs_SceneNodeImpl* aParent = myParent;
    if (!aParent) {
        return false;
    }
    // Keeps this node alive while the parent drops what may be its last reference.
    const ModelPrs_SceneNode aSelf (this);
    ChildList& aList = aParent->myChildren;
    aList.erase (std::remove (aList.begin(), aList.end(), aSelf), aList.end());
    myParent = nullptr;
    return true;
}

// Linear search; the result is null if the kind is absent. The list keeps ownership, so the
// pointer must not be used after the attribute is removed.
ModelPrs_SceneNodeAttribute* ModelPrs_SceneNodeImpl::Find (int theKind) const
{
    for (const AttributePtr& anAttribute : myAttributes) {
        if (anAttribute->AttributeKind() == theKind) {
            return anAttribute.get();
        }
    }
    return nullptr;
}

// Does nothing if the kind is absent, so unsetting a value twice is harmless.
void ModelPrs_SceneNodeImpl::RemoveKind (int theKind)
{
    myAttributes.erase (std::remove_if (myAttributes.begin(), myAttributes.end(),
                                        [theKind] (const AttributePtr& theAttribute) {
                                            return theAttribute->AttributeKind() == theKind;
                                        }),
                        myAttributes.end());
}

// Stores one value per kind: an undefined value removes the entry, an equal one changes nothing,
// and a different one overwrites the entry or appends a new one. The cast trusts the caller to
// pair each kind with its attribute class, so a kind must be used with the same class here and in
// GetValue.
template <typename A, typename T, typename Eq>
void ModelPrs_SceneNodeImpl::SetValue (int theKind, const T& theValue, bool theIsUndefined, Eq theEqual)
{
    if (theIsUndefined) {
        RemoveKind (theKind);
        return;
    }
    // Data kinds (above the change bits) mark nothing.
    const int aBit = theKind < 128 ? theKind : 0;
    if (A* anAttribute = static_cast<A*> (Find (theKind))) {
        // Comparing first keeps a repeated set of the same value from marking the node as changed.
        if (theEqual (anAttribute->Value(), theValue)) {
            return;
        }
        anAttribute->ChangeValue() = theValue;
    } else {
        myAttributes.push_back (AttributePtr (new A (theValue)));
    }
    // For kinds below 128 the kind itself is the change bit: kind 4 would pass 4 on, while kind
    // 200 passes 0.
    AddState (aBit);
}

// Returns a copy, or the given fallback when the node has no attribute of that kind; it does not
// look at the parents.
template <typename A, typename T>
T ModelPrs_SceneNodeImpl::GetValue (int theKind, const T& theUndefined) const
{
    if (const A* anAttribute = static_cast<const A*> (Find (theKind))) {
        return anAttribute->Value();
    }
    return theUndefined;
}

namespace {

// Compares with the operator== of the value type. For the two shared pointer attributes this means
// the same object, not equal contents.
struct ModelPrs_SceneNodeValueEqual
{
    template <typename T>
    bool operator() (const T& theLeft, const T& theRight) const { return theLeft == theRight; }
};

}

ModelPrs_VisibilityMode ModelPrs_SceneNodeImpl::VisibilityMode() const
{
    return GetValue<ModelPrs_VisibilityModeAttribute> (ModelPrs_SceneNodeAttribute::VisibilityKind, ModelPrs_VM_Undefined);
}

// The undefined mode is not stored but removes the attribute, and the getter then reports
// undefined again. The display and selection modes work the same way.
void ModelPrs_SceneNodeImpl::SetVisibilityMode (ModelPrs_VisibilityMode theMode)
{
    SetValue<ModelPrs_VisibilityModeAttribute> (ModelPrs_SceneNodeAttribute::VisibilityKind, theMode,
                                                theMode == ModelPrs_VM_Undefined, ModelPrs_SceneNodeValueEqual());
}

ModelPrs_DisplayMode ModelPrs_SceneNodeImpl::DisplayMode() const
{
    return GetValue<ModelPrs_DisplayModeAttribute> (ModelPrs_SceneNodeAttribute::DisplayKind, ModelPrs_DM_Undefined);
}

void ModelPrs_SceneNodeImpl::SetDisplayMode (ModelPrs_DisplayMode theMode)
{
    SetValue<ModelPrs_DisplayModeAttribute> (ModelPrs_SceneNodeAttribute::DisplayKind, theMode,
                                             theMode == ModelPrs_DM_Undefined, ModelPrs_SceneNodeValueEqual());
}

ModelPrs_SelectionMode ModelPrs_SceneNodeImpl::SelectionMode() const
{
    return GetValue<ModelPrs_SelectionModeAttribute> (ModelPrs_SceneNodeAttribute::SelectionKind, ModelPrs_SM_Undefined);
}

void ModelPrs_SceneNodeImpl::SetSelectionMode (ModelPrs_SelectionMode theMode)
{
    SetValue<ModelPrs_SelectionModeAttribute> (ModelPrs_SceneNodeAttribute::SelectionKind, theMode,
                                               theMode == ModelPrs_SM_Undefined, ModelPrs_SceneNodeValueEqual());
}

ModelData_Transformation ModelPrs_SceneNodeImpl::Transformation() const
{
    return GetValue<ModelPrs_TransformationAttribute> (ModelPrs_SceneNodeAttribute::TransformationKind,
                                                       ModelData_Transformation());
}

// The identity counts as undefined, so a node without a transformation attribute and one set to
// the identity are the same.
void ModelPrs_SceneNodeImpl::SetTransformation (const ModelData_Transformation& theTransformation)
{
    SetValue<ModelPrs_TransformationAttribute> (ModelPrs_SceneNodeAttribute::TransformationKind, theTransformation,
                                                theTransformation.IsIdentity(), ModelPrs_SceneNodeValueEqual());
}

ModelData_Appearance ModelPrs_SceneNodeImpl::Appearance() const
{
    return GetValue<ModelPrs_AppearanceAttribute> (ModelPrs_SceneNodeAttribute::AppearanceKind, ModelData_Appearance());
}

void ModelPrs_SceneNodeImpl::SetAppearance (const ModelData_Appearance& theAppearance)
{
    SetValue<ModelPrs_AppearanceAttribute> (ModelPrs_SceneNodeAttribute::AppearanceKind, theAppearance,
                                            theAppearance.IsNull(), ModelPrs_SceneNodeValueEqual());
}

ModelPrs_Geometry ModelPrs_SceneNodeImpl::Geometry() const
{
    return GetValue<ModelPrs_GeometryAttribute> (ModelPrs_SceneNodeAttribute::GeometryKind, ModelPrs_Geometry());
}

// A null geometry removes the attribute, which leaves a pure group node.
void ModelPrs_SceneNodeImpl::SetGeometry (const ModelPrs_Geometry& theGeometry)
{
    SetValue<ModelPrs_GeometryAttribute> (ModelPrs_SceneNodeAttribute::GeometryKind, theGeometry,
                                          theGeometry.IsNull(), ModelPrs_SceneNodeValueEqual());
}

std::shared_ptr<ModelPrs_SceneNode::Data> ModelPrs_SceneNodeImpl::UserData() const
{
    return GetValue<ModelPrs_UserDataAttribute> (ModelPrs_SceneNodeAttribute::UserDataKind,
                                                 std::shared_ptr<ModelPrs_SceneNode::Data>());
}

// An empty pointer removes the entry. Setting the same pointer again changes nothing, even if the
// object behind it was modified.
void ModelPrs_SceneNodeImpl::SetUserData (const std::shared_ptr<ModelPrs_SceneNode::Data>& theData)
{
    SetValue<ModelPrs_UserDataAttribute> (ModelPrs_SceneNodeAttribute::UserDataKind, theData, !theData,
                                          ModelPrs_SceneNodeValueEqual());
}

std::shared_ptr<ModelPrs_SceneNodeData> ModelPrs_SceneNodeImpl::Data() const
{
    return GetValue<ModelPrs_SceneNodeDataAttribute> (ModelPrs_SceneNodeAttribute::NodeDataKind,
                                                      std::shared_ptr<ModelPrs_SceneNodeData>());
}

// Kept under a kind of its own, so back-end data and user data can sit on one node without
// replacing each other.
void ModelPrs_SceneNodeImpl::SetData (const std::shared_ptr<ModelPrs_SceneNodeData>& theData)
{
    SetValue<ModelPrs_SceneNodeDataAttribute> (ModelPrs_SceneNodeAttribute::NodeDataKind, theData, !theData,
                                               ModelPrs_SceneNodeValueEqual());
}

} // namespace internal
} // namespace velto
