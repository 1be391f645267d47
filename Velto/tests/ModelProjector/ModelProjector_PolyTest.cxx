#include <ModelAlgo_ProjectionGeneratorImpl.hxx>
#include <ModelProjector_BRepPolyProjectionGenerator.hxx>
#include <ModelProjector_BRepProjectionGenerator.hxx>
#include <ModelProjector_PolyModelDataExtractor.hxx>
#include <ModelProjector_PolyProjectionGenerator.hxx>
#include <ModelProjector_PolyProjector.hxx>
#include <ModelProjector_PolySectionEdgeExtractor.hxx>
#include <ModelProjector_PolySmoothEdgeClassifier.hxx>
#include <ModelProjector_PolyVisibilityDetection.hxx>
#include <ModelProjector_TrianglesIntersector.hxx>
#include <ModelSimplifier_Helper.hxx>

#include "ProjectorTestTools.hxx"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::internal;
using namespace ProjectorTest;

namespace {

//! A triangle set from corner triples; vertices are shared by index.
ModelData_IndexedTriangleSet Mesh (const std::vector<ModelData_Point>& thePoints, const std::vector<int>& theIndices)
{
    ModelData_IndexedTriangleSet aSet (ModelData_BaseObject::initialized {});
    aSet.AddCoordinates (thePoints.data(), thePoints.size(), theIndices.data(), theIndices.size());
    return aSet;
}

size_t CountType (const ModelProjector_PolyEdgeVector& theEdges, ModelProjector_PolyCurve::SpecificType theType)
{
    size_t aCount = 0;
    for (const auto& anEdge : theEdges) {
        aCount += anEdge->Type() == theType ? 1 : 0;
    }
    return aCount;
}

ModelProjector_PolyEdgeVector ClassifiedEdges (const ModelData_IndexedTriangleSet& theSet, double theAngle)
{
    static ModelProjector_TriangleSetVector aKeep; // the edges point into the sets
    ModelProjector_PolyModelDataExtractor   anExtractor (PolyModel (theSet));
    ModelProjector_PolyEdgeVector           anEdges = anExtractor.ExtractPolyEdges();
    for (auto& aSet : anExtractor.TriangleSets()) {
        aKeep.push_back (aSet);
    }
    ModelProjector_PolySmoothEdgeClassifier::ClassifyPolyEdges (anEdges, theAngle);
    return anEdges;
}

TopoDS_Shape Meshed (const TopoDS_Shape& theShape)
{
    BRepMesh_IncrementalMesh (theShape, 0.05, false, 0.2);
    return theShape;
}

} // namespace

TEST (ModelProjector_Poly, EdgesAreClassifiedByTheBendOfTheirTriangles)
{
    const std::vector<ModelData_Point> aSquare {ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0), ModelData_Point (1, 1, 0),
                                                ModelData_Point (0, 1, 0)};
    // A flat open mesh: only its border is drawn, whatever the angle.
    ModelProjector_PolyEdgeVector anEdges = ClassifiedEdges (Mesh (aSquare, {0, 1, 2, 0, 2, 3}), 0.5);
    EXPECT_EQ (anEdges.size(), 5u);
    EXPECT_EQ (CountType (anEdges, ModelProjector_PolyCurve::Edge), 4u);

    // Folded flat onto itself: opposite normals are not a sharp edge.
    const std::vector<ModelData_Point> aFolded {ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0), ModelData_Point (0, 1, 0),
                                                ModelData_Point (0, -1, 0)};
    anEdges = ClassifiedEdges (Mesh (aFolded, {0, 1, 2, 0, 1, 2}), 0.5);
    EXPECT_EQ (CountType (anEdges, ModelProjector_PolyCurve::Edge), 0u);

    // A bend of 90 degrees is sharp at 0.5 rad, a slight bend only at 0.
    const std::vector<ModelData_Point> aBent {ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0), ModelData_Point (0, 1, 0),
                                              ModelData_Point (0, 0, 1), ModelData_Point (0.5, -1, 0.01)};
    anEdges = ClassifiedEdges (Mesh (aBent, {0, 1, 2, 1, 0, 3}), 0.5);
    EXPECT_EQ (CountType (anEdges, ModelProjector_PolyCurve::Edge), 5u);
    anEdges = ClassifiedEdges (Mesh (aBent, {0, 1, 2, 1, 0, 4}), 0.5);
    EXPECT_EQ (CountType (anEdges, ModelProjector_PolyCurve::Edge), 4u);
    anEdges = ClassifiedEdges (Mesh (aBent, {0, 1, 2, 1, 0, 4}), 0.0);
    EXPECT_EQ (CountType (anEdges, ModelProjector_PolyCurve::Edge), 5u);
}

