/*
 * Exercises the solver that finds the contact parameters of a system, and the derivatives of that
 * solution along the spine. A record carries the start in and the result out, while the function
 * keeps the record of its last evaluation; derivatives are computed from that held record, so a
 * solve or a reset has to come first. The cases go through the return codes 0, 1 and 2, starts
 * taken from stored records, reuse of held values and a singular system.
 */
#include "AlgoBlend_TestTools.hxx"

#include <AlgoBlend_BlendFunc.hxx>
#include <AlgoBlend_ProjSFunc.hxx>
#include <AlgoGeom_SupSupFuncApplier.hxx>
#include <AlgoInt_InterSSFunc.hxx>

#include <GeomAPI_PointsToBSpline.hxx>

#include <exception>

namespace vi = velto::internal;
namespace abt = AlgoBlend_TestTools;

namespace {

typedef vi::AlgoGeom_SupSupFuncApplier AlgoBlend_SolverTest_Applier;

//! A blend system that counts its evaluations through Value.
class AlgoBlend_SolverTest_Counting : public vi::AlgoBlend_BlendFunc
{
public:
    using vi::AlgoBlend_BlendFunc::AlgoBlend_BlendFunc;
    Standard_Boolean Value (const math_Vector& theX, math_Vector& theF) override
    {
        // Counts the call and leaves the result to the base class. The counter sees only
        // evaluations that go through Value and is not reset by a solve, so a test compares it
        // before and after a call.
        ++myNbValues;
        return vi::AlgoBlend_BlendFunc::Value (theX, theF);
    }
    int myNbValues = 0;
};

boost::intrusive_ptr<Geom_Curve> AlgoBlend_SolverTest_Spine()
{
    TColgp_Array1OfPnt aPoints (1, 5);
    for (int i = 1; i <= 5; ++i) {
        const double t = (i - 1) * 0.5;
        aPoints (i) = gp_Pnt (t, 1.0 + 0.1 * t * t, 1.2 + 0.2 * std::sin (t));
    }
    return abt::Ptr<Geom_Curve> (GeomAPI_PointsToBSpline (aPoints).Curve());
}

vi::AlgoBlend_PointData AlgoBlend_SolverTest_Start (double theT, const gp_Pnt2d& theUV0, const gp_Pnt2d& theUV1)
{
    // Only the parameter, the validity flags and the support parameters are filled; positions and
    // normals stay at their defaults until a function evaluates them.
    vi::AlgoBlend_PointData aRecord;
    aRecord.Init (theT);
    aRecord.Supports[0].IsValid    = 1;
    aRecord.Supports[0].Parameters = theUV0;
    aRecord.Supports[1].IsValid    = 1;
    aRecord.Supports[1].Parameters = theUV1;
    return aRecord;
}

struct AlgoBlend_SolverTest_Case
{
    std::string                 myName;
    vi::AlgoBlend_SupportV2Pair mySupports;
    gp_Pnt2d                    myStart[2];
};

//! Blends whose contact points move smoothly along the spine.
std::vector<AlgoBlend_SolverTest_Case> AlgoBlend_SolverTest_Blends()
{
    const auto aFloor = abt::SurfaceSupport (new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1))));
    const auto aWall  = abt::SurfaceSupport (new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 0), gp_Dir (0, 1, 0))));
    const auto aPost  = abt::SurfaceSupport (new Geom_CylindricalSurface (gp_Ax3 (gp_Pnt (0, 3.5, 0), gp_Dir (1, 0, 0)), 1.5));
    const auto aBall  = abt::SurfaceSupport (new Geom_SphericalSurface (gp_Ax3 (gp_Pnt (1, 1, 5), gp_Dir (0, 0, 1)), 3.));
    const auto aWave  = abt::SurfaceSupport (abt::Wave());
    const auto aLine  = abt::CurveSupport (new Geom_Line (gp_Pnt (0, 3, 3), gp_Dir (1, 0.1, 0)));
    return {{"plane+plane", {aFloor, aWall}, {gp_Pnt2d (0.5, 1.), gp_Pnt2d (0.5, -1.)}},
            {"plane+cylinder", {aFloor, aPost}, {gp_Pnt2d (0.5, 1.), gp_Pnt2d (4.5, 0.5)}},
            {"bspline+sphere", {aWave, aBall}, {gp_Pnt2d (0.4, 0.5), gp_Pnt2d (3.5, -1.)}},
            {"plane+line", {aWall, aLine}, {gp_Pnt2d (0.5, -1.), gp_Pnt2d (0., 0.)}}};
}

} // namespace

