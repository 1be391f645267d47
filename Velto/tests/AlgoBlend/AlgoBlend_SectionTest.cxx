/*
 * Solves blend points on pairs of surfaces along a spine and checks the circular section built
 * from them. The solver must run first, since the section reads contact points and normals from
 * the solved record; the radii are handed over separately. Point and pole derivatives are compared
 * with central differences between neighbouring solutions, and two perpendicular planes give a
 * case with a known arc. The final case checks the fixed shape data, which needs no blend at all.
 */
#include "AlgoBlend_TestTools.hxx"

#include <AlgoBlend_BlendFunc.hxx>
#include <AlgoBlend_CircularSection.hxx>
#include <AlgoGeom_SupSupFuncApplier.hxx>

#include <GeomAPI_PointsToBSpline.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_BezierCurve.hxx>

namespace vi = velto::internal;
namespace abt = AlgoBlend_TestTools;

namespace {

typedef vi::AlgoBlend_Section::RadiusType AlgoBlend_SectionTest_Radii;

//! A blend solved along a spine, with radius laws r_i(s) = a_i + b_i s + c_i s^2.
struct AlgoBlend_SectionTest_Blend
{
    std::string                              myName;
    vi::AlgoBlend_SupportV2Pair              mySupports;
    // Fallback start parameters, used by Solve when the projection onto a support finds no foot.
    gp_Pnt2d                                 myStart[2];
    double                                   myLaw[2][3];

    vi::AlgoBlend_PointData Solve (const boost::intrusive_ptr<Geom_Curve>& theSpine, double theS, int theOrder) const
    {
        // The pair of ones is fixed for the solve; the laws in myLaw reach only the section, so
        // changing them does not move the contacts.
        vi::AlgoBlend_BlendFunc aFunc (theSpine, mySupports, {{1., 1.}});
        vi::AlgoBlend_PointData aRecord;
        aRecord.Init (theS);
        // Each contact starts from the nearest foot, so that neighbouring
        // spine parameters solve onto the same side of a support.
        const gp_Pnt aCentre = theSpine->Value (theS);
        for (int j = 0; j < 2; ++j) {
            // The cast is unchecked, so both supports of a blend must be surface supports; a curve
            // support here would be undefined behaviour.
            const opencascade::handle<Geom_Surface> aSurface (
                static_cast<const vi::AlgoBlend_SurfaceSupport&> (*mySupports[j]).Surface().get());
            GeomAPI_ProjectPointOnSurf aProjector (aCentre, aSurface);
            gp_Pnt2d aStart = myStart[j];
            if (aProjector.NbPoints() > 0) {
                double aU = 0., aV = 0.;
                aProjector.LowerDistanceParameters (aU, aV);
                aStart.SetCoord (aU, aV);
            }
            aRecord.Supports[j].IsValid    = 1;
            aRecord.Supports[j].Parameters = aStart;
        }
        // One record serves as start and result. These checks are EXPECT because ASSERT needs a
        // function returning void, so after a failure a record still comes back and the caller
        // goes on with it.
        EXPECT_EQ (vi::AlgoGeom_SupSupFuncApplier::FindSolution (aFunc, aRecord, aRecord), 0);
        EXPECT_TRUE (vi::AlgoGeom_SupSupFuncApplier::ComputeDNOnSupports (aFunc, theOrder));
        // The derivatives are written into the function's own record, not into aRecord, and it is
        // returned by value because aFunc ends here.
        return aFunc.PointData();
    }

