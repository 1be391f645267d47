#include <Algo_ThreadSafeReShape.hxx>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using velto::internal::Algo_ThreadSafeReShape;

namespace Algo_ThreadSafeReShapeTest {

TopoDS_Vertex Vertex (double theX)
{
    return BRepBuilderAPI_MakeVertex (gp_Pnt (theX, 0., 0.));
}



TEST (Algo_ThreadSafeReShape, ConcurrentRecordingKeepsEveryReplacement)
{
    const int N = 200;
    std::vector<TopoDS_Vertex> anOld, aNew;
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound (aCompound);
    for (int i = 0; i < N; ++i) {
        anOld.push_back (Vertex (i));
        aNew.push_back (Vertex (1000. + i));
        aBuilder.Add (aCompound, anOld.back());
    }
    opencascade::handle<Algo_ThreadSafeReShape> aReShape = new Algo_ThreadSafeReShape();
    auto aRecord = [&] (int theFrom, int theTo) {
        for (int i = theFrom; i < theTo; ++i) {
            aReShape->Replace (anOld[i], aNew[i]);
        }
    };
    std::thread aFirst (aRecord, 0, N / 2);
    std::thread aSecond (aRecord, N / 2, N);
    aFirst.join();
    aSecond.join();

    int aCount = 0;
    for (int i = 0; i < N; ++i) {
        EXPECT_TRUE (aReShape->IsRecorded (anOld[i]));
        EXPECT_TRUE (aReShape->Value (anOld[i]).IsSame (aNew[i]));
    }
    const TopoDS_Shape aResult = aReShape->Apply (aCompound);
    for (TopExp_Explorer anExp (aResult, TopAbs_VERTEX); anExp.More(); anExp.Next(), ++aCount) {
        EXPECT_GE (BRep_Tool::Pnt (TopoDS::Vertex (anExp.Current())).X(), 1000.);
    }
    EXPECT_EQ (aCount, N);
}

// A history whose replacements are replaced again: Apply re-enters the object
// through its own operations on the same thread and must give what the
// kernel's unsynchronised context gives.
TEST (Algo_ThreadSafeReShape, ChainedHistoryAppliesLikeTheKernel)
{
    const TopoDS_Vertex aV1 = Vertex (1.), aV2 = Vertex (2.), aV3 = Vertex (3.);
    TopoDS_Compound aCompound;
    BRep_Builder().MakeCompound (aCompound);
    BRep_Builder().Add (aCompound, aV1);

    opencascade::handle<Algo_ThreadSafeReShape> aSafe = new Algo_ThreadSafeReShape();
    opencascade::handle<ShapeBuild_ReShape>     aPlain = new ShapeBuild_ReShape();
    for (const opencascade::handle<ShapeBuild_ReShape>& aReShape : { opencascade::handle<ShapeBuild_ReShape> (aSafe), aPlain }) {
        aReShape->Replace (aV1, aV2);
        aReShape->Replace (aV2, aV3);
    }
    TopoDS_Shape aNew1, aNew2;
    EXPECT_EQ (aSafe->Status (aV1, aNew1, Standard_True), aPlain->Status (aV1, aNew2, Standard_True));
    EXPECT_TRUE (aNew1.IsSame (aNew2));

    const TopoDS_Shape aSafeResult  = aSafe->Apply (aCompound);
    const TopoDS_Shape aPlainResult = aPlain->Apply (aCompound);
    TopExp_Explorer aSafeExp (aSafeResult, TopAbs_VERTEX), aPlainExp (aPlainResult, TopAbs_VERTEX);
    ASSERT_TRUE (aSafeExp.More());
    ASSERT_TRUE (aPlainExp.More());
    EXPECT_TRUE (aSafeExp.Current().IsSame (aPlainExp.Current()));
    EXPECT_EQ (aSafe->Status (ShapeExtend_DONE), aPlain->Status (ShapeExtend_DONE));

    const opencascade::handle<BRepTools_ReShape> aBase = aSafe;
    EXPECT_STREQ (aBase->DynamicType()->Name(), "Algo_ThreadSafeReShape");
    EXPECT_TRUE (aBase->IsKind (STANDARD_TYPE (ShapeBuild_ReShape)));
    EXPECT_TRUE (aBase->IsKind (STANDARD_TYPE (BRepTools_ReShape)));
}

// A task works on a private context that starts with the shared records
// about its shape (following chains of replacements) and hands its own
// records over in one step.
TEST (Algo_ThreadSafeReShape, TaskContextSeedsAndCommits)
{
    const TopoDS_Vertex aV1 = Vertex (1.), aV2 = Vertex (2.), aV3 = Vertex (3.), aV4 = Vertex (4.), aV5 = Vertex (5.);
    TopoDS_Compound aTaskShape;
    BRep_Builder().MakeCompound (aTaskShape);
    BRep_Builder().Add (aTaskShape, aV1);
    BRep_Builder().Add (aTaskShape, aV3);

    opencascade::handle<Algo_ThreadSafeReShape> aShared = new Algo_ThreadSafeReShape();
    aShared->ModeConsiderLocation() = Standard_True;
    aShared->Replace (aV1, aV2);
    aShared->Replace (aV2, aV5);
    aShared->Replace (aV4, aV3); // about no sub-shape of the task

    const opencascade::handle<ShapeBuild_ReShape> aTask = aShared->NewTaskContext (aTaskShape);
    EXPECT_TRUE (aTask->ModeConsiderLocation());
    TopoDS_Shape aLast;
    aTask->Status (aV1, aLast, Standard_True);
    EXPECT_TRUE (aLast.IsSame (aV5));
    EXPECT_FALSE (aTask->IsRecorded (aV4));

    aTask->Replace (aV3, aV4);
    aTask->Remove (aV5);
    EXPECT_FALSE (aShared->IsRecorded (aV3));
    aShared->Commit (aTask);
    EXPECT_TRUE (aShared->Value (aV3).IsSame (aV4));
    EXPECT_TRUE (aShared->Value (aV5).IsNull());
    EXPECT_TRUE (aShared->Value (aV1).IsSame (aV2)); // the seeds are not handed back as new records
}

}
