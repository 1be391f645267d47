// Effective attributes along a path of nodes.

#include <ModelPrs_SceneNodeAttributesCombiner.hxx>

#include <ModelData_Color.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_MaterialObject.hxx>

#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <vector>

using namespace velto;
using namespace velto::internal;

namespace {

//! Pushes one frame per value (100 stands for "not set").
void CombinerTestPushPath (ModelPrs_SceneNodeAttributesCombiner& theCombiner, const std::vector<int>& theVisibilities)
{
    for (const int aValue : theVisibilities) {
        // The BeginPush object lives for one iteration only, but the frame it opens stays on the
        // combiner, so callers can read the combined result after the loop.
        ModelPrs_SceneNodeAttributesCombiner::BeginPush aFrame (theCombiner);
        theCombiner.Push (static_cast<ModelPrs_VisibilityMode> (aValue));
    }
}

}

TEST (ModelPrs_AttributesCombinerTest, NothingPushedGivesUndefinedValues)
{
    ModelPrs_SceneNodeAttributesCombiner aCombiner;
    const ModelPrs_SceneNodeAttributesCombiner::DisplayAttributes anAttributes = aCombiner.Attributes();
    EXPECT_EQ (anAttributes.myVisibilityMode, ModelPrs_VM_Undefined);
    EXPECT_EQ (anAttributes.myDisplayMode, ModelPrs_DM_Undefined);
    EXPECT_EQ (anAttributes.mySelectionMode, ModelPrs_SM_Undefined);
    EXPECT_TRUE (anAttributes.myAppearance.IsNull());
    // Unlike the modes, an unset transformation reads as the identity, so it can be applied
    // without a check.
    EXPECT_TRUE (anAttributes.myTransformation.IsIdentity());
}

TEST (ModelPrs_AttributesCombinerTest, StrongestHidingWins)
{
    struct Case
    {
        // Values are listed from the root down, one per node, with 100 for a node that sets
        // nothing.
        std::vector<int> myPath;
        int              myResult;
    };
    // The result is the largest value that is set, wherever it sits on the path: { 1, 2 } and { 2,
    // 1 } both give 2. The 100 has to be left out first, or it would win as the largest number.
    const Case THE_CASES[] = {
        { { 0, 1, 0 }, 1 },     // a hidden ancestor hides its subtree
        { { 1, 2 }, 2 },        // invisible beats hidden
        { { 2, 1 }, 2 },
        { { 100, 0, 100 }, 0 }, // unset levels are skipped
    };
    for (const Case& aCase : THE_CASES) {
        // A new combiner for each case, since the helper never pops its frames and they would leak
        // into the next result.
        ModelPrs_SceneNodeAttributesCombiner aCombiner;
        CombinerTestPushPath (aCombiner, aCase.myPath);
        EXPECT_EQ (aCombiner.VisiblilityMode(), aCase.myResult);
    }
}

TEST (ModelPrs_AttributesCombinerTest, NearestModeWinsAndPopRestores)
{
    ModelPrs_SceneNodeAttributesCombiner aCombiner;
    {
        ModelPrs_SceneNodeAttributesCombiner::BeginPush aFrame (aCombiner);
        aCombiner.Push (ModelPrs_DM_Shaded);
        // Both modes belong to the same frame, so one Pop takes them away together.
        aCombiner.Push (ModelPrs_SM_Node);
    }
    {
        // An empty frame still counts as a level: the three blocks need three Pops, one for each
        // node, whether or not the node defined anything.
        ModelPrs_SceneNodeAttributesCombiner::BeginPush aFrame (aCombiner); // defines nothing
    }
    EXPECT_EQ (aCombiner.DisplayMode(), ModelPrs_DM_Shaded);
    {
        ModelPrs_SceneNodeAttributesCombiner::BeginPush aFrame (aCombiner);
        aCombiner.Push (ModelPrs_DM_Wireframe);
        // An undefined mode must not mask the inherited one, so the selection mode below is still
        // the one from the first frame.
        aCombiner.Push (ModelPrs_SM_Undefined);
    }
    EXPECT_EQ (aCombiner.DisplayMode(), ModelPrs_DM_Wireframe);
    EXPECT_EQ (aCombiner.SelectionMode(), ModelPrs_SM_Node);
    // Removes the wireframe level; the empty frame below it has no mode, so the lookup falls back
    // to the first frame.
    aCombiner.Pop();
    EXPECT_EQ (aCombiner.DisplayMode(), ModelPrs_DM_Shaded);
    aCombiner.Pop(); // the empty frame removes nothing else
    EXPECT_EQ (aCombiner.DisplayMode(), ModelPrs_DM_Shaded);
    aCombiner.Pop();
    EXPECT_EQ (aCombiner.DisplayMode(), ModelPrs_DM_Undefined);
}

