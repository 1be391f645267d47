/*
 * Recognises a torus by its two families of circles. Five iso curves are taken in each parameter
 * direction, and all ten must be circles. The family with equal radii is read as the cross
 * sections of the tube, which give the minor radius and the plane of the major circle; the centres
 * of the other family give the axis. The centre is where axis and plane meet, and the finished
 * torus must still pass the six samples that Perform held back.
 */
#include <AlgoRecognition_Surface.hxx>

#include <AlgoRecognition_Curve3d.hxx>

#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <GeomAPI_IntCS.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Torus.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

//! Centres and radii of five iso curves that must all be circles.
struct AlgoRecognition_IsoFamily
{
    gp_Pnt myCentres[5];
    double myRadii[5];

    bool Agrees (double theTolerance) const
    {
        // Compares neighbours only, so a slow drift passes: with tolerance 0.1 the radii 1, 1.09,
        // 1.18, 1.27 and 1.36 agree.
        for (int i = 0; i < 4; ++i) {
            if (!(std::abs (myRadii[i] - myRadii[i + 1]) < theTolerance)) {
                return false;
            }
        }
        return true;
    }
};

// theRange belongs to the parameter that runs along an iso curve, not to the one listed in
// theParams. The family is filled step by step, so it is complete only when the result is true.
template <typename Iso>
bool AlgoRecognition_Circles (const Iso& theIso, const double (&theParams)[5], const std::array<double, 2>& theRange,
                              AlgoRecognition_IsoFamily& theFamily)
{
    for (int i = 0; i < 5; ++i) {
        AlgoRecognition_Curve3d aRecognition (theIso (theParams[i]).get(), theRange);
        if (!aRecognition.Perform() || aRecognition.Status() != 3) {
            return false;
        }
        const Geom_Circle* aCircle = dynamic_cast<const Geom_Circle*> (aRecognition.Result().get());
        if (!aCircle) {
            return false;
        }
        theFamily.myCentres[i] = aCircle->Location();
        theFamily.myRadii[i]   = aCircle->Radius();
    }
    return true;
}

} // namespace

