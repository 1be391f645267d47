// The guard over shapes that meshers and converters write in place: a shape
// that shares a face or an edge with a held one waits for its release,
// whatever its location; a shape that shares none is taken at once.

#include <Algo_SharedShapeGuard.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using velto::internal::Algo_SharedShapeGuard;

namespace {

TopoDS_Shape Algo_SharedShapeGuardTest_First (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    return TopExp_Explorer (theShape, theType).Current();
}

} // namespace

TEST (Algo_SharedShapeGuardTest, ASharedSubshapeWaitsForTheRelease)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    gp_Trsf            aShift;
    aShift.SetTranslation (gp_Vec (10., 0., 0.));
    const TopoDS_Shape aPlaced = aBox.Located (TopLoc_Location (aShift));
    const struct
    {
        const char*  Name;
        TopoDS_Shape Shape;
    } THE_CASES[] = {
        { "the same box placed elsewhere", aPlaced },
        { "one face of it", Algo_SharedShapeGuardTest_First (aPlaced, TopAbs_FACE) },
        { "one edge of it", Algo_SharedShapeGuardTest_First (aPlaced, TopAbs_EDGE) },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Name);
        std::atomic<bool> isReleased (false), isTakenAfter (false);
        std::thread       anOther;
        {
            const Algo_SharedShapeGuard aGuard (aBox);
            anOther = std::thread ([&] {
                const Algo_SharedShapeGuard anOtherGuard (aCase.Shape);
                isTakenAfter = isReleased.load();
            });
            // Long enough for the other thread to get past a guard that
            // would not wait; the outcome does not depend on it.
            std::this_thread::sleep_for (std::chrono::milliseconds (20));
            isReleased = true;
        }
        anOther.join();
        EXPECT_TRUE (isTakenAfter);
    }
}

TEST (Algo_SharedShapeGuardTest, ShapesSharingNothingAreHeldTogether)
{
    const TopoDS_Shape          aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    const Algo_SharedShapeGuard aGuard (aBox);
    // Each would wait for ever were the held box's subshapes among its own.
    const Algo_SharedShapeGuard anOther (BRepPrimAPI_MakeBox (1., 2., 3.).Shape());
    const Algo_SharedShapeGuard aNull ((TopoDS_Shape()));
    const Algo_SharedShapeGuard aVertex (Algo_SharedShapeGuardTest_First (aBox, TopAbs_VERTEX));
}
