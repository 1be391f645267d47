#include <MeshTest.hxx>

#include <Mesh_FaceMeshProvider.hxx>
#include <Mesh_SMDS.hxx>
#include <Mesh_SMDSImpl.hxx>
#include <Mesh_ShapeSizeProvider.hxx>

#include <Base_IncrementalMeshTriangulator.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Standard_NoSuchObject.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>

#include <limits>

namespace Mesh_DataTest {

using velto::internal::Mesh_FaceMeshProvider;
using velto::internal::Mesh_SMDSImpl;
using velto::internal::Mesh_ShapeSizeProvider;

//! Two faces of a box that share an edge, meshed by hand: four nodes, one
//! triangle each, the shared edge's nodes 1 and 2; a third face has an empty
//! record.
struct TwoFaces
{
    TwoFaces()
    {
        const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
        TopExp_Explorer    anExp (aBox, TopAbs_FACE);
        myA = TopoDS::Face (anExp.Current());
        anExp.Next();
        myB = TopoDS::Face (anExp.Current());
        anExp.Next();
        myEmpty = TopoDS::Face (anExp.Current());
        const velto::ModelData_Point aPoints[4] = { { 0., 0., 0. }, { 1., 0., 0. }, { 0., 1., 0. }, { 1., 1., 0. } };
        const int anIndices[6] = { 0, 1, 2, 1, 3, 2 };
        myData.Impl()->myMesh.AddCoordinates (aPoints, 4, anIndices, 6);
        myData.Impl()->Face (myA).myIndices = { 0, 1, 2 };
        myData.Impl()->Face (myB).myIndices = { 1, 3, 2 };
        myData.Impl()->Face (myEmpty);
    }

    velto::Mesh_SMDS myData;
    TopoDS_Face      myA, myB, myEmpty;
};

TEST (Mesh_DataTest, ProviderServesFacesFromTheWholeMesh)
{
    const TwoFaces              aFaces;
    const Mesh_FaceMeshProvider aProvider (aFaces.myData.Impl());
    typedef velto::internal::X3DWGTopo_FaceMeshProvider::FaceArray FaceArray;

    // A face on its own: its nodes renumbered in the order of first use.
    const velto::ModelData_IndexedTriangleSet aB = aProvider.CreateMesh (aFaces.myB, false, true);
    ASSERT_EQ (aB.NumberOfFaces(), 1);
    EXPECT_EQ (aB.NumberOfVertices(), 3);
    EXPECT_EQ (gp_Pnt (aB.Coordinate (0)).Distance (gp_Pnt (1., 0., 0.)), 0.);
    EXPECT_EQ (gp_Pnt (aB.Coordinate (1)).Distance (gp_Pnt (1., 1., 0.)), 0.);

    // Both faces share the edge's nodes; one face twice repeats its triangles.
    EXPECT_EQ (aProvider.CreateMesh (FaceArray { aFaces.myA, aFaces.myB }, false).NumberOfVertices(), 4);
    const velto::ModelData_IndexedTriangleSet aTwice = aProvider.CreateMesh (FaceArray { aFaces.myA, aFaces.myA }, false);
    EXPECT_EQ (aTwice.NumberOfVertices(), 3);
    EXPECT_EQ (aTwice.NumberOfFaces(), 2);

    // The whole mesh is the data's own set.
    const velto::ModelData_IndexedTriangleSet aWhole = aProvider.CreateMesh (aFaces.myA, true, false);
    EXPECT_EQ (aWhole.Impl(), aFaces.myData.Impl()->myMesh.Impl());
    EXPECT_EQ (aProvider.CreateMesh (FaceArray(), true).Impl(), aWhole.Impl());

    // An empty record gives an empty set, a face without one (here: moved)
    // a null set, and so does a list of such faces.
    const velto::ModelData_IndexedTriangleSet anEmpty = aProvider.CreateMesh (aFaces.myEmpty, false, false);
    EXPECT_FALSE (anEmpty.IsNull());
    EXPECT_EQ (anEmpty.NumberOfFaces(), 0);
    gp_Trsf aShift;
    aShift.SetTranslation (gp_Vec (5., 0., 0.));
    const TopoDS_Face aMoved = TopoDS::Face (aFaces.myA.Moved (TopLoc_Location (aShift)));
    EXPECT_TRUE (aProvider.CreateMesh (aMoved, false, false).IsNull());
    EXPECT_TRUE (aProvider.CreateMesh (FaceArray { aMoved }, false).IsNull());

    // The same face reversed is the same key.
    EXPECT_EQ (aProvider.CreateMesh (TopoDS::Face (aFaces.myA.Reversed()), false, false).NumberOfFaces(), 1);
}

TEST (Mesh_DataTest, ProviderKeepsTheDataAlive)
{
    std::unique_ptr<Mesh_FaceMeshProvider> aProvider;
    TopoDS_Face                            aFace;
    {
        const TwoFaces aFaces;
        aProvider.reset (new Mesh_FaceMeshProvider (aFaces.myData.Impl()));
        aFace = aFaces.myA;
    }
    EXPECT_EQ (aProvider->CreateMesh (aFace, false, false).NumberOfFaces(), 1);
}

//! A box face and, in one compound, the same face moved and a free edge.
struct SizeShapes
{
    SizeShapes()
    {
        const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
        BRep_Builder aBuilder;
        aBuilder.MakeCompound (myCompound);
        aBuilder.Add (myCompound, aBox);
        myFace = TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current());
        gp_Trsf aShift;
        aShift.SetTranslation (gp_Vec (100., 0., 0.));
        myMoved = TopoDS::Face (myFace.Moved (TopLoc_Location (aShift)));
        aBuilder.Add (myCompound, myMoved);
        myFreeEdge = BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 50.), gp_Pnt (1., 0., 50.)).Edge();
        aBuilder.Add (myCompound, myFreeEdge);
        myBox = aBox;
    }

    TopoDS_Compound myCompound;
    TopoDS_Shape    myBox;
    TopoDS_Face     myFace, myMoved;
    TopoDS_Edge     myFreeEdge;
};

