#include <Algo_Shape.hxx>
#include <Algo_Transform.hxx>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>
#include <gp_Trsf2d.hxx>

#include <gtest/gtest.h>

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
    aB.Add (anOuter, anInner.Moved (TopLoc_Location (aT1)).Reversed());
    const TopoDS_Shape aTop = anOuter.Moved (TopLoc_Location (aT2));

    const TopoDS_Shape aResult = Algo_Shape::TrySimplify (aTop);
    EXPECT_EQ (aResult.ShapeType(), TopAbs_SOLID);
    EXPECT_TRUE (aResult.TShape() == aBox.TShape());
    EXPECT_EQ (aResult.Orientation(), TopAbs_REVERSED);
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
    aT.SetValues (1, 0, 0, 1e-10, 0, 1, 0, 0, 0, 0, 1, 0);
    EXPECT_TRUE (Algo_Transform::IsIdentity (aT));
    aT.SetValues (1, 0, 0, 1e-9, 0, 1, 0, 0, 0, 0, 1, 0);
    EXPECT_FALSE (Algo_Transform::IsIdentity (aT));
    gp_Trsf2d aT2;
    aT2.SetTranslation (gp_Vec2d (0, 0));
    EXPECT_FALSE (Algo_Transform::IsIdentity (aT2));
    EXPECT_TRUE (Algo_Transform::IsIdentity (gp_Trsf2d()));
}

TEST (Algo_ShapeTest, ContainsTriangulation)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    EXPECT_FALSE (Algo_Shape::ContainsTriangulation (aBox, 10));
    BRepMesh_IncrementalMesh (aBox, 0.1);
    EXPECT_TRUE (Algo_Shape::ContainsTriangulation (aBox, 1));
    EXPECT_FALSE (Algo_Shape::ContainsTriangulation (aBox, 0));
}
