/*
 * Checks the equation systems behind blending, projection and intersection by comparing their
 * analytical derivatives with central differences. A point record carries the spine parameter, the
 * validity flags and the start parameters; Reset hands it to a function, and that fixes how many
 * unknowns the system has. Vectors and matrices can therefore be sized only after Reset. The
 * remaining tests cover this counting, the domains and residuals, and the calls a system must
 * refuse without touching the caller's data.
 */
#include "AlgoBlend_TestTools.hxx"

#include <AlgoBlend_BlendFunc.hxx>
#include <AlgoBlend_ProjSFunc.hxx>
#include <AlgoGeom_Tensor.hxx>
#include <AlgoInt_InterSSFunc.hxx>

#include <GeomAPI_PointsToBSpline.hxx>

#include <algorithm>
#include <cfloat>

namespace vi = velto::internal;
namespace abt = AlgoBlend_TestTools;

namespace {

struct AlgoBlend_SystemsTest_Case
{
    std::string                              myName;
    vi::AlgoBlend_SupportV2Pair              mySupports;
    // One (u, v) start for each support. For a curve the second value is 0, matching its fixed
    // second parameter.
    std::array<gp_Pnt2d, 2>                  myStart;
};

//! Every surface kind against a B-spline surface, a surface against a curve
//! and two curves, at parameters where nothing degenerates.
std::vector<AlgoBlend_SystemsTest_Case> AlgoBlend_SystemsTest_Cases()
{
    std::vector<AlgoBlend_SystemsTest_Case> aCases;
    // The wave support is shared by the surface cases and is reversed, so the sign of a flipped
    // normal takes part in the derivatives being checked.
    const auto aWave = abt::SurfaceSupport (abt::Wave (0.4), true);
    for (const abt::NamedSurface& aSurface : abt::Surfaces()) {
        aCases.push_back ({aSurface.myName + "+bspline", {abt::SurfaceSupport (aSurface.mySurface), aWave},
                           {gp_Pnt2d (0.7, 0.4), gp_Pnt2d (0.3, 0.6)}});
    }
    const auto aCurve = abt::CurveSupport (abt::Helixish());
    aCases.push_back ({"sphere+curve", {abt::SurfaceSupport (abt::Surfaces()[2].mySurface), aCurve},
                       {gp_Pnt2d (0.7, 0.4), gp_Pnt2d (1.1, 0.)}});
    aCases.push_back ({"curve+line", {aCurve, abt::CurveSupport (new Geom_Line (gp_Pnt (0, 1, 2), gp_Dir (1, 1, 0)))},
                       {gp_Pnt2d (0.9, 0.), gp_Pnt2d (-0.4, 0.)}});
    return aCases;
}

vi::AlgoBlend_PointData AlgoBlend_SystemsTest_Start (const AlgoBlend_SystemsTest_Case& theCase, double theT)
{
    vi::AlgoBlend_PointData aRecord;
    aRecord.Init (theT);
    for (int j = 0; j < 2; ++j) {
        // A support counts towards the unknowns only when its flag is set; without this the system
        // would have size 0.
        aRecord.Supports[j].IsValid    = 1;
        aRecord.Supports[j].Parameters = theCase.myStart[j];
    }
    return aRecord;
}

//! Everything the blend system gives at (X, t).
struct AlgoBlend_SystemsTest_Eval
{
    // The kernel's vectors and matrices are indexed from 1 to theN, and the tensor is read with
    // the same 1-based indices. theN must be the function's current number of variables.
    explicit AlgoBlend_SystemsTest_Eval (int theN)
        : F (1, theN), Ft (1, theN), Ftt (1, theN), J (1, theN, 1, theN), Fxt (1, theN, 1, theN), T (theN)
    {}
    math_Vector     F, Ft, Ftt;
    math_Matrix     J, Fxt;
    vi::AlgoGeom_Tensor T;
};

AlgoBlend_SystemsTest_Eval AlgoBlend_SystemsTest_Evaluate (vi::AlgoBlend_BlendFunc& theF, const vi::AlgoBlend_PointData& theStart,
                                                  double theT, const math_Vector& theX)
{
    // Works on a copy, so that moving the spine parameter for a difference step leaves the shared
    // start record unchanged for the next call.
    vi::AlgoBlend_PointData aRecord = theStart;
    aRecord.Init (theT);
    theF.Reset (aRecord);
    // The size is read after Reset, because NbVariables depends on the valid supports in the
    // record.
    AlgoBlend_SystemsTest_Eval anEval (theF.NbVariables());
    EXPECT_TRUE (theF.DoComputeValues (theX, anEval.F, anEval.J, anEval.Ft, anEval.T, anEval.Fxt, anEval.Ftt));
    return anEval;
}

boost::intrusive_ptr<Geom_Curve> AlgoBlend_SystemsTest_Spine()
{
    TColgp_Array1OfPnt aPoints (1, 5);
    for (int i = 1; i <= 5; ++i) {
        // The five points follow a bent path for t from 0 to 1; at i = 3, t is 0.5 and the point
        // is (1, 0.425, 0.65). The bend matters: on a straight spine with uniform speed the
        // second-derivative terms in t would vanish and go unchecked.
        const double t = (i - 1) * 0.25;
        aPoints (i) = gp_Pnt (0.5 + t, 0.3 + 0.5 * t * t, 0.8 - 0.3 * t);
    }
    return abt::Ptr<Geom_Curve> (GeomAPI_PointsToBSpline (aPoints).Curve());
}

} // namespace