TEST (AlgoBlend_SolverTest, SupportDataSkipsAbsentSupports)
{
    const auto aPlane = abt::SurfaceSupport (new Geom_Plane (gp_Ax3()));
    vi::AlgoBlend_PointData aRecord;
    aRecord.Supports[0].IsValid    = 1;
    aRecord.Supports[0].Parameters = gp_Pnt2d (2., 3.);
    // The marker point (9, 9, 9) shows whether the block was written; it must still be there after
    // both calls below.
    aRecord.Supports[1].Position   = gp_Pnt (9, 9, 9);
    vi::AlgoGeom_SupSupFuncApplier::ComputeSupportData (aRecord, {{aPlane.get(), aPlane.get()}}, 0);
    // The order held is one above the order asked for, 0 giving 1 and later 1 giving 2, because a
    // normal already takes first derivatives of the surface.
    EXPECT_EQ (aRecord.XOrder, 1);
    EXPECT_EQ (aRecord.IsTangency, 1) << "a block is not valid";
    abt::ExpectNear (aRecord.Supports[0].Position, gp_Pnt (2, 3, 0), 1e-15, "contact point");
    abt::ExpectNear (aRecord.Supports[0].UnitNormal[0], gp_Vec (0, 0, 1), 1e-15, "normal");
    abt::ExpectNear (aRecord.Supports[1].Position, gp_Pnt (9, 9, 9), 0., "invalid block untouched");

    aRecord.Supports[1].IsValid = 1;
    // Here the block is marked valid but its pointer is null, so the call has to test the pointer
    // as well as the flag.
    vi::AlgoGeom_SupSupFuncApplier::ComputeSupportData (aRecord, {{aPlane.get(), nullptr}}, 1);
    EXPECT_EQ (aRecord.XOrder, 2);
    abt::ExpectNear (aRecord.Supports[1].Position, gp_Pnt (9, 9, 9), 0., "null support skipped");
}

TEST (AlgoBlend_SolverTest, SolveCodesAndRecords)
{
    // The foot point of a point on a plane: solved.
    const auto aPlane = abt::SurfaceSupport (new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 1), gp_Dir (0, 0, 1))));
    vi::AlgoBlend_ProjSFunc aProj (aPlane.get(), 0);
    vi::AlgoBlend_PointData aStart;
    // The point to project travels in Position, and support 1 stays invalid, so only the two
    // parameters of support 0 matter. On the plane z = 1 the foot of (3, -2, 7) is (3, -2, 1),
    // which has parameters 3 and -2.
    aStart.Position                = gp_Pnt (3, -2, 7);
    aStart.Supports[0].IsValid     = 1;
    aStart.Supports[0].Parameters  = gp_Pnt2d (0, 0);
    vi::AlgoBlend_PointData anOut;
    EXPECT_EQ (AlgoBlend_SolverTest_Applier::FindSolution (aProj, aStart, anOut), 0);
    EXPECT_NEAR (anOut.Supports[0].Parameters.X(), 3., 1e-9);
    EXPECT_NEAR (anOut.Supports[0].Parameters.Y(), -2., 1e-9);
    EXPECT_EQ (aProj.Residual (1, 0), 0.) << "an absent support's residuals stay 0";

    // The same record as start and result gives the same answer.
    vi::AlgoBlend_PointData aSame = aStart;
    // Start and result may be the same object: the exact comparisons below would fail if writing
    // the result disturbed the start too early.
    EXPECT_EQ (AlgoBlend_SolverTest_Applier::FindSolution (aProj, aSame, aSame), 0);
    EXPECT_EQ (aSame.Supports[0].Parameters.X(), anOut.Supports[0].Parameters.X());
    EXPECT_EQ (aSame.Supports[0].Parameters.Y(), anOut.Supports[0].Parameters.Y());

    // A foot point beyond a bounded patch: the solver stops on the border,
    // which is a solution on the boundary; inside, a residual left is a failure.
    const auto aWave = abt::SurfaceSupport (abt::Wave());
    vi::AlgoBlend_ProjSFunc aWaveProj (aWave.get(), 0);
    const vi::AlgoBlend_SupportV2::DomainType aDomain = aWave->BasisDomain();
    aStart.Position               = gp_Pnt (1.5, 5., 0.3);
    aStart.Supports[0].Parameters = gp_Pnt2d (0.5, 0.5);
    const int aCode = AlgoBlend_SolverTest_Applier::FindSolution (aWaveProj, aStart, anOut);
    EXPECT_EQ (aCode, 1);
    EXPECT_NEAR (anOut.Supports[0].Parameters.Y(), aDomain[1][1], 1e-6);

    // A line parallel to a plane never meets it: a failure (the plane has no
    // boundary), with the solver's last evaluation still copied out.
    const auto aLine1 = abt::CurveSupport (new Geom_Line (gp_Pnt (0, 0, 0), gp_Dir (1, 0, 0)));
    const auto aPlane2 = abt::SurfaceSupport (new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 1), gp_Dir (0, 0, 1))));
    vi::AlgoInt_InterSSFunc aMeet ({aLine1, aPlane2});
    // The line runs at z = 0 and the plane at z = 1, so the gap is never below 1 and no step can
    // close it. The parameter 0.25 has to come back unchanged even though the solve fails.
    vi::AlgoBlend_PointData aMeetStart = AlgoBlend_SolverTest_Start (0.25, gp_Pnt2d (5, 0), gp_Pnt2d (1, 1));
    vi::AlgoBlend_PointData aMeetOut;
    EXPECT_EQ (AlgoBlend_SolverTest_Applier::FindSolution (aMeet, aMeetStart, aMeetOut), 2);
    EXPECT_EQ (aMeetOut.Parameter, 0.25);
    EXPECT_EQ (aMeetOut.Supports[1].Parameters.X(), aMeet.PointData().Supports[1].Parameters.X());
    EXPECT_GE (aMeetOut.XOrder, 0) << "the record of the last evaluation";
}

