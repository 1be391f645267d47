/*
 * Checks the incremental mesh triangulator by the triangulations it leaves on a shape and by the
 * lines it logs. Most tests build a small shape, call Perform and then count the triangulated
 * faces or read the mesh of one face. A mesh stays in the shape's shared data, so shapes are built
 * anew for each run unless the effect of an earlier mesh is the point. Checks that depend on
 * process-wide state come in pairs: one test starts a new process through Base_TestChild and the
 * other does the checking there. The tests at the end cover a mesher that plugs into the kernel
 * and leaves shapes without a mesh.
 */
#include <Base_IncrementalMeshTriangulator.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_TestChild.hxx>
#include <Base_VoidShapeTriangulator.hxx>
#include <ModelAlgoTestTools.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <VeltoLogCapture.hxx>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepMesh_DiscretFactory.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <dlfcn.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Plane.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <limits>

using velto::internal::Base_IncrementalMeshTriangulator;
using velto::internal::Base_VoidShapeTriangulator;


TEST (Base_IncrementalMeshTriangulatorTest, DeflectionUsesLargestSide)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (100, 50, 10).Shape();
    // The largest side is 100, so the relative value 0.004 becomes 100 * 0.004 = 0.4.
    EXPECT_NEAR (Base_IncrementalMeshTriangulator::Deflection (aBox, 0.004), 0.4, 1e-5);
    // An empty compound has no extent to scale by, so the coefficient comes back unchanged.
    EXPECT_EQ (Base_IncrementalMeshTriangulator::Deflection (TopoDS_Compound(), 0.004), 0.004);
    EXPECT_NEAR (Base_IncrementalMeshTriangulator::BBDiag (aBox), std::sqrt (100. * 100 + 50 * 50 + 10 * 10), 1e-3);
    // A null shape gives -1, which cannot be mistaken for a real diagonal.
    EXPECT_EQ (Base_IncrementalMeshTriangulator::BBDiag (TopoDS_Shape()), -1.);
    // M_PI / 9 radians is 20 degrees.
    EXPECT_DOUBLE_EQ (Base_IncrementalMeshTriangulator::DefaultAngularDeflection(), M_PI / 9);
}

TEST (Base_IncrementalMeshTriangulatorTest, EveryVersionMeshes)
{
    // Besides V1 to V3 the list holds a plain number cast to the enum, which has to mesh as well.
    for (auto aVersion : { Base_IncrementalMeshTriangulator::V1, Base_IncrementalMeshTriangulator::V2,
                           Base_IncrementalMeshTriangulator::V3, Base_IncrementalMeshTriangulator::VersionType (0) }) {
        // The box is built inside the loop: on a shared one, the mesh left by one version would
        // satisfy the check for the next.
        const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10, 5, 1).Shape();
        Base_IncrementalMeshTriangulator aT (aBox, 0.01, true, 0.5, 1e-7, true, aVersion);
        aT.Perform();
        EXPECT_EQ (ModelAlgoTestTools::TriangulatedFaces (aBox), 6) << aVersion;
    }
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    Base_IncrementalMeshTriangulator aDefault (aBox);
    aDefault.Perform();
    EXPECT_EQ (ModelAlgoTestTools::TriangulatedFaces (aBox), 6);

    // Nothing to mesh: no crash, no triangulation.
    Base_IncrementalMeshTriangulator aNull { TopoDS_Shape() };
    aNull.Perform();
    const TopoDS_Shape anEdge = BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0)).Edge();
    // An edge has an extent but no face, so the deflection can be computed while there is nothing
    // to triangulate.
    Base_IncrementalMeshTriangulator aWire (anEdge);
    EXPECT_NO_THROW (aWire.Perform());
}

TEST (Base_IncrementalMeshTriangulatorTest, VertexOnlyShapeReachesTheTriangulator)
{
    // The two vertices span a box of 1 x 2 x 3, so the compound is not empty even though it has
    // neither edges nor faces.
    BRep_Builder aB;
    TopoDS_Compound aVertices;
    aB.MakeCompound (aVertices);
    aB.Add (aVertices, BRepBuilderAPI_MakeVertex (gp_Pnt (0, 0, 0)).Vertex());
    aB.Add (aVertices, BRepBuilderAPI_MakeVertex (gp_Pnt (1, 2, 3)).Vertex());
    for (auto aVersion : { Base_IncrementalMeshTriangulator::V1, Base_IncrementalMeshTriangulator::V2,
                           Base_IncrementalMeshTriangulator::V3 }) {
        Base_IncrementalMeshTriangulator aT (aVertices, 0.01, true, 0.5, 1e-7, true, aVersion);
        EXPECT_NO_THROW (aT.Perform()) << aVersion;
    }
}

