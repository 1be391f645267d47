/*
 * Checks the public side of projection: the curve iterator, the parameter object, the choice
 * between a B-rep and a mesh generator, and the results handed back by the front class. Two local
 * helpers supply the input, one building a projected model straight from line segments and the
 * other a cube with a chosen set of representations. The iterator tests therefore run without a
 * generator, while the later tests go through the front in the order parameters, model, plane.
 * Copies of iterators and parameters share state, and several expectations depend on that.
 */
#include <ModelAlgo_ProjectionGenerator.hxx>
#include <ModelAlgo_ProjectionGeneratorImpl.hxx>
#include <ModelData_ProjectedModelImpl.hxx>
#include <ModelProjector_BRepProjectionGenerator.hxx>
#include <ModelProjector_PolyProjectionGenerator.hxx>

#include "ProjectorTestTools.hxx"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <Standard_NoMoreObject.hxx>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::internal;
using namespace ProjectorTest;

namespace {

// Segment i runs from (i, 0) to (i, 1), so the X of a curve's start tells its place in the list. A
// count of 0 gives a model with an empty curve vector.
ModelData_ProjectedModel ProjectedModelWith (int theCount)
{
    ModelData_Curve2dVector aCurves;
    for (int i = 0; i < theCount; ++i) {
        aCurves.push_back (ModelData_Factory::Create (GCE2d_MakeSegment (gp_Pnt2d (i, 0), gp_Pnt2d (i, 1)).Value()));
    }
    return ModelData_ProjectedModel (std::make_shared<ModelData_ProjectedModelImpl> (aCurves, PlaneOf (gp::DZ())));
}

//! A box as B-rep only, mesh only, or both in one part.
ModelData_Model BoxModel (bool theBRep, bool thePoly)
{
    TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10, 10, 10).Shape();
    // Meshing has to come before the branches: MergedMesh only collects triangulations already
    // stored on the faces and skips a face that has none.
    BRepMesh_IncrementalMesh (aBox, 0.5);
    ModelData_Model aModel;
    if (theBRep && thePoly) {
        // Both representations sit in one part, so the generator's choice is left to the mode
        // alone.
        aModel.AddRoot (ModelData_Part (ModelData_BRepRepresentation (aBox), ModelData_PolyRepresentation (MergedMesh (aBox)), "both"));
    } else if (theBRep) {
        aModel = BRepModel (aBox);
    } else if (thePoly) {
        aModel = PolyModel (MergedMesh (aBox));
    } else {
        // The model still has a root here, but its part carries no representation, unlike a
        // default-constructed model.
        aModel.AddRoot (ModelData_Part ("empty"));
    }
    return aModel;
}

} // namespace

TEST (ModelProjector_Result, IteratorWalksTheCurvesOnceInOrder)
{
    EXPECT_FALSE (ModelData_ProjectedModel::CurveIterator (ProjectedModelWith (0)).HasNext());

    const ModelData_ProjectedModel aModel = ProjectedModelWith (3);
    ModelData_ProjectedModel::CurveIterator anIt (aModel);
    for (int i = 0; i < 3; ++i) {
        // ASSERT ends the test at a missing curve, before Next could throw.
        ASSERT_TRUE (anIt.HasNext());
        const opencascade::handle<Geom2d_Curve>& aCurve = anIt.Next();
        EXPECT_NEAR (aCurve->Value (aCurve->FirstParameter()).X(), i, 1e-12);
    }
    EXPECT_FALSE (anIt.HasNext());
    // Past the end the iterator would read beyond its vector.
    EXPECT_THROW (anIt.Next(), Standard_NoMoreObject);
}

TEST (ModelProjector_Result, IteratorCopiesShareOnePosition)
{
    const ModelData_ProjectedModel          aModel = ProjectedModelWith (2);
    ModelData_ProjectedModel::CurveIterator anIt (aModel);
    ModelData_ProjectedModel::CurveIterator aCopy = anIt;
    // One step through each copy uses up both curves: anIt is at its end after a single Next of
    // its own. An iterator newly made from the model starts again at the first curve.
    anIt.Next();
    aCopy.Next();
    EXPECT_FALSE (anIt.HasNext());
    EXPECT_TRUE (ModelData_ProjectedModel::CurveIterator (aModel).HasNext());
}

TEST (ModelProjector_Result, ParametersHaveDefaultsAndShareTheirRecord)
{
    ModelAlgo_ProjectionGeneratorParameters aParameters;
    EXPECT_FALSE (aParameters.ProcessImplicitIntersections());
    EXPECT_FALSE (aParameters.DiscardSmoothEdges());
    EXPECT_EQ (aParameters.Mode(), ModelAlgo_ProjectionGeneratorParameters::PreferPoly);
    EXPECT_TRUE (aParameters.AllowConcurrency());
    EXPECT_EQ (aParameters.SmoothEdgeAngle(), 0.5);

    ModelAlgo_ProjectionGeneratorParameters aCopy = aParameters;
    // Written through the copy and read back through the original, which shows that copying does
    // not detach the settings.
    aCopy.SetDiscardSmoothEdges (true);
    aCopy.SetSmoothEdgeAngle (0.1);
    EXPECT_TRUE (aParameters.DiscardSmoothEdges());
    EXPECT_EQ (aParameters.SmoothEdgeAngle(), 0.1);

    ModelAlgo_ProjectionGenerator aFront;
    EXPECT_EQ (aFront.Parameters().Mode(), ModelAlgo_ProjectionGeneratorParameters::PreferPoly);
    aFront.SetParameters (aParameters);
    // Changed after SetParameters, yet the front sees it, so a caller who reuses one parameter
    // object for two fronts changes both.
    aParameters.SetMode (ModelAlgo_ProjectionGeneratorParameters::PreferBRep);
    EXPECT_EQ (aFront.Parameters().Mode(), ModelAlgo_ProjectionGeneratorParameters::PreferBRep);
}

