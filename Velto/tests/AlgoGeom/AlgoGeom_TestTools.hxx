/*
 * Builds small curves and surfaces of known shape and checks the derivatives that a curve or
 * surface reports. The builder functions return new kernel B-splines, while the classes implement
 * the user-defined bases with polynomials, or with a flat square where just the kind of the object
 * matters. The checks evaluate D3 at a point and one step to each side, compare each derivative
 * with the difference of the order below, and then hold DN to the same values. Their comparisons
 * end in ExpectNear, which reports a failure and lets the test go on.
 */
#ifndef _AlgoGeom_TestTools_HeaderFile
#define _AlgoGeom_TestTools_HeaderFile

#include <AlgoGeom_EvaluationHelper.hxx>
#include <AlgoGeom_UserDefinedCurve.hxx>
#include <AlgoGeom_UserDefinedSurface.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <string>
#include <utility>

// Shared by the tests of the extended geometry: small own curves and
// surfaces with known derivatives, kernel B-splines, and finite-difference
// checks of the derivatives any curve or surface reports.
namespace AlgoGeom_TestTools {

// The bound is inclusive, so a tolerance of 0 asks for equal coordinates, and a NaN in either
// vector fails. theWhat names the quantity, since one check compares several in a row.
inline void ExpectNear (const gp_Vec& theA, const gp_Vec& theB, double theTol, const std::string& theWhat)
{
    EXPECT_LE ((theA - theB).Magnitude(), theTol) << theWhat << ": (" << theA.X() << ", " << theA.Y() << ", " << theA.Z()
                                                   << ") vs (" << theB.X() << ", " << theB.Y() << ", " << theB.Z() << ")";
}

inline void ExpectNear (const gp_Pnt& theA, const gp_Pnt& theB, double theTol, const std::string& theWhat)
{
    ExpectNear (gp_Vec (theA.XYZ()), gp_Vec (theB.XYZ()), theTol, theWhat);
}

// Each derivative of order 1 to 3 against the central difference of the
// order below, and the one-order DN against the array entry.
inline void CheckCurveDerivatives (const Geom_Curve& theC, double theU, double theTol, double theH = 1e-5)
{
    gp_Pnt aP, aPm, aPp;
    gp_Vec aD[3], aDm[3], aDp[3];
    // A knot of low continuity between theU - theH and theU + theH would spoil the differences, as
    // they assume one smooth piece.
    theC.D3 (theU, aP, aD[0], aD[1], aD[2]);
    theC.D3 (theU - theH, aPm, aDm[0], aDm[1], aDm[2]);
    theC.D3 (theU + theH, aPp, aDp[0], aDp[1], aDp[2]);
    const std::string aAt = " at " + std::to_string (theU);
    // For u^2 at 2 the central difference is ((2 + h)^2 - (2 - h)^2) / (2h) = 4, the exact slope.
    // In general its error grows with h^2 and the rounding with 1/h, so theTol has to be far
    // looser than the bound for DN below.
    ExpectNear (aD[0], gp_Vec (aPm, aPp) / (2. * theH), theTol, "D1" + aAt);
    ExpectNear (aD[1], (aDp[0] - aDm[0]) / (2. * theH), theTol, "D2" + aAt);
    ExpectNear (aD[2], (aDp[1] - aDm[1]) / (2. * theH), theTol, "D3" + aAt);
    // Array entry k - 1 holds order k. The bound scales with the derivative: a magnitude of 9
    // allows 1e-11, and a zero derivative still has 1e-12.
    for (int k = 1; k <= 3; ++k) {
        ExpectNear (theC.DN (theU, k), aD[k - 1], 1e-12 * (1. + aD[k - 1].Magnitude()), "DN" + std::to_string (k) + aAt);
    }
    gp_Pnt aP0;
    theC.D0 (theU, aP0);
    ExpectNear (aP0, aP, 1e-12 * (1. + gp_Vec (aP.XYZ()).Magnitude()), "D0" + aAt);
}

// D1U..D3UVV against central differences of the lower orders; the one-order
// DN against the D3 values.
inline void CheckSurfaceDerivatives (const Geom_Surface& theS, double theU, double theV, double theTol, double theH = 1e-5)
{
    // D follows the argument order of Geom_Surface::D3: D1U, D1V, D2U, D2V, D2UV, D3U, D3V, D3UUV,
    // D3UVV. The indices below and the rows of anOrders depend on it.
    struct Eval { gp_Pnt P; gp_Vec D[9]; };
    auto anEval = [&] (double u, double v) {
        Eval e;
        theS.D3 (u, v, e.P, e.D[0], e.D[1], e.D[2], e.D[3], e.D[4], e.D[5], e.D[6], e.D[7], e.D[8]);
        return e;
    };
    const Eval c = anEval (theU, theV);
    // One parameter moves per pair, so um and up give a derivative in u, vm and vp one in v.
    const Eval um = anEval (theU - theH, theV), up = anEval (theU + theH, theV);
    const Eval vm = anEval (theU, theV - theH), vp = anEval (theU, theV + theH);
    const double h2 = 2. * theH;
    const std::string aAt = " at (" + std::to_string (theU) + ", " + std::to_string (theV) + ")";
    ExpectNear (c.D[0], gp_Vec (um.P, up.P) / h2, theTol, "D1U" + aAt);
    ExpectNear (c.D[1], gp_Vec (vm.P, vp.P) / h2, theTol, "D1V" + aAt);
    ExpectNear (c.D[2], (up.D[0] - um.D[0]) / h2, theTol, "D2U" + aAt);
    ExpectNear (c.D[3], (vp.D[1] - vm.D[1]) / h2, theTol, "D2V" + aAt);
    // A mixed derivative takes its last step in a single direction: D2UV is D1U differenced in v,
    // D3UUV is D2U differenced in v, and D3UVV is D2V differenced in u.
    ExpectNear (c.D[4], (vp.D[0] - vm.D[0]) / h2, theTol, "D2UV" + aAt);
    ExpectNear (c.D[5], (up.D[2] - um.D[2]) / h2, theTol, "D3U" + aAt);
    ExpectNear (c.D[6], (vp.D[3] - vm.D[3]) / h2, theTol, "D3V" + aAt);
    ExpectNear (c.D[7], (vp.D[2] - vm.D[2]) / h2, theTol, "D3UUV" + aAt);
    ExpectNear (c.D[8], (up.D[3] - um.D[3]) / h2, theTol, "D3UVV" + aAt);
    // Row k holds the u and v orders of D[k]: row 7 is { 2, 1 }, so DN (u, v, 2, 1) is compared
    // with D3UUV.
    const int anOrders[9][2] = { { 1, 0 }, { 0, 1 }, { 2, 0 }, { 0, 2 }, { 1, 1 }, { 3, 0 }, { 0, 3 }, { 2, 1 }, { 1, 2 } };
    for (int k = 0; k < 9; ++k) {
        ExpectNear (theS.DN (theU, theV, anOrders[k][0], anOrders[k][1]), c.D[k], 1e-9 * (1. + c.D[k].Magnitude()),
                    "DN(" + std::to_string (anOrders[k][0]) + "," + std::to_string (anOrders[k][1]) + ")" + aAt);
    }
}

// A cubic B-spline curve on [theFirst, theLast] with one interior knot of
// multiplicity theMult (C2 for 1, C1 for 2), bending in all three axes.
inline opencascade::handle<Geom_BSplineCurve> MakeBSplineCurve (double theFirst = 0., double theLast = 1., int theMult = 1)
{
    // The number of poles is the sum of the multiplicities less degree + 1, here 4 + theMult + 4 -
    // 4. A simple knot gives 5 poles, a double one 6.
    const int aNbPoles = 4 + theMult;
    TColgp_Array1OfPnt aPoles (1, aNbPoles);
    for (int i = 1; i <= aNbPoles; ++i) {
        // Pole 1 is (1, 1.7, 0.2) and pole 2 is (2, -0.6, 0.8): y swings with the parity of i, so
        // the curve lies in no plane.
        aPoles (i) = gp_Pnt (i, (i % 2) * 2. - 0.3 * i, 0.2 * i * i);
    }
    TColStd_Array1OfReal aKnots (1, 3);
    aKnots (1) = theFirst;
    // Knots must rise, so theFirst has to be less than theLast.
    aKnots (2) = 0.5 * (theFirst + theLast);
    aKnots (3) = theLast;
    TColStd_Array1OfInteger aMults (1, 3);
    // An end multiplicity of degree + 1 makes the curve start at the first pole and end at the
    // last.
    aMults (1) = 4;
    aMults (2) = theMult;
    aMults (3) = 4;
    return new Geom_BSplineCurve (aPoles, aKnots, aMults, 3);
}

// A straight degree-1 B-spline segment from theA to theB on [0, 1].
inline opencascade::handle<Geom_BSplineCurve> MakeSegment (const gp_Pnt& theA, const gp_Pnt& theB)
{
    // Two poles with double end knots give theA + t (theB - theA), so the first derivative is
    // constant and equals theB - theA.
    TColgp_Array1OfPnt aPoles (1, 2);
    aPoles (1) = theA;
    aPoles (2) = theB;
    TColStd_Array1OfReal aKnots (1, 2);
    aKnots (1) = 0.;
    aKnots (2) = 1.;
    TColStd_Array1OfInteger aMults (1, 2);
    aMults.Init (2);
    return new Geom_BSplineCurve (aPoles, aKnots, aMults, 1);
}

// A cubic 2D B-spline on [0, theLast] with one simple interior knot.
inline opencascade::handle<Geom2d_BSplineCurve> MakeBSplineCurve2d (double theLast = 1.)
{
    // Five poles match the multiplicities 4 + 1 + 4 less degree + 1. The range starts at 0, so
    // theLast must be positive.
    TColgp_Array1OfPnt2d aPoles (1, 5);
    for (int i = 1; i <= 5; ++i) {
        aPoles (i) = gp_Pnt2d (i, (i % 2) * 1.5 + 0.1 * i * i);
    }
    TColStd_Array1OfReal aKnots (1, 3);
    aKnots (1) = 0.;
    aKnots (2) = 0.5 * theLast;
    aKnots (3) = theLast;
    TColStd_Array1OfInteger aMults (1, 3);
    aMults (1) = 4;
    aMults (2) = 1;
    aMults (3) = 4;
    return new Geom2d_BSplineCurve (aPoles, aKnots, aMults, 3);
}

// A bicubic B-spline surface over [theU1, theU2] x [theV1, theV2], curved in
// both directions, with theNbUSpans x theNbVSpans knot spans.
inline opencascade::handle<Geom_BSplineSurface> MakeBSplineSurface (double theU1 = 0., double theU2 = 1., double theV1 = 0.,
                                                                    double theV2 = 2., int theNbUSpans = 1, int theNbVSpans = 1)
{
    // End multiplicities of 4 and simple interior knots need 3 poles more than spans: 1 span takes
    // 4 poles, 2 spans take 5. Both span counts must be at least 1.
    const int aNbU = 3 + theNbUSpans, aNbV = 3 + theNbVSpans;
    TColgp_Array2OfPnt aPoles (1, aNbU, 1, aNbV);
    for (int i = 1; i <= aNbU; ++i) {
        for (int j = 1; j <= aNbV; ++j) {
            // z bends upward along i and downward along j, and the product adds a twist. Pole (1,
            // 1) gets 0.675 - 0.2 + 0.1 = 0.575.
            aPoles (i, j) = gp_Pnt (i, j, 0.3 * (i - 2.5) * (i - 2.5) - 0.2 * (j - 2.) * (j - 2.) + 0.1 * i * j);
        }
    }
    // Spaces the knots evenly: 2 spans on [0, 1] give the knots 0, 0.5, 1 with multiplicities 4,
    // 1, 4. The arrays must start at 1 and hold theSpans + 1 entries.
    auto aKnotsOf = [] (int theSpans, double theA, double theB, TColStd_Array1OfReal& theKnots, TColStd_Array1OfInteger& theMults) {
        for (int k = 0; k <= theSpans; ++k) {
            theKnots (k + 1) = theA + (theB - theA) * k / theSpans;
            theMults (k + 1) = (k == 0 || k == theSpans) ? 4 : 1;
        }
    };
    TColStd_Array1OfReal aUKnots (1, theNbUSpans + 1), aVKnots (1, theNbVSpans + 1);
    TColStd_Array1OfInteger aUMults (1, theNbUSpans + 1), aVMults (1, theNbVSpans + 1);
    aKnotsOf (theNbUSpans, theU1, theU2, aUKnots, aUMults);
    aKnotsOf (theNbVSpans, theV1, theV2, aVKnots, aVMults);
    return new Geom_BSplineSurface (aPoles, aUKnots, aVKnots, aUMults, aVMults, 3, 3);
}

// An own surface S(u, v) = (u, v, u^2 + u v + v^3) over [0, 1] x [0, 2],
// with exact derivatives of every order; order theMaxOrder + 1 and above is
// refused by the array entry.
class PolySurface : public velto::internal::AlgoGeom_UserDefinedSurface
{
public:
    // The two continuities are merely reported and do not change the shape, so a test can pair the
    // same polynomial with different answers.
    explicit PolySurface (int theMaxOrder = 3, GeomAbs_Shape theU = GeomAbs_CN, GeomAbs_Shape theV = GeomAbs_CN)
        : myMaxOrder (theMaxOrder), myUCont (theU), myVCont (theV) {}

