/*
 * Builds small shapes with the modelling kernel, sorts or meshes them, and checks what comes back.
 * Helpers in the unnamed namespace make the awkward inputs: a shared edge, a seam, a face with no
 * boundary. The first tests look at the steps before meshing, namely how faces and edges are
 * sorted and which faces count as rectangular. The rest run Perform and then read the result from
 * the shape itself, because triangulations and polygons are stored in the faces and edges. Shapes
 * that share their underlying data therefore share their meshes too, which decides when a test
 * must build a new shape.
 */
#include <AlgoMeshTestTools.hxx>

#include <AlgoMesh_BodyData.hxx>
#include <AlgoMesh_Helper.hxx>
#include <Base_ProgressStatus.hxx>
#include <VeltoLogCapture.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <ModelData_Box2d.hxx>
#include <Geom_Plane.hxx>
#include <Poly_Polygon3D.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

using velto::ModelData_Body;
using velto::ModelData_Box2d;
using velto::ModelData_BodyType;
using velto::internal::AlgoMesh_BodyData;
using velto::internal::AlgoMesh_Mesher;
using velto::internal::AlgoMesh_MesherParameters;

namespace {

// The default plane is XY, so U and V are plain X and Y. V always runs from 0 to 5, which is where
// the 5 in the domain test comes from.
TopoDS_Shape AlgoMeshTest_Rectangle (double theX0, double theX1)
{
    return BRepBuilderAPI_MakeFace (gp_Pln(), theX0, theX1, 0., 5.).Face();
}

// Adding a shape keeps its identity: the same face or edge given twice becomes two children with
// one underlying record. The tests for repeated faces and edges rest on this.
TopoDS_Compound AlgoMeshTest_Compound (std::initializer_list<TopoDS_Shape> theShapes)
{
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    for (const TopoDS_Shape& aShape : theShapes) {
        aBuilder.Add (aCompound, aShape);
    }
    return aCompound;
}

// Two rectangles that share their middle edge.
TopoDS_Shape AlgoMeshTest_TwoFaces()
{
    // Points 0 to 2 form the lower row and 3 to 5 the upper one, so point i + 3 lies straight
    // above point i.
    const gp_Pnt             aP[6] = { gp_Pnt (0, 0, 0), gp_Pnt (5, 0, 0), gp_Pnt (10, 0, 0),
                                       gp_Pnt (0, 5, 0), gp_Pnt (5, 5, 0), gp_Pnt (10, 5, 0) };
    // Each vertex is made once and handed to every edge that ends there. Edges built from bare
    // points would have vertices of their own and would only touch.
    TopoDS_Vertex            aV[6];
    for (int i = 0; i < 6; ++i) {
        aV[i] = BRepBuilderAPI_MakeVertex (aP[i]);
    }
    auto anEdge = [&] (int a, int b) { return BRepBuilderAPI_MakeEdge (aV[a], aV[b]).Edge(); };
    // The edge at x = 5 is a single object used by both wires. The first loop runs 0, 1, 4, 3 and
    // the second 1, 2, 5, 4, so they pass it in opposite directions. Two edges in the same place
    // would not make the faces neighbours.
    const TopoDS_Edge aShared = anEdge (1, 4);
    const TopoDS_Wire aW1 = BRepBuilderAPI_MakeWire (anEdge (0, 1), aShared, anEdge (4, 3), anEdge (3, 0)).Wire();
    const TopoDS_Wire aW2 = BRepBuilderAPI_MakeWire (anEdge (1, 2), anEdge (2, 5), anEdge (5, 4), aShared).Wire();
    BRep_Builder      aBuilder;
    TopoDS_Shell      aShell;
    aBuilder.MakeShell (aShell);
    aBuilder.Add (aShell, BRepBuilderAPI_MakeFace (aW1, true).Face());
    aBuilder.Add (aShell, BRepBuilderAPI_MakeFace (aW2, true).Face());
    return aShell;
}

// Picks the side face by its surface type, not by its place in the explorer's order, and leaves
// the two flat caps out. The face closes on itself, so its wire passes the seam edge twice.
TopoDS_Shape AlgoMeshTest_LoneCylinderFace()
{
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (2., 5.).Shape();
    for (TopExp_Explorer anExp (aCylinder, TopAbs_FACE); anExp.More(); anExp.Next()) {
        if (BRep_Tool::Surface (TopoDS::Face (anExp.Current()))->IsKind (STANDARD_TYPE (Geom_CylindricalSurface))) {
            return anExp.Current();
        }
    }
    return TopoDS_Shape();
}

// A face without wires: the general mesher finds no boundary and throws.
TopoDS_Shape AlgoMeshTest_NakedFace()
{
    TopoDS_Face  aFace;
    // The plane lies at z = 50, well clear of the 1 x 2 x 3 box that shares a compound with this
    // face in a later test.
    BRep_Builder().MakeFace (aFace, new Geom_Plane (gp_Pln (gp_Pnt (0, 0, 50), gp_Dir (0, 0, 1))), 1e-7);
    return aFace;
}

// One row of the sorting table. In each row Rectangular and General add up to Faces, as a face
// goes to one group or the other. Make is a function, so the shape is built when its row is run.
struct AlgoMeshBodyCase
{
    const char*                   Name;
    std::function<TopoDS_Shape()> Make;
    ModelData_BodyType            Type;
    int                           Faces;
    int                           Rectangular;
    size_t                        General;
    size_t                        FreeEdges;
};

} // namespace

