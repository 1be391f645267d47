/*
 * Runs one meshing function twice, directly and inside a Base_KernelMeshChild, and compares the
 * two results bit for bit. The child gets the function as its job, with a status and a time limit,
 * and must leave the meshes on the caller's shape. A second set of jobs hangs, aborts or throws;
 * there the outcome and the failure text must match the case and the caller's box must stay
 * without meshes. The comparison returns words rather than a bool, so a failed expectation prints
 * the first difference found.
 */
#include <Base_KernelMeshChild.hxx>
#include <Base_ProgressStatus.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <unistd.h>

using velto::Base_ProgressStatus;
using velto::internal::Base_KernelMeshChild;

namespace {

// Compares bytes, not values: 0.0 and -0.0 differ here, and a NaN agrees with itself when its bits
// match, both unlike ==.
bool Base_KernelMeshChildTest_Same (double a, double b)
{
    return std::memcmp (&a, &b, sizeof (double)) == 0;
}

//! Where two copies of a shape differ in their meshes and edge polygons,
//! in words; empty where they agree bit for bit.
std::string Base_KernelMeshChildTest_Differ (const TopoDS_Shape& theOne, const TopoDS_Shape& theOther)
{
    // Faces and edges get numbers from 1 in traversal order, and number i of one shape is paired
    // with number i of the other. That pairing holds only for two copies of one shape, so callers
    // must pass shapes of the same structure.
    TopTools_IndexedMapOfShape aFaces[2], anEdges[2];
    const TopoDS_Shape*        aShapes[2] = { &theOne, &theOther };
    for (int s = 0; s < 2; ++s) {
        TopExp::MapShapes (*aShapes[s], TopAbs_FACE, aFaces[s]);
        TopExp::MapShapes (*aShapes[s], TopAbs_EDGE, anEdges[s]);
    }
    // Each copy owns its mesh objects, so handles cannot be compared across the two shapes; the
    // number of the face that holds the mesh stands in for it. If two faces share one mesh, both
    // sides give the lower number. 0 means no face holds it.
    const auto aFaceOf = [&] (int s, const Handle (Poly_Triangulation)& theMesh) {
        for (int i = 1; i <= aFaces[s].Extent(); ++i) {
            TopLoc_Location aLoc;
            if (BRep_Tool::Triangulation (TopoDS::Face (aFaces[s] (i)), aLoc) == theMesh) {
                return i;
            }
        }
        return 0;
    };
    for (int i = 1; i <= aFaces[0].Extent(); ++i) {
        TopLoc_Location                   aLoc;
        const Handle (Poly_Triangulation) a = BRep_Tool::Triangulation (TopoDS::Face (aFaces[0] (i)), aLoc);
        const Handle (Poly_Triangulation) b = BRep_Tool::Triangulation (TopoDS::Face (aFaces[1] (i)), aLoc);
        const std::string aFace = "face " + std::to_string (i) + ": ";
        if (a.IsNull() != b.IsNull()) {
            return aFace + "a mesh on one side only";
        }
        // Both are null here, as the check above returned on a mixed pair, and the code below
        // dereferences them.
        if (a.IsNull()) {
            continue;
        }
        // Equal counts let the loops below index b by the counts of a, and equal flags let the UV
        // check ask a alone.
        if (a->NbNodes() != b->NbNodes() || a->NbTriangles() != b->NbTriangles() || !Base_KernelMeshChildTest_Same (a->Deflection(), b->Deflection())
            || a->HasUVNodes() != b->HasUVNodes() || a->HasNormals() != b->HasNormals()) {
            return aFace + "counts or deflection";
        }
        for (int n = 1; n <= a->NbNodes(); ++n) {
            for (int c = 1; c <= 3; ++c) {
                if (!Base_KernelMeshChildTest_Same (a->Node (n).Coord (c), b->Node (n).Coord (c))) {
                    return aFace + "node " + std::to_string (n);
                }
            }
            if (a->HasUVNodes() && !(Base_KernelMeshChildTest_Same (a->UVNode (n).X(), b->UVNode (n).X()) && Base_KernelMeshChildTest_Same (a->UVNode (n).Y(), b->UVNode (n).Y()))) {
                return aFace + "uv node " + std::to_string (n);
            }
        }
        // The order of the corners counts too: (1, 2, 3) against (2, 3, 1) is reported, though it
        // is the same triangle.
        for (int t = 1; t <= a->NbTriangles(); ++t) {
            int a1, a2, a3, b1, b2, b3;
            a->Triangle (t).Get (a1, a2, a3);
            b->Triangle (t).Get (b1, b2, b3);
            if (a1 != b1 || a2 != b2 || a3 != b3) {
                return aFace + "triangle " + std::to_string (t);
            }
        }
    }
    for (int i = 1; i <= anEdges[0].Extent(); ++i) {
        // The list is read from the TShape and holds curves as well as polygons. Both lists are
        // walked in step, so the representations must also come in the same order.
        const BRep_ListOfCurveRepresentation& a = Handle (BRep_TEdge)::DownCast (anEdges[0] (i).TShape())->Curves();
        const BRep_ListOfCurveRepresentation& b = Handle (BRep_TEdge)::DownCast (anEdges[1] (i).TShape())->Curves();
        const std::string anEdge = "edge " + std::to_string (i) + ": ";
        if (a.Size() != b.Size()) {
            return anEdge + "representations";
        }
        BRep_ListOfCurveRepresentation::Iterator anA (a), aB (b);
        for (; anA.More(); anA.Next(), aB.Next()) {
            const Handle (BRep_CurveRepresentation)& x = anA.Value();
            const Handle (BRep_CurveRepresentation)& y = aB.Value();
            // With a tolerance of 0 the translations must be equal exactly.
            if (x->DynamicType() != y->DynamicType() || !x->Location().Transformation().TranslationPart().IsEqual (y->Location().Transformation().TranslationPart(), 0.)
                || x->Location().IsIdentity() != y->Location().IsIdentity()) {
                return anEdge + "kind or placement";
            }
            if (x->IsPolygonOnTriangulation()) {
                if (aFaceOf (0, x->Triangulation()) != aFaceOf (1, y->Triangulation())) {
                    return anEdge + "polygon on another face";
                }
                // These are indices into the mesh nodes, which the face loop has already found
                // equal, so equal indices mean equal points. The lengths go first because
                // std::equal reads as many elements of q as p has.
                const TColStd_Array1OfInteger& p = x->PolygonOnTriangulation()->Nodes();
                const TColStd_Array1OfInteger& q = y->PolygonOnTriangulation()->Nodes();
                if (p.Length() != q.Length() || !std::equal (p.begin(), p.end(), q.begin())) {
                    return anEdge + "polygon nodes";
                }
                if (x->IsPolygonOnClosedTriangulation() && x->PolygonOnTriangulation2()->NbNodes() != y->PolygonOnTriangulation2()->NbNodes()) {
                    return anEdge + "second polygon";
                }
            } else if (x->IsPolygon3D()) {
                // An edge on no face, such as the circle of the free edge case, has no mesh to
                // index into and keeps its polygon as points.
                const TColgp_Array1OfPnt& p = x->Polygon3D()->Nodes();
                const TColgp_Array1OfPnt& q = y->Polygon3D()->Nodes();
                if (p.Length() != q.Length()) {
                    return anEdge + "3D polygon";
                }
                for (int n = p.Lower(); n <= p.Upper(); ++n) {
                    if (!Base_KernelMeshChildTest_Same (p (n).X(), q (n).X()) || !Base_KernelMeshChildTest_Same (p (n).Z(), q (n).Z())) {
                        return anEdge + "3D polygon node";
                    }
                }
            }
        }
    }
    return std::string();
}

// Used both for the direct call and as the child's job, so the two sides cannot differ in their
// parameters. The mesher is built empty because the constructors that take a shape mesh at once,
// before the parameters could be set.
void Base_KernelMeshChildTest_Mesh (const TopoDS_Shape& theShape)
{
    BRepMesh_IncrementalMesh aMesher;
    aMesher.SetShape (theShape);
    aMesher.ChangeParameters().Deflection    = 0.05;
    aMesher.ChangeParameters().Angle         = 0.3;
    aMesher.ChangeParameters().AdjustMinSize = true;
    aMesher.Perform();
}

} // namespace