TEST (AlgoBlend_SystemsTest, BlendDerivativesAgainstCentralDifferences)
{
    const boost::intrusive_ptr<Geom_Curve> aSpine = AlgoBlend_SystemsTest_Spine();
    const double aT = 0.4, aH = 1e-5;
    for (const AlgoBlend_SystemsTest_Case& aCase : AlgoBlend_SystemsTest_Cases()) {
        SCOPED_TRACE (aCase.myName);
        vi::AlgoBlend_BlendFunc aFunc (aSpine, aCase.mySupports, {{1., 1.}});
        const vi::AlgoBlend_PointData aStart = AlgoBlend_SystemsTest_Start (aCase, aT);
        aFunc.Reset (aStart);
        const int n = aFunc.NbVariables();
        math_Vector aX (1, n);
        aFunc.GetStart (aX);
        const AlgoBlend_SystemsTest_Eval aE = AlgoBlend_SystemsTest_Evaluate (aFunc, aStart, aT, aX);
        // The tolerance grows with the largest Jacobian entry but is never tighter than 1e-6,
        // since rounding in the differences grows with the size of the values.
        double aScale = 1.;
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j) {
                aScale = std::max (aScale, std::abs (aE.J (i, j)));
            }
        }
        const double aTol = 1e-6 * aScale;

        // Along the spine parameter.
        const AlgoBlend_SystemsTest_Eval aTp = AlgoBlend_SystemsTest_Evaluate (aFunc, aStart, aT + aH, aX);
        const AlgoBlend_SystemsTest_Eval aTm = AlgoBlend_SystemsTest_Evaluate (aFunc, aStart, aT - aH, aX);
        for (int i = 1; i <= n; ++i) {
            EXPECT_NEAR (aE.Ft (i), (aTp.F (i) - aTm.F (i)) / (2. * aH), aTol) << "F_t " << i;
            // Each second derivative is checked against differences of an analytical first
            // derivative: F_tt from F_t, F_xt from J, and below T from J. When a first-order check
            // fails as well, look there first.
            EXPECT_NEAR (aE.Ftt (i), (aTp.Ft (i) - aTm.Ft (i)) / (2. * aH), aTol) << "F_tt " << i;
            for (int j = 1; j <= n; ++j) {
                EXPECT_NEAR (aE.Fxt (i, j), (aTp.J (i, j) - aTm.J (i, j)) / (2. * aH), aTol) << "F_xt " << i << j;
            }
        }
        // Along each variable.
        for (int k = 1; k <= n; ++k) {
            // Only variable k moves, so the differences give column k of J and the slice T (..,
            // .., k), where T (i, j, k) is the derivative of J (i, j) by variable k.
            math_Vector aXp = aX, aXm = aX;
            aXp (k) += aH;
            aXm (k) -= aH;
            const AlgoBlend_SystemsTest_Eval aP = AlgoBlend_SystemsTest_Evaluate (aFunc, aStart, aT, aXp);
            const AlgoBlend_SystemsTest_Eval aM = AlgoBlend_SystemsTest_Evaluate (aFunc, aStart, aT, aXm);
            for (int i = 1; i <= n; ++i) {
                EXPECT_NEAR (aE.J (i, k), (aP.F (i) - aM.F (i)) / (2. * aH), aTol) << "J " << i << k;
                for (int j = 1; j <= n; ++j) {
                    EXPECT_NEAR (aE.T (i, j, k), (aP.J (i, j) - aM.J (i, j)) / (2. * aH), aTol) << "T " << i << j << k;
                }
            }
        }
    }
}

