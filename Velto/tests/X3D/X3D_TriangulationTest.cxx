// Face triangulations into triangle sets: node normals, one face, several
// faces merged along their shared edges, on meshed kernel primitives.

#include <X3DTestTools.hxx>

#include <Algo_Face.hxx>
#include <Algo_TriangulationConverter.hxx>
#include <Algo_TriangulationMerger.hxx>
#include <X3DGeometry3D_VFMesh.hxx>
#include <X3DGeometry3D_VFMeshHelper.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

namespace velto {
namespace internal {

namespace {

// Faces come in explorer order, and callers rely on it: the two-face case below picks entries 0
// and 2 by position. A face that occurs twice in the shape is listed twice.
Algo_TriangulationMerger::FaceArray X3DTriangulationTest_Faces (const TopoDS_Shape& theShape)
{
    Algo_TriangulationMerger::FaceArray aFaces;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFaces.push_back (TopoDS::Face (anExp.Current()));
    }
    return aFaces;
}

// Sums per face, so a node on an edge shared by two faces counts once for each of them. theNodes
// is an output, reset here whatever it held. The location is fetched only because the call needs
// it: counts do not depend on the placement. A face without a triangulation adds nothing.
int X3DTriangulationTest_KernelTriangles (const TopoDS_Shape& theShape, int& theNodes)
{
    int aTriangles = 0;
    theNodes = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLoc;
        const opencascade::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
        aTriangles += aTris.IsNull() ? 0 : aTris->NbTriangles();
        theNodes += aTris.IsNull() ? 0 : aTris->NbNodes();
    }
    return aTriangles;
}

TopoDS_Shape X3DTriangulationTest_Meshed (const TopoDS_Shape& theShape)
{
    // The constructor does the meshing: linear deflection 0.1 in model units (not relative),
    // angular deflection 0.5 rad. The triangulations are stored in the geometry that copies of a
    // shape share, so returning theShape hands back the meshed shape.
    BRepMesh_IncrementalMesh aMesher (theShape, 0.1, false, 0.5);
    return theShape;
}

} // namespace