TEST (Mesh_DataTest, SizesOfFacesAndEdges)
{
    const SizeShapes       aShapes;
    Mesh_ShapeSizeProvider aSizes (aShapes.myCompound, Handle (NCollection_BaseAllocator)());
    const double           aMax = std::numeric_limits<double>::max();

    // A face: its own box and diagonal; the same face placed again keeps the
    // first placement's.
    Bnd_Box      aBox;
    const double aFaceSize = aSizes.BBDiag (aShapes.myFace, false, aBox);
    EXPECT_DOUBLE_EQ (aFaceSize, velto::internal::Base_IncrementalMeshTriangulator::BBDiag (aShapes.myFace));
    EXPECT_FALSE (aBox.IsVoid());
    Bnd_Box aMovedBox;
    EXPECT_EQ (aSizes.BBDiag (aShapes.myMoved, false, aMovedBox), aFaceSize);
    EXPECT_EQ (aMovedBox.CornerMin().Distance (aBox.CornerMin()), 0.);

    // Edges: the smallest size of their faces, asked with the faces flag.
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (aShapes.myBox, TopAbs_EDGE, anEdges);
    for (int e = 1; e <= anEdges.Extent(); ++e) {
        const TopoDS_Shape& anEdge = anEdges (e);
        EXPECT_EQ (aSizes.BBDiag (anEdge, false), aMax); // not asked with the flag yet
        double aSmallest = aMax;
        for (TopExp_Explorer aFaceExp (aShapes.myBox, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
            for (TopExp_Explorer anOn (aFaceExp.Current(), TopAbs_EDGE); anOn.More(); anOn.Next()) {
                if (anOn.Current().IsSame (anEdge)) {
                    aSmallest = std::min (aSmallest, velto::internal::Base_IncrementalMeshTriangulator::BBDiag (aFaceExp.Current()));
                }
            }
        }
        EXPECT_DOUBLE_EQ (aSizes.BBDiag (anEdge, true), aSmallest);
        EXPECT_DOUBLE_EQ (aSizes.BBDiag (anEdge, false), aSmallest); // cached, whatever the flag
    }

    // A free edge has no face to take a size from; a shape that is not part
    // of the run's shape is an error only when faces are asked for.
    EXPECT_EQ (aSizes.BBDiag (aShapes.myFreeEdge, true), aMax);
    EXPECT_EQ (aSizes.BBDiag (aShapes.myFreeEdge, true), aMax);
    const TopoDS_Edge aStranger = BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (0., 0., 1.)).Edge();
    EXPECT_EQ (aSizes.BBDiag (aStranger, false), aMax);
    EXPECT_THROW (aSizes.BBDiag (aStranger, true), Standard_NoSuchObject);
}

} // namespace Mesh_DataTest
