/*
 * Turns the change marks of a scene tree into work lists during one walk. VisitEnter ors a node's
 * own code with the codes of its path, so a change on a parent also reaches the nodes below it,
 * and UpdateDataCollections then files the node's data by what has to happen to it or queues an
 * input for a full build. Attributes gather in a combiner that gets a frame per visited node and
 * loses it in VisitLeave, so enter and leave calls must pair up.
 */
#include <ModelPrs_OCCSceneNodeVisitor.hxx>

#include <ModelPrs_OCCSceneNodeDataManager.hxx>
#include <ModelPrs_SceneNodeImpl.hxx>

namespace velto {
namespace internal {

namespace {

// Each code is a separate bit, so the codes of a whole path can be or-ed into one int and still be
// tested one by one.
enum ModelPrs_OCCChangeCode
{
    ModelPrs_OCC_Removed        = 1,
    ModelPrs_OCC_Invisible      = 2,
    ModelPrs_OCC_Hidden         = 4,
    ModelPrs_OCC_Geometry       = 8,
    ModelPrs_OCC_Show           = 16,
    ModelPrs_OCC_Appearance     = 32,
    ModelPrs_OCC_Transformation = 64
};

class SceneNodeAttributesVisitor : public ModelPrs_SceneNodeImpl::AttributeVisitor
{
public:
    explicit SceneNodeAttributesVisitor (ModelPrs_SceneNodeAttributesCombiner& theCombiner) : myCombiner (theCombiner) {}

    void Visit (ModelData_Appearance& theValue) override { myCombiner.Push (theValue); }
    void Visit (ModelData_Transformation& theValue) override { myCombiner.Push (theValue); }
    void Visit (ModelPrs_DisplayMode& theValue) override { myCombiner.Push (theValue); }
    void Visit (ModelPrs_SelectionMode& theValue) override { myCombiner.Push (theValue); }
    // Geometry belongs to the single node and is not inherited, so it bypasses the combiner.
    void Visit (ModelPrs_Geometry& theValue) override { myGeometry = theValue; }
    void Visit (ModelPrs_VisibilityMode& theValue) override { myCombiner.Push (theValue); }