TEST (X3D_TriangulationTest, ComputeTriNormals)
{
    // Built but never meshed, so there is no triangulation to put normals on and the call must
    // return false.
    const TopoDS_Face aBare = BRepBuilderAPI_MakeFace (gp_Pln (gp::XOY()), 0., 1., 0., 1.).Face();
    EXPECT_FALSE (Algo_Face::ComputeTriNormals (aBare));

    // a sphere: the surface gives each node its outward normal
    const TopoDS_Shape aSphere = X3DTriangulationTest_Meshed (BRepPrimAPI_MakeSphere (2.).Shape());
    for (TopExp_Explorer anExp (aSphere, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (anExp.Current());
        ASSERT_TRUE (Algo_Face::ComputeTriNormals (aFace));
        TopLoc_Location aLoc;
        const opencascade::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation (aFace, aLoc);
        ASSERT_TRUE (aTris->HasNormals());
        // Poly_Triangulation numbers its nodes from 1. A sample of every seventh node is enough
        // here.
        for (int i = 1; i <= aTris->NbNodes(); i += 7) {
            gp_Vec3f aNormal;
            aTris->Normal (i, aNormal);
            // The sphere has radius 2 and its centre at the origin, so a node divided by 2 is the
            // outward unit vector. A dot product of 1 then demands a unit normal along it; an
            // inward normal would give -1.
            const gp_XYZ aRadial = aTris->Node (i).XYZ() / 2.;
            EXPECT_NEAR (aNormal.x() * aRadial.X() + aNormal.y() * aRadial.Y() + aNormal.z() * aRadial.Z(), 1., 1e-5);
        }
        // already has normals: untouched
        aTris->SetNormal (1, gp_Vec3f (0.f, 1.f, 0.f));
        // Node 1 now holds a planted +Y normal. The call must still report success, and the
        // planted value must survive it, which shows that existing normals are not computed again.
        EXPECT_TRUE (Algo_Face::ComputeTriNormals (aFace));
        gp_Vec3f aKept;
        aTris->Normal (1, aKept);
        EXPECT_FLOAT_EQ (aKept.y(), 1.f);
    }

    // no UV nodes: triangle normals; a fan of zero-area triangles gives +Z
    opencascade::handle<Poly_Triangulation> aFlat = new Poly_Triangulation (4, 2, false);
    aFlat->SetNode (1, gp_Pnt (0., 0., 0.));
    aFlat->SetNode (2, gp_Pnt (1., 0., 0.));
    aFlat->SetNode (3, gp_Pnt (2., 0., 0.));
    aFlat->SetNode (4, gp_Pnt (0., 1., 0.));
    // Nodes 1, 2 and 3 lie on the x axis: the edge vectors (1,0,0) and (2,0,0) have a zero cross
    // product, so this triangle has no normal of its own.
    aFlat->SetTriangle (1, Poly_Triangle (1, 2, 3));
    // (1,0,0) x (0,1,0) = (0,0,1), a true +Z normal for node 4. Node 3 is not in this triangle, so
    // its +Z can only come from the fallback.
    aFlat->SetTriangle (2, Poly_Triangle (1, 2, 4));
    TopoDS_Face aFace;
    // This face has a triangulation but no surface, so the normals must come from the triangles.
    // It shares aFlat by handle, which is why the results can be read back through aFlat.
    BRep_Builder().MakeFace (aFace, aFlat);
    ASSERT_TRUE (Algo_Face::ComputeTriNormals (aFace));
    gp_Vec3f aNormal;
    aFlat->Normal (3, aNormal); // only in the collinear triangle
    EXPECT_FLOAT_EQ (aNormal.z(), 1.f);
    aFlat->Normal (4, aNormal);
    EXPECT_FLOAT_EQ (aNormal.z(), 1.f);
}

TEST (X3D_TriangulationTest, ConverterOrientationAndLocation)
{
    const TopoDS_Shape aBox = X3DTriangulationTest_Meshed (BRepPrimAPI_MakeBox (1., 2., 3.).Shape());
    // The first face of the box lies at x = 0, so its normal is along X. The comparisons of X
    // components below depend on that; on another face they could compare zeros.
    const TopoDS_Face aFace = TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current());
    // Reversed and moved copies of a face share its triangulation, so normals set once here are
    // there for all three converters that use this face.
    Algo_Face::ComputeTriNormals (aFace);

    Algo_TriangulationConverter aForward (aFace);
    aForward.Perform (true);
    // Reversed() changes the orientation flag only; nodes and triangles stay the same. Every
    // difference between the two results therefore comes from how the converter treats the
    // orientation.
    Algo_TriangulationConverter aReversed (TopoDS::Face (aFace.Reversed()));
    aReversed.Perform (false);
    const X3DTest::FaceSetHandle& aF = aForward.FaceSet();
    const X3DTest::FaceSetHandle& aR = aReversed.FaceSet();
    ASSERT_GT (aF->NumberOfFaces(), 0);
    EXPECT_EQ (aF->NumberOfFaces(), aR->NumberOfFaces());
    // Reversing swaps the last two corners: a triangle (a, b, c) is expected as (a, c, b), so
    // corner 1 of one result is corner 2 of the other. The node normals and face normals must
    // change sign along with the winding.
    EXPECT_EQ (aF->CoordinateIndex (0, 1), aR->CoordinateIndex (0, 2));
    EXPECT_FLOAT_EQ (aF->Normal (0).X(), -aR->Normal (0).X());
    EXPECT_FLOAT_EQ (aF->FaceNormal (0).X(), -aR->FaceNormal (0).X());
    // The argument of Perform decides on texture coordinates: true for the forward face, false for
    // the reversed one.
    EXPECT_GT (aF->NumberOfTexCoords(), 0);
    EXPECT_EQ (aR->NumberOfTexCoords(), 0);
    EXPECT_TRUE (aF->IsFlattened());

    // a located face: points and normals in the placement (a half turn about z)
    gp_Trsf aTurn;
    aTurn.SetRotation (gp::OZ(), M_PI);
    const TopoDS_Face aMoved = TopoDS::Face (aFace.Moved (TopLoc_Location (aTurn)));
    Algo_TriangulationConverter aLocated (aMoved);
    aLocated.Perform (false);
    // A half turn about z takes (x, y, z) to (-x, -y, z), so y of the point and X of the normal
    // both change sign. The normal gets the wider tolerance because it is held in single
    // precision.
    EXPECT_NEAR (aLocated.FaceSet()->Coordinate (1).Y(), -aF->Coordinate (1).Y(), 1e-12);
    EXPECT_NEAR (aLocated.FaceSet()->Normal (0).X(), -aF->Normal (0).X(), 1e-6f);

    // no triangulation: nothing
    Algo_TriangulationConverter anEmpty (BRepBuilderAPI_MakeFace (gp_Pln (gp::XOY()), 0., 1., 0., 1.).Face());
    // The result must still be a face set that can be queried, with no vertices in it, rather than
    // a null handle.
    anEmpty.Perform (true);
    EXPECT_EQ (anEmpty.FaceSet()->NumberOfVertices(), 0);
}

