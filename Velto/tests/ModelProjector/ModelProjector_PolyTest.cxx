/*
 * Checks the projection of triangle meshes stage by stage and then as a whole. An extractor turns
 * a model's triangle sets into edges and triangles, a classifier marks the edges worth drawing,
 * intersecting triangles add section lines, and the projected curves are tested for visibility
 * against the triangles. Where a stage can run in parallel, its result is compared with the serial
 * one element by element, so order counts as well as content. The last tests compare whole
 * drawings with the kernel's hidden line removal and with the exact projection.
 */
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
#include <BRepPrimAPI_MakeTorus.hxx>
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
    // The last argument counts indices, not triangles, at three per triangle. Corners with equal
    // coordinates but different indices stay different vertices, which some tests rely on.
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

// Extracts the edges of one set and classifies them by the angle, in radians. The extractor is
// local, so its sets are copied into a static vector before it goes away; the returned edges still
// refer to them. That vector is not emptied between calls, so edges from an earlier call remain
// usable after a later one.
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
    // The constructor does the meshing and stores the triangles in the faces, which copies of a
    // shape share, so the argument carries the mesh afterwards as well. The deflection is 0.05 in
    // model units, not relative to the edge size, and the angular limit is 0.2 rad.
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
    // Two triangles over a square have four border edges and the shared diagonal. The diagonal is
    // extracted too, but with no bend it is not typed as Edge.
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
    // The shared edge joins normals +Z and +Y, a bend of about 1.57 rad, so it counts along with
    // the four border edges.
    anEdges = ClassifiedEdges (Mesh (aBent, {0, 1, 2, 1, 0, 3}), 0.5);
    EXPECT_EQ (CountType (anEdges, ModelProjector_PolyCurve::Edge), 5u);
    // With vertex 4 the second normal is (0, 0.01, 1) before scaling, a bend of about 0.01 rad.
    // That is below 0.5, which leaves the four borders, but above 0, which brings the fifth edge
    // back in the next check.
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
        // An edge names its higher index first, whichever way round its triangles run.
        EXPECT_GE (anEdge->FirstIndex(), anEdge->SecondIndex());
    }
}

