/*
 * Meshes boxes, a cylinder and CAD files with Netgen and checks the outcome against the exact
 * B-Rep geometry. The tests of finished meshes go through RunNetgen, which fills a Mesh_SMDS, and
 * then measure its triangles with MeshTest::CheckSurface and its tetrahedra with CheckTets. The
 * edge tests drive a MeshAlgo_NetgenMesher by hand instead: parameters first, then Prepare, and
 * only then the vertex and edge stages or a direct DivideEdge, so the subdivision can be read
 * before any face is meshed. The default settings are shared by the whole process, so the one test
 * that changes them does so through the NativeSetting guard.
 */
#include <MeshTest.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <MeshAlgo_NetgenAlgo.hxx>
#include <MeshAlgo_NetgenFactory.hxx>
#include <MeshAlgo_NetgenMesher.hxx>
#include <Mesh_NetgenMeshDS.hxx>
#include <Mesh_NetgenMeshDSImpl.hxx>

#include <meshing.hpp>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <TopExp_Explorer.hxx>

#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace Mesh_NetgenSurfaceTest {

using velto::MeshAlgo_NetgenFactory;
using velto::internal::MeshAlgo_NetgenAlgo;
using velto::internal::MeshAlgo_NetgenMesher;

//! One run of the Netgen algorithm on a triangulated shape.
velto::Mesh_SMDS RunNetgen (const TopoDS_Shape& theShape, const MeshAlgo_NetgenFactory::Parameters& theParameters, bool* theOk = nullptr)
{
    MeshAlgo_NetgenAlgo        anAlgo (theParameters);
    velto::Mesh_SMDS           aData;
    velto::Base_ProgressStatus aStatus;
    const bool                 anOk = anAlgo.Compute (theShape, aData, aStatus);
    if (theOk) {
        *theOk = anOk;
    }
    return aData;
}

//! The signed volumes of the tetrahedra.
std::vector<double> TetVolumes (const velto::Mesh_SMDS& theData)
{
    std::vector<double> aResult;
    // Precondition: theData holds a Netgen mesh, since it is dereferenced unchecked. The reference
    // points into that mesh, so theData has to stay alive while it is read.
    const netgen::Mesh& aMesh = *theData.NetgenMeshDS().Impl()->myMesh;
    // Netgen numbers volume elements, and the corners given to PNum, from 1.
    for (int i = 1; i <= static_cast<int> (aMesh.GetNE()); ++i) {
        const netgen::Element& anElement = aMesh.VolumeElement (i);
        const netgen::Point<3>& a = aMesh.Point (anElement.PNum (1));
        const netgen::Vec<3> u = aMesh.Point (anElement.PNum (2)) - a;
        const netgen::Vec<3> v = aMesh.Point (anElement.PNum (3)) - a;
        const netgen::Vec<3> w = aMesh.Point (anElement.PNum (4)) - a;
        // The triple product of the three edge vectors from corner 1 is six times the signed
        // volume: unit vectors along x, y and z give 1 / 6. Swapping two corners flips the sign,
        // which is how CheckTets tells an inverted tetrahedron from the others.
        aResult.push_back (netgen::Cross (u, v) * w / 6.);
    }
    return aResult;
}

//! Tetrahedra all of one orientation; returns their total volume.
double CheckTets (const velto::Mesh_SMDS& theData)
{
    const std::vector<double> aVolumes = TetVolumes (theData);
    // With no tetrahedra both counts below stay 0 and the orientation checks would pass, so
    // emptiness has to be tested on its own.
    EXPECT_FALSE (aVolumes.empty());
    int aPositive = 0, aNegative = 0;
    double aSum = 0.;
    for (const double aVolume : aVolumes) {
        aPositive += aVolume > 0. ? 1 : 0;
        aNegative += aVolume < 0. ? 1 : 0;
        // Absolute values make the total independent of which of the two orientations Netgen uses.
        aSum += std::abs (aVolume);
    }
    // Netgen orients its tetrahedra one way: none may be inverted or flat.
    EXPECT_TRUE (aPositive == 0 || aNegative == 0) << aPositive << " against " << aNegative;
    // A flat tetrahedron has volume 0 and enters neither count: of 5 tetrahedra with one flat, 4 +
    // 0 differs from 5.
    EXPECT_EQ (aPositive + aNegative, static_cast<int> (aVolumes.size()));
    return aSum;
}

