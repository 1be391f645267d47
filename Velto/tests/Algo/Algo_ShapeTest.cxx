/*
 * Checks the shape and transform helpers on boxes and compounds small enough for the expected
 * results to be worked out by hand. Each test builds its own shapes, so no state passes from one
 * test to another. Within a test, placed copies and compounds refer to the same underlying TShape
 * as the shape they came from. Identity checks and sharing rest on this, and a mesh added to a
 * face shows up in whatever holds that face. Checks that expect no mesh must therefore run before
 * the meshing step.
 */
#include <Algo_Shape.hxx>
#include <Algo_Transform.hxx>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Trsf.hxx>
#include <gp_Trsf2d.hxx>

#include <gtest/gtest.h>

#include <vector>

using velto::internal::Algo_Shape;

TEST (Algo_ShapeTest, TrySimplifyUnwrapsSingleChildChains)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    BRep_Builder aB;
    TopoDS_Compound anInner, anOuter;
    aB.MakeCompound (anInner);
    aB.Add (anInner, aBox);
    aB.MakeCompound (anOuter);
    gp_Trsf aT1, aT2;
    aT1.SetTranslation (gp_Vec (1, 0, 0));
    aT2.SetTranslation (gp_Vec (0, 2, 0));
    // The placement and the reversal belong to the use of anInner inside anOuter, not to the box,
    // so they are lost unless the unwrapping carries them down.
    aB.Add (anOuter, anInner.Moved (TopLoc_Location (aT1)).Reversed());
    const TopoDS_Shape aTop = anOuter.Moved (TopLoc_Location (aT2));

    const TopoDS_Shape aResult = Algo_Shape::TrySimplify (aTop);
    EXPECT_EQ (aResult.ShapeType(), TopAbs_SOLID);
    // The box itself comes back, not a copy. The unwrapping also stops at the solid, although a
    // solid has a single shell below it.
    EXPECT_TRUE (aResult.TShape() == aBox.TShape());
    EXPECT_EQ (aResult.Orientation(), TopAbs_REVERSED);
    // The locations along the chain are combined: (0, 2, 0) from the outer compound and (1, 0, 0)
    // from the inner one give (1, 2, 0).
    const gp_XYZ aT = aResult.Location().Transformation().TranslationPart();
    EXPECT_DOUBLE_EQ (aT.X(), 1.);
    EXPECT_DOUBLE_EQ (aT.Y(), 2.);
}

TEST (Algo_ShapeTest, TrySimplifyKeepsOtherShapes)
{
    BRep_Builder aB;
    TopoDS_Compound anEmpty, aTwo;
    aB.MakeCompound (anEmpty);
    aB.MakeCompound (aTwo);
    aB.Add (aTwo, BRepPrimAPI_MakeBox (1, 1, 1).Shape());
    aB.Add (aTwo, BRepPrimAPI_MakeBox (1, 1, 1).Shape());
    const TopoDS_Shape aSolid = BRepPrimAPI_MakeBox (1, 1, 1).Shape(); // a solid with one shell
    // No child, two children, and a single child under something other than a compound: none of
    // these is unwrapped. IsEqual compares TShape, location and orientation, so the shape must
    // come back wholly unchanged.
    for (const TopoDS_Shape& aS : { TopoDS_Shape (anEmpty), TopoDS_Shape (aTwo), aSolid }) {
        EXPECT_TRUE (Algo_Shape::TrySimplify (aS).IsEqual (aS));
    }
    EXPECT_TRUE (Algo_Shape::TrySimplify (TopoDS_Shape()).IsNull());
}

TEST (Algo_ShapeTest, TransformIsIdentity)
{
    using velto::internal::Algo_Transform;
    gp_Trsf aT;
    EXPECT_TRUE (Algo_Transform::IsIdentity (aT));
    // The fourth value is the x translation. An offset of 1e-10 still passes as identity while
    // 1e-9 below does not, so the tolerance lies between them.
    aT.SetValues (1, 0, 0, 1e-10, 0, 1, 0, 0, 0, 0, 1, 0);
    EXPECT_TRUE (Algo_Transform::IsIdentity (aT));
    aT.SetValues (1, 0, 0, 1e-9, 0, 1, 0, 0, 0, 0, 1, 0);
    EXPECT_FALSE (Algo_Transform::IsIdentity (aT));
    gp_Trsf2d aT2;
    // A zero translation has the values of the identity, but its form is now gp_Translation. The
    // 2D check answers false for it, so equal values alone are not enough there, unlike in the 3D
    // case above.
    aT2.SetTranslation (gp_Vec2d (0, 0));
    EXPECT_FALSE (Algo_Transform::IsIdentity (aT2));
    EXPECT_TRUE (Algo_Transform::IsIdentity (gp_Trsf2d()));
}

