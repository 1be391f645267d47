/*
 * Matches a surface against simple shapes in a fixed order, stopping at the first decision.
 * Perform takes an elementary surface as it is; otherwise it samples the surface once and hands
 * the same fifteen points to the point, plane, quadric and torus tests. A sample's place in that
 * array matters: 0 to 3 give the plane's normals, 0 to 8 the quadric's coefficients, and 9 to 14
 * are held back to judge a sphere, cylinder, cone or torus. Each test writes the status, result
 * and deviation only once its candidate has passed.
 */
#include <AlgoRecognition_Surface.hxx>

#include <BndLib_AddSurface.hxx>
#include <Bnd_Box.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <math_Gauss.hxx>
#include <math_Jacobi.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

// Looks through any nesting of trims and offsets down to the basis surface. A null pointer fails
// the casts and gives false.
bool AlgoRecognition_IsElementary (const Geom_Surface* theSurface)
{
    if (dynamic_cast<const Geom_ElementarySurface*> (theSurface)) {
        return true;
    }
    if (const Geom_RectangularTrimmedSurface* aTrim = dynamic_cast<const Geom_RectangularTrimmedSurface*> (theSurface)) {
        return AlgoRecognition_IsElementary (aTrim->BasisSurface().get());
    }
    if (const Geom_OffsetSurface* anOffset = dynamic_cast<const Geom_OffsetSurface*> (theSurface)) {
        return AlgoRecognition_IsElementary (anOffset->BasisSurface().get());
    }
    return false;
}

//! The unit normal of two sample steps, false when they are parallel.
bool AlgoRecognition_Normal (const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC, gp_Dir& theNormal)
{
    // For A (0, 0, 0), B (1, 0, 0) and C (1, 1, 0) the product is (0, 0, 1). Collinear or
    // coinciding points give a zero vector, from which gp_Dir would raise, hence the test before
    // it is built.
    const gp_Vec aN = gp_Vec (theA, theB).Crossed (gp_Vec (theB, theC));
    if (aN.Magnitude() <= gp::Resolution()) {
        return false;
    }
    theNormal = gp_Dir (aN);
    return true;
}

// Parallel in either sense, to 0.01 rad: the angle lies between 0 and pi, so directions 3.135 rad
// apart also count, being 0.0066 short of opposite.
bool AlgoRecognition_Parallel (const gp_Dir& theA, const gp_Dir& theB)
{
    const double anAngle = theA.Angle (theB);
    return anAngle <= 0.01 || 3.141592653589793 - anAngle <= 0.01;
}

//! Checks the samples P9 .. P14 against a candidate: the largest distance,
//! or false as soon as one exceeds theT2 (a sample that cannot be measured
//! fails too).
template <typename Project>
bool AlgoRecognition_CheckSamples (const gp_Pnt (&theP)[15], double theT2, const Project& theProject, double& theMax)
{
    double aMax2 = 0.;
    for (int i = 9; i < 15; ++i) {
        const double aD2 = theProject (theP[i]).SquareDistance (theP[i]);
        // Negated so that a NaN distance, for which the comparison is false, is rejected too.
        if (!(aD2 <= theT2)) {
            return false;
        }
        aMax2 = std::max (aMax2, aD2);
    }
    theMax = std::sqrt (aMax2);
    return true;
}

bool AlgoRecognition_IsFinite (const gp_XYZ& theP)
{
    return std::isfinite (theP.X()) && std::isfinite (theP.Y()) && std::isfinite (theP.Z());
}

} // namespace

AlgoRecognition_Surface::AlgoRecognition_Surface (const boost::intrusive_ptr<Geom_Surface>& theSurface)
    : myBounds {}, myStatus (0), myTolerance (0.1), myMaxDeviation (0.)
{
    // A null surface leaves the bounds at zero; Perform is what reports it, by returning false.
    Bounds aBounds {};
    if (theSurface) {
        theSurface->Bounds (aBounds[0][0], aBounds[0][1], aBounds[1][0], aBounds[1][1]);
    }
    Init (theSurface, aBounds);
}

AlgoRecognition_Surface::AlgoRecognition_Surface (const boost::intrusive_ptr<Geom_Surface>& theSurface, const Bounds& theBounds)
    : myBounds {}, myStatus (0), myTolerance (0.1), myMaxDeviation (0.)
{
    Init (theSurface, theBounds);
}

AlgoRecognition_Surface::~AlgoRecognition_Surface() = default;

// Swaps the input only: the tolerance carries over, and an earlier result stays readable until the
// next Perform.
void AlgoRecognition_Surface::Init (const boost::intrusive_ptr<Geom_Surface>& theSurface, const Bounds& theBounds)
{
    mySurface = theSurface;
    myBounds  = theBounds;
}