//! VELTO_MESH_USE_NATIVE_NETGEN for the guard's life.
class NativeSetting
{
public:
    // The old value is read in the member initialiser, which runs before the body overwrites the
    // setting.
    explicit NativeSetting (bool theValue)
        : mySaved (velto::Base_Settings::Default()->BoolValue (velto::Base_Settings::Mesh_UseNativeNetgen, false))
    {
        velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Mesh_UseNativeNetgen, theValue);
    }
    // Restoring in the destructor also covers a test that returns early from a failed ASSERT.
    ~NativeSetting() { velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Mesh_UseNativeNetgen, mySaved); }

private:
    bool mySaved;
};

// One parameter of the file suite. It is an aggregate, so the braces in the instantiation fill the
// fields in the order declared here.
struct FileCase
{
    const char* myFile;
    int         myGranularity; //!< the factory preset
    bool        myVolume;      //!< also fill the solids
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FileCase; without it a failing case would be shown as the raw bytes of the struct.
void PrintTo (const FileCase& theCase, std::ostream* theStream)
{
    *theStream << theCase.myFile;
}

// Holds no state; it only gives the tests GetParam, and its name has to match the first argument
// of TEST_P and the second of the instantiation.
class Mesh_NetgenFileTest : public testing::TestWithParam<FileCase>
{};

// Closed bodies give closed, outward, conforming meshes on their faces, of
// the body's area and volume.
TEST_P (Mesh_NetgenFileTest, SurfaceOfEachSolid)
{
    const FileCase& aCase  = GetParam();
    const TopoDS_Shape aShape = MeshTest::ReadShape (aCase.myFile);
    ASSERT_FALSE (aShape.IsNull()) << aCase.myFile << " is missing from the shared test files";
    MeshTest::Triangulate (aShape);
    MeshAlgo_NetgenFactory::Parameters aParameters;
    aParameters.SetGranularity (aCase.myGranularity);
    aParameters.myIsVolumeMesh = aCase.myVolume;
    bool anOk = false;
    const velto::Mesh_SMDS aData = RunNetgen (aShape, aParameters, &anOk);
    EXPECT_TRUE (anOk);
    // Gap limits scale with the shape: for a diagonal of 100 the limit 1e-6 * aSize is 1e-4.
    const double aSize = MeshTest::Diagonal (aShape);
    double aVolume = 0.;
    for (TopExp_Explorer anExp (aShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        const TopoDS_Shape&          aSolid = anExp.Current();
        const MeshTest::SurfaceCheck aCheck = MeshTest::CheckSurface (aData, aSolid);
        const VeltoTest::ShapeMeasures aKernel = VeltoTest::Measure (aSolid);
        EXPECT_GT (aCheck.Triangles, 0);
        EXPECT_EQ (aCheck.OpenEdges, 0);
        EXPECT_EQ (aCheck.MisorientedEdges, 0);
        // The Euler number depends on the topology and not on how fine the mesh is, so it shows a
        // lost hole or a wrongly joined sheet. A box cut into 12 triangles has 8 - 18 + 12 = 2,
        // and any finer closed mesh of it has 2 as well.
        EXPECT_EQ (aCheck.Euler, MeshTest::BRepEuler (aSolid));
        // Inner nodes lie on their surface; edge nodes on the edge's curve,
        // within the edge's tolerance of the surfaces.
        EXPECT_LE (aCheck.MaxGap, 1e-6 * aSize);
        EXPECT_LE (aCheck.MaxEdgeGap, aCheck.Tolerance + 1e-6 * aSize);
        // Flat triangles only approximate curved faces, hence one percent for area and volume
        // where the node positions are held much tighter.
        EXPECT_NEAR (aCheck.Area, aKernel.Area, 0.01 * aKernel.Area);
        EXPECT_NEAR (aCheck.Volume, aKernel.Volume, 0.01 * aKernel.Volume);
        EXPECT_EQ (aCheck.InwardTriangles, 0);
        aVolume += aKernel.Volume;
    }
    // The tetrahedra are not sorted by solid, so their total is compared with the sum of all the
    // solids' volumes gathered in the loop.
    if (aCase.myVolume) {
        EXPECT_NEAR (CheckTets (aData), aVolume, 0.01 * aVolume);
    }
}

// Each entry is file, granularity and whether to fill the solids. The file is read inside the test
// body, so one that cannot be read fails its own case and the others still run.
INSTANTIATE_TEST_SUITE_P (Files, Mesh_NetgenFileTest,
                          testing::Values (FileCase { "brep/wedge_ok.brep", 2, true }, FileCase { "brep/Ball.brep", 3, false },
                                           FileCase { "brep/bottle.brep", 2, true }, FileCase { "step/screw.step", 4, true },
                                           FileCase { "step/linkrods.step", 2, true }, FileCase { "brep/Bottom.brep", 2, false }));

// Tetrahedra fill the box exactly, the surface triangles stay as the
// surface run made them, and the native pipeline gives a mesh as sound.
TEST (Mesh_NetgenSurfaceTest, BoxVolume)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    MeshTest::Triangulate (aBox);
    MeshAlgo_NetgenFactory::Parameters aParameters;
    const velto::Mesh_SMDS aSurface = RunNetgen (aBox, aParameters);
    aParameters.myIsVolumeMesh = true;
    bool anOk = false;
    const velto::Mesh_SMDS aVolume = RunNetgen (aBox, aParameters, &anOk);
    ASSERT_TRUE (anOk);
    // The faces are planar, so the triangles lose nothing and 10 * 20 * 30 = 6000 must come out up
    // to rounding, here within 6e-6.
    EXPECT_NEAR (CheckTets (aVolume), 6000., 6000. * 1e-9);
    EXPECT_EQ (aSurface.NetgenMeshDS().NumberOfVolumeElements(), 0u);
    EXPECT_GT (aVolume.NetgenMeshDS().NumberOfVolumeElements(), 0u);

    const velto::ModelData_IndexedTriangleSet& aBefore = aSurface.Impl()->myMesh;
    const velto::ModelData_IndexedTriangleSet& anAfter = aVolume.Impl()->myMesh;
    // Both counts are asserted before the loops because these index the two sets together, using
    // the counts of the first.
    ASSERT_EQ (aBefore.NumberOfFaces(), anAfter.NumberOfFaces());
    ASSERT_EQ (aBefore.NumberOfVertices(), anAfter.NumberOfVertices());
    for (int i = 0; i < aBefore.NumberOfFaces(); ++i) {
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ (aBefore.CoordinateIndex (i, k), anAfter.CoordinateIndex (i, k));
        }
    }
    for (int i = 0; i < aBefore.NumberOfVertices(); ++i) {
        // The distance must be exactly 0: filling the volume may add points inside, but must
        // neither move nor renumber those of the surface.
        ASSERT_EQ (gp_Pnt (aBefore.Coordinate (i)).Distance (anAfter.Coordinate (i)), 0.);
    }
    // The whole set holds every Netgen point, triangles of every face.
    EXPECT_EQ (static_cast<size_t> (aBefore.NumberOfVertices()), aSurface.NetgenMeshDS().NumberOfPoints());
    EXPECT_EQ (static_cast<size_t> (aBefore.NumberOfFaces()), aSurface.NetgenMeshDS().NumberOfSurfaceElements());
    EXPECT_EQ (aSurface.NetgenMeshDS().NumberOfBoundaryFaces(), 6u);
}