TEST (AlgoBlend_SolverTest, SolveAtSpineParameterFromRecords)
{
    // The case is copied out, because the returned vector is a temporary that is gone after this
    // statement.
    const AlgoBlend_SolverTest_Case aCase = AlgoBlend_SolverTest_Blends()[1];
    vi::AlgoBlend_BlendFunc aFunc (AlgoBlend_SolverTest_Spine(), aCase.mySupports, {{1., 1.}});
    vi::AlgoBlend_PointDataVec aRecords;
    for (double aT : {0.5, 1., 1.5}) {
        vi::AlgoBlend_PointData aRecord = AlgoBlend_SolverTest_Start (aT, aCase.myStart[0], aCase.myStart[1]);
        ASSERT_EQ (AlgoBlend_SolverTest_Applier::FindSolution (aFunc, aRecord, aRecord), 0);
        aRecords.push_back (aRecord);
    }
    vi::AlgoBlend_PointData anOut;
    EXPECT_EQ (AlgoBlend_SolverTest_Applier::FindSolution (aFunc, 1., aRecords, anOut), 0);
    EXPECT_NEAR (anOut.Supports[1].Parameters.X(), aRecords[1].Supports[1].Parameters.X(), 1e-9);
    EXPECT_EQ (AlgoBlend_SolverTest_Applier::FindSolution (aFunc, 1.2, aRecords, anOut), 0);
    EXPECT_EQ (anOut.Parameter, 1.2);
    // The floor is z = 0, so its contact lies vertically in line with the spine point and shares
    // its x.
    EXPECT_NEAR (anOut.Supports[0].Parameters.X(), aFunc.Spine()->Value (1.2).X(), 1e-7);
    // The value -7 is a marker: 1.6 is past the last record at 1.5, and the call throws before it
    // touches the output.
    anOut.Parameter = -7.;
    EXPECT_THROW (AlgoBlend_SolverTest_Applier::FindSolution (aFunc, 1.6, aRecords, anOut), std::exception);
    EXPECT_EQ (anOut.Parameter, -7.) << "not written";
}

// The derivatives of the solution along the spine against differences of
// solutions at s - h, s, s + h.
TEST (AlgoBlend_SolverTest, DerivativesAlongTheSpineAgainstSolutions)
{
    const boost::intrusive_ptr<Geom_Curve> aSpine = AlgoBlend_SolverTest_Spine();
    const double s = 0.9, h = 1e-4;
    for (const AlgoBlend_SolverTest_Case& aCase : AlgoBlend_SolverTest_Blends()) {
        SCOPED_TRACE (aCase.myName);
        vi::AlgoBlend_BlendFunc aFunc (aSpine, aCase.mySupports, {{1., 1.}});
        gp_Pnt2d aUV[3][2];
        for (int k = 0; k < 3; ++k) {
            vi::AlgoBlend_PointData aRecord = AlgoBlend_SolverTest_Start (s + (k - 1) * h, aCase.myStart[0], aCase.myStart[1]);
            ASSERT_EQ (AlgoBlend_SolverTest_Applier::FindSolution (aFunc, aRecord, aRecord), 0);
            aUV[k][0] = aRecord.Supports[0].Parameters;
            aUV[k][1] = aRecord.Supports[1].Parameters;
        }
        // The loop left the function at s + h, so the point at s is solved again before
        // derivatives are asked for.
        vi::AlgoBlend_PointData aRecord = AlgoBlend_SolverTest_Start (s, aCase.myStart[0], aCase.myStart[1]);
        ASSERT_EQ (AlgoBlend_SolverTest_Applier::FindSolution (aFunc, aRecord, aRecord), 0);
        ASSERT_TRUE (AlgoBlend_SolverTest_Applier::ComputeDNOnSupports (aFunc, 2));
        const vi::AlgoBlend_PointData& aPD = aFunc.PointData();
        for (int j = 0; j < 2; ++j) {
            const gp_Vec2d aD1 ((aUV[2][j].XY() - aUV[0][j].XY()) / (2. * h));
            // The second difference divides by h^2 = 1e-8, so an error of 1e-11 in each parameter
            // can grow to 4e-11 / 1e-8 = 4e-3, under the 1e-2 allowed; in the first derivative the
            // same error gives about 1e-7.
            const gp_Vec2d aD2 ((aUV[2][j].XY() - 2. * aUV[1][j].XY() + aUV[0][j].XY()) / (h * h));
            // Entry n of CrvDerivatives holds the derivative of order n + 1.
            EXPECT_NEAR ((aPD.Supports[j].CrvDerivatives[0] - aD1).Magnitude(), 0., 1e-5) << "X' of support " << j;
            EXPECT_NEAR ((aPD.Supports[j].CrvDerivatives[1] - aD2).Magnitude(), 0., 1e-2) << "X'' of support " << j;
        }
    }
}

