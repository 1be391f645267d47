#include <MeshTest.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <Base_IncrementalMeshTriangulator.hxx>
#include <Base_ProgressStatus.hxx>
#include <MeshAlgo_NetgenAlgo.hxx>
#include <MeshAlgo_NetgenFactory.hxx>
#include <MeshAlgo_NetgenMesher.hxx>
#include <Mesh_NetgenMeshDS.hxx>

#include <occgeom.hpp>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS_Compound.hxx>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace Mesh_NetgenRunTest {

using velto::MeshAlgo_NetgenFactory;
using velto::internal::MeshAlgo_NetgenAlgo;
using velto::internal::MeshAlgo_NetgenMesher;

//! A prepared mesher of theShape.
void PrepareMesher (MeshAlgo_NetgenMesher& theMesher, const MeshAlgo_NetgenFactory::Parameters& theParameters)
{
    theMesher.SetParameters (theParameters);
    theMesher.Prepare();
}

// The defaults on a 10 x 20 x 30 box in closed form: no global maximum, the
// minimum a hundredth of the smallest face diagonal, each face's maximum a
// tenth of its own diagonal, and that is the local size in a planar face
// (Netgen keeps a size within 20 % of a restriction, so a face next to a
// larger one may keep up to 1.2 times its maximum).
TEST (Mesh_NetgenRunTest, SizesOfABox)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    MeshTest::Triangulate (aBox);
    MeshAlgo_NetgenMesher aMesher (aBox);
    PrepareMesher (aMesher, MeshAlgo_NetgenFactory::Parameters());
    ASSERT_NE (aMesher.NetgenMesh(), nullptr);
    EXPECT_EQ (aMesher.MeshingParameters()->maxh, 2e100);
    EXPECT_NEAR (aMesher.MeshingParameters()->minh, 0.01 * std::sqrt (500.), 1e-6);
    EXPECT_NEAR (netgen::mparam.minh, 0.01 * std::sqrt (500.), 1e-6);
    EXPECT_EQ (netgen::mparam.checkoverlappingboundary, 0);
    ASSERT_EQ (aMesher.Faces().Extent(), 6);
    for (int f = 1; f <= 6; ++f) {
        const TopoDS_Face& aFace    = TopoDS::Face (aMesher.Faces() (f));
        const double       aDiag    = velto::internal::Base_IncrementalMeshTriangulator::BBDiag (aFace);
        const double       aMaxH    = aMesher.Data()[static_cast<size_t> (f - 1)].myMaxH;
        EXPECT_DOUBLE_EQ (aMaxH, 0.1 * aDiag);
        Bnd_Box aBoxOfFace;
        BRepBndLib::Add (aFace, aBoxOfFace);
        const gp_Pnt aCentre ((aBoxOfFace.CornerMin().XYZ() + aBoxOfFace.CornerMax().XYZ()) / 2.);
        const double aH = aMesher.NetgenMesh()->GetH (netgen::Point3d (aCentre.X(), aCentre.Y(), aCentre.Z()));
        EXPECT_GE (aH, aMaxH * (1. - 1e-9)) << f;
        EXPECT_LE (aH, 1.2 * aMaxH) << f;
        if (aMaxH < 0.1 * std::sqrt (600.)) { // the smallest faces, 10 x 20
            EXPECT_NEAR (aH, aMaxH, 1e-9 * aMaxH) << f;
        }
    }
}

// On a cylinder of radius R the local size is R / curvature safety, below
// the face's maximum.
TEST (Mesh_NetgenRunTest, SizeOnACylinder)
{
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (10., 100.).Shape();
    MeshTest::Triangulate (aCylinder);
    MeshAlgo_NetgenMesher aMesher (aCylinder);
    PrepareMesher (aMesher, MeshAlgo_NetgenFactory::Parameters());
    const double aH = aMesher.NetgenMesh()->GetH (netgen::Point3d (10., 0., 50.));
    EXPECT_NEAR (aH, 10. / 2., 1e-9);
}