// Two runs apart from the mode: both give closed outward meshes of the box
// with every face meshed, and a filled volume.
TEST (Mesh_NetgenSurfaceTest, NativeModeGivesTheSameKindOfResult)
{
    const TopoDS_Shape aShape = MeshTest::ReadShape ("step/screw.step");
    ASSERT_FALSE (aShape.IsNull());
    MeshTest::Triangulate (aShape);
    MeshAlgo_NetgenFactory::Parameters aParameters;
    aParameters.SetGranularity (4);
    aParameters.myIsVolumeMesh = true;
    for (const bool aNative : { false, true }) {
        // Must be alive before RunNetgen is called; it goes out of scope with each pass, so the
        // second pass again starts from the value saved before the test.
        const NativeSetting aSetting (aNative);
        bool anOk = false;
        const velto::Mesh_SMDS aData = RunNetgen (aShape, aParameters, &anOk);
        ASSERT_TRUE (anOk) << aNative;
        ASSERT_TRUE (aData.HasNetgenMeshDS());
        const TopoDS_Shape aSolid = TopExp_Explorer (aShape, TopAbs_SOLID).Current();
        const MeshTest::SurfaceCheck   aCheck  = MeshTest::CheckSurface (aData, aSolid);
        const VeltoTest::ShapeMeasures aKernel = VeltoTest::Measure (aSolid);
        // The solid checked is the first one found, and it must account for every triangle of the
        // result; this holds only for a file with a single solid.
        EXPECT_EQ (aCheck.Triangles, aData.Impl()->myMesh.NumberOfFaces()) << aNative;
        EXPECT_EQ (aCheck.OpenEdges, 0) << aNative;
        EXPECT_EQ (aCheck.MisorientedEdges, 0) << aNative;
        EXPECT_EQ (aCheck.Euler, MeshTest::BRepEuler (aSolid)) << aNative;
        EXPECT_EQ (aCheck.InwardTriangles, 0) << aNative;
        EXPECT_NEAR (aCheck.Area, aKernel.Area, 0.01 * aKernel.Area) << aNative;
        EXPECT_NEAR (aCheck.Volume, aKernel.Volume, 0.01 * aKernel.Volume) << aNative;
        EXPECT_NEAR (CheckTets (aData), aKernel.Volume, 0.01 * aKernel.Volume) << aNative;
        // Faces are known to the volume mesh either way.
        for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            EXPECT_GT (aData.NetgenMeshDS().Impl()->FaceDescriptorIndex (TopoDS::Face (anExp.Current())), 0) << aNative;
        }
    }
}

