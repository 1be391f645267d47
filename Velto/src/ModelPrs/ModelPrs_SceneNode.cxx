/*
 * Implements the public node as a nullable handle whose state lives in a shared
 * ModelPrs_SceneNodeImpl. Setters and AddChildNode go through CreatedImpl, which gives a null
 * handle a node, while getters test for null and answer with an undefined or default value.
 * Removal has two forms: RemoveChildNode and RemoveChildrenNodes just mark children, and Detach
 * takes the node out of its parent directly.
 */
#include <ModelPrs_SceneNode.hxx>

#include <ModelPrs_SceneNodeImpl.hxx>

namespace velto {

using internal::ModelPrs_SceneNodeImpl;

ModelPrs_SceneNode::ModelPrs_SceneNode (Base_PublicObject::initialized)
    : Base_PublicObject (new ModelPrs_SceneNodeImpl())
{}

ModelPrs_SceneNode::ModelPrs_SceneNode (const ModelPrs_SceneNodeImpl* theImpl) : Base_PublicObject (theImpl) {}

ModelPrs_SceneNodeImpl* ModelPrs_SceneNode::NodeImpl() const
{
    return static_cast<ModelPrs_SceneNodeImpl*> (Impl());
}

// Fills this handle alone: if a null handle is copied and a mode is then set on the copy, the copy
// gets a new node and the first handle stays null. Handles copied after that share the node and
// see each other's changes.
ModelPrs_SceneNodeImpl* ModelPrs_SceneNode::CreatedImpl()
{
    if (IsNull()) {
        SetImpl (new ModelPrs_SceneNodeImpl());
    }
    return NodeImpl();
}

void ModelPrs_SceneNode::AddChildNode (ModelPrs_SceneNode& theChild)
{
    CreatedImpl()->AddChild (theChild);
}

void ModelPrs_SceneNode::RemoveChildNode (ModelPrs_SceneNode& theChild)
{
    ModelPrs_SceneNodeImpl* aChild = theChild.NodeImpl();
    // Only a direct child is marked. For a null handle, a grandchild or a node of another parent
    // the test fails and the call changes nothing.
    if (aChild && !IsNull() && aChild->Parent() == NodeImpl()) {
        aChild->AddState (internal::ModelPrs_SNS_Removed);
    }
}

void ModelPrs_SceneNode::RemoveChildrenNodes()
{
    if (ModelPrs_SceneNodeImpl* anImpl = NodeImpl()) {
        // The list is walked without a copy, which relies on marking a child not taking it out of
        // the list.
        for (const ModelPrs_SceneNode& aChild : anImpl->Children()) {
            if (ModelPrs_SceneNodeImpl* aChildImpl = aChild.NodeImpl()) {
                aChildImpl->AddState (internal::ModelPrs_SNS_Removed);
            }
        }
    }
}

bool ModelPrs_SceneNode::Detach()
{
    ModelPrs_SceneNodeImpl* anImpl = NodeImpl();
    return anImpl && anImpl->DeepRemoveFromParent();
}

ModelPrs_SceneNode ModelPrs_SceneNode::Parent() const
{
    const ModelPrs_SceneNodeImpl* anImpl = NodeImpl();
    // For a root added to a scene the parent is the scene's hidden root, so a climb goes one level
    // above the roots before it ends at a null handle.
    return ModelPrs_SceneNode (anImpl ? anImpl->Parent() : nullptr);
}

void ModelPrs_SceneNode::Accept (ModelPrs_SceneNodeVisitor& theVisitor) const
{
    if (ModelPrs_SceneNodeImpl* anImpl = NodeImpl()) {
        anImpl->Accept (theVisitor, false);
    }
}

void ModelPrs_SceneNode::Invalidate()
{
    if (ModelPrs_SceneNodeImpl* anImpl = NodeImpl()) {
        anImpl->Invalidate();
    }
}

ModelPrs_VisibilityMode ModelPrs_SceneNode::VisibilityMode() const
{
    return IsNull() ? ModelPrs_VM_Undefined : NodeImpl()->VisibilityMode();
}

void ModelPrs_SceneNode::SetVisibilityMode (ModelPrs_VisibilityMode theMode)
{
    CreatedImpl()->SetVisibilityMode (theMode);
}

ModelPrs_DisplayMode ModelPrs_SceneNode::DisplayMode() const
{
    return IsNull() ? ModelPrs_DM_Undefined : NodeImpl()->DisplayMode();
}

void ModelPrs_SceneNode::SetDisplayMode (ModelPrs_DisplayMode theMode)
{
    CreatedImpl()->SetDisplayMode (theMode);
}

ModelPrs_SelectionMode ModelPrs_SceneNode::SelectionMode() const
{
    return IsNull() ? ModelPrs_SM_Undefined : NodeImpl()->SelectionMode();
}

void ModelPrs_SceneNode::SetSelectionMode (ModelPrs_SelectionMode theMode)
{
    CreatedImpl()->SetSelectionMode (theMode);
}

ModelData_Transformation ModelPrs_SceneNode::Transformation() const
{
    return IsNull() ? ModelData_Transformation() : NodeImpl()->Transformation();
}

void ModelPrs_SceneNode::SetTransformation (const ModelData_Transformation& theTransformation)
{
    CreatedImpl()->SetTransformation (theTransformation);
}

ModelData_Appearance ModelPrs_SceneNode::Appearance() const
{
    return IsNull() ? ModelData_Appearance() : NodeImpl()->Appearance();
}

void ModelPrs_SceneNode::SetAppearance (const ModelData_Appearance& theAppearance)
{
    CreatedImpl()->SetAppearance (theAppearance);
}

ModelPrs_Geometry ModelPrs_SceneNode::Geometry() const
{
    return IsNull() ? ModelPrs_Geometry() : NodeImpl()->Geometry();
}

void ModelPrs_SceneNode::SetGeometry (const ModelPrs_Geometry& theGeometry)
{
    CreatedImpl()->SetGeometry (theGeometry);
}

std::shared_ptr<ModelPrs_SceneNode::Data> ModelPrs_SceneNode::UserData() const
{
    return IsNull() ? std::shared_ptr<Data>() : NodeImpl()->UserData();
}

void ModelPrs_SceneNode::SetUserData (const std::shared_ptr<Data>& theData)
{
    CreatedImpl()->SetUserData (theData);
}

// Hashes the implementation pointer, the same identity operator== compares, so equal handles hash
// alike and all null handles share one value. Two nodes with identical attributes remain different
// keys.
size_t ModelPrs_SceneNodeHash::operator() (const ModelPrs_SceneNode& theNode) const
{
    return static_cast<size_t> (internal::Base_HandleHash::Hash (theNode.Impl()));
}

} // namespace velto