    // Sets the point first, so a refused order still yields one, while V is left alone. Otherwise
    // V gets the derivatives of orders 1 to n in the order of Geom_Surface::D3 and needs 2, 5 or 9
    // entries for n = 1, 2 or 3.
    bool DN (double u, double v, int n, gp_Pnt& P, gp_Vec* V) const override
    {
        P.SetCoord (u, v, u * u + u * v + v * v * v);
        if (n > myMaxOrder) {
            return false;
        }
        if (n >= 1) { V[0].SetCoord (1., 0., 2. * u + v); V[1].SetCoord (0., 1., u + 3. * v * v); }
        if (n >= 2) { V[2].SetCoord (0., 0., 2.); V[3].SetCoord (0., 0., 6. * v); V[4].SetCoord (0., 0., 1.); }
        if (n >= 3) { V[5].SetCoord (0., 0., 0.); V[6].SetCoord (0., 0., 6.); V[7].SetCoord (0., 0., 0.); V[8].SetCoord (0., 0., 0.); }
        return true;
    }

    // Evaluates up to order 3 and picks one vector by its orders: (1, 2) leads to index 8, which
    // is D3UVV. Orders that add up to more than 3 give zero, the exact value for a polynomial of
    // degree 3. Neither order may be negative, as both index the table.
    gp_Vec DN (const Standard_Real u, const Standard_Real v, const Standard_Integer nu, const Standard_Integer nv) const override
    {
        gp_Pnt P;
        gp_Vec V[9];
        DN (u, v, 3, P, V);
        const int anIndex[4][4] = { { -1, 1, 3, 6 }, { 0, 4, 8, -1 }, { 2, 7, -1, -1 }, { 5, -1, -1, -1 } };
        const int k = (nu <= 3 && nv <= 3) ? anIndex[nu][nv] : -1;
        return k < 0 ? gp_Vec (0., 0., 0.) : V[k];
    }