TEST (Mesh_NetgenRunTest, GlobalSizes)
{
    struct Case
    {
        double myAbsMax, myRelMax, myAbsMin, myRelMin;
        double myMaxH, myMinH;
    };
    // The box's diagonal is 200 (with the kernel's tolerance gap, just above).
    const double aDiag = velto::internal::Base_IncrementalMeshTriangulator::BBDiag (BRepPrimAPI_MakeBox (200. / std::sqrt (3.), 200. / std::sqrt (3.), 200. / std::sqrt (3.)).Shape());
    const Case aCases[] = { { -1., 0.05, -1., -1., 0.05 * aDiag, 0. },
                            { 4., 0.05, -1., -1., 4., 0. },
                            { 50., 0.05, -5., -1., 0.05 * aDiag, 0. },
                            { -1., -1., 2., -1., 2e100, 2. } };
    for (const Case& aCase : aCases) {
        const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (200. / std::sqrt (3.), 200. / std::sqrt (3.), 200. / std::sqrt (3.)).Shape();
        MeshAlgo_NetgenFactory::Parameters aParameters;
        aParameters.myGlobAbsMaxSize = aCase.myAbsMax;
        aParameters.myGlobRelMaxSize = aCase.myRelMax;
        aParameters.myGlobAbsMinSize = aCase.myAbsMin;
        aParameters.myGlobRelMinSize = aCase.myRelMin;
        MeshAlgo_NetgenMesher aMesher (aBox);
        aMesher.SetParameters (aParameters);
        EXPECT_DOUBLE_EQ (aMesher.MeshingParameters()->maxh, aCase.myMaxH) << aCase.myAbsMax;
        EXPECT_DOUBLE_EQ (aMesher.MeshingParameters()->minh, aCase.myMinH) << aCase.myAbsMax;
    }
}

// Segment counts below 1 act as 1: 0 would divide by zero, a negative count
// would be read as a huge one.
TEST (Mesh_NetgenRunTest, SegmentCountBelowOne)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    MeshTest::Triangulate (aBox);
    for (const int aCount : { 0, -3 }) {
        MeshAlgo_NetgenFactory::Parameters aParameters;
        aParameters.mySegPerEdge = aCount;
        MeshAlgo_NetgenMesher aMesher (aBox);
        PrepareMesher (aMesher, aParameters);
        EXPECT_EQ (aMesher.MeshingParameters()->segmentsperedge, 1.);
        double aH = 0.;
        aMesher.ConstrainEdge (1, aH);
        EXPECT_TRUE (std::isfinite (aH));
        EXPECT_GT (aH, 0.);
        EXPECT_LE (aH, aMesher.MinMaxH (1));
        bool anOk = false;
        velto::Mesh_SMDS aData;
        MeshAlgo_NetgenAlgo anAlgo (aParameters);
        velto::Base_ProgressStatus aStatus;
        anOk = anAlgo.Compute (aBox, aData, aStatus);
        EXPECT_TRUE (anOk);
    }
}

TEST (Mesh_NetgenRunTest, ShapeWithoutFacesFails)
{
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    aBuilder.Add (aCompound, BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.)).Edge());
    MeshAlgo_NetgenAlgo        anAlgo ((MeshAlgo_NetgenFactory::Parameters()));
    velto::Mesh_SMDS           aData;
    velto::Base_ProgressStatus aStatus;
    EXPECT_FALSE (anAlgo.Compute (aCompound, aData, aStatus));
    EXPECT_FALSE (aData.HasNetgenMeshDS());
    EXPECT_TRUE (aData.Impl()->myMesh.IsNull());
}