// The shape of a face alone does not decide its group. All six sides of the box are rectangles,
// yet they are expected as general faces, while one of those sides on its own counts as
// rectangular. A face or edge met twice is counted once.
TEST (AlgoMesh_MesherTest, BodyDataSortsFacesAndEdges)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 2, 3).Shape();
    TopoDS_Shape       aFirstFace;
    for (TopExp_Explorer anExp (aBox, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFirstFace = anExp.Current();
        break;
    }
    // This edge goes into two wires, the second of which has one more edge. That makes three uses
    // but two distinct edges, hence the expected 2.
    const TopoDS_Edge aShared = BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0)).Edge();
    const AlgoMeshBodyCase aCases[] = {
        { "sheet rectangle", [] { return AlgoMeshTest_Rectangle (0., 10.); }, velto::ModelData_BT_Sheet, 1, 1, 0, 0 },
        { "lone cylinder with seam", AlgoMeshTest_LoneCylinderFace, velto::ModelData_BT_Sheet, 1, 1, 0, 0 },
        { "box solid", [&] { return aBox; }, velto::ModelData_BT_Solid, 6, 0, 6, 0 },
        { "two faces sharing an edge", AlgoMeshTest_TwoFaces, velto::ModelData_BT_Sheet, 2, 0, 2, 0 },
        { "repeated face", [&] { return AlgoMeshTest_Compound ({ aFirstFace, aFirstFace }); }, velto::ModelData_BT_Sheet, 1, 1, 0, 0 },
        { "wires sharing an edge",
          [&] {
              const TopoDS_Edge anOther = BRepBuilderAPI_MakeEdge (gp_Pnt (1, 0, 0), gp_Pnt (1, 1, 0)).Edge();
              return AlgoMeshTest_Compound ({ BRepBuilderAPI_MakeWire (aShared).Wire(), BRepBuilderAPI_MakeWire (aShared, anOther).Wire() });
          },
          velto::ModelData_BT_Wireframe, 0, 0, 0, 2 },
    };
    for (const AlgoMeshBodyCase& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        const AlgoMesh_BodyData aData (ModelData_Body (aCase.Make(), aCase.Type));
        EXPECT_EQ (aData.FaceCount(), aCase.Faces);
        EXPECT_EQ (aData.RectangularFaceCount(), aCase.Rectangular);
        EXPECT_EQ (aData.GeneralFaces().size(), aCase.General);
        EXPECT_EQ (aData.FreeEdges().size(), aCase.FreeEdges);
    }
    AlgoMesh_BodyData aData (ModelData_Body (aBox, velto::ModelData_BT_Solid));
    // Numbering starts at 0 although the box has vertices of its own, and a second vertex at the
    // same point gets the next number. Vertices are not merged by position.
    EXPECT_EQ (aData.AddVertex (BRepBuilderAPI_MakeVertex (gp_Pnt (1, 2, 3))), 0);
    EXPECT_EQ (aData.AddVertex (BRepBuilderAPI_MakeVertex (gp_Pnt (1, 2, 3))), 1);
}