    void DomainExtension (std::array<std::array<double, 2>, 2>& theExt) const override { theExt = { { { 1., 2. }, { 3., 4. } } }; }
    GeomAbs_Shape UContinuity() const override { return myUCont; }
    GeomAbs_Shape VContinuity() const override { return myVCont; }
    int NbUIntervals (GeomAbs_Shape) const override { return 2; }
    int NbVIntervals (GeomAbs_Shape) const override { return 1; }
    // Two intervals have three bounds, so T needs at least three entries. Counting from T.Lower()
    // lets the array start at any index.
    void UIntervals (NCollection_Array1<double>& T, GeomAbs_Shape) const override { T (T.Lower()) = 0.; T (T.Lower() + 1) = 0.5; T (T.Lower() + 2) = 1.; }
    void VIntervals (NCollection_Array1<double>& T, GeomAbs_Shape) const override { T (T.Lower()) = 0.; T (T.Lower() + 1) = 2.; }
    double UResolution (double theTol) const override { return theTol / 2.; }
    double VResolution (double theTol) const override { return theTol / 4.; }

    void Transform (const gp_Trsf&) override {}
    opencascade::handle<Geom_Geometry> Copy() const override { return new PolySurface (myMaxOrder, myUCont, myVCont); }
    void UReverse() override {}
    // Mirrors within [0, 1], so 0.25 becomes 0.75; the v counterpart mirrors within [0, 2].
    Standard_Real UReversedParameter (const Standard_Real u) const override { return 1. - u; }
    void VReverse() override {}
    Standard_Real VReversedParameter (const Standard_Real v) const override { return 2. - v; }
    void Bounds (Standard_Real& U1, Standard_Real& U2, Standard_Real& V1, Standard_Real& V2) const override { U1 = 0.; U2 = 1.; V1 = 0.; V2 = 2.; }
    Standard_Boolean IsUClosed() const override { return false; }
    Standard_Boolean IsVClosed() const override { return false; }
    Standard_Boolean IsUPeriodic() const override { return false; }
    Standard_Boolean IsVPeriodic() const override { return false; }

private:
    int myMaxOrder;
    GeomAbs_Shape myUCont, myVCont;
};

// An own curve C(u) = (u, u^2, u^3) over [theFirst, theLast] with two
// intervals, exact derivatives and a resolution of half the tolerance.
class PolyCurve : public velto::internal::AlgoGeom_UserDefinedCurve
{
public:
    PolyCurve (double theFirst = 0., double theLast = 1.) : myFirst (theFirst), myLast (theLast) {}