TEST (AlgoBlend_SystemsTest, ProjectionJacobianAgainstCentralDifferences)
{
    std::vector<std::pair<std::string, std::shared_ptr<vi::AlgoBlend_SupportV2>>> aSupports;
    for (const abt::NamedSurface& aSurface : abt::Surfaces()) {
        aSupports.emplace_back (aSurface.myName, abt::SurfaceSupport (aSurface.mySurface));
    }
    aSupports.emplace_back ("curve", abt::CurveSupport (abt::Helixish()));
    const double aH = 1e-6;
    for (const auto& aSupport : aSupports) {
        SCOPED_TRACE (aSupport.first);
        // The function receives a raw pointer, so the support must outlive it; the aSupports
        // vector holds the owning pointer during the loop.
        vi::AlgoBlend_ProjSFunc aFunc (aSupport.second.get(), 0);
        vi::AlgoBlend_PointData aRecord;
        // The projected point is fixed in the record, and the foot parameters are the unknowns.
        // They need not solve the system, as a Jacobian can be checked anywhere regular.
        aRecord.Position                = gp_Pnt (0.4, 0.9, 1.7);
        aRecord.Supports[0].IsValid     = 1;
        aRecord.Supports[0].Parameters  = gp_Pnt2d (0.6, 0.3);
        aFunc.Reset (aRecord);
        const int n = aFunc.NbVariables();
        EXPECT_EQ (n, aSupport.second->NbVariables());
        math_Vector aX (1, n), aF (1, n), aFp (1, n), aFm (1, n);
        math_Matrix aJ (1, n, 1, n);
        aFunc.GetStart (aX);
        ASSERT_TRUE (aFunc.Values (aX, aF, aJ));
        for (int k = 1; k <= n; ++k) {
            math_Vector aXp = aX, aXm = aX;
            aXp (k) += aH;
            aXm (k) -= aH;
            aFunc.Value (aXp, aFp);
            aFunc.Value (aXm, aFm);
            for (int i = 1; i <= n; ++i) {
                // The tolerance is absolute for entries up to 1 and relative above that; an entry
                // of 50 may differ by 5e-5.
                EXPECT_NEAR (aJ (i, k), (aFp (i) - aFm (i)) / (2. * aH), 1e-6 * std::max (1., std::abs (aJ (i, k))));
            }
        }
        // The dense form agrees with the kernel form.
        vi::AlgoGeom_SupSupFunc::VectorType aDX (n), aDF;
        vi::AlgoGeom_SupSupFunc::MatrixType aDJ;
        for (int i = 0; i < n; ++i) {
            aDX (i) = aX (i + 1);
        }
        ASSERT_TRUE (aFunc.Values (aDX, aDF, aDJ));
        for (int i = 0; i < n; ++i) {
            EXPECT_DOUBLE_EQ (aDF (i), aF (i + 1));
            for (int j = 0; j < n; ++j) {
                EXPECT_DOUBLE_EQ (aDJ (i, j), aJ (i + 1, j + 1));
            }
        }
    }
}