TEST (AlgoMesh_MesherTest, RectangularDomainRule)
{
    ModelData_Box2d aBox;
    // The box is an output holding the bounds of the face in U and V. Starting at 2 instead of 0
    // tells real bounds from a mere width, which would be 8.
    EXPECT_TRUE (velto::internal::AlgoMesh_Helper::IsRectangularDomain (TopoDS::Face (AlgoMeshTest_Rectangle (2., 10.)), aBox));
    EXPECT_DOUBLE_EQ (aBox.MinCorner().X(), 2.);
    EXPECT_DOUBLE_EQ (aBox.MaxCorner().X(), 10.);
    EXPECT_DOUBLE_EQ (aBox.MaxCorner().Y(), 5.);
    // A slanted side, and a face with a hole, are not rectangles.
    const TopoDS_Wire aSlanted = BRepBuilderAPI_MakeWire (BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 0), gp_Pnt (4, 0, 0)).Edge(),
                                                          BRepBuilderAPI_MakeEdge (gp_Pnt (4, 0, 0), gp_Pnt (5, 3, 0)).Edge(),
                                                          BRepBuilderAPI_MakeEdge (gp_Pnt (5, 3, 0), gp_Pnt (0, 3, 0)).Edge(),
                                                          BRepBuilderAPI_MakeEdge (gp_Pnt (0, 3, 0), gp_Pnt (0, 0, 0)).Edge())
                                      .Wire();
    ModelData_Box2d aBox2;
    // The outline spans 0 to 5 in U and 0 to 3 in V, but its right side leans from (4, 0) to (5,
    // 3), so it does not fill that box.
    EXPECT_FALSE (velto::internal::AlgoMesh_Helper::IsRectangularDomain (BRepBuilderAPI_MakeFace (aSlanted, true).Face(), aBox2));
    TopoDS_Shape aPlate;
    // A full sphere has a single face, so the loop ends with that one. In U and V its outline is a
    // rectangle too, but the two sides at the poles shrink to a point in space, and the face must
    // be refused.
    for (TopExp_Explorer anExp (BRepPrimAPI_MakeSphere (3.).Shape(), TopAbs_FACE); anExp.More(); anExp.Next()) {
        aPlate = anExp.Current();
    }
    ModelData_Box2d aBox3;
    EXPECT_FALSE (velto::internal::AlgoMesh_Helper::IsRectangularDomain (TopoDS::Face (aPlate), aBox3)) << "a pole is no side";
}

// Each block makes its own mesher, so a cancelled status in one block cannot reach the next.
TEST (AlgoMesh_MesherTest, RunsAndEdgeCases)
{
    AlgoMesh_MesherParameters aParameters;
    aParameters.ChordalDeflection = 0.1;
    aParameters.AngularDeflection = 0.5;

    // Vertices only: false, nothing touched.
    {
        AlgoMesh_Mesher aMesher (aParameters);
        const TopoDS_Shape aVertex = BRepBuilderAPI_MakeVertex (gp_Pnt (1, 2, 3)).Shape();
        EXPECT_FALSE (aMesher.Perform (ModelData_Body (aVertex, velto::ModelData_BT_Acorn)));
    }
    // A wireframe: one 3D polygon per edge record, with the chordal deflection.
    {
        const TopoDS_Edge aLine   = BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0)).Edge();
        const TopoDS_Edge aCircle = BRepBuilderAPI_MakeEdge (gp_Circ (gp_Ax2(), 3.)).Edge();
        // The reversed line shares its record with aLine. The compound has three children but two
        // edge records, and the polygon can be read back through the original edges.
        const TopoDS_Shape aWires = AlgoMeshTest_Compound ({ aLine, aCircle, aLine.Reversed() });
        AlgoMesh_Mesher    aMesher (aParameters);
        EXPECT_TRUE (aMesher.Perform (ModelData_Body (aWires, velto::ModelData_BT_Wireframe)));
        for (const TopoDS_Edge& anEdge : { aLine, aCircle }) {
            TopLoc_Location                           aLoc;
            const opencascade::handle<Poly_Polygon3D> aPoly = BRep_Tool::Polygon3D (anEdge, aLoc);
            ASSERT_FALSE (aPoly.IsNull());
            // The polygon carries the requested deflection, not a measured one: the straight line
            // deviates by 0 and still has to report 0.1.
            EXPECT_DOUBLE_EQ (aPoly->Deflection(), 0.1);
            EXPECT_GE (aPoly->NbNodes(), 2);
        }
        TopLoc_Location aLoc;
        EXPECT_EQ (BRep_Tool::Polygon3D (aLine, aLoc)->NbNodes(), 2);
        // A chord 0.1 off a circle of radius 3 spans 2 * acos (1 - 0.1 / 3), about 0.518 radians.
        // With 0.5 taken as the turn per segment, 13 segments would do, so more than 20 nodes asks
        // for a finer polygon than the bare limits.
        EXPECT_GT (BRep_Tool::Polygon3D (aCircle, aLoc)->NbNodes(), 20);
    }
    // Cancelled before: false, nothing meshed.
    {
        const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 2, 3).Shape();
        AlgoMesh_Mesher    aMesher (aParameters);
        // Cancelling comes before Perform on purpose: a Perform that reset its status on entry
        // would mesh the box and fail here.
        aMesher.Status().Cancel();
        EXPECT_FALSE (aMesher.Perform (ModelData_Body (aBox, velto::ModelData_BT_Solid)));
        EXPECT_EQ (AlgoMeshTestTools::TriangleCount (aBox), 0);
    }
    // A body with nothing in it succeeds without writing anything.
    {
        AlgoMesh_Mesher aMesher (aParameters);
        // A default compound is a null shape, with no record behind it at all. It counts as
        // success, unlike the body above that has a vertex but no edge or face.
        EXPECT_TRUE (aMesher.Perform (ModelData_Body (TopoDS_Compound(), velto::ModelData_BT_Sheet)));
    }
}