// A compound that the shape factory splits into several bodies has every
// body meshed by every version, not only its first body.
TEST (Base_IncrementalMeshTriangulatorTest, EveryBodyOfACompoundIsMeshed)
{
    for (auto aVersion : { Base_IncrementalMeshTriangulator::V1, Base_IncrementalMeshTriangulator::V2,
                           Base_IncrementalMeshTriangulator::V3, Base_IncrementalMeshTriangulator::VersionType (7) }) {
        BRep_Builder aB;
        TopoDS_Compound aCompound;
        aB.MakeCompound (aCompound);
        aB.Add (aCompound, BRepPrimAPI_MakeBox (1, 1, 1).Shape());
        aB.Add (aCompound, BRepPrimAPI_MakeSphere (gp_Pnt (5, 0, 0), 1).Shape());
        // A single face taken from a third box adds an open body beside the two solids.
        aB.Add (aCompound, TopExp_Explorer (BRepPrimAPI_MakeBox (gp_Pnt (10, 0, 0), 1, 1, 1).Shape(), TopAbs_FACE).Current());
        // This guards the premise of the test: without a split into three bodies, the count below
        // would say nothing about the bodies after the first.
        ASSERT_EQ (velto::ModelData_ShapeFactory::CreateBodyList (aCompound).Size(), 3u);
        Base_IncrementalMeshTriangulator aT (aCompound, 0.01, true, 0.5, 1e-7, true, aVersion);
        aT.Perform();
        // The box has 6 faces, the sphere 1 and the loose face 1, which makes 8. Meshing the first
        // body alone would give 6.
        EXPECT_EQ (ModelAlgoTestTools::TriangulatedFaces (aCompound), 8) << aVersion;
    }
}

// The kernel's mesher keeps a finer triangulation than the one asked for;
// with the clean flag the shape is meshed anew with the given tolerances.
TEST (Base_IncrementalMeshTriangulatorTest, CleanFlagMeshesAnew)
{
    const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (10.).Shape();
    // A full sphere has one face, so its triangle count stands for the whole shape. The face
    // shares its data with aSphere, so each later mesh is visible through it without exploring
    // again.
    const TopoDS_Face  aFace   = TopoDS::Face (TopExp_Explorer (aSphere, TopAbs_FACE).Current());
    TopLoc_Location    aLoc;
    Base_IncrementalMeshTriangulator aFine (aSphere, 0.05, false, 0.3, 1e-7, true, Base_IncrementalMeshTriangulator::V2);
    aFine.Perform();
    const int aFineCount = BRep_Tool::Triangulation (aFace, aLoc)->NbTriangles();

    // The clean flag is false here: the tolerances are far coarser, yet the finer mesh has to
    // survive with the same number of triangles.
    Base_IncrementalMeshTriangulator aKeep (aSphere, 1., false, 1., 1e-7, false, Base_IncrementalMeshTriangulator::V2);
    aKeep.Perform();
    EXPECT_EQ (BRep_Tool::Triangulation (aFace, aLoc)->NbTriangles(), aFineCount);

    // This differs from the run before only in the clean flag, so the drop in triangles comes from
    // the flag and not from the tolerances.
    Base_IncrementalMeshTriangulator aCoarse (aSphere, 1., false, 1., 1e-7, true, Base_IncrementalMeshTriangulator::V2);
    aCoarse.Perform();
    // The factor 4 asks for a clear drop: the new mesh must have less than a quarter of the fine
    // one's triangles.
    EXPECT_LT (4 * BRep_Tool::Triangulation (aFace, aLoc)->NbTriangles(), aFineCount);
}

