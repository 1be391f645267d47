/*
 * Conditions a pair of elementary surfaces, intersects them with GeomInt_IntSS and joins the
 * resulting curves where they continue each other. Perform lets PreProcess build the two adaptors,
 * runs the intersector on them and hands it to PostProcess, which fills the curve list. PreProcess
 * works on copies and reloads the adaptor after each change. It also records the translation it
 * applied, which PostProcess needs to bring the curves back, so the two must run in that order for
 * the same pair.
 */
#include <Algo_IntSS.hxx>

#include <ElSLib.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <GeomInt_IntSS.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BoundedCurve.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <OSD.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <gp_Lin.hxx>

#include <boost/container/small_vector.hpp>

#include <cmath>

namespace velto {
namespace internal {

namespace {

const Bnd_Box THE_ALGO_INTSS_VOID_BOX;

typedef opencascade::handle<Geom_ElementarySurface> Algo_IntSS_Elementary;

//! A copy of the surface to change, never the caller's own.
template <typename T>
opencascade::handle<T> Algo_IntSS_Copy (const Algo_IntSS_Elementary& theSurface)
{
    return opencascade::handle<T>::DownCast (theSurface->Copy());
}

// Puts a changed surface into its adaptor and keeps the parameter ranges the adaptor has at that
// moment, so a V range cut earlier is not widened again.
void Algo_IntSS_Reload (opencascade::handle<GeomAdaptor_Surface>& theAdaptor, const Algo_IntSS_Elementary& theSurface)
{
    theAdaptor->Load (theSurface, theAdaptor->FirstUParameter(), theAdaptor->LastUParameter(),
                      theAdaptor->FirstVParameter(), theAdaptor->LastVParameter(), 0., 0.);
}

void Algo_IntSS_LoadV (opencascade::handle<GeomAdaptor_Surface>& theAdaptor, const Algo_IntSS_Elementary& theSurface,
                       double theV1, double theV2)
{
    theAdaptor->Load (theSurface, theAdaptor->FirstUParameter(), theAdaptor->LastUParameter(), theV1, theV2, 0., 0.);
}

//! The V range of the box corners on a cone or cylinder, widened by its own
//! length on each side; [-1e-6, 1e-6] widened alike for a void box.
template <typename Parameters>
void Algo_IntSS_VRange (const Bnd_Box& theBox, const Parameters& theParameters, double& theV1, double& theV2)
{
    if (theBox.IsVoid()) {
        theV1 = -1e-6;
        theV2 = 1e-6;
    } else {
        double aX[2], aY[2], aZ[2];
        theBox.Get (aX[0], aY[0], aZ[0], aX[1], aY[1], aZ[1]);
        theV1 = 1e300;
        theV2 = -1e300;
        for (int i = 0; i < 8; ++i) {
            const double aV = theParameters (gp_Pnt (aX[i & 1], aY[(i >> 1) & 1], aZ[(i >> 2) & 1]));
            theV1 = std::min (theV1, aV);
            theV2 = std::max (theV2, aV);
        }
    }
    // The length is taken before either limit moves: [2, 5] has length 3 and becomes [-1, 8].
    const double aD = theV2 - theV1;
    theV1 -= aD;
    theV2 += aD;
}

// Points and first derivatives at both ends of a curve, index 0 at the first parameter and 1 at
// the last. The curve needs finite end parameters, so PostProcess asks Algo_IntSS_Joinable first.
struct Algo_IntSS_Ends
{
    gp_Pnt myPoints[2];
    gp_Vec myTangents[2];