TEST (AlgoMesh_MesherTest, CancelledHalfwaySkipsTheRest)
{
    // Answers no three times and yes from the fourth call on, as the counter is raised before the
    // comparison. The counter is mutable because the call operator is const, and atomic so that
    // calls from several threads are counted right.
    struct Checker : public velto::Base_ProgressStatus::CancellationChecker
    {
        mutable std::atomic<int> Calls { 0 };
        bool operator()() const override { return ++Calls > 3; }
    };
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 2, 3).Shape();
    AlgoMesh_MesherParameters aParameters;
    aParameters.ChordalDeflection = 0.1;
    // With one thread the checker is asked in a fixed order, so the point where the run stops is
    // repeatable.
    aParameters.AllowConcurrency  = false;
    AlgoMesh_Mesher aMesher (aParameters);
    Checker         aChecker;
    aMesher.Status().SetCancellationChecker (aChecker);
    aMesher.Perform (ModelData_Body (aBox, velto::ModelData_BT_Solid));
    // The checker is declared after the mesher and so destroyed before it. Removing it here ends
    // its use while it is still alive.
    aMesher.Status().RemoveCancellationChecker();
    const int aMeshed = AlgoMeshTestTools::TriangulatedFaces (aBox);
    // Zero faces would mean that the cancel wiped out or forestalled all work, and six that nobody
    // asked the checker between faces.
    EXPECT_GT (aMeshed, 0);
    EXPECT_LT (aMeshed, 6);
}

TEST (AlgoMesh_MesherTest, ThrowingFaceIsReportedAndTheOthersAreMeshed)
{
    const TopoDS_Shape aBox    = BRepPrimAPI_MakeBox (1, 2, 3).Shape();
    const TopoDS_Shape aNaked  = AlgoMeshTest_NakedFace();
    const TopoDS_Shape aShape  = AlgoMeshTest_Compound ({ aBox, aNaked });
    for (const bool aConcurrent : { false, true }) {
        AlgoMesh_MesherParameters aParameters;
        aParameters.ChordalDeflection = 0.1;
        aParameters.AngularDeflection = 0.5;
        aParameters.AllowConcurrency  = aConcurrent;
        // A new capture for each pass starts the count at zero, so the single message expected
        // below belongs to this pass alone.
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        AlgoMesh_Mesher       aMesher (aParameters);
        EXPECT_FALSE (aMesher.Perform (ModelData_Body (aShape, velto::ModelData_BT_Solid)));
        // Numbers are printed with 17 significant digits: 0.1 has no exact binary form and shows
        // its tail, while 0.5 is exact and stays short.
        EXPECT_EQ (aLog.Count ("AlgoMesh_GCMesher::Triangulate. Source domain is invalid. Chordal deflection: 0.10000000000000001, "
                               "angular deflection: 0.5"),
                   1u)
            << aLog.All();
        // Perform returned false, yet all six box faces have their mesh: one failing face must not
        // stop or undo the others, with or without threads.
        EXPECT_EQ (AlgoMeshTestTools::TriangulatedFaces (aBox), 6);
        TopLoc_Location aLoc;
        EXPECT_TRUE (BRep_Tool::Triangulation (TopoDS::Face (aNaked), aLoc).IsNull());
    }
    // The defaults print the largest double and pi.
    VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
    AlgoMesh_Mesher       aDefault;
    EXPECT_FALSE (aDefault.Perform (ModelData_Body (aNaked, velto::ModelData_BT_Sheet)));
    // The text starts in the middle of the message checked above, so Count has to find it as a
    // part of a longer message.
    EXPECT_EQ (aLog.Count ("Chordal deflection: 1.7976931348623157e+308, angular deflection: 3.1415926535897931"), 1u) << aLog.All();
}