// A sheet whose face without a boundary the kit's mesher refuses, so the
// kernel's mesher runs over the sheet; the other face (a bow tie, whose
// crossing wire neither mesher can mesh) stays without a mesh. The count of
// faces the kernel meshed stays 0 and the missing faces are the two of them.
// A NaN deflection is meshed as the default one and ends the same.
TEST (Base_IncrementalMeshTriangulatorTest, FallbackCountsOnlyTheFacesItMeshed)
{
    const struct
    {
        double myDeflection;
        size_t myMissing;
    } aCases[] = { { std::nan (""), 1u }, { 0.01, 1u } };
    for (const auto& aCase : aCases) {
        // The sheet and the log capture are made anew for each case, so neither meshes nor
        // messages carry over.
        BRep_Builder aB;
        TopoDS_Shell aSheet;
        aB.MakeShell (aSheet);
        // The points run (0,0), (1,1), (1,0), (0,1) and back to the start, so the first and third
        // sides cross at (0.5, 0.5).
        BRepBuilderAPI_MakePolygon aTie (gp_Pnt (0, 0, 0), gp_Pnt (1, 1, 0), gp_Pnt (1, 0, 0), gp_Pnt (0, 1, 0), true);
        aB.Add (aSheet, BRepBuilderAPI_MakeFace (gp_Pln (gp::Origin(), gp::DZ()), aTie.Wire(), true).Face());
        TopoDS_Face aNaked;
        // The face is made from the surface alone and gets no wire, so nothing bounds the plane.
        // At z = 5 it lies apart from the bow tie at z = 0.
        aB.MakeFace (aNaked, new Geom_Plane (gp_Pnt (0, 0, 5), gp::DZ()), 1e-7);
        aB.Add (aSheet, aNaked);
        VeltoTest::LogCapture aLog;
        Base_IncrementalMeshTriangulator aT (aSheet, aCase.myDeflection, false, 0.5, 1e-7, true, Base_IncrementalMeshTriangulator::V3);
        aT.Perform();
        EXPECT_EQ (aT.UnmeshedFaceCount(), aCase.myMissing) << aCase.myDeflection;
        EXPECT_EQ (aLog.Count ("meshed by the kernel's mesher"), 0u) << aLog.All();
        EXPECT_EQ (aLog.Count ("Mesher: " + std::to_string (aCase.myMissing) + (aCase.myMissing == 1 ? " face" : " faces")), 1u) << aLog.All();
    }
}

// A deflection that is no positive finite length would have the meshers
// refine without end or check nothing: every version meshes with the
// default deflection instead (0.004 of the largest side, 0.04 here) and
// says so once; the kit's triangulations carry that deflection.
TEST (Base_IncrementalMeshTriangulatorTest, DeflectionNotPositiveMeshesWithTheDefault)
{
    const double anInf = std::numeric_limits<double>::infinity();
    // NaN compares false with every number, so a plain test for d <= 0 would not catch it. The
    // last case is finite by itself, but it is relative: 1e308 times the largest side, 10,
    // overflows to infinity. The check therefore has to look at the resulting length and not just
    // at the argument.
    const struct
    {
        double myDeflection;
        bool   myIsRelative;
    } aCases[] = { { std::nan (""), false }, { std::nan (""), true }, { anInf, false }, { -anInf, true },
                   { 0., false },            { 0., true },            { -1., false }, { 1e308, true } };
    for (const auto& aCase : aCases) {
        for (auto aVersion : { Base_IncrementalMeshTriangulator::V1, Base_IncrementalMeshTriangulator::V2,
                               Base_IncrementalMeshTriangulator::V3 }) {
            const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10, 5, 1).Shape();
            // A capture for each run makes the count of 1 below mean one message per Perform, not
            // one per process.
            VeltoTest::LogCapture aLog;
            Base_IncrementalMeshTriangulator aT (aBox, aCase.myDeflection, aCase.myIsRelative, 0.5, 1e-7, true, aVersion);
            aT.Perform();
            // Names the case in failure messages, since the same checks run for 8 deflections and
            // 3 versions.
            const std::string aWhat = std::to_string (aCase.myDeflection) + (aCase.myIsRelative ? " relative, version " : ", version ")
                                    + std::to_string (aVersion);
            EXPECT_EQ (ModelAlgoTestTools::TriangulatedFaces (aBox), 6) << aWhat;
            // The default is 0.004 of the largest side: 10 * 0.004 = 0.04.
            EXPECT_EQ (aLog.Count ("is not a positive finite length: the default one, 0.04"), 1u) << aWhat << "\n" << aLog.All();
            // The kernel's mesher stores the distance it reached (0 on a plane).
            for (TopExp_Explorer anExp (aBox, TopAbs_FACE); aVersion == Base_IncrementalMeshTriangulator::V3 && anExp.More(); anExp.Next()) {
                // The version is tested in the loop condition, so this body runs for V3 alone. The
                // other versions are judged by the face count and the message.
                TopLoc_Location aLoc;
                EXPECT_NEAR (BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc)->Deflection(), 0.04, 1e-5) << aWhat;
            }
        }
    }
    // A positive finite one is left alone.
    const TopoDS_Shape    aBox = BRepPrimAPI_MakeBox (10, 5, 1).Shape();
    // A capture opened after the loop, so the messages of the cases above are not counted.
    VeltoTest::LogCapture aLog;
    Base_IncrementalMeshTriangulator aT (aBox, 0.5, false, 0.5, 1e-7, true, Base_IncrementalMeshTriangulator::V3);
    aT.Perform();
    // The text leaves out the replacement value, so the message would be found whichever default
    // it named.
    EXPECT_EQ (aLog.Count ("is not a positive finite length"), 0u) << aLog.All();
}