TEST (ModelProjector_Result, FrontChoosesTheGeneratorByRepresentationAndMode)
{
    typedef ModelAlgo_ProjectionGeneratorImpl Impl;
    struct Case
    {
        bool       myBRep;
        bool       myPoly;
        // Kept as an int so that the table can hold a value such as 7 beside 0 and 1. The mode
        // decides only in the rows with both representations.
        int        myMode;
        Impl::ToolType myExpected;
    };
    const Case aCases[] = {
        {true, false, 0, Impl::BRep},    {true, false, 1, Impl::BRep},   {false, true, 0, Impl::Poly},
        {false, true, 1, Impl::Poly},    {true, true, 0, Impl::BRep},    {true, true, 1, Impl::Poly},
        {true, true, 7, Impl::BRep}, // any mode but 1 prefers the B-rep
        {false, false, 1, Impl::NoTool}, {false, false, 0, Impl::NoTool},
    };
    for (const Case& aCase : aCases) {
        Impl anImpl;
        anImpl.myParameters.SetMode (static_cast<ModelAlgo_ProjectionGeneratorParameters::ModeType> (aCase.myMode));
        EXPECT_EQ (anImpl.DefineTool (BoxModel (aCase.myBRep, aCase.myPoly)), aCase.myExpected)
          << aCase.myBRep << aCase.myPoly << aCase.myMode;
    }
    // The pointer cast yields null for a different class, so its truth value checks the concrete
    // type. For NoTool the returned pointer itself is null.
    EXPECT_TRUE (std::dynamic_pointer_cast<ModelProjector_BRepProjectionGenerator> (Impl::CreateTool (Impl::BRep)));
    EXPECT_TRUE (std::dynamic_pointer_cast<ModelProjector_PolyProjectionGenerator> (Impl::CreateTool (Impl::Poly)));
    EXPECT_FALSE (Impl::CreateTool (Impl::NoTool));
}

TEST (ModelProjector_Result, NothingToProjectGivesAnEmptyResultOnANullPlane)
{
    ModelAlgo_ProjectionGenerator aFront;
    // Perform comes before any LoadModel here and must still return a model that can be iterated.
    EXPECT_FALSE (ModelData_ProjectedModel::CurveIterator (aFront.Perform (PlaneOf (gp::DZ()))).HasNext());

    aFront.LoadModel (ModelData_Model());
    const ModelData_ProjectedModel aResult = aFront.Perform (PlaneOf (gp::DZ()));
    EXPECT_FALSE (ModelData_ProjectedModel::CurveIterator (aResult).HasNext());
    EXPECT_TRUE (aResult.ProjectionPlane().IsNull());

    // A later model without representations leaves the loaded one in use.
    aFront.LoadModel (BoxModel (true, false));
    aFront.LoadModel (BoxModel (false, false));
    // Four curves prove the first box is still loaded: seen along Z, the top square is drawn, the
    // bottom one lies hidden beneath it and the upright edges shrink to points.
    EXPECT_EQ (Curves (aFront.Perform (PlaneOf (gp::DZ()))).size(), 4u);
}

TEST (ModelProjector_Result, TwoPlanesAfterOneLoadGiveTwoResults)
{
    for (int aMode : {0, 1}) {
        ModelAlgo_ProjectionGenerator aFront;
        ModelAlgo_ProjectionGeneratorParameters aParameters;
        aParameters.SetMode (static_cast<ModelAlgo_ProjectionGeneratorParameters::ModeType> (aMode));
        aFront.SetParameters (aParameters);
        aFront.LoadModel (BoxModel (true, true));
        const ModelData_Plane          aTop   = PlaneOf (gp::DZ());
        // Each box edge meets this direction at a cosine of 1/sqrt(3), so its length of 10
        // projects to 10 * sqrt(2/3), about 8.165. Nine visible edges give about 73.48.
        const ModelData_Plane          aSide  = PlaneOf (gp_Dir (1, 1, 1));
        const ModelData_ProjectedModel aFirst = aFront.Perform (aTop);
        const ModelData_ProjectedModel aSecond = aFront.Perform (aSide);
        // Compares addresses, not geometry: the result must refer to the very plane passed in, and
        // the second Perform must not replace the plane of the first result.
        EXPECT_EQ (static_cast<const opencascade::handle<Geom_Plane>&> (aFirst.ProjectionPlane()).get(),
                   static_cast<const opencascade::handle<Geom_Plane>&> (aTop).get());
        EXPECT_EQ (static_cast<const opencascade::handle<Geom_Plane>&> (aSecond.ProjectionPlane()).get(),
                   static_cast<const opencascade::handle<Geom_Plane>&> (aSide).get());
        EXPECT_NEAR (TotalLength (Curves (aFirst)), 40.0, 1e-6) << aMode;
        // Seen along the diagonal: the hexagon and the three edges at the near corner.
        EXPECT_NEAR (TotalLength (Curves (aSecond)), 9.0 * 10.0 * std::sqrt (2.0 / 3.0), 1e-6) << aMode;
    }
}