    // Derivatives are written before the order is judged: n = 4 fills V[0] to V[2] and then
    // returns false. Declaring this DN hides the base's overloads, so the using declaration below
    // is needed to call DN (u, n) on a PolyCurve.
    bool DN (double u, int n, gp_Pnt& P, gp_Vec* V) const override
    {
        P.SetCoord (u, u * u, u * u * u);
        if (n >= 1) V[0].SetCoord (1., 2. * u, 3. * u * u);
        if (n >= 2) V[1].SetCoord (0., 2., 6. * u);
        if (n >= 3) V[2].SetCoord (0., 0., 6.);
        return n <= 3;
    }
    using velto::internal::AlgoGeom_UserDefinedCurve::DN;

    int NbIntervals (GeomAbs_Shape) const override { return 2; }
    void Intervals (NCollection_Array1<double>& T, GeomAbs_Shape) const override
    {
        T (T.Lower()) = myFirst;
        T (T.Lower() + 1) = 0.5 * (myFirst + myLast);
        T (T.Lower() + 2) = myLast;
    }
    double Resolution (double theTol) const override { return theTol / 2.; }
    void DomainExtension (std::array<double, 2>& theExt) const override { theExt = { 5., 6. }; }

    void Transform (const gp_Trsf&) override {}
    opencascade::handle<Geom_Geometry> Copy() const override { return new PolyCurve (myFirst, myLast); }
    void Reverse() override {}
    // Swaps the ends: on [2, 5] the parameter 2 becomes 5, and 3 becomes 4.
    Standard_Real ReversedParameter (const Standard_Real u) const override { return myFirst + myLast - u; }
    Standard_Real FirstParameter() const override { return myFirst; }
    Standard_Real LastParameter() const override { return myLast; }
    Standard_Boolean IsClosed() const override { return false; }
    Standard_Boolean IsPeriodic() const override { return false; }
    GeomAbs_Shape Continuity() const override { return GeomAbs_CN; }

private:
    double myFirst, myLast;
};

// The least own surface of a given base: a flat unit square that
// implements every operation the bases leave open, so that a test can make
// an object of an abstract own kind (procedural, rolling-ball, blend-bound).
template <typename Base>
class StubSurface : public Base
{
public:
    // Hands its arguments, or none, to the constructor of Base, so one template serves bases with
    // different constructors.
    template <typename... Args>
    explicit StubSurface (Args&&... theArgs) : Base (std::forward<Args> (theArgs)...) {}