TEST (ModelPrs_AttributesCombinerTest, AppearancesCombineByComponent)
{
    const ModelData_Appearance aParentColor (ModelData_Color (1.f, 0.f, 0.f));
    const ModelData_Appearance aChildMaterial (ModelData_Material (ModelData_Color (0.5f, 0.5f, 0.5f)));
    // Sets the same component as the parent's colour, so here the child has to replace rather than
    // add.
    const ModelData_Appearance aChildColor (ModelData_Color (0.f, 0.f, 1.f));

    ModelPrs_SceneNodeAttributesCombiner aCombiner;
    {
        ModelPrs_SceneNodeAttributesCombiner::BeginPush aFrame (aCombiner);
        aCombiner.Push (aParentColor);
    }
    {
        ModelPrs_SceneNodeAttributesCombiner::BeginPush aFrame (aCombiner);
        aCombiner.Push (aChildMaterial);
    }
    const ModelData_Appearance aBoth = aCombiner.Appearance();
    // The child sets only a material, so the colour comes from the parent and the combined
    // appearance has both.
    EXPECT_FALSE (aBoth.GenericColor().IsNull());
    EXPECT_FALSE (aBoth.Material().IsNull());
    EXPECT_TRUE (aParentColor.Material().IsNull()); // the nodes' own appearances stay as they were

    // Takes off the material frame but keeps the parent's red, which the blue pushed next has to
    // override.
    aCombiner.Pop();
    {
        ModelPrs_SceneNodeAttributesCombiner::BeginPush aFrame (aCombiner);
        aCombiner.Push (aChildColor);
    }
    // Equality covers the whole appearance: neither the parent's red nor the popped material may
    // remain in it.
    EXPECT_TRUE (aCombiner.Appearance() == aChildColor);
}

TEST (ModelPrs_AttributesCombinerTest, TransformationsApplyTheNodesOwnFirst)
{
    gp_Trsf aRotation;
    // A quarter turn about Z takes +X to +Y. It leaves the origin in place, so the result shows
    // which of the two steps came first.
    aRotation.SetRotation (gp::OZ(), M_PI / 2.);
    gp_Trsf aShift;
    aShift.SetTranslation (gp_Vec (10., 0., 0.));

    ModelPrs_SceneNodeAttributesCombiner aCombiner;
    {
        ModelPrs_SceneNodeAttributesCombiner::BeginPush aFrame (aCombiner);
        aCombiner.Push (ModelData_Transformation (aRotation)); // parent
    }
    {
        ModelPrs_SceneNodeAttributesCombiner::BeginPush aFrame (aCombiner);
        aCombiner.Push (ModelData_Transformation (aShift)); // child
    }
    const ModelData_Transformation aTotal = aCombiner.Transformation();
    const gp_Pnt aPoint = gp_Pnt (0., 0., 0.).Transformed (aTotal);
    // In the other order the origin would stay put under the turn and end at (10, 0). The
    // tolerance is needed because the cosine of M_PI / 2 is not exactly zero in floating point.
    EXPECT_NEAR (aPoint.X(), 0., 1e-12); // shifted to (10, 0) first, then turned to (0, 10)
    EXPECT_NEAR (aPoint.Y(), 10., 1e-12);
}