TEST (Algo_ShapeTest, ContainsTriangulation)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    // The limit of 10 exceeds the six faces of the box, so the answer is false because no face has
    // a mesh, not because the search stopped early.
    EXPECT_FALSE (Algo_Shape::ContainsTriangulation (aBox, 10));
    // The constructor meshes at once and stores the triangulations in the faces of aBox, so the
    // temporary can be dropped.
    BRepMesh_IncrementalMesh (aBox, 0.1);
    EXPECT_TRUE (Algo_Shape::ContainsTriangulation (aBox, 1));
    // With a limit of 0 no face is considered, so even a meshed box gives false.
    EXPECT_FALSE (Algo_Shape::ContainsTriangulation (aBox, 0));
}

// Copies placed elsewhere share their faces and edges; two boxes made
// apart share nothing, and a shape never shares with itself.
TEST (Algo_ShapeTest, ShareMeshedSubshapes)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    gp_Trsf            aMove;
    aMove.SetTranslation (gp_Vec (5, 0, 0));
    const TopoDS_Shape aCopy  = aBox.Moved (TopLoc_Location (aMove));
    // Occupies the same space as aCopy but has its own TShapes, so the case below shows that
    // sharing goes by identity and not by position.
    const TopoDS_Shape aOther = BRepPrimAPI_MakeBox (gp_Pnt (5, 0, 0), 1, 1, 1).Shape();
    TopExp_Explorer    aFaces (aBox, TopAbs_FACE);
    const TopoDS_Shape aFirstFace = aFaces.Current();
    // Two steps, because the next face is the opposite side x = 1, which has no edge in common
    // with the first.
    aFaces.Next();
    aFaces.Next();
    const TopoDS_Shape aSecondFace = aFaces.Current(); // y = 0: meets x = 0 along an edge
    const struct
    {
        const char*               Name;
        std::vector<TopoDS_Shape> Shapes;
        bool                      Shared;
    } aCases[] = {
        { "a copy", { aBox, aCopy }, true },
        { "two boxes", { aBox, aOther }, false },
        { "one box", { aBox }, false },
        { "none", {}, false },
        { "faces meeting at an edge", { aFirstFace, aSecondFace }, true },
        { "a box and its own face", { aBox, aFirstFace }, true },
    };
    for (const auto& aCase : aCases) {
        EXPECT_EQ (Algo_Shape::ShareMeshedSubshapes (aCase.Shapes), aCase.Shared) << aCase.Name;
    }
}

TEST (Algo_ShapeTest, AddChildren)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    BRep_Builder aB;
    TopoDS_Compound aTarget;
    aB.MakeCompound (aTarget);
    TopoDS_Shape aShape = aTarget;
    // Every use is added: each edge of a box is reached from two faces.
    EXPECT_TRUE (velto::internal::AddChildren (aBox, aShape, TopAbs_EDGE, TopAbs_SHAPE));
    int aCount = 0;
    // The iterator visits direct children and does not merge repeats, so 6 faces with 4 edges each
    // give 24, not the 12 distinct edges.
    for (TopoDS_Iterator anIt (aShape); anIt.More(); anIt.Next()) {
        ++aCount;
    }
    EXPECT_EQ (aCount, 24);
    // Edges outside faces: none in a box; the target stays as it was.
    EXPECT_FALSE (velto::internal::AddChildren (aBox, aShape, TopAbs_EDGE, TopAbs_FACE));
    aCount = 0;
    for (TopoDS_Iterator anIt (aShape); anIt.More(); anIt.Next()) {
        ++aCount;
    }
    EXPECT_EQ (aCount, 24);
}

TEST (Algo_ShapeTest, ContainsTriangulationCountsFacesUpToTheLimit)
{
    // Eleven boxes: only the 11th face in explorer order carries a mesh.
    BRep_Builder aB;
    TopoDS_Compound aCompound;
    aB.MakeCompound (aCompound);
    // The explorer follows the order of adding: this box supplies faces 1 to 6 and aSecond faces 7
    // to 12. If the two were swapped, the meshed face would come 5th and the limit of 10 would
    // find it.
    aB.Add (aCompound, BRepPrimAPI_MakeBox (1, 1, 1).Shape());
    const TopoDS_Shape aSecond = BRepPrimAPI_MakeBox (gp_Pnt (3, 0, 0), 1, 1, 1).Shape();
    aB.Add (aCompound, aSecond);
    TopExp_Explorer anExp (aSecond, TopAbs_FACE);
    anExp.Next();
    anExp.Next();
    anExp.Next();
    anExp.Next(); // the 5th face of the second box: the 11th overall
    // The compound already holds this face through the shared TShape, so meshing it now is visible
    // from aCompound.
    BRepMesh_IncrementalMesh (anExp.Current(), 0.1);
    // Stops one face short of the meshed one; a limit of 11 just includes it.
    EXPECT_FALSE (Algo_Shape::ContainsTriangulation (aCompound, 10));
    EXPECT_TRUE (Algo_Shape::ContainsTriangulation (aCompound, 11));
}