bool AlgoRecognition_Surface::Perform()
{
    // The point and the deviation are not cleared here, so they describe this run only when the
    // status ends up non-zero.
    myResultCurve.reset();
    myResult.reset();
    myStatus = 0;
    if (!mySurface) {
        return false;
    }
    // The result is the given surface itself, with its trims and offsets still around it, so a
    // direct cast to a plane or cylinder class can fail on it.
    if (AlgoRecognition_IsElementary (mySurface.get())) {
        myStatus       = 3;
        myResult       = mySurface;
        myMaxDeviation = 0.;
        return true;
    }
    const double aU = myBounds[0][0], aDU = myBounds[0][1] - myBounds[0][0];
    const double aV = myBounds[1][0], aDV = myBounds[1][1] - myBounds[1][0];
    static const double THE_A[15] = { 0., 0.3183098861837907, 0.6931471805599453, 0.85422, 0.56531, 0.6366197723675814,
                                      0.7071067811865476, 0.6795704571147613, 0.91732, 0.5641895835477563, 0.777,
                                      0.7853981633974483, 0.4873, 0.02681, 1. };
    static const double THE_B[15] = { 0., 0.1, 0.3183098861837907, 0.4342944819032518, 0.44397, 0.78256, 0.3259,
                                      0.122005, 0.6366197723675814, 0.87, 0., 0.7071067811865476, 0.94113,
                                      0.7853981633974483, 1. };
    gp_Pnt aP[15];
    for (int i = 0; i < 15; ++i) {
        // Sample 10 takes its V from this product, about 0.18 of the range, and not from its table
        // entry.
        const double aSampleV = i == 10 ? aV + 0.125 * (1.4426950408889634 * aDV) : aV + THE_B[i] * aDV;
        aP[i] = mySurface->Value (aU + THE_A[i] * aDU, aSampleV);
    }
    // Points and planes have to be settled first: on coplanar samples the nine terms of the
    // quadric system have rank six at most, so it has no unique solution.
    if (IsPoint (aP) || IsPlane (aP)) {
        return true;
    }
    const int aQuadric = IsQuadric (aP);
    // A 0 is final: a kind of quadric was chosen but missed the held-back samples, and the torus
    // is not tried.
    if (aQuadric >= 0) {
        return aQuadric == 1;
    }
    return IsTorus (aP);
}

// Distances are measured from the first sample only, so two others may lie up to twice the
// tolerance apart.
bool AlgoRecognition_Surface::IsPoint (const gp_Pnt (&theP)[15])
{
    const double aT2 = myTolerance * myTolerance;
    double aMax2 = 0.;
    for (int i = 1; i < 15; ++i) {
        const double aD2 = theP[0].SquareDistance (theP[i]);
        aMax2 = std::max (aMax2, aD2);
        if (!(aD2 <= aT2)) {
            return false;
        }
    }
    myStatus       = 1;
    myResultPoint  = theP[0];
    myMaxDeviation = std::sqrt (aMax2);
    return true;
}

bool AlgoRecognition_Surface::IsPlane (const gp_Pnt (&theP)[15])
{
    // Collinear first samples give no normal: no plane to try.
    gp_Dir aN1, aN2;
    // The normals of samples 0-1-2 and 1-2-3 must agree before anything is projected, which turns
    // a clearly curved surface away early.
    if (!AlgoRecognition_Normal (theP[0], theP[1], theP[2], aN1) || !AlgoRecognition_Normal (theP[1], theP[2], theP[3], aN2)
        || !AlgoRecognition_Parallel (aN1, aN2)) {
        return false;
    }
    const gp_Pln aPlane (theP[0], aN1);
    const double aT2 = myTolerance * myTolerance;
    double aMax2 = 0.;
    for (int i = 1; i < 15; ++i) {
        double aU, aV;
        ElSLib::PlaneParameters (aPlane.Position(), theP[i], aU, aV);
        // Going to plane parameters and back gives the foot of the perpendicular, so this is the
        // squared distance to the plane.
        aMax2 = std::max (aMax2, ElSLib::PlaneValue (aU, aV, aPlane.Position()).SquareDistance (theP[i]));
        if (!(aMax2 <= aT2)) {
            return false;
        }
    }
    myMaxDeviation = std::sqrt (aMax2);
    myResult       = new Geom_Plane (aPlane);
    myStatus       = 3;
    return true;
}

