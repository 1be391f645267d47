/*
 * Exercises the cached approximation of procedural curves through a small test subclass, and
 * checks the registered type hierarchy of the procedural classes. Approximation() calls the
 * overridden ComputeApproximation when nothing is cached and keeps a result that is not null. The
 * subclass counts the calls and can return null, throw or wait, so each test sets a switch, asks
 * for the approximation and reads the counter. The last test lets 16 threads ask at once and
 * expects a single computation.
 */
#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_BlendBoundSurface.hxx>
#include <AlgoGeom_IntersectionCurve.hxx>
#include <AlgoGeom_ProceduralCurve.hxx>
#include <AlgoGeom_ProceduralSurface.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>

#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>
#include <vector>

using velto::internal::AlgoGeom_BlendBoundSurface;
using velto::internal::AlgoGeom_IntersectionCurve;
using velto::internal::AlgoGeom_ProceduralCurve;
using velto::internal::AlgoGeom_ProceduralSurface;
using velto::internal::AlgoGeom_RollingBallSurface;
using velto::internal::AlgoGeom_UserDefinedCurve;
using velto::internal::AlgoGeom_UserDefinedSurface;

namespace {

// Minimal procedural geometry: a straight line whose approximation counts
// its computations and may come out empty.
class AlgoGeom_ProceduralTest_Curve : public AlgoGeom_ProceduralCurve
{
public:
    // Mutable because the const ComputeApproximation increments it. It is a plain int, so the
    // thread test reads it only after joining all threads.
    mutable int myCount = 0;
    bool myEmpty = false;
    bool myThrow = false;
    int  myDelayMs = 0;

    opencascade::handle<Geom_Curve> ComputeApproximation (double theFirst, double theLast) const override
    {
        // Counted before the delay and the throw, so failed and empty attempts are included in the
        // total.
        ++myCount;
        if (myDelayMs > 0) {
            std::this_thread::sleep_for (std::chrono::milliseconds (myDelayMs));
        }
        if (myThrow) {
            throw std::exception();
        }
        // Recorded only when the call does not throw, so a test can see which range the base class
        // asked for.
        myRange[0] = theFirst;
        myRange[1] = theLast;
        return myEmpty ? opencascade::handle<Geom_Curve>() : new Geom_Line (gp_Pnt(), gp_Dir (1., 0., 0.));
    }
    using AlgoGeom_ProceduralCurve::ComputeApproximation;

    // Fills in the point only; the requested order is ignored and the derivative array is left
    // unwritten even though the result is true.
    bool DN (double u, int, gp_Pnt& P, gp_Vec*) const override { P.SetCoord (u, 0., 0.); return true; }
    using AlgoGeom_ProceduralCurve::DN;
    int NbIntervals (GeomAbs_Shape) const override { return 1; }
    // Writes the first and last slots, which covers the array completely when it has the two
    // entries that one interval needs.
    void Intervals (NCollection_Array1<double>& T, GeomAbs_Shape) const override { T (T.Lower()) = 0.; T (T.Upper()) = 2.; }
    double Resolution (double theTol) const override { return theTol; }
    void DomainExtension (std::array<double, 2>& theExt) const override { theExt = { 0., 0. }; }
    void Transform (const gp_Trsf&) override {}
    // Returns a fresh curve: the switches, the counter and the recorded range are not carried
    // over.
    opencascade::handle<Geom_Geometry> Copy() const override { return new AlgoGeom_ProceduralTest_Curve(); }
    void Reverse() override {}
    // Mirrors the range [0, 2] onto itself: 0 becomes 2, and 0.5 becomes 1.5.
    Standard_Real ReversedParameter (const Standard_Real u) const override { return 2. - u; }
    Standard_Real FirstParameter() const override { return 0.; }
    Standard_Real LastParameter() const override { return 2.; }
    Standard_Boolean IsClosed() const override { return false; }
    Standard_Boolean IsPeriodic() const override { return false; }
    GeomAbs_Shape Continuity() const override { return GeomAbs_CN; }

    // Starts at -1, outside the curve's range, so an untouched value cannot be mistaken for a
    // recorded bound.
    mutable double myRange[2] = { -1., -1. };
};

} // namespace

TEST (AlgoGeom_ProceduralTest, ApproximationIsComputedOnceAndKept)
{
    const Handle (AlgoGeom_ProceduralTest_Curve) aC = new AlgoGeom_ProceduralTest_Curve();
    // Asking whether an approximation exists must not start a computation; the count of 2 further
    // down depends on it.
    EXPECT_FALSE (aC->HasApproximation());
    aC->myEmpty = true;
    EXPECT_TRUE (aC->Approximation().IsNull());
    EXPECT_TRUE (aC->Approximation().IsNull());
    EXPECT_EQ (aC->myCount, 2);   // an empty result is asked again
    aC->myEmpty = false;
    const Handle (Geom_Curve) aFirst = aC->Approximation();
    // Handles compare by address, so this requires the same object and not merely an equal line.
    EXPECT_EQ (aC->Approximation(), aFirst);
    // Two empty attempts and one that was kept; the second request after that added none.
    EXPECT_EQ (aC->myCount, 3);
    EXPECT_TRUE (aC->HasApproximation());
    EXPECT_EQ (aC->myRange[0], 0.);   // the whole range
    EXPECT_EQ (aC->myRange[1], 2.);
    aC->SetIndex (42);
    // Changing the index must not discard the cached curve.
    EXPECT_EQ (aC->Approximation(), aFirst);
}