    ModelPrs_SceneNodeAttributesCombiner& myCombiner;
    ModelPrs_Geometry                     myGeometry;
};

}

int ModelPrs_OCCSceneNodeVisitor::NodeState (const ModelPrs_SceneNode& theNode)
{
    const ModelPrs_SceneNodeImpl* anImpl = theNode.NodeImpl();
    const int aState = anImpl ? anImpl->State() : 0;
    if (aState == 0) {
        return 0;
    }
    // Removal and new geometry return alone because they make the finer marks pointless: the data
    // goes away, or is rebuilt with all current attributes.
    if (aState & ModelPrs_SNS_Removed) {
        return ModelPrs_OCC_Removed;
    }
    if (aState & ModelPrs_SNS_Geometry) {
        return ModelPrs_OCC_Geometry;
    }
    // Any other mark means at least a new display. A transformation alone gives 16 | 64 = 80; a
    // node just hidden whose appearance also changed gives 4 | 16 | 32 = 52.
    int aCode = ModelPrs_OCC_Show;
    if (aState & ModelPrs_SNS_VisibilityMode) {
        const ModelPrs_VisibilityMode aMode = anImpl->VisibilityMode();
        if (aMode == ModelPrs_VM_Hidden) {
            aCode = ModelPrs_OCC_Hidden;
        } else if (aMode == ModelPrs_VM_Invisible) {
            aCode = ModelPrs_OCC_Invisible;
        }
    }
    if (aState & ModelPrs_SNS_Appearance) {
        aCode |= ModelPrs_OCC_Show | ModelPrs_OCC_Appearance;
    }
    if (aState & ModelPrs_SNS_Transformation) {
        aCode |= ModelPrs_OCC_Show | ModelPrs_OCC_Transformation;
    }
    return aCode;
}

bool ModelPrs_OCCSceneNodeVisitor::VisitEnter (const ModelPrs_SceneNode& theNode)
{
    if (theNode.IsNull()) {
        return false;
    }
    const int aCode = NodeState (theNode);
    // PathFlags() is evaluated before the new entry exists and so returns the parent's flags.
    // Under a parent with 80, an unmarked child gets (0, 80) and is transformed as well.
    myChanges.emplace_back (aCode, aCode | PathFlags());
    UpdateDataCollections (theNode);
    return true;
}

void ModelPrs_OCCSceneNodeVisitor::VisitLeave (const ModelPrs_SceneNode& theNode)
{
    if (theNode.IsNull() || myChanges.empty()) {
        return;
    }
    // Removed and invisible paths never pushed a frame, so popping one here would take an
    // ancestor's. The test needs this node's entry and must precede pop_back.
    if (!(PathFlags() & (ModelPrs_OCC_Removed | ModelPrs_OCC_Invisible))) {
        myCombiner.Pop();
    }
    myChanges.pop_back();
}

ModelPrs_Geometry ModelPrs_OCCSceneNodeVisitor::VisitAttributes (const ModelPrs_SceneNode& theNode)
{
    ModelPrs_SceneNodeAttributesCombiner::BeginPush aFrame (myCombiner);
    SceneNodeAttributesVisitor aVisitor (myCombiner);
    theNode.NodeImpl()->Accept (aVisitor);
    return aVisitor.myGeometry;
}

void ModelPrs_OCCSceneNodeVisitor::UpdateDataCollections (const ModelPrs_SceneNode& theNode)
{
    const int aFlags = PathFlags();
    ModelPrs_SceneNodeImpl* anImpl = theNode.NodeImpl();
    const std::shared_ptr<ModelPrs_SceneNodeData> aData = anImpl->Data();

    // The inherited visibility and the node's own, before the node's frame is pushed.
    ModelPrs_VisibilityMode aVisibility = myCombiner.VisiblilityMode();
    const ModelPrs_VisibilityMode anOwn = anImpl->VisibilityMode();
    // Of two defined modes the one with the greater enum value wins; an undefined own mode leaves
    // the inherited one.
    if (anOwn != ModelPrs_VM_Undefined && (aVisibility == ModelPrs_VM_Undefined || aVisibility < anOwn)) {
        aVisibility = anOwn;
    }

    if (aData) {
        // Removal is tested first, so a removed node below a hidden one is removed and not merely
        // erased.
        if (aFlags & ModelPrs_OCC_Removed) {
            myToRemove.emplace_back (aData);
        } else if (aFlags & (ModelPrs_OCC_Invisible | ModelPrs_OCC_Hidden)) {
            myToErase.emplace_back (aData, aVisibility);
        }
    }
    if (aFlags & (ModelPrs_OCC_Removed | ModelPrs_OCC_Invisible)) {
        return;
    }

    // Runs even for an unchanged node, because its children may have changed and need its
    // attributes in their combined values.
    const ModelPrs_Geometry aGeometry = VisitAttributes (theNode);
    if (aFlags == 0) {
        return;
    }
    // Without new geometry, existing data is only updated. The flags cover the path, so new
    // geometry on a parent also rebuilds children that have geometry.
    if (!(aFlags & ModelPrs_OCC_Geometry) || aGeometry.IsNull()) {
        if (!aData) {
            return;
        }
        // The show flag may come from any node of the path, so the combined mode decides whether
        // this one is really visible.
        if ((aFlags & ModelPrs_OCC_Show) && myCombiner.VisiblilityMode() == ModelPrs_VM_Visible) {
            myToDisplay.emplace_back (aData, myCombiner.DisplayMode(), myCombiner.SelectionMode(), ModelPrs_VM_Visible);
        }
        if (aFlags & ModelPrs_OCC_Appearance) {
            myToUpdateAppearance.emplace_back (aData, myCombiner.Appearance());
        }
        if (aFlags & ModelPrs_OCC_Transformation) {
            myToTransform.emplace_back (aData, myCombiner.Transformation());
        }
        return;
    }

    const ModelPrs_SceneNodeAttributesCombiner::DisplayAttributes anAttributes = myCombiner.Attributes();
    ModelPrs_OCCSceneDisplayer::InputData anInput;
    anInput.myNode           = theNode;
    anInput.myGeometry       = aGeometry;
    anInput.myDisplayMode    = anAttributes.myDisplayMode;
    anInput.mySelectionMode  = anAttributes.mySelectionMode;
    anInput.myAppearance     = anAttributes.myAppearance;
    anInput.myTransformation = anAttributes.myTransformation;
    anInput.myVisibilityMode = anAttributes.myVisibilityMode;
    myInputs.push_back (anInput);
    // The old copy is given back to the cache at once, while its object is queued for removal; a
    // node shown for the first time has neither.
    if (aData) {
        myManager.Invalidate (aData);
        myToRemove.emplace_back (aData);
    }
}

} // namespace internal
} // namespace velto