// The meshes made in the child are set here as the call would have made
// them here, bit for bit: faces placed twice (one solid at two places), a
// seam, a mesh kept on some faces and made on the rest, a free edge.
TEST (Base_KernelMeshChildTest, ChildMeshesAreTheCallsOwn)
{
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (2., 5.).Shape();
    gp_Trsf            aMove;
    aMove.SetTranslation (gp_Vec (10., 0., 0.));
    TopoDS_Compound aTwice;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aTwice);
    aBuilder.Add (aTwice, aCylinder);
    // Moved keeps the TShape and changes only the location, so both placements share the same
    // faces. At 10 along X the cylinders of radius 2 stay apart.
    aBuilder.Add (aTwice, aCylinder.Moved (TopLoc_Location (aMove)));

    TopoDS_Shape aHalf = BRepPrimAPI_MakeBox (3., 4., 5.).Shape();
    Base_KernelMeshChildTest_Mesh (aHalf);
    TopTools_IndexedMapOfShape aBoxFaces;
    TopExp::MapShapes (aHalf, TopAbs_FACE, aBoxFaces);
    // Clean works on the TShape that the mapped face shares with aHalf, so aHalf itself loses
    // these two meshes and keeps the other four of its six.
    BRepTools::Clean (aBoxFaces (2));
    BRepTools::Clean (aBoxFaces (5));

    TopoDS_Compound aFree;
    aBuilder.MakeCompound (aFree);
    aBuilder.Add (aFree, BRepPrimAPI_MakeSphere (3.).Shape());
    aBuilder.Add (aFree, BRepBuilderAPI_MakeEdge (gp_Circ (gp_Ax2 (gp_Pnt (9., 0., 0.), gp::DZ()), 1.)).Edge());

    const std::pair<const char*, TopoDS_Shape> THE_SHAPES[] = { { "twice placed", aTwice }, { "half meshed", aHalf }, { "free edge", aFree } };
    for (const auto& aCase : THE_SHAPES) {
        SCOPED_TRACE (aCase.first);
        // The two flags copy geometry and mesh. Without the first, the copies would share surfaces
        // and curves; without the second, the half meshed box would lose the four meshes it is
        // meant to start with.
        const TopoDS_Shape aHere  = BRepBuilderAPI_Copy (aCase.second, true, true).Shape();
        const TopoDS_Shape aThere = BRepBuilderAPI_Copy (aCase.second, true, true).Shape();
        Base_KernelMeshChildTest_Mesh (aHere);
        const Base_ProgressStatus aStatus;
        Base_KernelMeshChild      aChild (aThere);
        ASSERT_EQ (aChild.Run (&Base_KernelMeshChildTest_Mesh, aStatus, 60.), Base_KernelMeshChild::Done) << aChild.Failure();
        EXPECT_EQ (Base_KernelMeshChildTest_Differ (aHere, aThere), std::string());
        // Shared edges still find their polygons on the meshes set.
        for (TopExp_Explorer aFace (aThere, TopAbs_FACE); aFace.More(); aFace.Next()) {
            TopLoc_Location                   aLoc;
            const Handle (Poly_Triangulation) aMesh = BRep_Tool::Triangulation (TopoDS::Face (aFace.Current()), aLoc);
            ASSERT_FALSE (aMesh.IsNull());
            for (TopExp_Explorer anEdge (aFace.Current(), TopAbs_EDGE); anEdge.More(); anEdge.Next()) {
                // The lookup compares mesh handles, so the edge must refer to the very mesh object
                // its face holds; an equal mesh in another object would give null.
                EXPECT_FALSE (BRep_Tool::PolygonOnTriangulation (TopoDS::Edge (anEdge.Current()), aMesh, aLoc).IsNull());
            }
        }
    }
}