    // Fills the values, then the first, then the second derivatives of both laws. For 1.2 + 0.3 s
    // + 0.1 s^2 at s = 0.9 they are 1.2 + 0.27 + 0.081 = 1.551, 0.3 + 0.18 = 0.48 and 0.2. Three
    // entries are written whatever order the caller needs.
    void Radii (double theS, AlgoBlend_SectionTest_Radii theR[3]) const
    {
        for (int i = 0; i < 2; ++i) {
            const double* c = myLaw[i];
            theR[0][i] = c[0] + c[1] * theS + c[2] * theS * theS;
            theR[1][i] = c[1] + 2. * c[2] * theS;
            theR[2][i] = 2. * c[2];
        }
    }
};

boost::intrusive_ptr<Geom_Curve> AlgoBlend_SectionTest_Spine()
{
    TColgp_Array1OfPnt aPoints (1, 5);
    for (int i = 1; i <= 5; ++i) {
        const double t = (i - 1) * 0.5;
        // The points bend in y and z, so the spine's tangent turns and the derivatives along it
        // are not trivially zero.
        aPoints (i) = gp_Pnt (t, 1.0 + 0.1 * t * t, 1.2 + 0.2 * std::sin (t));
    }
    return abt::Ptr<Geom_Curve> (GeomAPI_PointsToBSpline (aPoints).Curve());
}

std::vector<AlgoBlend_SectionTest_Blend> AlgoBlend_SectionTest_Blends()
{
    const auto aFloor = abt::SurfaceSupport (new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1))));
    const auto aWall  = abt::SurfaceSupport (new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 0), gp_Dir (0, 1, 0))));
    const auto aPost  = abt::SurfaceSupport (new Geom_CylindricalSurface (gp_Ax3 (gp_Pnt (0, 3.5, 0), gp_Dir (1, 0.1, 0)), 1.5));
    const auto aBall  = abt::SurfaceSupport (new Geom_SphericalSurface (gp_Ax3 (gp_Pnt (1, 1, 5), gp_Dir (0, 0, 1)), 3.), true);
    const auto aWave  = abt::SurfaceSupport (abt::Wave());
    // The laws cover constant radii of opposite sign, two quadratic laws of unequal size, and
    // varying radii of opposite sign on curved supports.
    return {{"plane+plane", {aFloor, aWall}, {gp_Pnt2d (0.5, 1.), gp_Pnt2d (0.5, -1.)}, {{1., 0., 0.}, {-1., 0., 0.}}},
            {"plane+cylinder", {aFloor, aPost}, {gp_Pnt2d (0.5, 1.), gp_Pnt2d (4.5, 0.5)}, {{1.2, 0.3, 0.1}, {0.8, -0.2, 0.05}}},
            {"bspline+sphere", {aWave, aBall}, {gp_Pnt2d (0.4, 0.5), gp_Pnt2d (3.5, -1.)}, {{-1., 0.1, 0.}, {1.5, 0., -0.1}}}};
}

} // namespace

// The point form's derivatives against central differences along the spine
// (from blend points solved at s - h and s + h) and across the section.
TEST (AlgoBlend_SectionTest, PointFormAgainstCentralDifferences)
{
    const boost::intrusive_ptr<Geom_Curve> aSpine = AlgoBlend_SectionTest_Spine();
    const vi::AlgoBlend_CircularSection    aSection;
    // A central first difference has an error near h^2 = 1e-8, but a second difference divides the
    // error of the solved points by that same 1e-8: an error of 1e-12 in a point grows to about
    // 1e-4. Hence first derivatives are held to 1e-6 and second ones only to 1e-3.
    const double s = 0.9, h = 1e-4;
    for (const AlgoBlend_SectionTest_Blend& aBlend : AlgoBlend_SectionTest_Blends()) {
        SCOPED_TRACE (aBlend.myName);
        vi::AlgoBlend_PointData aPD[3];
        AlgoBlend_SectionTest_Radii aR[3][3];
        // Index 0, 1, 2 stands for s - h, s, s + h, so the middle record carries the derivatives
        // under test.
        for (int k = 0; k < 3; ++k) {
            aPD[k] = aBlend.Solve (aSpine, s + (k - 1) * h, 2);
            aBlend.Radii (s + (k - 1) * h, aR[k]);
        }
        for (double t : {0., 0.3, 1., 1.2}) {
            SCOPED_TRACE (t);
            gp_Pnt aP[3];
            gp_Vec aV[5];
            for (int k = 0; k < 3; ++k) {
                ASSERT_TRUE (aSection.DN (aPD[k], aR[k], t, 0, aP[k], nullptr, false));
            }
            gp_Pnt aP0;
            // Order 2 needs room for five vectors, laid out as d/ds, d/dt, d2/ds2, d2/dt2,
            // d2/dsdt; order 0 writes none, so those calls pass nullptr.
            ASSERT_TRUE (aSection.DN (aPD[1], aR[1], t, 2, aP0, aV, false));
            abt::ExpectNear (aP0, aP[1], 1e-15, "P");
            gp_Pnt aPt[2];
            aSection.DN (aPD[1], aR[1], t + h, 0, aPt[1], nullptr, false);
            aSection.DN (aPD[1], aR[1], t - h, 0, aPt[0], nullptr, false);
            gp_Pnt aPst[2][2];
            for (int a = 0; a < 2; ++a) {
                for (int b = 0; b < 2; ++b) {
                    // The first index picks the record at s - h or s + h, skipping the middle one
                    // through 2 * a; the second picks t - h or t + h. The radii have to come from
                    // the same step as the record.
                    aSection.DN (aPD[2 * a], aR[2 * a], t + (2 * b - 1) * h, 0, aPst[a][b], nullptr, false);
                }
            }
            // gp_Vec runs from its first point to its second, so the swapped order yields theA -
            // theB.
            const auto aVec = [] (const gp_Pnt& theA, const gp_Pnt& theB) { return gp_Vec (theB, theA); };
            abt::ExpectNear (aV[0], aVec (aP[2], aP[0]) / (2. * h), 1e-6, "dP/ds");
            abt::ExpectNear (aV[1], aVec (aPt[1], aPt[0]) / (2. * h), 1e-6, "dP/dt");
            abt::ExpectNear (aV[2], (aVec (aP[2], aP[1]) - aVec (aP[1], aP[0])) / (h * h), 1e-3, "d2P/ds2");
            abt::ExpectNear (aV[3], (aVec (aPt[1], aP[1]) - aVec (aP[1], aPt[0])) / (h * h), 1e-3, "d2P/dt2");
            abt::ExpectNear (aV[4], (aVec (aPst[1][1], aPst[1][0]) - aVec (aPst[0][1], aPst[0][0])) / (4. * h * h), 1e-3,
                             "d2P/dsdt");
        }
    }
}