TEST (AlgoBlend_SolverTest, OrderZeroEvaluatesOnlyWhenNothingIsHeld)
{
    const AlgoBlend_SolverTest_Case aCase = AlgoBlend_SolverTest_Blends()[0];
    AlgoBlend_SolverTest_Counting aFunc (AlgoBlend_SolverTest_Spine(), aCase.mySupports, std::array<double, 2> {{1., 1.}});
    vi::AlgoBlend_PointData aRecord = AlgoBlend_SolverTest_Start (1., aCase.myStart[0], aCase.myStart[1]);
    ASSERT_EQ (AlgoBlend_SolverTest_Applier::FindSolution (aFunc, aRecord, aRecord), 0);
    const int aNb = aFunc.myNbValues;
    ASSERT_GE (aFunc.PointData().XOrder, 0);
    EXPECT_TRUE (AlgoBlend_SolverTest_Applier::ComputeDNOnSupports (aFunc, 0));
    EXPECT_EQ (aFunc.myNbValues, aNb);
    // Setting XOrder to -1 marks the record as holding nothing, which costs exactly one new
    // evaluation.
    aFunc.ChangePointData().XOrder = -1;
    EXPECT_TRUE (AlgoBlend_SolverTest_Applier::ComputeDNOnSupports (aFunc, 0));
    EXPECT_EQ (aFunc.myNbValues, aNb + 1);
    abt::ExpectNear (aFunc.PointData().Supports[0].UnitNormal[0], gp_Vec (0, 0, 1), 1e-12, "normal of the floor");
}

TEST (AlgoBlend_SolverTest, SingularJacobianOnTheCylinderAxis)
{
    // Every point of the cylinder is a foot point of a point on its axis.
    const auto aCylinder = abt::SurfaceSupport (new Geom_CylindricalSurface (gp_Ax3 (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1)), 2.));
    const boost::intrusive_ptr<Geom_Curve> anAxis = abt::Ptr<Geom_Curve> (new Geom_Line (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1)));
    vi::AlgoBlend_BlendFunc aFunc (anAxis, {aCylinder, nullptr}, {{2., 2.}});
    vi::AlgoBlend_PointData aRecord;
    aRecord.Init (0.5);
    aRecord.Supports[0].IsValid    = 1;
    aRecord.Supports[0].Parameters = gp_Pnt2d (0.3, 0.5);
    // No solve is needed: the centre is (0, 0, 0.5) and the start has height 0.5, so it is a foot
    // point at any angle. Reset loads the record, from which GetStart then fills the vector of
    // unknowns.
    aFunc.Reset (aRecord);
    math_Vector aX (1, 2), aF (1, 2), aFt (1, 2);
    math_Matrix aJ (1, 2, 1, 2);
    aFunc.GetStart (aX);
    aFunc.DoComputeValues (aX, aF, aJ, aFt);
    // Moving round the cylinder keeps the foot condition fulfilled. For a condition (C - S) . Su
    // the u derivative is -Su . Su + (C - S) . Suu, and with radius 2 that is -4 + 4 = 0, so the
    // Jacobian cannot be inverted.
    EXPECT_NEAR (aJ (1, 1), 0., 1e-12);

    ASSERT_TRUE (AlgoBlend_SolverTest_Applier::ComputeDNOnSupports (aFunc, 2));
    const vi::AlgoBlend_PointData& aPD = aFunc.PointData();
    EXPECT_EQ (aPD.IsTangency, 1);
    // The least-norm answer: the contact slides along the axis with the spine.
    EXPECT_NEAR (aPD.Supports[0].CrvDerivatives[0].X(), 0., 1e-9);
    // The height on the cylinder equals the spine parameter, hence the rate 1; the angle is free,
    // and its smallest change is 0.
    EXPECT_NEAR (aPD.Supports[0].CrvDerivatives[0].Y(), 1., 1e-9);
}