TEST (AlgoMesh_MesherTest, SerialAndParallelRunsStoreTheSameMeshes)
{
    // Both shapes are built anew in each call. Otherwise the second run would start from faces
    // that already hold the meshes of the first.
    auto aMeshes = [] (bool theConcurrent) {
        const TopoDS_Shape aShape = BRepPrimAPI_MakeSphere (5.).Shape();
        const TopoDS_Shape aBox   = BRepPrimAPI_MakeBox (gp_Pnt (10, 0, 0), 3, 4, 5).Shape();
        const TopoDS_Shape aBoth  = AlgoMeshTest_Compound ({ aShape, aBox });
        EXPECT_TRUE (AlgoMeshTestTools::Mesh (aBoth, 0.05, 0.3, theConcurrent));
        std::vector<double> aValues;
        // The explorer visits the faces in the order of the compound, which is the same in both
        // runs, so the two lists line up value by value.
        for (TopExp_Explorer anExp (aBoth, TopAbs_FACE); anExp.More(); anExp.Next()) {
            TopLoc_Location                                aLoc;
            const opencascade::handle<Poly_Triangulation>& aTri = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
            // The kernel numbers nodes and triangles from 1, and the last index is included.
            for (int i = 1; i <= aTri->NbNodes(); ++i) {
                aValues.push_back (aTri->Node (i).X());
                aValues.push_back (aTri->Node (i).Y());
                aValues.push_back (aTri->Node (i).Z());
            }
            for (int t = 1; t <= aTri->NbTriangles(); ++t) {
                int a, b, c;
                aTri->Triangle (t).Get (a, b, c);
                // Node numbers go in beside the coordinates, and a double holds any int exactly.
                // The final comparison has no tolerance, so even the same mesh with its nodes
                // numbered differently would fail.
                aValues.insert (aValues.end(), { double (a), double (b), double (c) });
            }
        }
        return aValues;
    };
    EXPECT_EQ (aMeshes (false), aMeshes (true));
}

TEST (AlgoMesh_MesherTest, LocatedFaceGivesTheSameMesh)
{
    const TopoDS_Shape aPlain = BRepPrimAPI_MakeSphere (4.).Shape();
    gp_Trsf            aTrsf;
    aTrsf.SetTranslation (gp_Vec (10, -3, 7));
    // Moved only attaches a location and keeps the underlying record. A moved copy of aPlain would
    // share its triangulation and be compared with itself, hence the second sphere.
    const TopoDS_Shape aMoved = BRepPrimAPI_MakeSphere (4.).Shape().Moved (TopLoc_Location (aTrsf));
    ASSERT_TRUE (AlgoMeshTestTools::Mesh (aPlain, 0.05, 0.4));
    ASSERT_TRUE (AlgoMeshTestTools::Mesh (aMoved, 0.05, 0.4));
    TopExp_Explorer anA (aPlain, TopAbs_FACE), aB (aMoved, TopAbs_FACE);
    TopLoc_Location aLocA, aLocB;
    const opencascade::handle<Poly_Triangulation> aTA = BRep_Tool::Triangulation (TopoDS::Face (anA.Current()), aLocA);
    const opencascade::handle<Poly_Triangulation> aTB = BRep_Tool::Triangulation (TopoDS::Face (aB.Current()), aLocB);
    // Equal counts come first, because the loop below uses one index for both meshes.
    ASSERT_EQ (aTA->NbNodes(), aTB->NbNodes());
    ASSERT_EQ (aTA->NbTriangles(), aTB->NbTriangles());
    for (int i = 1; i <= aTA->NbNodes(); ++i) {
        // Nodes are stored in the face's own frame, so each side applies its location first. A
        // node at (0, 0, 4) has to land on (10, -3, 11) both ways.
        EXPECT_LT (aTA->Node (i).Transformed (aLocA).Transformed (aTrsf).Distance (aTB->Node (i).Transformed (aLocB)), 1e-9);
    }
    // A whole sphere has no rim, so the expected count is zero, along the seam as well.
    EXPECT_EQ (AlgoMeshTestTools::Check (aMoved).FreeMeshEdges, 0);
}