TEST (AlgoGeom_ProceduralTest, KindsAreRegistered)
{
    // Lists the direct parent of each type, not just some ancestor. AlgoGeom_BlendBoundSurface,
    // for example, sits directly under AlgoGeom_UserDefinedSurface and not under
    // AlgoGeom_ProceduralSurface.
    const struct { Handle (Standard_Type) myType; const char* myName; Handle (Standard_Type) myParent; } aCases[] = {
        { STANDARD_TYPE (AlgoGeom_ProceduralCurve), "AlgoGeom_ProceduralCurve", STANDARD_TYPE (AlgoGeom_UserDefinedCurve) },
        { STANDARD_TYPE (AlgoGeom_IntersectionCurve), "AlgoGeom_IntersectionCurve", STANDARD_TYPE (AlgoGeom_ProceduralCurve) },
        { STANDARD_TYPE (AlgoGeom_ProceduralSurface), "AlgoGeom_ProceduralSurface", STANDARD_TYPE (AlgoGeom_UserDefinedSurface) },
        { STANDARD_TYPE (AlgoGeom_RollingBallSurface), "AlgoGeom_RollingBallSurface", STANDARD_TYPE (AlgoGeom_ProceduralSurface) },
        { STANDARD_TYPE (AlgoGeom_BlendBoundSurface), "AlgoGeom_BlendBoundSurface", STANDARD_TYPE (AlgoGeom_UserDefinedSurface) },
        { STANDARD_TYPE (AlgoGeom_UserDefinedSurface), "AlgoGeom_UserDefinedSurface", STANDARD_TYPE (Geom_Surface) },
    };
    for (const auto& c : aCases) {
        EXPECT_STREQ (c.myType->Name(), c.myName);
        EXPECT_EQ (c.myType->Parent(), c.myParent) << c.myName;
    }
    // The test class declares no type descriptor of its own, so the check starts from the one it
    // inherits and climbs to AlgoGeom_UserDefinedCurve.
    EXPECT_TRUE (Handle (AlgoGeom_ProceduralTest_Curve) (new AlgoGeom_ProceduralTest_Curve())->IsKind (STANDARD_TYPE (AlgoGeom_UserDefinedCurve)));
}

TEST (AlgoGeom_ProceduralTest, FailedComputationIsRetried)
{
    const Handle (AlgoGeom_ProceduralTest_Curve) aC = new AlgoGeom_ProceduralTest_Curve();
    aC->myThrow = true;
    // The exception must reach the caller and leave the cache empty, so that a later call can
    // compute again.
    EXPECT_THROW (aC->Approximation(), std::exception);
    EXPECT_FALSE (aC->HasApproximation());
    aC->myThrow = false;
    EXPECT_FALSE (aC->Approximation().IsNull());
    // One failed attempt plus one successful retry.
    EXPECT_EQ (aC->myCount, 2);
}

TEST (AlgoGeom_ProceduralTest, ThreadsOnAnEmptyCacheComputeOnce)
{
    const Handle (AlgoGeom_ProceduralTest_Curve) aC = new AlgoGeom_ProceduralTest_Curve();
    // Long enough that every thread arrives while the first one computes.
    aC->myDelayMs = 20;
    // A start gate: each thread adds one and spins until all 16 have arrived, so that the requests
    // come close together even though the threads start one after another.
    std::atomic<int> aReady (0);
    std::vector<const Geom_Curve*> aSeen (16, nullptr);
    std::vector<std::thread> aThreads;
    for (int i = 0; i < 16; ++i) {
        // i is captured by value because the loop changes it while the threads run; the rest is
        // shared by reference and outlives them through the joins below.
        aThreads.emplace_back ([&, i]() {
            ++aReady;
            while (aReady.load() < 16) {
                std::this_thread::yield();
            }
            // Each thread writes its own slot of a vector sized beforehand, so the writes need no
            // lock. The raw pointers stay valid because aC keeps the cached curve alive.
            aSeen[i] = aC->Approximation().get();
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    EXPECT_EQ (aC->myCount, 1);
    for (const Geom_Curve* aCurve : aSeen) {
        EXPECT_NE (aCurve, nullptr);
        // Every thread must get the one cached object, including those that waited for it.
        EXPECT_EQ (aCurve, aSeen[0]);
    }
}