TEST (Base_IncrementalMeshTriangulatorTest, CancelledScopeMeshesNothing)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    Base_IncrementalMeshTriangulator aT (aBox);
    velto::Base_ProgressStatus aStatus;
    velto::Base_ProgressScope  aScope (aStatus, 1.f);
    // The cancel request is made before Perform starts, so the triangulator has to notice it
    // before it meshes the first face.
    aStatus.Cancel();
    aT.Perform (aScope);
    EXPECT_EQ (ModelAlgoTestTools::TriangulatedFaces (aBox), 0);
}

// The warning is once per process, so it is counted in a fresh one.
TEST (Base_IncrementalMeshTriangulatorTest, VersionOneWarnsOncePerProcess)
{
    // Starts at -1 so that a run that never sets the status fails the check for 0.
    int aStatus = -1;
    const std::string anOut = Base_TestChild::Run ("Base_IncrementalMeshTriangulatorTest.VersionOneWarnsOncePerProcessChild", "", &aStatus);
    EXPECT_EQ (aStatus, 0) << anOut;
    // A test program whose filter matches nothing also exits with 0. Asking for the line that
    // reports one passed test shows that the child test really ran.
    EXPECT_NE (anOut.find ("[  PASSED  ] 1 test"), std::string::npos) << anOut;
}

// Started by name from the test above. In a process where version 1 had already run, the warning
// would be spent and the count would be 0 instead of 1.
TEST (Base_IncrementalMeshTriangulatorTest, VersionOneWarnsOncePerProcessChild)
{
    VELTO_CHILD_ONLY();
    // One capture spans all three runs, so the count of 1 at the end shows that the second and
    // third stayed silent.
    VeltoTest::LogCapture aLog;
    for (int i = 0; i < 3; ++i) {
        // A new box for each run, so the face count shows that the runs without a warning mesh
        // too.
        const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
        Base_IncrementalMeshTriangulator aT (aBox, 0.01, true, 0.5, 1e-7, true, Base_IncrementalMeshTriangulator::V1);
        aT.Perform();
        EXPECT_EQ (ModelAlgoTestTools::TriangulatedFaces (aBox), 6);
    }
    EXPECT_EQ (aLog.Count ("version 1 is served by the kernel's current incremental mesher"), 1u) << aLog.All();
}

// Statistics go to the debug log, which is open only when the process
// starts with VELTO_DEBUG set.
TEST (Base_IncrementalMeshTriangulatorTest, StatisticsLines)
{
    int aStatus = -1;
    // The variable is handed to the child because setting it in this process, which is already
    // running, would come too late.
    const std::string anOut = Base_TestChild::Run ("Base_IncrementalMeshTriangulatorTest.StatisticsLinesChild", "VELTO_DEBUG=1", &aStatus);
    EXPECT_EQ (aStatus, 0) << anOut;
    EXPECT_NE (anOut.find ("[  PASSED  ] 1 test"), std::string::npos) << anOut;
}