TEST (ModelProjector_Poly, EdgesComeAsAScanOverTheFacesMeetsThem)
{
    // The edges in the order a scan over the faces meets them, with their
    // faces ascending and the normals of the first two: what the extraction
    // must give however it groups the sides.
    struct Expected
    {
        // The indices are sorted, but the two points are kept in the order in which the first face
        // meets them, so myFirst need not be the point of myHigh.
        int              myHigh, myLow;
        gp_Pnt           myFirst, mySecond;
        std::vector<int> myFaces;
    };
    // A plain reference version of the extraction: it visits the faces in ascending order and
    // keeps a map from index pair to position in the result, so an edge's place is fixed when it
    // is first met.
    auto aScan = [] (const ModelData_IndexedTriangleSet& theSet) {
        std::vector<Expected>              aResult;
        std::map<std::pair<int, int>, size_t> anIndex;
        const int                          aPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
        for (int f = 0; f < theSet.NumberOfFaces(); ++f) {
            for (const auto& aPair : aPairs) {
                const int anI1 = theSet.CoordinateIndex (f, aPair[0]), anI2 = theSet.CoordinateIndex (f, aPair[1]);
                // Sorting the pair makes 0-1 and 1-0 the same key, so neighbours that run along
                // their common edge in opposite directions meet in one entry.
                const auto aKey = std::make_pair (std::max (anI1, anI2), std::min (anI1, anI2));
                auto       anIt = anIndex.find (aKey);
                if (anIt == anIndex.end()) {
                    const ModelData_Point& aP1 = theSet.Coordinate (f, aPair[0]);
                    const ModelData_Point& aP2 = theSet.Coordinate (f, aPair[1]);
                    anIt = anIndex.emplace (aKey, aResult.size()).first;
                    aResult.push_back ({aKey.first, aKey.second, gp_Pnt (aP1.X(), aP1.Y(), aP1.Z()), gp_Pnt (aP2.X(), aP2.Y(), aP2.Z()), {}});
                }
                std::vector<int>& aFaces = aResult[anIt->second].myFaces;
                // A face with a repeated corner can meet one edge twice: 5, 5, 2 gives the pair
                // 5-2 two times. As faces come in ascending order, comparing with the last entry
                // is enough to list the face once.
                if (aFaces.empty() || aFaces.back() != f) {
                    aFaces.push_back (f);
                }
            }
        }
        return aResult;
    };
    const std::vector<ModelData_Point> aFan {ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0), ModelData_Point (0, 1, 0),
                                             ModelData_Point (0, 0, 1), ModelData_Point (0, -1, 0.5), ModelData_Point (2, 2, 2)};
    // In the second case the edge 0-1 belongs to faces 0 to 3, more than the two of an ordinary
    // closed mesh. The last face, 5, 5, 2, adds an edge from vertex 5 to itself and the edge 5-2,
    // for 11 edges in all.
    const std::pair<const char*, ModelData_IndexedTriangleSet> aCases[] = {
        {"sphere", MergedMesh (Meshed (BRepPrimAPI_MakeSphere (10).Shape()))},
        {"four faces on one edge, one degenerate", Mesh (aFan, {0, 1, 2, 1, 0, 3, 4, 0, 1, 1, 0, 5, 5, 5, 2})},
    };
    for (const auto& aCase : aCases) {
        const std::vector<Expected> anExpected = aScan (aCase.second);
        for (bool aParallel : {false, true}) {
            ModelProjector_PolyModelDataExtractor anExtractor (PolyModel (aCase.second));
            const ModelProjector_PolyEdgeVector   anEdges = anExtractor.ExtractPolyEdges (aParallel);
            // The model holds a single set, so the face numbers of the reference scan can be used
            // directly in this one. The reference is into the extractor, which must stay alive as
            // long as it is used.
            const ModelData_IndexedTriangleSet&   aSet    = anExtractor.TriangleSets().front();
            // The sizes are asserted, not just expected, because the loop below indexes both lists
            // with the same number.
            ASSERT_EQ (anEdges.size(), anExpected.size()) << aCase.first;
            for (size_t e = 0; e < anEdges.size(); ++e) {
                const ModelProjector_PolyEdge& anEdge = *anEdges[e];
                const Expected&                aWant  = anExpected[e];
                ASSERT_EQ (std::make_pair (anEdge.FirstIndex(), anEdge.SecondIndex()), std::make_pair (aWant.myHigh, aWant.myLow))
                  << aCase.first << " edge " << e;
                EXPECT_TRUE (anEdge.FirstPoint().IsEqual (aWant.myFirst, 0.0) && anEdge.SecondPoint().IsEqual (aWant.mySecond, 0.0))
                  << aCase.first << " edge " << e;
                ASSERT_EQ (anEdge.Triangles().size(), aWant.myFaces.size()) << aCase.first << " edge " << e;
                for (size_t k = 0; k < aWant.myFaces.size(); ++k) {
                    EXPECT_EQ (anEdge.Triangles()[k], aWant.myFaces[k]) << aCase.first << " edge " << e;
                }
                // A border edge has one face, so the second normal is only asked for when there is
                // a second face. For an edge with four faces the face list is compared in full,
                // but the normals only for the first two.
                for (int k = 0; k < 2 && static_cast<size_t> (k) < aWant.myFaces.size(); ++k) {
                    const auto aNormal = aSet.FaceNormal (aWant.myFaces[static_cast<size_t> (k)]);
                    EXPECT_TRUE (anEdge.FaceNormal (k).IsEqual (gp_Vec (aNormal.X(), aNormal.Y(), aNormal.Z()), 0.0, 0.0))
                      << aCase.first << " edge " << e;
                }
            }
            // The generator's table: the same edges with their ends in the
            // order met, the face count and the first two faces.
            const ModelProjector_PolyEdgeTable aTable = anExtractor.ExtractEdgeTable (aParallel);
            // The table stores vertex numbers in place of points, so the coordinates are looked up
            // in the set. It has room for two faces per edge while myNbFaces carries the full
            // count: for the edge 0-1 of the fan that is 4, with faces 0 and 1 stored.
            ASSERT_EQ (aTable.myEdges.size(), anExpected.size()) << aCase.first;
            for (size_t e = 0; e < anExpected.size(); ++e) {
                const ModelProjector_PolyEdgeTable::Edge& anEdge = aTable.myEdges[e];
                const Expected&                           aWant  = anExpected[e];
                const ModelData_Point&                    aP1    = aSet.Coordinate (anEdge.myFirstVertex);
                const ModelData_Point&                    aP2    = aSet.Coordinate (anEdge.mySecondVertex);
                EXPECT_TRUE (gp_Pnt (aP1.X(), aP1.Y(), aP1.Z()).IsEqual (aWant.myFirst, 0.0)
                             && gp_Pnt (aP2.X(), aP2.Y(), aP2.Z()).IsEqual (aWant.mySecond, 0.0))
                  << aCase.first << " edge " << e;
                ASSERT_EQ (anEdge.myNbFaces, aWant.myFaces.size()) << aCase.first << " edge " << e;
                for (size_t k = 0; k < 2 && k < aWant.myFaces.size(); ++k) {
                    EXPECT_EQ (anEdge.myFaces[k], static_cast<uint32_t> (aWant.myFaces[k])) << aCase.first << " edge " << e;
                }
            }
        }
    }
}