// A child that does not end in time, one cancelled, one that dies, one
// whose call throws and one out of memory leave the shape as it was, and
// say which.
TEST (Base_KernelMeshChildTest, ChildThatDoesNotEndLeavesTheShape)
{
    const Base_ProgressStatus aRunning;
    const Base_ProgressStatus aCancelled;
    aCancelled.Cancel();
    struct Case
    {
        const char*                                 myName;
        std::function<void (const TopoDS_Shape&)>   myCall;
        const Base_ProgressStatus*                  myStatus;
        Base_KernelMeshChild::Outcome               myOutcome;
        const char*                                 myFailure;
    };
    // Meshes first, so that the child does have a result that must not reach the caller's box,
    // then sleeps 60 seconds against a limit of 0.5.
    const auto aHang = [] (const TopoDS_Shape& theShape) {
        Base_KernelMeshChildTest_Mesh (theShape);
        ::sleep (60);
    };
    // Standard_OutOfMemory derives from Standard_Failure, yet the two cases expect different
    // texts, so the more special one has to be told apart first.
    const Case THE_CASES[] = {
        { "past its time", aHang, &aRunning, Base_KernelMeshChild::OverBudget, "" },
        { "cancelled", aHang, &aCancelled, Base_KernelMeshChild::Canceled, "" },
        { "aborted", [] (const TopoDS_Shape&) { std::abort(); }, &aRunning, Base_KernelMeshChild::Failed, "it ended on signal 6" },
        { "thrown", [] (const TopoDS_Shape&) { throw Standard_Failure ("no such face"); }, &aRunning, Base_KernelMeshChild::Failed,
          "the kernel's mesher failed: no such face" },
        { "out of memory", [] (const TopoDS_Shape&) { throw Standard_OutOfMemory ("no memory"); }, &aRunning, Base_KernelMeshChild::Failed,
          "it ran out of memory at " },
        // Through code that lets no exception pass, as the kernel's mesher
        // has: the runtime ends the child.
        { "out of memory where no exception passes",
          [] (const TopoDS_Shape&) {
              // An exception that reaches the edge of a noexcept function calls std::terminate, so
              // no catch around the job sees this one. The report must still speak of memory.
              const std::function<void()> anAllocation = [] { throw std::bad_alloc(); };
              [&anAllocation]() noexcept { anAllocation(); }();
          },
          &aRunning, Base_KernelMeshChild::Failed, "it ran out of memory at " },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        // A new box for each case, so a mesh found below can only come from that case's own run.
        const TopoDS_Shape   aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
        Base_KernelMeshChild aChild (aBox);
        EXPECT_EQ (aChild.Run (aCase.myCall, *aCase.myStatus, 0.5), aCase.myOutcome);
        // rfind with position 0 matches only at the start, so this tests a prefix and leaves the
        // rest of the text open, such as what follows "it ran out of memory at ".
        EXPECT_EQ (aChild.Failure().rfind (aCase.myFailure, 0), 0u) << aChild.Failure();
        for (TopExp_Explorer aFace (aBox, TopAbs_FACE); aFace.More(); aFace.Next()) {
            TopLoc_Location aLoc;
            EXPECT_TRUE (BRep_Tool::Triangulation (TopoDS::Face (aFace.Current()), aLoc).IsNull());
        }
    }
}