    bool DN (double u, double v, int n, gp_Pnt& P, gp_Vec* V) const override
    {
        P.SetCoord (u, v, 0.);
        if (n >= 1) { V[0].SetCoord (1., 0., 0.); V[1].SetCoord (0., 1., 0.); }
        // Above order 1 the derivatives of the plane vanish. They are still written, as the
        // caller's array may hold old values, so V must have room for SurfaceDSize (n) vectors.
        for (int k = 2; k < int (velto::internal::AlgoGeom_EvaluationHelper::SurfaceDSize (n)); ++k) V[k] = gp_Vec();
        return n <= 3;
    }
    gp_Vec DN (const Standard_Real, const Standard_Real, const Standard_Integer nu, const Standard_Integer nv) const override
    {
        return gp_Vec (nu == 1 && nv == 0 ? 1. : 0., nu == 0 && nv == 1 ? 1. : 0., 0.);
    }
    void DomainExtension (std::array<std::array<double, 2>, 2>& theExt) const override { theExt = { { { 0., 0. }, { 0., 0. } } }; }
    GeomAbs_Shape UContinuity() const override { return GeomAbs_CN; }
    GeomAbs_Shape VContinuity() const override { return GeomAbs_CN; }
    int NbUIntervals (GeomAbs_Shape) const override { return 1; }
    int NbVIntervals (GeomAbs_Shape) const override { return 1; }
    void UIntervals (NCollection_Array1<double>& T, GeomAbs_Shape) const override { T (T.Lower()) = 0.; T (T.Upper()) = 1.; }
    void VIntervals (NCollection_Array1<double>& T, GeomAbs_Shape) const override { T (T.Lower()) = 0.; T (T.Upper()) = 1.; }
    double UResolution (double theTol) const override { return theTol; }
    double VResolution (double theTol) const override { return theTol; }
    void Transform (const gp_Trsf&) override {}
    // The stub offers no copy: the caller gets a null handle and must not dereference it.
    opencascade::handle<Geom_Geometry> Copy() const override { return nullptr; }
    void UReverse() override {}
    Standard_Real UReversedParameter (const Standard_Real u) const override { return 1. - u; }
    void VReverse() override {}
    Standard_Real VReversedParameter (const Standard_Real v) const override { return 1. - v; }
    void Bounds (Standard_Real& U1, Standard_Real& U2, Standard_Real& V1, Standard_Real& V2) const override { U1 = V1 = 0.; U2 = V2 = 1.; }
    Standard_Boolean IsUClosed() const override { return false; }
    Standard_Boolean IsVClosed() const override { return false; }
    Standard_Boolean IsUPeriodic() const override { return false; }
    Standard_Boolean IsVPeriodic() const override { return false; }
};

// A procedural surface stub adds the approximation.
template <typename Base>
class StubProceduralSurface : public StubSurface<Base>
{
public:
    template <typename... Args>
    explicit StubProceduralSurface (Args&&... theArgs) : StubSurface<Base> (std::forward<Args> (theArgs)...) {}
    // The override compiles only if Base declares ComputeApproximation, which limits this stub to
    // the procedural bases. The result is a null handle.
    opencascade::handle<Geom_Surface> ComputeApproximation() const override { return nullptr; }
};

} // namespace AlgoGeom_TestTools

#endif