TEST (ModelProjector_Poly, ParallelAndSerialRunsGiveTheSameSegments)
{
    // Crossings closer than 0.001 merge into one cut, and which one stays
    // depends on the order they are offered in: threads must not change it.
    const TopoDS_Shape aShapes[] = {Meshed (BRepPrimAPI_MakeSphere (10).Shape()),
                                    Meshed (BRepPrimAPI_MakeTorus (10, 3).Shape())};
    for (const TopoDS_Shape& aShape : aShapes) {
        const ModelData_Model                  aModel = PolyModel (MergedMesh (aShape));
        ModelProjector_PolyProjectionGenerator aGenerators[2];
        // Generator 0 runs serially and generator 1 with concurrency allowed; they differ in
        // nothing else. The model is loaded once and then projected for both views.
        for (int k = 0; k < 2; ++k) {
            ModelAlgo_ProjectionGeneratorParameters aParameters;
            aParameters.SetAllowConcurrency (k == 1);
            aGenerators[k].SetParameters (aParameters);
            aGenerators[k].LoadModel (aModel);
        }
        for (const gp_Dir& aView : {gp_Dir (1, 0.2, 0.1), gp_Dir (1, 1, 1)}) {
            aGenerators[0].Perform (PlaneOf (aView));
            aGenerators[1].Perform (PlaneOf (aView));
            const ModelProjector_PolyCurveVector& aSerial   = aGenerators[0].Result();
            const ModelProjector_PolyCurveVector& aParallel = aGenerators[1].Result();
            // Segments are compared by position and with zero tolerance, so a different merge, a
            // changed order or a rounding difference would all show up.
            ASSERT_EQ (aSerial.size(), aParallel.size());
            for (size_t i = 0; i < aSerial.size(); ++i) {
                EXPECT_TRUE (aSerial[i]->Type() == aParallel[i]->Type() && aSerial[i]->Visibility() == aParallel[i]->Visibility()
                             && aSerial[i]->FirstProjected().IsEqual (aParallel[i]->FirstProjected(), 0.0)
                             && aSerial[i]->SecondProjected().IsEqual (aParallel[i]->SecondProjected(), 0.0))
                  << "segment " << i;
            }
        }
    }
}

TEST (ModelProjector_Poly, SectionsComeFromCrossingTrianglesOnly)
{
    // The first triangle lies in z = 0, and the second passes through it at (0.5, 0.5, 0), well
    // inside. From there their common line runs to (1, 0, 0), where it leaves the first triangle
    // through its side on y = 0.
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
    // The boxes overlap in the cube from 5 to 10. Their triangles go into one list with no note of
    // which box they came from, so pairs within one box are candidates too and must yield nothing
    // that the full scan does not.
    ModelProjector_TriangleVector aPair = aTriangles (BRepPrimAPI_MakeBox (10, 10, 10).Shape());
    const ModelProjector_TriangleVector aSecond = aTriangles (BRepPrimAPI_MakeBox (gp_Pnt (5, 5, 5), 10, 10, 10).Shape());
    aPair.insert (aPair.end(), aSecond.begin(), aSecond.end());
    const ModelProjector_PolyCurveVector aSections = ModelProjector_PolySectionEdgeExtractor::Perform (aPair, false);
    EXPECT_FALSE (aSections.empty());
    size_t aFullScan = 0;
    for (size_t i = 0; i < aPair.size(); ++i) {
        // Starting at i + 1 tries each pair once and never a triangle against itself. The number
        // of hits equals the number of section curves because a crossing pair gives one curve.
        for (size_t j = i + 1; j < aPair.size(); ++j) {
            aFullScan += ModelProjector_TrianglesIntersector (aPair[i], aPair[j]).Perform() ? 1 : 0;
        }
    }
    EXPECT_EQ (aSections.size(), aFullScan);
    const ModelProjector_PolyCurveVector aParallel = ModelProjector_PolySectionEdgeExtractor::Perform (aPair, true);
    ASSERT_EQ (aParallel.size(), aSections.size());
    // The parallel run must deliver the curves in the serial order. First points are compared
    // exactly, position by position.
    for (size_t i = 0; i < aSections.size(); ++i) {
        EXPECT_TRUE (aParallel[i]->FirstPoint().IsEqual (aSections[i]->FirstPoint(), 0.0));
    }

    // The second box starts at x = 10, where the first one ends, so the two meet in a common plane
    // without either entering the other.
    ModelProjector_TriangleVector aTouchingBoxes = aTriangles (BRepPrimAPI_MakeBox (10, 10, 10).Shape());
    const ModelProjector_TriangleVector aNeighbour = aTriangles (BRepPrimAPI_MakeBox (gp_Pnt (10, 0, 0), 10, 10, 10).Shape());
    aTouchingBoxes.insert (aTouchingBoxes.end(), aNeighbour.begin(), aNeighbour.end());
    EXPECT_TRUE (ModelProjector_PolySectionEdgeExtractor::Perform (aTouchingBoxes, true).empty());
}