//! Standard output and error of the process (the descriptors) into a file
//! while it lives.
class DescriptorCapture
{
public:
    explicit DescriptorCapture (const std::string& thePath)
        : myPath (thePath)
    {
        std::fflush (stdout);
        std::fflush (stderr);
        const int aFile = ::open (thePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        myOut = ::dup (1);
        myErr = ::dup (2);
        ::dup2 (aFile, 1);
        ::dup2 (aFile, 2);
        ::close (aFile);
    }
    ~DescriptorCapture() { Restore(); }

    void Restore()
    {
        if (myOut < 0) {
            return;
        }
        std::cout.flush();
        std::cerr.flush();
        std::fflush (stdout);
        std::fflush (stderr);
        ::dup2 (myOut, 1);
        ::dup2 (myErr, 2);
        ::close (myOut);
        ::close (myErr);
        myOut = myErr = -1;
    }

private:
    std::string myPath;
    int         myOut = -1, myErr = -1;
};

std::string FileText (const std::string& thePath)
{
    std::ifstream      aFile (thePath, std::ios::binary);
    std::ostringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

// Nothing of Netgen reaches the standard streams, its stream pointers come
// back, and a log file named by VELTO_NETGEN_LOG_FILE grows run after run.
TEST (Mesh_NetgenRunTest, MessagesGoToTheLogOrNowhere)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    MeshTest::Triangulate (aBox);
    MeshAlgo_NetgenFactory::Parameters aParameters;
    aParameters.myIsVolumeMesh = true;
    std::ostream* const aCout = netgen::mycout;
    std::ostream* const aTest = ngcore::testout;
    const std::string   aCaptured = VeltoTest::TempDir() + "/descriptors.txt";
    {
        DescriptorCapture aCapture (aCaptured);
        velto::Mesh_SMDS           aData;
        velto::Base_ProgressStatus aStatus;
        EXPECT_TRUE (MeshAlgo_NetgenAlgo (aParameters).Compute (aBox, aData, aStatus));
        // Netgen's writers print on the standard output.
        aCapture.Restore();
    }
    EXPECT_EQ (FileText (aCaptured), "");
    EXPECT_EQ (netgen::mycout, aCout);
    EXPECT_EQ (ngcore::testout, aTest);

    const std::string aLog = VeltoTest::TempDir() + "/netgen.log";
    std::remove (aLog.c_str());
    ::setenv ("VELTO_NETGEN_LOG_FILE", aLog.c_str(), 1);
    std::string aFirst;
    for (int aRun = 0; aRun < 2; ++aRun) {
        velto::Mesh_SMDS           aData;
        velto::Base_ProgressStatus aStatus;
        EXPECT_TRUE (MeshAlgo_NetgenAlgo (aParameters).Compute (aBox, aData, aStatus));
        const std::string aText = FileText (aLog);
        if (aRun == 0) {
            aFirst = aText;
            EXPECT_FALSE (aFirst.empty());
        } else {
            EXPECT_GT (aText.size(), aFirst.size());
            EXPECT_EQ (aText.compare (0, aFirst.size(), aFirst), 0);
        }
    }
    ::unsetenv ("VELTO_NETGEN_LOG_FILE");
}

//! Whether the mesh data holds nothing of a run.
void ExpectEmpty (const velto::Mesh_SMDS& theData, const char* theStage)
{
    EXPECT_FALSE (theData.HasNetgenMeshDS()) << theStage;
    EXPECT_TRUE (theData.Impl()->myMesh.IsNull()) << theStage;
    EXPECT_TRUE (theData.Impl()->myFaces.empty()) << theStage;
}

//! Cancels when the run's Netgen mesh holds surface triangles (theIsVolume
//! false) or tetrahedra: the stage that makes them asks for cancellation
//! between its items, so the cancel comes from inside that stage, at the
//! same point on every run, whatever the progress the status has been told.
class CancelOnceMeshed : public velto::Base_ProgressStatus::CancellationChecker
{
public:
    CancelOnceMeshed (const MeshAlgo_NetgenMesher& theMesher, bool theIsVolume) : myMesher (theMesher), myIsVolume (theIsVolume) {}
    bool operator()() const override
    {
        const netgen::Mesh* aMesh = myMesher.NetgenMesh();
        return aMesh && (myIsVolume ? aMesh->GetNE() : aMesh->GetNSE()) > 0;
    }

private:
    const MeshAlgo_NetgenMesher& myMesher;
    bool                         myIsVolume;
};

// Cancelled after the first of the box's six faces, the face stage stops
// there: the run gives false, the Netgen mesh holds that face's triangles
// only, and the mesh data stays empty.
TEST (Mesh_NetgenRunTest, CancelledWhileMeshingFaces)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    MeshTest::Triangulate (aBox);
    MeshAlgo_NetgenMesher aMesher (aBox);
    aMesher.SetParameters (MeshAlgo_NetgenFactory::Parameters());
    const CancelOnceMeshed aChecker (aMesher, false);
    aMesher.ProgressStatus().SetCancellationChecker (aChecker);
    EXPECT_FALSE (aMesher.Compute());
    aMesher.ProgressStatus().RemoveCancellationChecker();
    EXPECT_TRUE (aMesher.ProgressStatus().WasCanceled());
    ASSERT_NE (aMesher.NetgenMesh(), nullptr);
    const netgen::Mesh& aMesh = *aMesher.NetgenMesh();
    ASSERT_GT (aMesh.GetNSE(), 0u);
    for (int i = 1; i <= static_cast<int> (aMesh.GetNSE()); ++i) {
        EXPECT_EQ (aMesh.SurfaceElement (i).GetIndex(), 1) << i;
    }
    ExpectEmpty (aMesher.MeshData(), "faces");
}