//! The segments of an edge on a face after the edge stage, and their points.
struct EdgeSegments
{
    // Each segment adds both its ends to myPoints, so that list has twice myCount entries and
    // inner points repeat: the chain a-b-c is stored as a, b, b, c.
    int              myCount = 0;
    std::vector<int> myPoints; //!< along the face's boundary
};

// Collects the segments of one edge within one face's range. Both numbers count from 1, as in the
// mesher's Faces and Edges maps, and the edge stage must have run. For a seam both chains are
// returned, as they carry the same edge number.
EdgeSegments SegmentsOf (const MeshAlgo_NetgenMesher& theMesher, int theFace, int theEdge)
{
    EdgeSegments        aResult;
    const netgen::Mesh& aMesh = *theMesher.NetgenMesh();
    // Data is indexed from 0 while faces count from 1, hence the shift.
    const MeshAlgo_NetgenMesher::FaceData& aData = theMesher.Data()[static_cast<size_t> (theFace - 1)];
    // The range includes its last segment.
    for (int s = aData.myFirstSegment; s <= aData.myLastSegment; ++s) {
        const netgen::Segment& aSegment = aMesh.LineSegment (s);
        EXPECT_EQ (aSegment.si, theFace);
        if (aSegment.epgeominfo[0].edgenr == theEdge) {
            ++aResult.myCount;
            aResult.myPoints.push_back (aSegment[0]);
            aResult.myPoints.push_back (aSegment[1]);
        }
    }
    return aResult;
}

// In a uniform size field an edge gets ceil(L / h) segments; an edge shared
// by two faces has one set of points, run through in opposite directions.
TEST (Mesh_NetgenSurfaceTest, EdgesInAUniformSizeField)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    MeshTest::Triangulate (aBox);
    MeshAlgo_NetgenFactory::Parameters aParameters;
    aParameters.myGlobAbsMaxSize = 2.7;
    // Switches off the size limit relative to each face. Left on, it would ask for a tenth of the
    // diagonal on the 10 x 20 faces, about 2.24, which is below 2.7, and the field would no longer
    // be uniform.
    aParameters.myLocRelMaxSize  = -1.;
    aParameters.myGlobRelMinSize = -1.;
    MeshAlgo_NetgenMesher aMesher (aBox);
    aMesher.SetParameters (aParameters);
    aMesher.Prepare();
    aMesher.MeshVertices();
    aMesher.MeshEdges();
    EXPECT_EQ (aMesher.Vertices().Extent(), 8);
    int aSegmentsSoFar = 0;
    for (int f = 1; f <= aMesher.Faces().Extent(); ++f) {
        const MeshAlgo_NetgenMesher::FaceData& aData = aMesher.Data()[static_cast<size_t> (f - 1)];
        // The faces' segment ranges must follow one another without gap or overlap, starting at 1.
        // A 10 x 20 face has 4 + 8 + 4 + 8 = 24 segments, so if it comes first the next face
        // starts at 25.
        EXPECT_EQ (aData.myFirstSegment, aSegmentsSoFar + 1);
        aSegmentsSoFar = aData.myLastSegment;
    }
    // No segment may lie outside the faces' ranges. With every edge present in two faces this
    // makes 2 * 4 * (4 + 8 + 12) = 192.
    EXPECT_EQ (aSegmentsSoFar, aMesher.NetgenMesh()->GetNSeg());
    for (int e = 1; e <= aMesher.Edges().Extent(); ++e) {
        const double aLength = GCPnts_AbscissaPoint::Length (BRepAdaptor_Curve (TopoDS::Edge (aMesher.Edges().FindKey (e))));
        const NCollection_List<TopoDS_Shape>& aFaces = aMesher.Edges().FindFromIndex (e);
        ASSERT_EQ (aFaces.Extent(), 2);
        const EdgeSegments aFirst  = SegmentsOf (aMesher, aMesher.Faces().FindIndex (aFaces.First()), e);
        const EdgeSegments aSecond = SegmentsOf (aMesher, aMesher.Faces().FindIndex (aFaces.Last()), e);
        // Rounding up keeps segments within the size: lengths 10, 20 and 30 give 3.7, 7.4 and
        // 11.1, so 4, 8 and 12 segments.
        EXPECT_EQ (aFirst.myCount, static_cast<int> (std::ceil (aLength / 2.7))) << aLength;
        EXPECT_EQ (aSecond.myCount, aFirst.myCount);
        // The same points, the other way round.
        std::vector<int> aReversed (aSecond.myPoints.rbegin(), aSecond.myPoints.rend());
        std::sort (aReversed.begin(), aReversed.end());
        std::vector<int> aPoints = aFirst.myPoints;
        std::sort (aPoints.begin(), aPoints.end());
        EXPECT_EQ (aPoints, aReversed);
    }
}

