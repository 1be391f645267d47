/*
 * Turns a circular arc into the seven poles and weights of a rational curve of degree 6, with
 * optional first and second derivatives. The constructor builds the matrix that takes powers of t
 * to Bernstein coefficients on [-1, 1]. The Section overloads forward to SectionN, which carries
 * each quantity as a value with two derivatives, writes the arc as polynomials in a frame turned
 * to its middle, and multiplies them by the matrix. A section only reads the matrix, so no result
 * depends on an earlier call.
 */
#include <AlgoGeom_QuasiAngularConvertor.hxx>

#include <Convert_CompPolynomialToPoles.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

// A value with its first and second derivative along the parameter the arc
// depends on. Every quantity of the section is carried this way, so that
// the derivatives of orders 1 and 2 are the exact ones of order 0.
struct QuasiAngular_Jet
{
    // Plain derivatives, not Taylor coefficients: v[2] is the full second derivative, which is why
    // the products below carry a factor 2 in their middle term.
    double v[3];

    // The default arguments turn a bare number into a constant with zero derivatives; expressions
    // such as 1. - ca rely on this implicit conversion.
    QuasiAngular_Jet (double a = 0., double b = 0., double c = 0.) : v {a, b, c} {}
};

QuasiAngular_Jet operator+ (const QuasiAngular_Jet& a, const QuasiAngular_Jet& b)
{
    return QuasiAngular_Jet (a.v[0] + b.v[0], a.v[1] + b.v[1], a.v[2] + b.v[2]);
}

QuasiAngular_Jet operator- (const QuasiAngular_Jet& a, const QuasiAngular_Jet& b)
{
    return QuasiAngular_Jet (a.v[0] - b.v[0], a.v[1] - b.v[1], a.v[2] - b.v[2]);
}

// Leibniz rule up to order 2. For t * t at t = 3, (3, 1, 0) times itself gives (9, 6, 2).
QuasiAngular_Jet operator* (const QuasiAngular_Jet& a, const QuasiAngular_Jet& b)
{
    return QuasiAngular_Jet (a.v[0] * b.v[0], a.v[1] * b.v[0] + a.v[0] * b.v[1],
                             a.v[2] * b.v[0] + 2. * a.v[1] * b.v[1] + a.v[0] * b.v[2]);
}

QuasiAngular_Jet operator* (double s, const QuasiAngular_Jet& a)
{
    return QuasiAngular_Jet (s * a.v[0], s * a.v[1], s * a.v[2]);
}

// Solves a = q b order by order, so q1 needs q0 and q2 needs both. The value of b must not be 0.
// For 1 / t at t = 2, (1, 0, 0) over (2, 1, 0) gives (0.5, -0.25, 0.25).
QuasiAngular_Jet operator/ (const QuasiAngular_Jet& a, const QuasiAngular_Jet& b)
{
    const double q0 = a.v[0] / b.v[0];
    const double q1 = (a.v[1] - q0 * b.v[1]) / b.v[0];
    const double q2 = (a.v[2] - 2. * q1 * b.v[1] - q0 * b.v[2]) / b.v[0];
    return QuasiAngular_Jet (q0, q1, q2);
}

// f(a) for a function with value f0 and derivatives f1, f2 at a.
QuasiAngular_Jet QuasiAngular_Chain (const QuasiAngular_Jet& a, double f0, double f1, double f2)
{
    // The second derivative has two parts: the curvature of f times the squared speed of a, and
    // the slope of f times the acceleration of a.
    return QuasiAngular_Jet (f0, f1 * a.v[1], f2 * a.v[1] * a.v[1] + f1 * a.v[2]);
}

QuasiAngular_Jet QuasiAngular_Cos (const QuasiAngular_Jet& a)
{
    return QuasiAngular_Chain (a, std::cos (a.v[0]), -std::sin (a.v[0]), -std::cos (a.v[0]));
}

QuasiAngular_Jet QuasiAngular_Sin (const QuasiAngular_Jet& a)
{
    return QuasiAngular_Chain (a, std::sin (a.v[0]), std::cos (a.v[0]), -std::sin (a.v[0]));
}

// Both derivatives come from the tangent itself: tan' = 1 + t^2 and tan'' = 2 t (1 + t^2), so no
// cosine is divided by.
QuasiAngular_Jet QuasiAngular_Tan (const QuasiAngular_Jet& a)
{
    const double t = std::tan (a.v[0]);
    const double s = 1. + t * t;
    return QuasiAngular_Chain (a, t, s, 2. * t * s);
}

// The vector counterpart of the jet, with the same order: value, first, second derivative.
struct QuasiAngular_VecJet
{
    gp_XYZ v[3];
};