TEST (ModelProjector_Poly, TrianglesInFrontHideWhateverTheirOrientation)
{
    const ModelData_Plane aPlane = PlaneOf (gp::DZ()); // the viewer looks along +Z from below
    // Every run needs a new curve, since the result is written into it; a curve marked Hidden by
    // one case would spoil the next.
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
    // The segment runs from x = 0 to 1 on y = 0. At that height the large triangles reach from x =
    // -0.5 to 1.5, so they cover it entirely and it is hidden or visible as a whole. The second
    // case swaps two corners of the first, which only flips the normal.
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
            // One vector passes through both steps and is changed in place: the curves are
            // projected first, then tested against the triangle, and the answer is read from the
            // curve itself.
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
            // Total length is compared because it does not depend on how the lines are cut into
            // segments, which the two methods may do differently.
            const double        aLength  = TotalLength (Curves (aGenerator.GenerateProjectedModel()));
            const OracleDrawing anOracle = PolyOracle (aShape, aPlane);
            // The tolerance is 2 percent of the kernel's length, so a drawing of length 60 may be
            // off by 1.2.
            EXPECT_NEAR (aLength, anOracle.myVisibleLength, 0.02 * anOracle.myVisibleLength)
              << aView.X() << " " << aView.Y() << " " << aView.Z();
        }
    }
}

TEST (ModelProjector_Poly, HybridDrawsTheBRepEdgesAndTheMeshOutlines)
{
    // The box is handed over without being meshed here. The check after Perform expects the model
    // itself to have gained a mesh.
    ModelData_Model aModel = BRepModel (BRepPrimAPI_MakeBox (10, 10, 10).Shape());
    ModelProjector_BRepPolyProjectionGenerator aGenerator;
    aGenerator.Perform (aModel, PlaneOf (gp_Dir (1, 2, 3)));
    EXPECT_TRUE (ModelAlgo_ProjectionGeneratorImpl::HasPolyRepresentation (aModel));
    size_t anEdges = 0, anOutlines = 0;
    double aVisibleEdges = 0.0;
    // Edges and outlines are told apart by type, and only visible edges add to the length. An
    // outline counted in would break the comparison with the exact projection below.
    for (const auto& aCurve : aGenerator.Result()) {
        anOutlines += aCurve->Type() == ModelProjector_PolyCurve::Outline ? 1 : 0;
        if (aCurve->Type() == ModelProjector_PolyCurve::Edge) {
            ++anEdges;
            if (aCurve->Visibility() == ModelProjector_Curve::Visible) {
                aVisibleEdges += aCurve->FirstProjected().Distance (aCurve->SecondProjected());
            }
        }
    }
    // A box has 12 edges, but one may arrive in several pieces where its visibility changes, so 12
    // is a lower bound.
    EXPECT_GE (anEdges, 12u);
    EXPECT_GT (anOutlines, 0u);
    // Its visible edges are those of the exact projection; the silhouette
    // mesh edges come on top.
    const TopoDS_Shape                     aBox = ModelData_ShapeConverter::Convert (aModel);
    ModelProjector_BRepProjectionGenerator anExact;
    anExact.Perform (aBox, PlaneOf (gp_Dir (1, 2, 3)));
    // Seen along (1, 2, 3), nine of the twelve edges are visible, three in each direction. An edge
    // of length 10 along X projects to 10 times the root of 13/14, and along Y and Z to the roots
    // of 10/14 and 5/14, so both lengths should come to about 72.2.
    EXPECT_NEAR (aVisibleEdges, TotalLength (Curves (anExact.GenerateProjectedModel())), 1e-6);
}