// A seam gives two chains over the same points with other (u, v); a short
// straight edge in a coarse field gets its two vertices only.
TEST (Mesh_NetgenSurfaceTest, SeamAndShortEdge)
{
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (10., 100.).Shape();
    MeshTest::Triangulate (aCylinder);
    MeshAlgo_NetgenMesher aMesher (aCylinder);
    aMesher.SetParameters (MeshAlgo_NetgenFactory::Parameters());
    aMesher.Prepare();
    aMesher.MeshVertices();
    aMesher.MeshEdges();
    bool aSeamSeen = false;
    for (int e = 1; e <= aMesher.Edges().Extent(); ++e) {
        const NCollection_List<TopoDS_Shape>& aFaces = aMesher.Edges().FindFromIndex (e);
        // A seam is listed twice under the same face. The cylinder's circles also have two
        // entries, but these are different faces, the side and a cap.
        if (aFaces.Extent() != 2 || !aFaces.First().IsSame (aFaces.Last())) {
            continue;
        }
        aSeamSeen = true;
        const int           aFace = aMesher.Faces().FindIndex (aFaces.First());
        const EdgeSegments  aSegments = SegmentsOf (aMesher, aFace, e);
        EXPECT_GT (aSegments.myCount, 1);
        EXPECT_EQ (aSegments.myCount % 2, 0); // twice the same chain
        std::multiset<int> aPoints (aSegments.myPoints.begin(), aSegments.myPoints.end());
        for (const int aPoint : aPoints) {
            // Each of the two chains holds its end points once and its inner points twice, so over
            // both an end appears 2 times and an inner point 4 times.
            EXPECT_EQ (aPoints.count (aPoint) % 2, 0u);
        }
    }
    // Without this the test would pass even if the loop had skipped every edge.
    EXPECT_TRUE (aSeamSeen);

    // A 1-long edge of a 1 x 1 x 1000 bar in a field of 200: only its vertices.
    const TopoDS_Shape aBar = BRepPrimAPI_MakeBox (1., 1., 1000.).Shape();
    MeshAlgo_NetgenFactory::Parameters aCoarse;
    aCoarse.myGlobAbsMaxSize = 200.;
    // Without this the 1 x 1 end faces would ask for a tenth of their diagonal, about 0.14, and
    // the short edges would be split.
    aCoarse.myLocRelMaxSize  = -1.;
    MeshAlgo_NetgenMesher aBarMesher (aBar);
    aBarMesher.SetParameters (aCoarse);
    aBarMesher.Prepare();
    int aShort = 0;
    for (int e = 1; e <= aBarMesher.Edges().Extent(); ++e) {
        const TopoDS_Edge anEdge = TopoDS::Edge (aBarMesher.Edges().FindKey (e));
        MeshAlgo_NetgenMesher::EdgeInfo anInfo (NCollection_BaseAllocator::CommonBaseAllocator());
        // Called directly after Prepare, without the vertex and edge stages; the division is read
        // from anInfo and not from the mesh.
        aBarMesher.DivideEdge (anEdge, anInfo);
        // Edges are 1 or 1000 long, so the limit of 2 separates them cleanly.
        if (GCPnts_AbscissaPoint::Length (BRepAdaptor_Curve (anEdge)) < 2.) {
            ++aShort;
            EXPECT_EQ (anInfo.myPoints.size(), 2u);
        }
    }
    // Four short edges at each end of the bar; the count also proves that the check inside the
    // loop was reached.
    EXPECT_EQ (aShort, 8);
}

} // namespace Mesh_NetgenSurfaceTest