// A cancel at any stage of a volume run, the volume last, gives false and
// keeps nothing; the stages after the cancelled one do not run.
TEST (Mesh_NetgenRunTest, CancelledAtEachStage)
{
    enum Stage { Start, Edges, Faces, Volume };
    struct Case
    {
        const char* myName;
        Stage       myStage;
    };
    const Case aCases[] = { { "start", Start }, { "edges", Edges }, { "faces", Faces }, { "volume", Volume } };
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    MeshTest::Triangulate (aBox);
    MeshAlgo_NetgenFactory::Parameters aParameters;
    aParameters.myIsVolumeMesh = true;
    for (const Case& aCase : aCases) {
        MeshAlgo_NetgenMesher aMesher (aBox);
        aMesher.SetParameters (aParameters);
        velto::Base_ProgressStatus& aStatus = aMesher.ProgressStatus();
        // The edge stage cancels from its own work, on the second edge.
        int anEdges = 0;
        aMesher.SetEdgeDivider ([&] (const TopoDS_Edge& theEdge, MeshAlgo_NetgenMesher::EdgeInfo& theInfo) {
            aMesher.DivideEdge (theEdge, theInfo);
            if (aCase.myStage == Edges && ++anEdges == 2) {
                aStatus.Cancel();
            }
        });
        const CancelOnceMeshed aChecker (aMesher, aCase.myStage == Volume);
        if (aCase.myStage == Start) {
            aStatus.Cancel();
        } else if (aCase.myStage != Edges) {
            aStatus.SetCancellationChecker (aChecker);
        }
        EXPECT_FALSE (aMesher.Compute()) << aCase.myName;
        aStatus.RemoveCancellationChecker();
        EXPECT_TRUE (aStatus.WasCanceled()) << aCase.myName;
        ExpectEmpty (aMesher.MeshData(), aCase.myName);
        const netgen::Mesh* aMesh = aMesher.NetgenMesh();
        switch (aCase.myStage) {
            case Start:
                EXPECT_EQ (aMesh, nullptr);
                break;
            case Edges:
                ASSERT_NE (aMesh, nullptr);
                EXPECT_EQ (aMesh->GetNSE(), 0u);
                break;
            case Faces:
                ASSERT_NE (aMesh, nullptr);
                EXPECT_GT (aMesh->GetNSE(), 0u);
                EXPECT_EQ (aMesh->GetNE(), 0u);
                break;
            case Volume:
                ASSERT_NE (aMesh, nullptr);
                EXPECT_GT (aMesh->GetNE(), 0u);
                break;
        }
    }
}

//! The triangles' coordinates, in order.
std::vector<double> Coordinates (const velto::Mesh_SMDS& theData)
{
    std::vector<double> aResult;
    const velto::ModelData_IndexedTriangleSet& aSet = theData.Impl()->myMesh;
    for (int i = 0; i < aSet.NumberOfFaces(); ++i) {
        for (int k = 0; k < 3; ++k) {
            const velto::ModelData_Point& aPoint = aSet.Coordinate (i, k);
            aResult.insert (aResult.end(), { aPoint.X(), aPoint.Y(), aPoint.Z() });
        }
    }
    return aResult;
}