// The poles form: both ends on the contact points, symmetric weights, and
// derivative poles that agree with poles at neighbouring spine parameters.
TEST (AlgoBlend_SectionTest, PolesFormAgainstNeighbours)
{
    const boost::intrusive_ptr<Geom_Curve> aSpine = AlgoBlend_SectionTest_Spine();
    const vi::AlgoBlend_CircularSection    aSection;
    const double s = 1.1, h = 1e-4;
    for (const AlgoBlend_SectionTest_Blend& aBlend : AlgoBlend_SectionTest_Blends()) {
        SCOPED_TRACE (aBlend.myName);
        TColgp_Array1OfPnt   aPoles[3] = {TColgp_Array1OfPnt (1, 7), TColgp_Array1OfPnt (1, 7), TColgp_Array1OfPnt (1, 7)};
        TColStd_Array1OfReal aW[3]     = {TColStd_Array1OfReal (1, 7), TColStd_Array1OfReal (1, 7), TColStd_Array1OfReal (1, 7)};
        TColgp_Array1OfVec   aDP (1, 7), aD2P (1, 7);
        TColStd_Array1OfReal aDW (1, 7), aD2W (1, 7);
        vi::AlgoBlend_PointData aPD;
        for (int k = 0; k < 3; ++k) {
            AlgoBlend_SectionTest_Radii aR[3];
            aBlend.Radii (s + (k - 1) * h, aR);
            aPD = aBlend.Solve (aSpine, s + (k - 1) * h, 2);
            if (k == 1) {
                ASSERT_TRUE (aSection.D2 (aPD, aR[0], aR[1], aR[2], aPoles[k], aDP, aD2P, aW[k], aDW, aD2W));
                // A swap makes the section start on support 1, so j is the support under pole 1
                // and 1 - j the one under pole 7.
                const int j = vi::AlgoBlend_Section::AreSupportsSwapped (aPD, aR) ? 1 : 0;
                abt::ExpectNear (aPoles[k] (1), aPD.Supports[j].Position, 0., "first pole");
                abt::ExpectNear (aPoles[k] (7), aPD.Supports[1 - j].Position, 0., "last pole");
                TColgp_Array1OfPnt   aPoles0 (1, 7);
                TColStd_Array1OfReal aW0 (1, 7);
                ASSERT_TRUE (aSection.D0 (aPD, aR[0], aPoles0, aW0));
                for (int i = 1; i <= 7; ++i) {
                    abt::ExpectNear (aPoles0 (i), aPoles[k] (i), 1e-12, "the same poles at every order");
                    EXPECT_NEAR (aW0 (i), aW[k] (i), 1e-12);
                }
                for (int i = 1; i <= 3; ++i) {
                    EXPECT_EQ (aW[k] (i), aW[k] (8 - i));
                    EXPECT_EQ (aDW (i), aDW (8 - i));
                }
            } else {
                ASSERT_TRUE (aSection.D0 (aPD, aR[0], aPoles[k], aW[k]));
            }
        }
        for (int i = 2; i <= 6; ++i) {
            abt::ExpectNear (aDP (i), gp_Vec (aPoles[0] (i), aPoles[2] (i)) / (2. * h), 1e-5, "derivative pole");
            EXPECT_NEAR (aDW (i), (aW[2] (i) - aW[0] (i)) / (2. * h), 1e-5);
        }
    }
}