TEST (X3D_TriangulationTest, MergerClosesSolids)
{
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (5., -3., 2.));
    // myEuler is vertices - edges + triangles of the merged set: 2 for a closed surface like a
    // sphere, 0 for a torus. For the box, 8 - 18 + 12 = 2. Seam nodes left unmerged would change
    // the sum.
    struct Case { const char* myName; TopoDS_Shape myShape; int myEuler; };
    const Case THE_CASES[] = {
        { "box",              BRepPrimAPI_MakeBox (10., 20., 30.).Shape(),         2 },
        { "cylinder",         BRepPrimAPI_MakeCylinder (5., 12.).Shape(),          2 },
        { "torus",            BRepPrimAPI_MakeTorus (10., 3.).Shape(),             0 },
        // located faces: the vertex test compares in one frame
        { "located cylinder", BRepPrimAPI_MakeCylinder (5., 12.).Shape().Moved (TopLoc_Location (aMove)), 2 },
    };
    for (const Case& aCase : THE_CASES) {
        const TopoDS_Shape aShape = X3DTriangulationTest_Meshed (aCase.myShape);
        const Algo_TriangulationMerger::FaceArray aFaces = X3DTriangulationTest_Faces (aShape);
        for (const TopoDS_Face& aFace : aFaces) {
            Algo_Face::ComputeTriNormals (aFace);
        }
        Algo_TriangulationMerger aMerger (aFaces);
        aMerger.Perform();
        const X3DTest::FaceSetHandle& aSet = aMerger.FaceSet();
        int aKernelNodes = 0;
        // Merging may drop nodes but no triangles, hence equality here and "less than" for the
        // nodes. The box has 6 x 4 = 24 nodes counted per face, against 8 corners once merged.
        EXPECT_EQ (aSet->NumberOfFaces(), X3DTriangulationTest_KernelTriangles (aShape, aKernelNodes)) << aCase.myName;
        EXPECT_LT (aSet->NumberOfVertices(), aKernelNodes) << aCase.myName;
        EXPECT_TRUE (aSet->HasValidIndices()) << aCase.myName;
        EXPECT_EQ (X3DTest::EulerCharacteristic (*aSet), aCase.myEuler) << aCase.myName;
        X3DGeometry3D_VFMesh aMesh (aSet, true, true);
        X3DGeometry3D_VFMeshHelper::Loops aLoops;
        // Two views of the same property: no half-edge is left without a partner, and the
        // triangles around each vertex form a closed fan.
        EXPECT_FALSE (X3DGeometry3D_VFMeshHelper::FindBoundary (aMesh, aLoops)) << aCase.myName;
        EXPECT_TRUE (X3DGeometry3D_VFMeshHelper::CheckValidity (aMesh, true)) << aCase.myName;
    }

    // two faces sharing one edge: the edge's nodes once
    const TopoDS_Shape aBox = X3DTriangulationTest_Meshed (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
    Algo_TriangulationMerger::FaceArray aAll = X3DTriangulationTest_Faces (aBox);
    Algo_TriangulationMerger::FaceArray aTwo;
    aTwo.push_back (aAll[0]); // x = 0
    aTwo.push_back (aAll[2]); // y = 0: shares the edge along z
    Algo_TriangulationMerger aMerger (aTwo);
    aMerger.Perform();
    // Two squares of four nodes share the two ends of one edge: 4 + 4 - 2 = 6 nodes, with two
    // triangles from each square.
    EXPECT_EQ (aMerger.FaceSet()->NumberOfVertices(), 6);
    EXPECT_EQ (aMerger.FaceSet()->NumberOfFaces(), 4);

    // An empty face list must also leave a face set that can be queried, not a null handle.
    Algo_TriangulationMerger::FaceArray aNone;
    Algo_TriangulationMerger anEmpty (aNone);
    anEmpty.Perform();
    EXPECT_EQ (anEmpty.FaceSet()->NumberOfVertices(), 0);
}

} // namespace internal
} // namespace velto