    explicit Algo_IntSS_Ends (const opencascade::handle<Geom_Curve>& theCurve)
    {
        theCurve->D1 (theCurve->FirstParameter(), myPoints[0], myTangents[0]);
        theCurve->D1 (theCurve->LastParameter(), myPoints[1], myTangents[1]);
    }
};

//! The best tangent agreement of the ends of two curves that meet.
double Algo_IntSS_Score (const Algo_IntSS_Ends& theA, const Algo_IntSS_Ends& theB, double theTolerance)
{
    double aBest = 0.;
    for (int a = 0; a < 2; ++a) {
        for (int b = 0; b < 2; ++b) {
            // A zero tangent has no direction; its pair is skipped below, which also avoids a
            // division by zero.
            const double aLengths = theA.myTangents[a].Magnitude() * theB.myTangents[b].Magnitude();
            if (theA.myPoints[a].SquareDistance (theB.myPoints[b]) < theTolerance * theTolerance && aLengths > 0.) {
                // The sign is dropped because two pieces may run towards each other: tangents (2,
                // 0, 0) and (-3, 0, 0) give 6 / 6 = 1.
                aBest = std::max (aBest, std::abs (theA.myTangents[a].Dot (theB.myTangents[b])) / aLengths);
            }
        }
    }
    return aBest;
}

// A piece can be joined when it has two free ends. The null test passes over the slots PostProcess
// empties, and a joined curve that has closed drops out here.
bool Algo_IntSS_Joinable (const opencascade::handle<Geom_Curve>& theCurve)
{
    return !theCurve.IsNull() && theCurve->IsKind (STANDARD_TYPE (Geom_BoundedCurve)) && !ShapeAnalysis_Curve::IsClosed (theCurve);
}

} // namespace

const Bnd_Box& Algo_IntSS::BndBoxProvider::VoidBox()
{
    return THE_ALGO_INTSS_VOID_BOX;
}

const Bnd_Box& Algo_IntSS::BndBoxProvider::Get()
{
    return VoidBox();
}

const Bnd_Box& Algo_IntSS::PointBndBoxProvider::Get()
{
    // Points are added while the box is void, so later calls return the finished box. An empty
    // array leaves it void. The array is held by reference and must still exist at this call.
    if (myBox.IsVoid()) {
        for (const gp_Pnt& aP : myPoints) {
            myBox.Add (aP);
        }
    }
    return myBox;
}

Algo_IntSS::Algo_IntSS()
    : myAllocator (new NCollection_IncAllocator (1000)), myCurves (myAllocator), myTranslation (0., 0., 0.), myTranslated (false)
{
}

bool Algo_IntSS::Perform (const opencascade::handle<Geom_Surface>& theS1, const opencascade::handle<Geom_Surface>& theS2,
                          double theTolerance, bool theApproxS1, bool theApproxS2, BndBoxProvider& theBoxes)
{
    // Cleared first, so a call that returns false leaves no curves of an earlier pair.
    myCurves.Clear();
    GeomInt_IntSS anIntersector;
    opencascade::handle<GeomAdaptor_Surface> aHS1, aHS2;
    if (!PreProcess (theS1, theS2, theBoxes, aHS1, aHS2)) {
        return false;
    }
    try {
        OCC_CATCH_SIGNALS
        // The public form runs the full computation without a start point.
        anIntersector.Perform (aHS1, aHS2, theTolerance, true, theApproxS1, theApproxS2);
    } catch (const Standard_Failure&) {
        return false;
    }
    if (!anIntersector.IsDone() || anIntersector.NbLines() < 1) {
        return false;
    }
    PostProcess (anIntersector, theTolerance);
    return true;
}

bool Algo_IntSS::PreProcess (const opencascade::handle<Geom_Surface>& theS1, const opencascade::handle<Geom_Surface>& theS2,
                             BndBoxProvider& theBoxes, opencascade::handle<GeomAdaptor_Surface>& theHS1,
                             opencascade::handle<GeomAdaptor_Surface>& theHS2)
{
    // Reset for each pair; a flag left from an earlier far pair would make PostProcess shift
    // curves that were never moved.
    myTranslated = false;
    opencascade::handle<GeomAdaptor_Surface>* aHS[2] = { &theHS1, &theHS2 };
    const opencascade::handle<Geom_Surface>   aS[2]  = { theS1, theS2 };
    Algo_IntSS_Elementary anE[2];
    GeomAbs_SurfaceType   aT[2];
    for (int k = 0; k < 2; ++k) {
        if (aS[k].IsNull()) {
            throw Standard_NullObject ("GeomAdaptor_Surface::Load");
        }
        double aU1, aU2, aV1, aV2;
        aS[k]->Bounds (aU1, aU2, aV1, aV2);
        *aHS[k] = new GeomAdaptor_Surface (aS[k], aU1, aU2, aV1, aV2, 0., 0.);
        anE[k]  = Algo_IntSS_Elementary::DownCast (aS[k]);
        aT[k]   = (*aHS[k])->GetType();
    }
    // The kernel's intersector is only asked about elementary pairs.
    if (anE[0].IsNull() || anE[1].IsNull()) {
        return false;
    }
    for (int k = 0; k < 2; ++k) {
        if (aT[k] != GeomAbs_Cone) {
            continue;
        }
        const double anAngle = opencascade::handle<Geom_ConicalSurface>::DownCast (anE[k])->SemiAngle();
        // A semi-angle within 1e-6 radians of 90 degrees, of either sign, makes the cone flat. The
        // type is changed together with the surface, since the later steps cast by it and would
        // get a null cone.
        if (std::abs (M_PI / 2. - std::abs (anAngle)) < 1e-6) {
            anE[k] = new Geom_Plane (anE[k]->Position());
            double aU1, aU2, aV1, aV2;
            anE[k]->Bounds (aU1, aU2, aV1, aV2);
            *aHS[k] = new GeomAdaptor_Surface (anE[k], aU1, aU2, aV1, aV2, 0., 0.);
            aT[k]   = GeomAbs_Plane;
        }
    }
    {
        // The middle of the two locations decides. Locations (10000, 0, 0) and (14000, 0, 0) have
        // the middle (12000, 0, 0), over 5000, so they move to -2000 and 2000 on X. Far locations
        // on opposite sides of the origin can have a near middle and stay.
        Bnd_Box aBox;
        aBox.Add (anE[0]->Location());
        aBox.Add (anE[1]->Location());
        double aX1, aY1, aZ1, aX2, aY2, aZ2;
        aBox.Get (aX1, aY1, aZ1, aX2, aY2, aZ2);
        const gp_XYZ aCentre ((aX1 + aX2) / 2., (aY1 + aY2) / 2., (aZ1 + aZ2) / 2.);
        if (std::abs (aCentre.X()) > 5000. || std::abs (aCentre.Y()) > 5000. || std::abs (aCentre.Z()) > 5000.) {
            myTranslated  = true;
            myTranslation = aCentre;
            for (int k = 0; k < 2; ++k) {
                anE[k] = Algo_IntSS_Copy<Geom_ElementarySurface> (anE[k]);
                anE[k]->Translate (gp_Vec (aCentre.Reversed()));
                Algo_IntSS_Reload (*aHS[k], anE[k]);
            }
        }
    }
    if (aT[0] == GeomAbs_Cylinder || aT[1] == GeomAbs_Cylinder) {
        const int    aC = aT[1] == GeomAbs_Cylinder ? 1 : 0;
        const gp_Dir aOther = anE[1 - aC]->Axis().Direction();
        const gp_Dir aOld   = anE[aC]->Axis().Direction();
        const double anAngle = aOther.Angle (aOld);
        // Only a tilt above 1e-12 and up to 1e-6 radians is removed; axes closer than that count
        // as parallel already, and opposite directions are treated alike.
        if ((anAngle <= 1e-6 || M_PI - anAngle <= 1e-6) && anAngle > 1e-12 && M_PI - anAngle > 1e-12) {
            anE[aC] = Algo_IntSS_Copy<Geom_ElementarySurface> (anE[aC]);
            // The other axis is taken in the sense nearer to the cylinder's own, so the cylinder
            // tilts slightly instead of turning end over end.
            anE[aC]->SetAxis (gp_Ax1 (anE[aC]->Location(), aOther.Dot (aOld) > 0. ? aOther : aOther.Reversed()));
            Algo_IntSS_Reload (*aHS[aC], anE[aC]);
        }
    }
    if ((aT[0] == GeomAbs_Cone && aT[1] == GeomAbs_Cylinder) || (aT[0] == GeomAbs_Cylinder && aT[1] == GeomAbs_Cone)) {
        const int aK = aT[0] == GeomAbs_Cone ? 0 : 1;
        const int aY = 1 - aK;
        const opencascade::handle<Geom_ConicalSurface>     aCone     = opencascade::handle<Geom_ConicalSurface>::DownCast (anE[aK]);
        const opencascade::handle<Geom_CylindricalSurface> aCylinder = opencascade::handle<Geom_CylindricalSurface>::DownCast (anE[aY]);
        const double aDot = std::abs (aCone->Axis().Direction().Dot (aCylinder->Axis().Direction()));
        // A generator leaves the cone's axis at the semi-angle, so a cylinder along one has that
        // angle between the axes: for 30 degrees both values are about 0.866. The absolute value
        // admits either sense of the axes.
        if (std::abs (aDot - std::cos (aCone->SemiAngle())) < 1e-6) {
            const Bnd_Box& aBox = theBoxes.Get();
            double aV1, aV2;
            Algo_IntSS_VRange (aBox, [&] (const gp_Pnt& theP) {
                double aU, aV;
                ElSLib::ConeParameters (aCone->Position(), aCone->RefRadius(), aCone->SemiAngle(), theP, aU, aV);
                return aV;
            }, aV1, aV2);
            Algo_IntSS_LoadV (*aHS[aK], anE[aK], aV1, aV2);
            Algo_IntSS_VRange (aBox, [&] (const gp_Pnt& theP) {
                double aU, aV;
                ElSLib::CylinderParameters (aCylinder->Position(), aCylinder->Radius(), theP, aU, aV);
                return aV;
            }, aV1, aV2);
            Algo_IntSS_LoadV (*aHS[aY], anE[aY], aV1, aV2);
        }
    }
    if ((aT[0] == GeomAbs_Cylinder && aT[1] == GeomAbs_Torus) || (aT[0] == GeomAbs_Torus && aT[1] == GeomAbs_Cylinder)) {
        const int aY = aT[0] == GeomAbs_Cylinder ? 0 : 1;
        const opencascade::handle<Geom_CylindricalSurface> aCylinder = opencascade::handle<Geom_CylindricalSurface>::DownCast (anE[aY]);
        const opencascade::handle<Geom_ToroidalSurface>    aTorus    = opencascade::handle<Geom_ToroidalSurface>::DownCast (anE[1 - aY]);
        // Height of the cylinder's location over the torus's equatorial plane. It is squared
        // below, so the side does not matter; the limit 5.7e-11 is a height of about 7.5e-6.
        const double aDistance = gp_Vec (aTorus->Location(), aCylinder->Location()).Dot (gp_Vec (aTorus->Axis().Direction()));
        // The kernel cannot handle a cylinder tangent to the torus along its equator.
        if (std::abs (aCylinder->Radius() - aTorus->MinorRadius()) < 1e-7 && aDistance * aDistance < 5.7e-11) {
            return false;
        }
    }
    for (int k = 0; k < 2; ++k) {
        if (aT[k] != GeomAbs_Cylinder) {
            continue;
        }
        const gp_Pnt aL  = anE[k]->Location();
        const gp_Lin anO (anE[1 - k]->Axis());
        const double aD2 = anO.SquareDistance (aL);
        // A location more than 10000 from the other axis slides along the cylinder's own axis by
        // that distance, towards the other location. The cylinder stays the same set of points
        // while its V origin moves.
        if (aD2 > 1e8) {
            const gp_Dir aD = anE[k]->Axis().Direction();
            const double aS = gp_Vec (aL, anO.Location()).Dot (gp_Vec (aD)) > 0. ? 1. : -1.;
            anE[k] = Algo_IntSS_Copy<Geom_ElementarySurface> (anE[k]);
            anE[k]->SetLocation (aL.Translated (gp_Vec (aD) * (aS * std::sqrt (aD2))));
            Algo_IntSS_Reload (*aHS[k], anE[k]);
        } else if (aD2 > 1e-28 && aD2 < 9.999999999999998e-15) {
            // A location off the other axis by more than 1e-14 but less than about 1e-7 is put on
            // it, at the foot of the perpendicular. The inner product of two gp_XYZ is a number,
            // which then scales the direction.
            const gp_XYZ aDir = anO.Direction().XYZ();
            const gp_XYZ aFoot = anO.Location().XYZ() + aDir * (aDir * (aL.XYZ() - anO.Location().XYZ()));
            anE[k] = Algo_IntSS_Copy<Geom_ElementarySurface> (anE[k]);
            anE[k]->SetLocation (gp_Pnt (aFoot));
            Algo_IntSS_Reload (*aHS[k], anE[k]);
        }
    }
    return true;
}

void Algo_IntSS::PostProcess (const GeomInt_IntSS& theIntersector, double theTolerance)
{
    typedef opencascade::handle<Geom_Curve> Curve;
    const int aN = theIntersector.NbLines();
    boost::container::small_vector<Curve, 256> aCurves;
    for (int i = 1; i <= aN; ++i) {
        aCurves.push_back (theIntersector.Line (i));
    }
    if (aN != 1) {
        const double aTolerance = std::max (2. * theTolerance, 1.18e-6);
        for (size_t i = 0; i + 1 < aCurves.size(); ++i) {
            if (!Algo_IntSS_Joinable (aCurves[i])) {
                continue;
            }
            const Algo_IntSS_Ends anEnds (aCurves[i]);
            // A partner must beat this cosine, so the tangents may differ by less than about 30
            // degrees. Index 0 can mean that none was found, because j starts at i + 1 and is at
            // least 1.
            double aBest = 0.866;
            size_t aPartner = 0;
            for (size_t j = i + 1; j < aCurves.size(); ++j) {
                if (Algo_IntSS_Joinable (aCurves[j])) {
                    const double aScore = Algo_IntSS_Score (anEnds, Algo_IntSS_Ends (aCurves[j]), aTolerance);
                    if (aScore > aBest) {
                        aBest    = aScore;
                        aPartner = j;
                    }
                }
            }
            if (aPartner == 0) {
                continue;
            }
            GeomConvert_CompCurveToBSplineCurve aJoin (opencascade::handle<Geom_BoundedCurve>::DownCast (aCurves[i]));
            // A failed join ends all joining; the pieces go into the list as they are at that
            // point.
            if (!aJoin.Add (opencascade::handle<Geom_BoundedCurve>::DownCast (aCurves[aPartner]), aTolerance, true, true, 0)) {
                break;
            }
            aCurves[i] = aJoin.BSplineCurve();
            aCurves[aPartner].Nullify();
            // The joined curve may now meet another piece, even one passed over before. The
            // counter wraps to 0 at the loop's increment, and the restarts come to an end because
            // each one follows the emptying of a slot.
            i = static_cast<size_t> (-1); // start again from the first curve
        }
    }
    for (Curve& aCurve : aCurves) {
        if (aCurve.IsNull()) {
            continue;
        }
        // Undoes the shift by the centre that PreProcess subtracted: with the centre at X = 12000,
        // a point at -2000 returns to 10000.
        if (myTranslated) {
            aCurve->Translate (gp_Vec (myTranslation));
        }
        myCurves.Append (aCurve);
    }
}

} // namespace internal
} // namespace velto