TEST (ModelProjector_Poly, ExtractionKeepsSetsAndInstancesApart)
{
    const std::vector<ModelData_Point> aPoints {ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0), ModelData_Point (1, 1, 0),
                                                ModelData_Point (1, 1, 0)};
    // Two vertices at one place with different indices make different edges.
    ModelProjector_PolyModelDataExtractor anExtractor (PolyModel (Mesh (aPoints, {0, 1, 2, 0, 3, 1})));
    const ModelProjector_PolyEdgeVector   anEdges = anExtractor.ExtractPolyEdges();
    EXPECT_EQ (anEdges.size(), 5u);
    EXPECT_EQ (anExtractor.ExtractTriangles().size(), 2u);
    for (const auto& anEdge : anEdges) {
        EXPECT_GE (anEdge->FirstIndex(), anEdge->SecondIndex());
    }
}

TEST (ModelProjector_Poly, SectionsComeFromCrossingTrianglesOnly)
{
    const ModelProjector_TriangleVector aCrossing {{gp_Pnt (0, 0, 0), gp_Pnt (2, 0, 0), gp_Pnt (0, 2, 0)},
                                                   {gp_Pnt (0.5, 0.5, -1), gp_Pnt (0.5, 0.5, 1), gp_Pnt (1.5, -0.5, 0.3)}};
    ModelProjector_TrianglesIntersector anIntersector (aCrossing[0], aCrossing[1]);
    EXPECT_TRUE (anIntersector.Perform());
    // A corner within 1e-7 of the other plane: no segment.
    ModelProjector_TrianglesIntersector aTouching (aCrossing[0], {gp_Pnt (0.5, 0.5, 5e-8), gp_Pnt (0.5, 0.5, 1), gp_Pnt (1.5, -0.5, 1)});
    EXPECT_FALSE (aTouching.Perform());

    // Two interpenetrating boxes yield section lines; boxes touching face to
    // face yield none. The box tree finds the same pairs as the full scan.
    auto aTriangles = [] (const TopoDS_Shape& theShape) {
        return ModelProjector_PolyModelDataExtractor (PolyModel (MergedMesh (Meshed (theShape)))).ExtractTriangles();
    };
    ModelProjector_TriangleVector aPair = aTriangles (BRepPrimAPI_MakeBox (10, 10, 10).Shape());
    const ModelProjector_TriangleVector aSecond = aTriangles (BRepPrimAPI_MakeBox (gp_Pnt (5, 5, 5), 10, 10, 10).Shape());
    aPair.insert (aPair.end(), aSecond.begin(), aSecond.end());
    const ModelProjector_PolyCurveVector aSections = ModelProjector_PolySectionEdgeExtractor::Perform (aPair, false);
    EXPECT_FALSE (aSections.empty());
    size_t aFullScan = 0;
    for (size_t i = 0; i < aPair.size(); ++i) {
        for (size_t j = i + 1; j < aPair.size(); ++j) {
            aFullScan += ModelProjector_TrianglesIntersector (aPair[i], aPair[j]).Perform() ? 1 : 0;
        }
    }
    EXPECT_EQ (aSections.size(), aFullScan);
    const ModelProjector_PolyCurveVector aParallel = ModelProjector_PolySectionEdgeExtractor::Perform (aPair, true);
    ASSERT_EQ (aParallel.size(), aSections.size());
    for (size_t i = 0; i < aSections.size(); ++i) {
        EXPECT_TRUE (aParallel[i]->FirstPoint().IsEqual (aSections[i]->FirstPoint(), 0.0));
    }

    ModelProjector_TriangleVector aTouchingBoxes = aTriangles (BRepPrimAPI_MakeBox (10, 10, 10).Shape());
    const ModelProjector_TriangleVector aNeighbour = aTriangles (BRepPrimAPI_MakeBox (gp_Pnt (10, 0, 0), 10, 10, 10).Shape());
    aTouchingBoxes.insert (aTouchingBoxes.end(), aNeighbour.begin(), aNeighbour.end());
    EXPECT_TRUE (ModelProjector_PolySectionEdgeExtractor::Perform (aTouchingBoxes, true).empty());
}

