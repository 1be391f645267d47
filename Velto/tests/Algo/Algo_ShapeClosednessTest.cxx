// Whether a shell or solid is closed: every edge used as often forward as
// reversed.

#include <Algo_Shape.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>

#include <gtest/gtest.h>

namespace Algo_ShapeClosednessTest {

using velto::internal::Algo_Shape;

TEST (Algo_ShapeClosednessTest, BoxesSpheresAndOpenShells)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Solid();
    EXPECT_TRUE (Algo_Shape::IsClosed (aBox));
    EXPECT_TRUE (Algo_Shape::IsClosed (BRepPrimAPI_MakeBox (1., 2., 3.).Shell()));
    // The pole edges of a sphere are degenerated and do not open it.
    EXPECT_TRUE (Algo_Shape::IsClosed (BRepPrimAPI_MakeSphere (1.).Solid()));

    TopExp_Explorer anExp (aBox, TopAbs_FACE);
    EXPECT_FALSE (Algo_Shape::IsClosed (anExp.Current()));

    BRep_Builder aBuilder;
    TopoDS_Shell anOpen;
    aBuilder.MakeShell (anOpen);
    int aCount = 0;
    for (; anExp.More() && aCount < 5; anExp.Next(), ++aCount) {
        aBuilder.Add (anOpen, anExp.Current());
    }
    EXPECT_FALSE (Algo_Shape::IsClosed (anOpen));
}

// An edge's uses, forward (F) and reversed (R), in the order they come:
// closed where as many run it each way, whatever the order (an edge where
// two parts of a body meet bounds four faces).
TEST (Algo_ShapeClosednessTest, EdgeUsedAsOftenEachWayIsClosedInAnyOrder)
{
    const TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.)).Edge();
    const struct
    {
        const char* myUses;
        bool        myIsClosed;
    } aCases[] = { { "FR", true }, { "FF", false }, { "F", false }, { "FFRR", true }, { "FRFR", true }, { "RFFR", true }, { "FFR", false } };
    for (const auto& aCase : aCases) {
        BRep_Builder aBuilder;
        TopoDS_Wire  aWire;
        aBuilder.MakeWire (aWire);
        for (const char* aUse = aCase.myUses; *aUse; ++aUse) {
            aBuilder.Add (aWire, *aUse == 'F' ? anEdge : TopoDS::Edge (anEdge.Reversed()));
        }
        EXPECT_EQ (Algo_Shape::IsClosed (aWire), aCase.myIsClosed) << aCase.myUses;
    }
}

TEST (Algo_ShapeClosednessTest, InternalEdgesAndEmptyShapes)
{
    TopoDS_Edge anInternal = BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.)).Edge();
    anInternal.Orientation (TopAbs_INTERNAL);
    BRep_Builder aBuilder;
    TopoDS_Wire  aWire;
    aBuilder.MakeWire (aWire);
    aBuilder.Add (aWire, anInternal);
    EXPECT_TRUE (Algo_Shape::IsClosed (aWire));

    EXPECT_TRUE (Algo_Shape::IsClosed (TopoDS_Shape()));
    TopoDS_Shell anEmpty;
    aBuilder.MakeShell (anEmpty);
    EXPECT_TRUE (Algo_Shape::IsClosed (anEmpty));
}

} // namespace Algo_ShapeClosednessTest