TEST (AlgoBlend_SystemsTest, VariablesDomainsAndResiduals)
{
    const auto aCylinder = abt::SurfaceSupport (abt::Surfaces()[1].mySurface);
    const auto aWave     = abt::SurfaceSupport (abt::Wave());
    const auto aCurve    = abt::CurveSupport (abt::Helixish());
    const boost::intrusive_ptr<Geom_Curve> aSpine = AlgoBlend_SystemsTest_Spine();

    struct
    {
        vi::AlgoBlend_SupportV2Pair mySupports;
        bool                        myValid[2];
        int                         myNb;
    } aCases[] = {{{aCylinder, nullptr}, {true, true}, 2},
                  {{aCylinder, aWave}, {true, false}, 2},
                  {{aCylinder, aCurve}, {true, true}, 3},
                  {{aCylinder, aWave}, {true, true}, 4},
                  {{aCurve, aCurve}, {true, true}, 2}};
    for (const auto& aCase : aCases) {
        vi::AlgoBlend_BlendFunc aFunc (aSpine, aCase.mySupports, {{1., 1.}});
        EXPECT_EQ (aFunc.NbVariables(), 0) << "no block is valid before Reset";
        // DBL_MAX before Reset keeps an unprepared function from looking converged. After Reset
        // the residuals are 0 until the first evaluation.
        EXPECT_EQ (aFunc.Residual (0, 0), DBL_MAX);
        vi::AlgoBlend_PointData aRecord;
        aRecord.Supports[0].IsValid = aCase.myValid[0];
        aRecord.Supports[1].IsValid = aCase.myValid[1];
        aFunc.Reset (aRecord);
        EXPECT_EQ (aFunc.NbVariables(), aCase.myNb);
        EXPECT_EQ (aFunc.NbEquations(), aCase.myNb);
        EXPECT_EQ (aFunc.Residual (0, 0), 0.);
        EXPECT_EQ (aFunc.Residual (1, 1), 0.);
    }

    vi::AlgoBlend_BlendFunc aFunc (aSpine, {aCylinder, aCurve}, {{1., 1.}});
    vi::AlgoBlend_PointData aRecord;
    aRecord.Init (0.5);
    aRecord.Supports[0].IsValid = aRecord.Supports[1].IsValid = 1;
    aFunc.Reset (aRecord);
    math_Vector aLower (1, 3), anUpper (1, 3);
    // The unknowns are packed in support order: entries 1 and 2 are the cylinder's U and V, entry
    // 3 is the curve's parameter. The curve's fixed second parameter takes no slot.
    aFunc.GetDomains (aLower, anUpper);
    EXPECT_EQ (aLower (1), -2e100) << "the cylinder's U is periodic";
    EXPECT_EQ (anUpper (1), 2e100);
    EXPECT_EQ (aLower (2), -2e100) << "and its V unbounded";
    EXPECT_EQ (aLower (3), aCurve->Domain()[0][0]);
    EXPECT_EQ (anUpper (3), aCurve->Domain()[0][1]);
    math_Vector aTol (1, 3);
    aFunc.GetTolerances (aTol);
    EXPECT_EQ (aTol (2), 1e-6);
    // The function tolerances differ by system: 1e-3 for the blend, 1e-6 for the projection.
    EXPECT_EQ (aFunc.GetFunctionTolerance(), 1e-3);
    EXPECT_EQ (vi::AlgoBlend_ProjSFunc (aCylinder.get(), 0).GetFunctionTolerance(), 1e-6);

    // The residuals follow the last evaluation, per support variable.
    math_Vector aX (1, 3), aF (1, 3);
    aX (1) = 0.3;
    aX (2) = 0.2;
    aX (3) = 1.;
    ASSERT_TRUE (aFunc.Value (aX, aF));
    // Residual takes a support and a variable index, both from 0, and maps them to the packed
    // 1-based vector. The cylinder's V is entry 2, and the curve's parameter follows its two
    // entries as entry 3.
    EXPECT_EQ (aFunc.Residual (0, 1), aF (2));
    EXPECT_EQ (aFunc.Residual (1, 0), aF (3));
    EXPECT_EQ (aFunc.PointData().XOrder, 0);

    // The blend system has no dense form and touches nothing.
    vi::AlgoGeom_SupSupFunc::VectorType aDX (3), aDF (3);
    vi::AlgoGeom_SupSupFunc::MatrixType aDJ (3, 3);
    aDX.setConstant (0.5);
    // The value 7 is a marker: finding it again after the refused call proves that the outputs
    // were not written.
    aDF.setConstant (7.);
    aDJ.setConstant (7.);
    EXPECT_FALSE (aFunc.DoComputeValues (aDX, aDF, aDJ, 1));
    EXPECT_EQ (aDF (2), 7.);
    EXPECT_EQ (aDJ (1, 2), 7.);
}