// Two runs at once (two documents) give what two runs one after the other
// give: Netgen's shared state is never changed under a running mesher.
TEST (Mesh_NetgenRunTest, TwoThreadsGiveTheSerialResults)
{
    const TopoDS_Shape aBox      = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (10., 30.).Shape();
    MeshTest::Triangulate (aBox);
    MeshTest::Triangulate (aCylinder);
    MeshAlgo_NetgenFactory::Parameters aFine;
    aFine.SetGranularity (4);
    aFine.myGlobAbsMinSize = 0.5;
    aFine.myIsVolumeMesh   = true;
    MeshAlgo_NetgenFactory::Parameters aCoarse;
    aCoarse.SetGranularity (0);
    const auto aRun = [] (const TopoDS_Shape& theShape, const MeshAlgo_NetgenFactory::Parameters& theParameters) {
        velto::Mesh_SMDS           aData;
        velto::Base_ProgressStatus aStatus;
        EXPECT_TRUE (MeshAlgo_NetgenAlgo (theParameters).Compute (theShape, aData, aStatus));
        return Coordinates (aData);
    };
    const std::vector<double> aSerialBox      = aRun (aBox, aFine);
    const std::vector<double> aSerialCylinder = aRun (aCylinder, aCoarse);
    for (int aRound = 0; aRound < 2; ++aRound) {
        std::vector<double> aParallelBox, aParallelCylinder;
        std::thread aFirst ([&] { aParallelBox = aRun (aBox, aFine); });
        std::thread aSecond ([&] { aParallelCylinder = aRun (aCylinder, aCoarse); });
        aFirst.join();
        aSecond.join();
        EXPECT_EQ (aParallelBox, aSerialBox);
        EXPECT_EQ (aParallelCylinder, aSerialCylinder);
    }
}

//! The box with one face whose display mesh, a sliver over the face's whole
//! extent, claims a tiny area: Netgen's 2D mesher gives up above twice that
//! area, so the face stays empty.
TopoDS_Shape BoxWithAnUnmeshableFace()
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    MeshTest::Triangulate (aBox);
    const TopoDS_Face aFace = TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current());
    const Handle (ShapeAnalysis_Surface) aSurface = new ShapeAnalysis_Surface (BRep_Tool::Surface (aFace));
    Bnd_Box aBox3d;
    BRepBndLib::Add (aFace, aBox3d, false);
    const gp_Pnt aCorners[3] = { aBox3d.CornerMin(), aBox3d.CornerMax(),
                                 gp_Pnt ((aBox3d.CornerMin().XYZ() + aBox3d.CornerMax().XYZ()) / 2. + gp_XYZ (0., 1e-9, 0.)) };
    Handle (Poly_Triangulation) aSliver = new Poly_Triangulation (3, 1, true);
    for (int i = 0; i < 3; ++i) {
        aSliver->SetNode (i + 1, aCorners[i]);
        aSliver->SetUVNode (i + 1, aSurface->ValueOfUV (aCorners[i], 1e-9));
    }
    aSliver->SetTriangle (1, Poly_Triangle (1, 2, 3));
    BRep_Builder().UpdateFace (aFace, aSliver);
    return aBox;
}

// A face Netgen cannot mesh is reported; a surface mesh without it is still
// a result, a volume cannot be made.
TEST (Mesh_NetgenRunTest, EmptyFacesAreReported)
{
    for (const bool aVolume : { false, true }) {
        const TopoDS_Shape aBox = BoxWithAnUnmeshableFace();
        MeshAlgo_NetgenFactory::Parameters aParameters;
        aParameters.myIsVolumeMesh = aVolume;
        VeltoTest::LogCapture      aLog;
        velto::Mesh_SMDS           aData;
        velto::Base_ProgressStatus aStatus;
        EXPECT_EQ (MeshAlgo_NetgenAlgo (aParameters).Compute (aBox, aData, aStatus), !aVolume);
        EXPECT_EQ (aLog.Count ("1 of 6 faces could not be meshed"), 1u) << aLog.All();
        EXPECT_EQ (aLog.Count ("the volume mesh could not be made"), aVolume ? 1u : 0u) << aLog.All();
        EXPECT_GT (aData.Impl()->myMesh.NumberOfFaces(), 0);
    }
}


} // namespace Mesh_NetgenRunTest