TEST (AlgoBlend_SectionTest, EqualRadiiEndOnTheContactsAndSignsSwap)
{
    // Two perpendicular planes and a spine at the ball centre: the section is
    // the quarter arc of radius 1 between the two contacts.
    const auto aFloor = abt::SurfaceSupport (new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1))));
    const auto aWall  = abt::SurfaceSupport (new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 0), gp_Dir (0, 1, 0))));
    const boost::intrusive_ptr<Geom_Curve> aSpine = abt::Ptr<Geom_Curve> (new Geom_Line (gp_Pnt (0, 1, 1), gp_Dir (1, 0, 0)));
    const AlgoBlend_SectionTest_Blend aBlend {"", {aFloor, aWall}, {gp_Pnt2d (0, 0), gp_Pnt2d (0, 0)}, {{1., 0., 0.}, {1., 0., 0.}}};
    // At s = 2 the centre is (2, 1, 1), at distance 1 from both planes, with contacts (2, 1, 0)
    // and (2, 0, 1).
    const vi::AlgoBlend_PointData aPD = aBlend.Solve (aSpine, 2., 2);
    const vi::AlgoBlend_CircularSection aSection;
    AlgoBlend_SectionTest_Radii aR[3] = {{{1., 1.}}, {{0., 0.}}, {{0., 0.}}};
    const bool aSwapped = vi::AlgoBlend_Section::AreSupportsSwapped (aPD, aR);
    const int  j        = aSwapped ? 1 : 0;
    gp_Pnt aP;
    aSection.DN (aPD, aR, 1., 0, aP, nullptr, false);
    abt::ExpectNear (aP, aPD.Supports[1 - j].Position, 1e-12, "point form at t = 1");
    for (double t : {0., 0.25, 0.5, 1.}) {
        aSection.DN (aPD, aR, t, 0, aP, nullptr, false);
        EXPECT_NEAR (aP.Distance (gp_Pnt (2, 1, 1)), 1., 1e-12) << "on the arc";
        EXPECT_NEAR (aP.X(), 2., 1e-12) << "in the normal plane";
    }
    // Flipping one sign swaps the supports; flipping both does not.
    AlgoBlend_SectionTest_Radii aOne[1] = {{{-1., 1.}}};
    AlgoBlend_SectionTest_Radii aBoth[1] = {{{-1., -1.}}};
    EXPECT_NE (vi::AlgoBlend_Section::AreSupportsSwapped (aPD, aOne), aSwapped);
    EXPECT_EQ (vi::AlgoBlend_Section::AreSupportsSwapped (aPD, aBoth), aSwapped);

    // Parallel normals: the axis falls back on the spine tangent.
    vi::AlgoBlend_PointData aParallel = aPD;
    // With the two normals equal, their cross product is null and gives no axis direction.
    aParallel.Supports[1].UnitNormal[0] = aParallel.Supports[0].UnitNormal[0];
    aParallel.Supports[1].UnitNormal[1] = aParallel.Supports[1].UnitNormal[2] = gp_Vec();
    TColgp_Array1OfPnt   aPoles (1, 7);
    TColStd_Array1OfReal aW (1, 7);
    EXPECT_TRUE (aSection.D0 (aParallel, aR[0], aPoles, aW));

    // Different magnitudes: the point form at t = 1 is not the end contact,
    // the poles still are.
    AlgoBlend_SectionTest_Radii aUnequal[1] = {{{1., 2.}}};
    aSection.DN (aPD, aUnequal, 1., 0, aP, nullptr, false);
    ASSERT_TRUE (aSection.D0 (aPD, aUnequal[0], aPoles, aW));
    const int jU = vi::AlgoBlend_Section::AreSupportsSwapped (aPD, aUnequal) ? 1 : 0;
    abt::ExpectNear (aPoles (7), aPD.Supports[1 - jU].Position, 0., "last pole");
}

TEST (AlgoBlend_SectionTest, ShapeAndWeights)
{
    const vi::AlgoBlend_CircularSection aSection;
    EXPECT_EQ (aSection.NbPoles(), 7);
    EXPECT_EQ (vi::AlgoBlend_Section::NbKnots(), 2);
    EXPECT_TRUE (aSection.IsRational());
    // The larger of the two radii, 3, times pi: the length of a half circle.
    EXPECT_EQ (aSection.MaximalSection ({{2., 3.}}), M_PI * 3.);
    // Results go in by the array's own bounds, here 4 to 5 and further down 0 to 6. Both
    // multiplicities are 7, and the 14 knots they make fit 7 poles of degree 6, since 14 = 7 + 6 +
    // 1.
    TColStd_Array1OfInteger aMults (4, 5);
    aSection.Mults (aMults);
    EXPECT_EQ (aMults (4), 7);
    EXPECT_EQ (aMults (5), 7);
    TColStd_Array1OfReal aWeights (0, 6);
    aSection.GetMinimalWeight (aWeights);
    EXPECT_EQ (aWeights (0), 1.);
    EXPECT_EQ (aWeights (3), 0.976461899693312);
    EXPECT_EQ (aWeights (6), 1.);
}