int AlgoRecognition_Surface::IsQuadric (const gp_Pnt (&theP)[15])
{
    Bnd_Box aBox;
    BndLib_AddSurface::Add (GeomAdaptor_Surface (mySurface.get()), myBounds[0][0], myBounds[0][1], myBounds[1][0],
                            myBounds[1][1], 0., aBox);
    double aXMin, aYMin, aZMin, aXMax, aYMax, aZMax;
    aBox.Get (aXMin, aYMin, aZMin, aXMax, aYMax, aZMax);
    // The quadric is written with its constant term scaled to 1, which is impossible if it passes
    // through the origin. An origin one unit beyond the low corner of the bounding box stays off
    // the sampled patch.
    const gp_XYZ aShift (aXMin - 1., aYMin - 1., aZMin - 1.);
    math_Matrix aA (1, 9, 1, 9);
    // One row per sample: the squares, products and coordinates, whose weighted sum must equal 1.
    // Nine rows fix the nine weights.
    for (int i = 0; i < 9; ++i) {
        const gp_XYZ aQ = theP[i].XYZ() - aShift;
        const double aRow[9] = { aQ.X() * aQ.X(), aQ.Y() * aQ.Y(), aQ.Z() * aQ.Z(), aQ.X() * aQ.Y(), aQ.X() * aQ.Z(),
                                 aQ.Y() * aQ.Z(), aQ.X(), aQ.Y(), aQ.Z() };
        for (int j = 0; j < 9; ++j) {
            aA (i + 1, j + 1) = aRow[j];
        }
    }
    // A degenerate sample set has no quadric: the torus may still fit.
    math_Gauss aGauss (aA, 1e-20);
    if (!aGauss.IsDone()) {
        return -1;
    }
    math_Vector aC (1, 9);
    aGauss.Solve (math_Vector (1, 9, 1.), aC);
    math_Matrix aM (1, 3, 1, 3);
    aM (1, 1) = aC (1);
    aM (2, 2) = aC (2);
    aM (3, 3) = aC (3);
    // A mixed product occurs twice in the symmetric form, so each of its two entries takes half
    // the weight.
    aM (1, 2) = aM (2, 1) = aC (4) / 2.;
    aM (1, 3) = aM (3, 1) = aC (5) / 2.;
    aM (2, 3) = aM (3, 2) = aC (6) / 2.;
    math_Jacobi aJacobi (aM);
    if (!aJacobi.IsDone()) {
        return -1;
    }
    double aL[3];
    gp_XYZ aW[3];
    gp_XYZ aCentre = aShift;
    double aK = 1.;
    // Completes the square along each eigenvector: anE is the centre's coordinate there, and aK
    // the right-hand side left once the origin moves to the centre. For a sphere of radius 2
    // centred at (3, 3, 3) in shifted coordinates, each eigenvalue is -1/23, each anE is 3 and aK
    // is 1 - 27/23 = -4/23.
    for (int i = 0; i < 3; ++i) {
        aL[i] = aJacobi.Value (i + 1);
        math_Vector aVector (1, 3);
        aJacobi.Vector (i + 1, aVector);
        aW[i] = gp_XYZ (aVector (1), aVector (2), aVector (3));
        const double anE = -0.5 * (aC (7) * aW[i].X() + aC (8) * aW[i].Y() + aC (9) * aW[i].Z()) / aL[i];
        aK += aL[i] * anE * anE;
        aCentre += anE * aW[i] / aW[i].Modulus();
    }
    // Scaling the right-hand side to 1 turns a sphere's eigenvalues into inverse squared radii:
    // -1/23 over -4/23 is 1/4, for radius 2. For a cone the right-hand side is near zero; it stays
    // unscaled, as only its ratios matter.
    if (std::abs (aK) > 1e-7) {
        for (double& aLambda : aL) {
            aLambda /= aK;
        }
    }
    // An eigenvalue of exactly zero divides by zero above and leaves a centre that is not finite.
    // The placement also needs two directions that are not parallel.
    if (!AlgoRecognition_IsFinite (aCentre) || aW[2].Crossed (aW[0]).Modulus() <= gp::Resolution()) {
        return -1;
    }
    const gp_Dir aMain (aW[2]);
    const gp_Dir aXDir (aW[0]);
    gp_Ax3 aPosition (gp_Pnt (aCentre), aMain, aXDir);
    const double aT2 = myTolerance * myTolerance;
    const double aSum = aL[0] + aL[1] + aL[2];
    // The placement turned so that its main direction is eigenvector k.
    const auto aTurn = [&aPosition] (int theK) {
        // The old X direction is moved to Y first, so that the new main direction is not parallel
        // to the X direction in force. For 2 nothing turns, as the placement was built on that
        // eigenvector.
        if (theK == 0) {
            aPosition.SetYDirection (aPosition.XDirection());
            aPosition.SetDirection (aPosition.YDirection());
        } else if (theK == 1) {
            aPosition.SetDirection (aPosition.YDirection());
        }
    };
    // To be called only after a passed check; it takes over the new surface and returns the 1 that
    // IsQuadric reports.
    const auto anAccept = [this] (Geom_Surface* theSurface, double theMax) {
        myResult       = theSurface;
        myMaxDeviation = theMax;
        myStatus       = 3;
        return 1;
    };
    double aMax = 0.;
    // Only positive sums make the relative differences mean anything: a cone
    // whose eigenvalues come out negative would pass as a sphere otherwise.
    if (aL[0] + aL[2] > 0. && aL[0] + aL[1] > 0. && std::abs (aL[2] - aL[0]) / (aL[0] + aL[2]) < 0.02
        && std::abs (aL[1] - aL[0]) / (aL[0] + aL[1]) < 0.02) {
        // A sphere has no axis of its own, so the global directions serve. The radius comes from
        // the mean eigenvalue: three times 1/4 is 0.75, and the root of 3 / 0.75 is 2.
        const gp_Ax3 aGlobal (gp_Pnt (aCentre), gp::DZ(), gp::DX());
        const double aRadius = std::sqrt (3. / aSum);
        if (!AlgoRecognition_CheckSamples (theP, aT2, [&] (const gp_Pnt& theQ) {
                double aU, aV;
                ElSLib::SphereParameters (aGlobal, aRadius, theQ, aU, aV);
                return ElSLib::SphereValue (aU, aV, aGlobal, aRadius);
            }, aMax)) {
            return 0;
        }
        return anAccept (new Geom_SphericalSurface (aGlobal, aRadius), aMax);
    }
    for (int k = 0; k < 3; ++k) {
        if (std::abs (aL[k]) >= 0.01) {
            continue;
        }
        // Along a cylinder's axis the eigenvalue is near zero, and the two others must be equal
        // within the ratio below: 0.26 and 0.25 still pass, as 0.01 / 0.51 is 0.0196.
        const double aM = aL[k == 0 ? 1 : 0];
        const double aN = aL[k == 2 ? 1 : 2];
        if (!(std::abs (aN - aM) / (aM + aN) < 0.02 && aM > 1e-7 && aN > 1e-7)) {
            break;
        }
        // This alters the shared placement, but both outcomes of the check return, so the cone
        // loop always starts from the unturned one.
        aTurn (k);
        const double aRadius = std::sqrt (2. / aSum);
        if (!AlgoRecognition_CheckSamples (theP, aT2, [&] (const gp_Pnt& theQ) {
                double aU, aV;
                ElSLib::CylinderParameters (aPosition, aRadius, theQ, aU, aV);
                return ElSLib::CylinderValue (aU, aV, aPosition, aRadius);
            }, aMax)) {
            return 0;
        }
        return anAccept (new Geom_CylindricalSurface (aPosition, aRadius), aMax);
    }
    // A cone's equation holds with either overall sign. Flipping on a positive product turns (-,
    // -, +) into the (+, +, -) the loop needs, with the negative value along the axis.
    if (aL[0] * aL[1] * aL[2] > 0.) {
        for (double& aLambda : aL) {
            aLambda = -aLambda;
        }
    }
    for (int p = 0; p < 3; ++p) {
        if (!(aL[p] < 0.)) {
            continue;
        }
        const double aQ = aL[p == 0 ? 1 : 0];
        const double aR = aL[p == 2 ? 1 : 2];
        if (!(std::abs (aR - aQ) / (aQ + aR) < 0.02 && aQ > 1e-7 && aR > 1e-7)) {
            return -1;
        }
        aTurn (p);
        // The squared tangent of the half angle is the axis eigenvalue, sign removed, over the
        // mean of the two others: 3, 3 and -1 give 1/3, whose root 0.577 means 30 degrees. The
        // centre is the apex, hence the reference radius 0.
        const double anAngle = std::atan (std::sqrt (-2. * aL[p] / (aQ + aR)));
        // A one-sheet hyperboloid has the same signs and gets this far; the samples tell it from a
        // cone.
        if (!AlgoRecognition_CheckSamples (theP, aT2, [&] (const gp_Pnt& theQ) {
                double aU, aV;
                ElSLib::ConeParameters (aPosition, 0., anAngle, theQ, aU, aV);
                return ElSLib::ConeValue (aU, aV, aPosition, 0., anAngle);
            }, aMax)) {
            return 0;
        }
        return anAccept (new Geom_ConicalSurface (aPosition, anAngle, 0.), aMax);
    }
    return -1;
}

} // namespace internal
} // namespace velto