// A null derivative becomes the zero vector, so lower orders run through the same arithmetic as
// order 2.
QuasiAngular_VecJet QuasiAngular_MakeVec (const gp_XYZ& a, const gp_Vec* d1, const gp_Vec* d2)
{
    QuasiAngular_VecJet r;
    r.v[0] = a;
    r.v[1] = d1 ? d1->XYZ() : gp_XYZ();
    r.v[2] = d2 ? d2->XYZ() : gp_XYZ();
    return r;
}

QuasiAngular_VecJet operator+ (const QuasiAngular_VecJet& a, const QuasiAngular_VecJet& b)
{
    QuasiAngular_VecJet r;
    for (int k = 0; k < 3; ++k) {
        r.v[k] = a.v[k] + b.v[k];
    }
    return r;
}

QuasiAngular_VecJet operator- (const QuasiAngular_VecJet& a, const QuasiAngular_VecJet& b)
{
    QuasiAngular_VecJet r;
    for (int k = 0; k < 3; ++k) {
        r.v[k] = a.v[k] - b.v[k];
    }
    return r;
}

QuasiAngular_VecJet operator* (const QuasiAngular_Jet& s, const QuasiAngular_VecJet& a)
{
    QuasiAngular_VecJet r;
    r.v[0] = s.v[0] * a.v[0];
    r.v[1] = s.v[1] * a.v[0] + s.v[0] * a.v[1];
    r.v[2] = s.v[2] * a.v[0] + 2. * s.v[1] * a.v[1] + s.v[0] * a.v[2];
    return r;
}

// The product rule with a kept on the left in every term; swapping the operands of one term would
// flip its sign.
QuasiAngular_VecJet QuasiAngular_Cross (const QuasiAngular_VecJet& a, const QuasiAngular_VecJet& b)
{
    QuasiAngular_VecJet r;
    r.v[0] = a.v[0].Crossed (b.v[0]);
    r.v[1] = a.v[1].Crossed (b.v[0]) + a.v[0].Crossed (b.v[1]);
    r.v[2] = a.v[2].Crossed (b.v[0]) + 2. * a.v[1].Crossed (b.v[1]) + a.v[0].Crossed (b.v[2]);
    return r;
}

QuasiAngular_Jet QuasiAngular_Dot (const QuasiAngular_VecJet& a, const QuasiAngular_VecJet& b)
{
    return QuasiAngular_Jet (a.v[0].Dot (b.v[0]), a.v[1].Dot (b.v[0]) + a.v[0].Dot (b.v[1]),
                             a.v[2].Dot (b.v[0]) + 2. * a.v[1].Dot (b.v[1]) + a.v[0].Dot (b.v[2]));
}

} // namespace

// The order of the arguments matters: swapping them gives the transpose. With (1, 2, 3) and (4, 5,
// 6), entry (2, 3) is 2 * 6 = 12. Indices run from 1 to 3, as gp_Mat expects.
gp_Mat TensorProduct (const gp_XYZ& theA, const gp_XYZ& theB)
{
    gp_Mat aM;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            aM.SetValue (i, j, theA.Coord (i) * theB.Coord (j));
        }
    }
    return aM;
}

// Converts the seven monomials 1, t, ..., t^6 in one call, as the components of a single
// polynomial curve in dimension 7. Row k of the result then holds the k-th coefficient of each
// monomial; for t itself the column is -1, -2/3, -1/3, 0, 1/3, 2/3, 1.
AlgoGeom_QuasiAngularConvertor::AlgoGeom_QuasiAngularConvertor() : myMatrix (1, 7, 1, 7, 0.)
{
    TColStd_Array1OfReal aCoefficients (1, 49);
    aCoefficients.Init (0.);
    // Component k is the monomial t^(k-1): coefficient of t^(k-1) at
    // position (k-1) * 7 + k.
    for (int k = 1; k <= 7; ++k) {
        aCoefficients ((k - 1) * 7 + k) = 1.;
    }
    // The same interval is passed as the polynomial's own and as the target, so t is not rescaled.
    TColStd_Array1OfReal anInterval (1, 2);
    anInterval (1) = -1.;
    anInterval (2) = 1.;
    const Convert_CompPolynomialToPoles aConvert (7, 6, 6, aCoefficients, anInterval, anInterval);
    opencascade::handle<TColStd_HArray2OfReal> aPoles;
    aConvert.Poles (aPoles);
    for (int k = 1; k <= 7; ++k) {
        for (int j = 1; j <= 7; ++j) {
            // Offsetting from the array's lower bounds makes the copy independent of where its
            // indices start.
            double aValue = aPoles->Value (aPoles->LowerRow() + k - 1, aPoles->LowerCol() + j - 1);
            // Rounding noise on the entries equal to 1 or -1 is removed. Rows 1 and 7 consist of
            // such entries, as they evaluate a polynomial at t = -1 and t = 1, so the end poles
            // get no error from the matrix.
            if (std::abs (aValue - 1.) < 1e-9) {
                aValue = 1.;
            } else if (std::abs (aValue + 1.) < 1e-9) {
                aValue = -1.;
            }
            myMatrix (k, j) = aValue;
        }
    }
}