TEST (AlgoBlend_SystemsTest, MeetingPointOnlyForThreeUnknowns)
{
    const auto aPlane = abt::SurfaceSupport (new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 1), gp_Dir (0, 0.2, 1))));
    const auto aLine  = abt::CurveSupport (new Geom_Line (gp_Pnt (0.5, 0.5, -2), gp_Dir (0.1, 0, 1)));
    const auto aCurve = abt::CurveSupport (abt::Helixish());

    // A surface and a curve: the Jacobian against central differences.
    vi::AlgoInt_InterSSFunc aFunc ({aPlane, aLine});
    vi::AlgoBlend_PointData aRecord;
    aRecord.Supports[0].IsValid = aRecord.Supports[1].IsValid = 1;
    aFunc.Reset (aRecord);
    ASSERT_EQ (aFunc.NbVariables(), 3);
    math_Vector aX (1, 3), aF (1, 3), aFp (1, 3), aFm (1, 3);
    math_Matrix aJ (1, 3, 1, 3);
    aX (1) = 0.4;
    aX (2) = -0.3;
    aX (3) = 2.5;
    ASSERT_TRUE (aFunc.Values (aX, aF, aJ));
    const double aH = 1e-6;
    for (int k = 1; k <= 3; ++k) {
        math_Vector aXp = aX, aXm = aX;
        aXp (k) += aH;
        aXm (k) -= aH;
        aFunc.Value (aXp, aFp);
        aFunc.Value (aXm, aFm);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_NEAR (aJ (i, k), (aFp (i) - aFm (i)) / (2. * aH), 1e-7);
        }
    }

    // Two curves (2 unknowns) and two surfaces (4) would take 3 equations:
    // refused, with the caller's vectors untouched.
    const vi::AlgoBlend_SupportV2Pair aRefused[] = {{aLine, aCurve}, {aPlane, aPlane}};
    for (const auto& aPair : aRefused) {
        vi::AlgoInt_InterSSFunc aWrong (aPair);
        // The same record serves both pairs, as its two flags are set. Reset then counts 1 + 1 = 2
        // unknowns for the curves and 2 + 2 = 4 for the planes.
        aWrong.Reset (aRecord);
        const int n = aWrong.NbVariables();
        ASSERT_NE (n, 3);
        // The outputs are sized to n and filled with 7. With n = 2, writing a third equation would
        // run past the end of aWF, so the refusal has to come before any write.
        math_Vector aWX (1, n, 0.5), aWF (1, n, 7.);
        math_Matrix aWJ (1, n, 1, n, 7.);
        EXPECT_FALSE (aWrong.Values (aWX, aWF, aWJ));
        EXPECT_FALSE (aWrong.Value (aWX, aWF));
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ (aWF (i), 7.);
            EXPECT_EQ (aWJ (i, n), 7.);
        }
        // The dense form must refuse in the same way; here the last entry stands as the check that
        // aDF was left alone.
        vi::AlgoGeom_SupSupFunc::VectorType aDX (n), aDF (n);
        vi::AlgoGeom_SupSupFunc::MatrixType aDJ (n, n);
        aDX.setConstant (0.5);
        aDF.setConstant (7.);
        EXPECT_FALSE (aWrong.DoComputeValues (aDX, aDF, aDJ, 1));
        EXPECT_EQ (aDF (n - 1), 7.);
    }
}