TEST (ModelProjector_Poly, TrianglesInFrontHideWhateverTheirOrientation)
{
    const ModelData_Plane aPlane = PlaneOf (gp::DZ()); // the viewer looks along +Z from below
    auto aSegment = [] () {
        boost::intrusive_ptr<ModelProjector_PolyCurve> aCurve (
          new ModelProjector_PolyCurve (gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0), ModelProjector_PolyCurve::Edge));
        return aCurve;
    };
    struct Case
    {
        const char*             myName;
        ModelProjector_Triangle myTriangle;
        bool                    myHidden;
    };
    const Case aCases[] = {
        {"in front", {gp_Pnt (-1, -1, -1), gp_Pnt (2, -1, -1), gp_Pnt (0.5, 2, -1)}, true},
        {"in front, turned away", {gp_Pnt (-1, -1, -1), gp_Pnt (0.5, 2, -1), gp_Pnt (2, -1, -1)}, true},
        {"behind", {gp_Pnt (-1, -1, 1), gp_Pnt (2, -1, 1), gp_Pnt (0.5, 2, 1)}, false},
        {"through the segment itself", {gp_Pnt (-1, -1, 0), gp_Pnt (2, -1, 0), gp_Pnt (0.5, 2, 0)}, false},
        {"beside", {gp_Pnt (5, 5, -1), gp_Pnt (6, 5, -1), gp_Pnt (5, 6, -1)}, false},
    };
    for (bool aParallel : {false, true}) {
        for (const Case& aCase : aCases) {
            ModelProjector_PolyCurveVector aCurves {aSegment()};
            ModelProjector_PolyProjector::Perform (aPlane, aCurves);
            ModelProjector_PolyVisibilityDetection::Perform (aPlane, {aCase.myTriangle}, aParallel, aCurves);
            EXPECT_EQ (aCurves[0]->Visibility() == ModelProjector_Curve::Hidden, aCase.myHidden) << aCase.myName;
        }
    }
}

TEST (ModelProjector_Poly, AgreesWithTheKernelMeshHiddenLineRemoval)
{
    // A cylinder along its axis is left out: its side triangles are seen
    // edge-on, and whether their diagonals' rays meet the cap's rim exactly
    // is a matter of rounding. A sphere is left out too: the mesh silhouette
    // zig-zags along the triangles, the kernel's follows the normals.
    const gp_Dir anAxis (0, 0, 1), anOblique (1, 0.2, 0.1), anIso (1, 1, 1);
    const std::pair<TopoDS_Shape, std::vector<gp_Dir>> aCases[] = {
        {Meshed (BRepPrimAPI_MakeBox (10, 20, 30).Shape()), {anAxis, anOblique, anIso}},
        {Meshed (BRepPrimAPI_MakeCylinder (5, 20).Shape()), {anOblique, anIso}},
        {Meshed (BRepPrimAPI_MakeCone (6, 2, 10).Shape()), {anAxis, anOblique, anIso}}};
    for (const auto& aCase : aCases) {
        const TopoDS_Shape&                    aShape = aCase.first;
        ModelProjector_PolyProjectionGenerator aGenerator;
        aGenerator.LoadModel (PolyModel (MergedMesh (aShape)));
        for (const gp_Dir& aView : aCase.second) {
            const ModelData_Plane aPlane = PlaneOf (aView);
            aGenerator.Perform (aPlane);
            const double        aLength  = TotalLength (Curves (aGenerator.GenerateProjectedModel()));
            const OracleDrawing anOracle = PolyOracle (aShape, aPlane);
            EXPECT_NEAR (aLength, anOracle.myVisibleLength, 0.02 * anOracle.myVisibleLength)
              << aView.X() << " " << aView.Y() << " " << aView.Z();
        }
    }
}

TEST (ModelProjector_Poly, HybridDrawsTheBRepEdgesAndTheMeshOutlines)
{
    ModelData_Model aModel = BRepModel (BRepPrimAPI_MakeBox (10, 10, 10).Shape());
    ModelProjector_BRepPolyProjectionGenerator aGenerator;
    aGenerator.Perform (aModel, PlaneOf (gp_Dir (1, 2, 3)));
    EXPECT_TRUE (ModelAlgo_ProjectionGeneratorImpl::HasPolyRepresentation (aModel));
    size_t anEdges = 0, anOutlines = 0;
    double aVisibleEdges = 0.0;
    for (const auto& aCurve : aGenerator.Result()) {
        anOutlines += aCurve->Type() == ModelProjector_PolyCurve::Outline ? 1 : 0;
        if (aCurve->Type() == ModelProjector_PolyCurve::Edge) {
            ++anEdges;
            if (aCurve->Visibility() == ModelProjector_Curve::Visible) {
                aVisibleEdges += aCurve->FirstProjected().Distance (aCurve->SecondProjected());
            }
        }
    }
    EXPECT_GE (anEdges, 12u);
    EXPECT_GT (anOutlines, 0u);
    // Its visible edges are those of the exact projection; the silhouette
    // mesh edges come on top.
    const TopoDS_Shape                     aBox = ModelData_ShapeConverter::Convert (aModel);
    ModelProjector_BRepProjectionGenerator anExact;
    anExact.Perform (aBox, PlaneOf (gp_Dir (1, 2, 3)));
    EXPECT_NEAR (aVisibleEdges, TotalLength (Curves (anExact.GenerateProjectedModel())), 1e-6);
}