// Order 0: the derivative inputs are null or 0 and no derivative output is written.
void AlgoGeom_QuasiAngularConvertor::Section (const gp_Pnt& theFirst, const gp_Pnt& theCenter, const gp_Vec& theDir,
                                              double theAngle, NCollection_Array1<gp_Pnt>& thePoles,
                                              NCollection_Array1<double>& theWeights)
{
    SectionN (0, theFirst, nullptr, nullptr, theCenter, nullptr, nullptr, theDir, nullptr, nullptr, theAngle, 0., 0.,
              thePoles, nullptr, nullptr, theWeights, nullptr, nullptr);
}

// Order 1: the second derivative inputs are null or 0, so the second order parts computed inside
// are not results.
void AlgoGeom_QuasiAngularConvertor::Section (const gp_Pnt& theFirst, const gp_Vec& theDFirst, const gp_Pnt& theCenter,
                                              const gp_Vec& theDCenter, const gp_Vec& theDir, const gp_Vec& theDDir,
                                              double theAngle, double theDAngle, NCollection_Array1<gp_Pnt>& thePoles,
                                              NCollection_Array1<gp_Vec>& theDPoles, NCollection_Array1<double>& theWeights,
                                              NCollection_Array1<double>& theDWeights)
{
    SectionN (1, theFirst, &theDFirst, nullptr, theCenter, &theDCenter, nullptr, theDir, &theDDir, nullptr, theAngle,
              theDAngle, 0., thePoles, &theDPoles, nullptr, theWeights, &theDWeights, nullptr);
}

void AlgoGeom_QuasiAngularConvertor::Section (const gp_Pnt& theFirst, const gp_Vec& theDFirst, const gp_Vec& theD2First,
                                              const gp_Pnt& theCenter, const gp_Vec& theDCenter, const gp_Vec& theD2Center,
                                              const gp_Vec& theDir, const gp_Vec& theDDir, const gp_Vec& theD2Dir,
                                              double theAngle, double theDAngle, double theD2Angle,
                                              NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles,
                                              NCollection_Array1<gp_Vec>& theD2Poles, NCollection_Array1<double>& theWeights,
                                              NCollection_Array1<double>& theDWeights,
                                              NCollection_Array1<double>& theD2Weights)
{
    SectionN (2, theFirst, &theDFirst, &theD2First, theCenter, &theDCenter, &theD2Center, theDir, &theDDir, &theD2Dir,
              theAngle, theDAngle, theD2Angle, thePoles, &theDPoles, &theD2Poles, theWeights, &theDWeights,
              &theD2Weights);
}