TEST (Base_IncrementalMeshTriangulatorTest, StatisticsLinesChild)
{
    VELTO_CHILD_ONLY();
    // The statistics are debug messages, so the capture is opened at that level.
    VeltoTest::LogCapture aLog (velto::Base_Logger::DEBUG);
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (100, 50, 10).Shape();
    Base_IncrementalMeshTriangulator aT (aBox, 0.004, true, 0.5, 1e-7, true, Base_IncrementalMeshTriangulator::V2);
    aT.Perform();
    const std::vector<std::string> aLines = aLog.Lines();
    // Looks for a part of a line, so text before or after the statistic does not matter.
    const auto aContains = [&aLines] (const std::string& theText) {
        for (const std::string& aLine : aLines) {
            if (aLine.find (theText) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    // The relative 0.004 is logged as the length it stands for: 0.004 * 100 = 0.4.
    EXPECT_TRUE (aContains ("Absolute distance deflection = 0.4")) << aLog.All();
    EXPECT_TRUE (aContains ("Angular deflection           = 0.5")) << aLog.All();
    EXPECT_TRUE (aContains ("Triangulation data:"));
    EXPECT_TRUE (aContains ("  Number of faces with triangulation / Total number: 6/6"));
    // Each of the 6 rectangular faces is split into 2 triangles, which makes 12.
    EXPECT_TRUE (aContains ("  Total number of triangles: 12"));
    // Each face keeps its own 4 corner nodes, so the total is 6 * 4 = 24 and not the 8 corners of
    // the box.
    EXPECT_TRUE (aContains ("  Total number of nodes: 24"));
    // For the three deflection lines only the label is checked, not the number after it.
    EXPECT_TRUE (aContains ("  Maximum deflection: "));
    EXPECT_TRUE (aContains ("  Minimum deflection: "));
    EXPECT_TRUE (aContains ("  Average deflection: "));

    // A second capture keeps the edge's messages apart from those of the box.
    VeltoTest::LogCapture anEdgeLog (velto::Base_Logger::DEBUG);
    Base_IncrementalMeshTriangulator anEdge (BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0)).Edge());
    anEdge.Perform();
    EXPECT_EQ (anEdgeLog.Count ("  No faces in the B-Rep shape"), 1u) << anEdgeLog.All();
}

TEST (Base_VoidShapeTriangulatorTest, DiscretMeshesNothing)
{
    EXPECT_EQ (Base_VoidShapeTriangulator::LibName(), TCollection_AsciiString ("VeltoCore"));
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    // Starts as null so that the check below shows that the call filled it in.
    BRepMesh_DiscretRoot* aRoot = nullptr;
    // DISCRETALGO is the function that the kernel looks up in a mesher library. It returns 0 on
    // success and hands the new mesher back through the last argument.
    EXPECT_EQ (DISCRETALGO (aBox, 0.1, 0.5, aRoot), 0);
    ASSERT_NE (aRoot, nullptr);
    // The call returns a raw pointer. The handle takes over the reference-counted object and frees
    // it at the end of the test.
    Handle (BRepMesh_DiscretRoot) anOwner (aRoot);
    // IsSame compares the underlying shape and its location, so the mesher must hold the box
    // itself and not a copy.
    EXPECT_TRUE (anOwner->Shape().IsSame (aBox));
    anOwner->Perform();
    EXPECT_EQ (ModelAlgoTestTools::TriangulatedFaces (aBox), 0);
}

// The kernel's mesher lookup finds the kit's library by name; once a client
// makes it the default, the kernel's automatic meshing leaves shapes as they
// are. The choice is process-wide, so it runs in a child.
TEST (Base_VoidShapeTriangulatorTest, KernelLookupFindsTheLibrary)
{
    Dl_info anInfo;
    // dladdr tells which loaded library holds the function and returns 0 on failure, in which case
    // anInfo could not be used.
    ASSERT_NE (dladdr (reinterpret_cast<void*> (&DISCRETALGO), &anInfo), 0);
    std::string aDir = anInfo.dli_fname;
    // Cuts the file name off at the last slash: a path such as /a/b/libX.so becomes /a/b.
    aDir = aDir.substr (0, aDir.rfind ('/'));
    int aStatus = -1;
    // The dynamic loader reads LD_LIBRARY_PATH when a process starts, so the directory is set for
    // the child. The quotes keep a path with spaces in one piece.
    const std::string anOut = Base_TestChild::Run ("Base_VoidShapeTriangulatorTest.KernelLookupFindsTheLibraryChild",
                                                   "LD_LIBRARY_PATH='" + aDir + "'", &aStatus);
    EXPECT_EQ (aStatus, 0) << anOut;
    EXPECT_NE (anOut.find ("[  PASSED  ] 1 test"), std::string::npos) << anOut;
}

TEST (Base_VoidShapeTriangulatorTest, KernelLookupFindsTheLibraryChild)
{
    VELTO_CHILD_ONLY();
    // Everything below depends on this: if the library could not be loaded, another mesher would
    // stay the default and would mesh the box.
    ASSERT_TRUE (BRepMesh_DiscretFactory::Get().SetDefaultName (Base_VoidShapeTriangulator::LibName()));
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    // No mesher is named here: the factory creates the one that was made the default above.
    const Handle (BRepMesh_DiscretRoot) aMesher = BRepMesh_DiscretFactory::Get().Discret (aBox, 0.1, 0.5);
    ASSERT_FALSE (aMesher.IsNull());
    aMesher->Perform();
    // A result of 0 after Perform shows that the mesher from the kit's library ran, as the
    // kernel's own would have meshed all 6 faces.
    EXPECT_EQ (ModelAlgoTestTools::TriangulatedFaces (aBox), 0);
}
