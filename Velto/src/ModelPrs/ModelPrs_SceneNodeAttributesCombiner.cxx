/*
 * Works out the effective attributes of a node during a walk down the tree. For each node the
 * attributes it has are pushed and EndPush closes a frame recording which kinds were stacked; Pop
 * undoes the latest frame when the walk leaves the node. The getters read the stacks, each kind by
 * its own rule: greatest value, innermost value, or a combination of all levels.
 */
#include <ModelPrs_SceneNodeAttributesCombiner.hxx>

#include <ModelPrs_SceneNodeState.hxx>

#include <algorithm>

namespace velto {
namespace internal {

void ModelPrs_SceneNodeAttributesCombiner::Push (const ModelPrs_VisibilityMode& theMode)
{
    // An undefined mode takes no stack entry and sets no bit, so the values of the ancestors stay
    // in force.
    if (theMode != ModelPrs_VM_Undefined) {
        myVisibilityModes.push_back (theMode);
        // Bit and stack entry go together: Pop takes one entry per bit, so a frame may hold at
        // most one value of each kind.
        myPending |= ModelPrs_SNS_VisibilityMode;
    }
}

void ModelPrs_SceneNodeAttributesCombiner::Push (const ModelPrs_DisplayMode& theMode)
{
    if (theMode != ModelPrs_DM_Undefined) {
        myDisplayModes.push_back (theMode);
        myPending |= ModelPrs_SNS_DisplayMode;
    }
}

void ModelPrs_SceneNodeAttributesCombiner::Push (const ModelPrs_SelectionMode& theMode)
{
    if (theMode != ModelPrs_SM_Undefined) {
        mySelectionModes.push_back (theMode);
        myPending |= ModelPrs_SNS_SelectionMode;
    }
}

void ModelPrs_SceneNodeAttributesCombiner::Push (const ModelData_Appearance& theAppearance)
{
    if (!theAppearance.IsNull()) {
        myAppearances.push_back (theAppearance);
        myPending |= ModelPrs_SNS_Appearance;
    }
}

void ModelPrs_SceneNodeAttributesCombiner::Push (const ModelData_Transformation& theTransformation)
{
    // Identity would not change the product, so it costs neither an entry nor a multiplication.
    if (!theTransformation.IsIdentity()) {
        myTransformations.push_back (theTransformation);
        myPending |= ModelPrs_SNS_Transformation;
    }
}

void ModelPrs_SceneNodeAttributesCombiner::EndPush()
{
    // A frame is added even when nothing was pushed, so that each EndPush pairs with one Pop.
    myFrames.push_back (myPending);
    myPending = 0;
}

void ModelPrs_SceneNodeAttributesCombiner::Pop()
{
    myPending = 0;
    if (myFrames.empty()) {
        return;
    }
    // Say the parent's frame has the visibility and display bits and the child's just the display
    // bit. Leaving the child removes one display mode, and the parent's two values are on top
    // again.
    const unsigned aFrame = myFrames.back();
    myFrames.pop_back();
    if (aFrame & ModelPrs_SNS_VisibilityMode) {
        myVisibilityModes.pop_back();
    }
    if (aFrame & ModelPrs_SNS_DisplayMode) {
        myDisplayModes.pop_back();
    }
    if (aFrame & ModelPrs_SNS_SelectionMode) {
        mySelectionModes.pop_back();
    }
    if (aFrame & ModelPrs_SNS_Appearance) {
        myAppearances.pop_back();
    }
    if (aFrame & ModelPrs_SNS_Transformation) {
        myTransformations.pop_back();
    }
}

ModelPrs_VisibilityMode ModelPrs_SceneNodeAttributesCombiner::VisiblilityMode() const
{
    if (myVisibilityModes.empty()) {
        return ModelPrs_VM_Undefined;
    }
    // The greatest enumerator wins wherever it was pushed, so an ancestor can override a
    // descendant: entries valued 1, 2, 1 give 2, where the display mode rule would give the last,
    // 1. Reordering the enumerators would change the result.
    return *std::max_element (myVisibilityModes.begin(), myVisibilityModes.end());
}

ModelPrs_DisplayMode ModelPrs_SceneNodeAttributesCombiner::DisplayMode() const
{
    return myDisplayModes.empty() ? ModelPrs_DM_Undefined : myDisplayModes.back();
}

ModelPrs_SelectionMode ModelPrs_SceneNodeAttributesCombiner::SelectionMode() const
{
    return mySelectionModes.empty() ? ModelPrs_SM_Undefined : mySelectionModes.back();
}

ModelData_Appearance ModelPrs_SceneNodeAttributesCombiner::Appearance() const
{
    // A lone appearance is shared rather than copied: appearances are compared
    // by value wherever they are keys, and nobody changes the result, so a
    // copy per node would only cost memory on large assemblies.
    if (myAppearances.size() == 1) {
        return myAppearances.front();
    }
    ModelData_Appearance aResult;
    // Levels are combined from the outermost inwards; with an empty stack the default appearance
    // is returned.
    for (const ModelData_Appearance& anAppearance : myAppearances) {
        aResult.CopyAndCombineWith (anAppearance);
    }
    return aResult;
}

ModelData_Transformation ModelPrs_SceneNodeAttributesCombiner::Transformation() const
{
    ModelData_Transformation aResult;
    // Products of transformations depend on order, so the stack is multiplied from the root
    // downwards. Starting afresh on each call lets Pop drop an entry without computing an inverse.
    for (const ModelData_Transformation& aTrsf : myTransformations) {
        aResult.Multiply (aTrsf);
    }
    return aResult;
}

ModelPrs_SceneNodeAttributesCombiner::DisplayAttributes ModelPrs_SceneNodeAttributesCombiner::Attributes() const
{
    DisplayAttributes anAttributes;
    anAttributes.myDisplayMode    = DisplayMode();
    anAttributes.mySelectionMode  = SelectionMode();
    anAttributes.myAppearance     = Appearance();
    anAttributes.myTransformation = Transformation();
    anAttributes.myVisibilityMode = VisiblilityMode();
    return anAttributes;
}

} // namespace internal
} // namespace velto