void AlgoGeom_QuasiAngularConvertor::SectionN (int theOrder, const gp_Pnt& theFirst, const gp_Vec* theDFirst,
                                               const gp_Vec* theD2First, const gp_Pnt& theCenter, const gp_Vec* theDCenter,
                                               const gp_Vec* theD2Center, const gp_Vec& theDir, const gp_Vec* theDDir,
                                               const gp_Vec* theD2Dir, double theAngle, double theDAngle,
                                               double theD2Angle, NCollection_Array1<gp_Pnt>& thePoles,
                                               NCollection_Array1<gp_Vec>* theDPoles,
                                               NCollection_Array1<gp_Vec>* theD2Poles,
                                               NCollection_Array1<double>& theWeights,
                                               NCollection_Array1<double>* theDWeights,
                                               NCollection_Array1<double>* theD2Weights)
{
    // The order decides what is read: pointers above it are ignored even when set, while a null
    // pointer within it counts as a zero derivative.
    const bool anOrder1 = theOrder >= 1;
    const bool anOrder2 = theOrder >= 2;
    const QuasiAngular_VecJet F =
        QuasiAngular_MakeVec (theFirst.XYZ(), anOrder1 ? theDFirst : nullptr, anOrder2 ? theD2First : nullptr);
    const QuasiAngular_VecJet C =
        QuasiAngular_MakeVec (theCenter.XYZ(), anOrder1 ? theDCenter : nullptr, anOrder2 ? theD2Center : nullptr);
    const QuasiAngular_VecJet D =
        QuasiAngular_MakeVec (theDir.XYZ(), anOrder1 ? theDDir : nullptr, anOrder2 ? theD2Dir : nullptr);
    const QuasiAngular_Jet A (theAngle, anOrder1 ? theDAngle : 0., anOrder2 ? theD2Angle : 0.);

    // V1: F - C turned by half the angle about D (cos a I + sin a [D]x +
    // (1 - cos a) D D^T); V2 = D x V1.
    const QuasiAngular_Jet    alpha = 0.5 * A;
    const QuasiAngular_VecJet R     = F - C;
    const QuasiAngular_Jet    ca    = QuasiAngular_Cos (alpha);
    // The rotation formula needs D of unit length. F - C must also be perpendicular to D: only
    // then do V1 and V2 have equal length and a right angle between them, so that x V1 + y V2 runs
    // on a circle.
    const QuasiAngular_VecJet V1 =
        ca * R + QuasiAngular_Sin (alpha) * QuasiAngular_Cross (D, R) + ((1. - ca) * QuasiAngular_Dot (D, R)) * D;
    const QuasiAngular_VecJet V2 = QuasiAngular_Cross (D, V1);

    // A quarter of the angle, because the polynomials below double an arctangent: t = 1 must reach
    // half the angle from V1, so its tangent is taken at half of that.
    const QuasiAngular_Jet beta = 0.25 * A;
    QuasiAngular_Jet       b;
    // The closed form divides by beta^2 and by tan(beta) - beta, which both vanish at 0.
    if (std::abs (beta.v[0]) < 1e-6) {
        // The series of b about 0; its derivatives are taken as 0 there.
        const double b2 = beta.v[0] * beta.v[0];
        b = QuasiAngular_Jet (-(0.2 + 0.01904761904761905 * b2) / (1. + 0.2 * b2));
    } else {
        const QuasiAngular_Jet one (1.);
        // This b, with c = 1/3 + b, makes q/p equal tan(beta) at t = 1, where p = 1 + b beta^2 t^2
        // and q = beta t + c beta^3 t^3. For a half turn beta is pi/4, b is about -0.4012 and c
        // about -0.0679; p and q are then both about 0.7525, so the end lies a quarter turn from
        // V1.
        b = (one / (beta * beta)) * QuasiAngular_Jet (-1.) + beta / (3. * (QuasiAngular_Tan (beta) - beta));
    }
    const QuasiAngular_Jet c  = QuasiAngular_Jet (1. / 3.) + b;
    const QuasiAngular_Jet b2 = beta * beta;
    const QuasiAngular_Jet b3 = b2 * beta;
    const QuasiAngular_Jet b4 = b2 * b2;
    const QuasiAngular_Jet b5 = b4 * beta;
    const QuasiAngular_Jet b6 = b3 * b3;
    const QuasiAngular_Jet one (1.);

    // Coefficients by power of t of x = p^2 - q^2, y = 2 p q and w = p^2 + q^2. Since x^2 + y^2 =
    // w^2 for any b and c, the curve stays on the circle between its ends as well. x and w are
    // even in t and y is odd; the entries not set below stay 0.
    QuasiAngular_Jet xPoly[7], yPoly[7], wPoly[7];
    xPoly[0] = one;
    wPoly[0] = one;
    xPoly[2] = b2 * (2. * b - one);
    xPoly[4] = b4 * (b * b - 2. * c);
    xPoly[6] = QuasiAngular_Jet (-1.) * b6 * c * c;
    yPoly[1] = 2. * beta;
    yPoly[3] = 2. * b3 * (b + c);
    yPoly[5] = 2. * b5 * b * c;
    wPoly[2] = b2 * (2. * b + one);
    wPoly[4] = b4 * (b * b + 2. * c);
    wPoly[6] = b6 * c * c;

    // Row i of the matrix turns the power coefficients into the i-th Bernstein coefficients. The
    // rows are constant, so the derivatives pass through the same sums.
    for (int i = 1; i <= 7; ++i) {
        QuasiAngular_Jet X, Y, W;
        for (int j = 1; j <= 7; ++j) {
            const double m = myMatrix (i, j);
            X = X + m * xPoly[j - 1];
            Y = Y + m * yPoly[j - 1];
            W = W + m * wPoly[j - 1];
        }
        // The poles are stored divided by their weight, so the derivatives written are those of
        // the pole itself, not of weight times pole.
        const QuasiAngular_Jet    x = X / W;
        const QuasiAngular_Jet    y = Y / W;
        const QuasiAngular_VecJet P = C + x * V1 + y * V2;
        thePoles (i)   = gp_Pnt (P.v[0]);
        theWeights (i) = W.v[0];
        // Poles and weights of one order go together: if either array is null, neither is written.
        if (anOrder1 && theDPoles && theDWeights) {
            (*theDPoles) (i)   = gp_Vec (P.v[1]);
            (*theDWeights) (i) = W.v[1];
        }
        if (anOrder2 && theD2Poles && theD2Weights) {
            (*theD2Poles) (i)   = gp_Vec (P.v[2]);
            (*theD2Weights) (i) = W.v[2];
        }
    }
}

} // namespace internal
} // namespace velto