bool AlgoRecognition_Surface::IsTorus (const gp_Pnt (&theP)[15])
{
    const double aU = myBounds[0][0], aDU = myBounds[0][1] - myBounds[0][0];
    const double aV = myBounds[1][0], aDV = myBounds[1][1] - myBounds[1][0];
    const double aT = myTolerance, aT2 = aT * aT;
    const double aUs[5] = { aU, aU + 0.12837916709551256 * aDU, aU + 0.7866197723675814 * aDU,
                            aU + 0.6931471805599453 * aDU, aU + aDU };
    const double aVs[5] = { aV, aV + 0.3183098861837907 * aDV, aV + 0.822005 * aDV, aV + (aDV * 1.4426950408889634) * 0.25,
                            aV + aDV };
    AlgoRecognition_IsoFamily aUFamily, aVFamily;
    // A U iso curve runs in V and a V iso curve in U, hence the crossed bounds.
    if (!AlgoRecognition_Circles ([this] (double theU) { return mySurface->UIso (theU); }, aUs, myBounds[1], aUFamily)
        || !AlgoRecognition_Circles ([this] (double theV) { return mySurface->VIso (theV); }, aVs, myBounds[0], aVFamily)) {
        return false;
    }
    const AlgoRecognition_IsoFamily* aMeridians = nullptr;
    const AlgoRecognition_IsoFamily* aParallels = nullptr;
    // With major radius 10 and minor radius 2 the tube circles all measure 2, while the circles
    // about the axis vary between 8 and 12. The tube may run in either parameter; if both families
    // agree, the U curves are taken as the tube.
    if (aUFamily.Agrees (aT)) {
        aMeridians = &aUFamily;
        aParallels = &aVFamily;
    } else if (aVFamily.Agrees (aT)) {
        aMeridians = &aVFamily;
        aParallels = &aUFamily;
    } else {
        return false;
    }
    double aMinor = 0.;
    for (const double aR : aMeridians->myRadii) {
        aMinor += aR * 0.2;
    }
    const gp_Pnt (&aA)[5] = aMeridians->myCentres;
    const gp_Pnt (&aB)[5] = aParallels->myCentres;

    // The meridian centres lie in the plane of the major circle.
    const gp_Vec aD0 (aA[0], aA[1]), aD1 (aA[1], aA[2]), aD2 (aA[2], aA[3]);
    // Centres 0 to 3 suffice for two normals. The last one is left out, since on a closed surface
    // it falls back on the first and would give no new direction.
    const gp_Vec aN1 = aD0.Crossed (aD1), aN2 = aD1.Crossed (aD2);
    if (aN1.Magnitude() <= gp::Resolution() || aN2.Magnitude() <= gp::Resolution()) {
        return false;
    }
    const double anAngle = gp_Dir (aN1).Angle (gp_Dir (aN2));
    if (!(anAngle <= 0.01 || 3.141592653589793 - anAngle <= 0.01)) {
        return false;
    }
    const gp_Pln aPlane (aA[0], gp_Dir (aN1));
    double aMax2 = 0.;
    for (int i = 1; i < 5; ++i) {
        double aPU, aPV;
        ElSLib::PlaneParameters (aPlane.Position(), aA[i], aPU, aPV);
        aMax2 = std::max (aMax2, ElSLib::PlaneValue (aPU, aPV, aPlane.Position()).SquareDistance (aA[i]));
        if (!(aMax2 <= aT2)) {
            return false;
        }
    }
    // The parallel centres lie on the axis.
    const gp_Vec anAxisVector (aB[0], aB[1]);
    if (anAxisVector.Magnitude() <= gp::Resolution()) {
        return false;
    }
    // Drawn through centres 0 and 1 for the same reason: the first and last may coincide. The
    // three others must then lie within tolerance of this line.
    const gp_Lin anAxis (aB[0], gp_Dir (anAxisVector));
    for (int i = 2; i < 5; ++i) {
        const gp_Pnt aFoot = ElCLib::LineValue (ElCLib::LineParameter (anAxis.Position(), aB[i]), anAxis.Position());
        if (!(aFoot.SquareDistance (aB[i]) <= aT2)) {
            return false;
        }
    }
    // An axis parallel to the plane meets it nowhere: no centre, no torus.
    GeomAPI_IntCS anIntersection (new Geom_Line (anAxis), new Geom_Plane (aPlane));
    if (!anIntersection.IsDone() || anIntersection.NbPoints() < 1) {
        return false;
    }
    const gp_Pnt aCentre = anIntersection.Point (1);
    // A torus is symmetric about its equatorial plane, so the sign of the axis changes the
    // parameters but not the shape.
    const gp_Ax3 aPosition (gp_Ax2 (aCentre, -gp_Dir (anAxisVector)));
    double aMajor = 0.;
    for (const gp_Pnt& aP : aA) {
        // The mean distance from the centre to the five tube centres, each weighted 0.2.
        aMajor += aCentre.Distance (aP) * 0.2;
    }
    const gp_Torus aTorus (aPosition, aMajor, aMinor);
    double aCheck2 = 0.;
    // Averaged radii, or an axis not square to the plane, show up here, where the torus is
    // measured against points of the surface itself.
    for (int i = 9; i < 15; ++i) {
        double aTU, aTV;
        ElSLib::TorusParameters (aPosition, aMajor, aMinor, theP[i], aTU, aTV);
        const double aD2 = ElSLib::TorusValue (aTU, aTV, aPosition, aMajor, aMinor).SquareDistance (theP[i]);
        if (!(aD2 <= aT2)) {
            return false;
        }
        aCheck2 = std::max (aCheck2, aD2);
    }
    myMaxDeviation = std::sqrt (aCheck2);
    myResult       = new Geom_ToroidalSurface (aTorus);
    myStatus       = 3;
    return true;
}

} // namespace internal
} // namespace velto
