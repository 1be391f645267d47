/*
 * Cuts a support with a plane and then picks, among the pieces, the point whose distance from a
 * given centre is closest to a wanted radius. Intersection fills one array in plane coordinates
 * and, on request, a second one in the support's own parameters; equal indices in the two arrays
 * describe the same piece. Projection walks the first array and uses the second to translate the
 * chosen point to the support. Surfaces give curves, while curves give points or, without
 * intersection points, one whole curve. The public overloads only select whether the support side
 * takes part.
 */
#include <AlgoBlend_Support.hxx>

#include <Algo_Curve.hxx>

#include <ElSLib.hxx>
#include <Geom2d_CartesianPoint.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI.hxx>
#include <GeomAPI_IntCS.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomInt_IntSS.hxx>
#include <GeomProjLib.hxx>
#include <Geom_ElementarySurface.hxx>

#include <cfloat>
#include <cmath>

namespace velto {
namespace internal {

bool AlgoBlend_Support::Intersect (const opencascade::handle<Geom_Plane>& thePlane, const gp_Pln& thePln,
                                   const AlgoBlend_Support& theSupport, bool theElementary,
                                   opencascade::handle<AlgoBlend_HArray1OfIntersection>& theOnPlane,
                                   opencascade::handle<AlgoBlend_HArray1OfIntersection>& theOnSupport)
{
    return intersect (thePlane, thePln, theSupport, theElementary, theOnPlane, &theOnSupport);
}

bool AlgoBlend_Support::Intersect (const opencascade::handle<Geom_Plane>& thePlane, const gp_Pln& thePln,
                                   const AlgoBlend_Support& theSupport, bool theElementary,
                                   opencascade::handle<AlgoBlend_HArray1OfIntersection>& theOnPlane)
{
    return intersect (thePlane, thePln, theSupport, theElementary, theOnPlane, nullptr);
}

// A null theOnSupport skips all work on the support side. On a false result neither output array
// has been assigned.
bool AlgoBlend_Support::intersect (const opencascade::handle<Geom_Plane>& thePlane, const gp_Pln& thePln,
                                   const AlgoBlend_Support& theSupport, bool theElementary,
                                   opencascade::handle<AlgoBlend_HArray1OfIntersection>& theOnPlane,
                                   opencascade::handle<AlgoBlend_HArray1OfIntersection>* theOnSupport)
{
    if (theSupport.IsSurface()) {
        const opencascade::handle<Geom_Surface> aSurface = theSupport.Surface();
        double aTol = 1e-7;
        if (theElementary) {
            const opencascade::handle<Geom_ElementarySurface> anElementary =
                opencascade::handle<Geom_ElementarySurface>::DownCast (aSurface);
            if (!anElementary.IsNull()) {
                // An axis almost in the plane makes the section nearly
                // tangent: the kernel needs a looser tolerance to find it.
                const double c = std::abs (anElementary->Axis().Direction().Dot (thePln.Axis().Direction()));
                // An axis tilted by 1e-6 radian out of the plane gives c = 1e-6 and the looser
                // tolerance; an axis exactly in the plane gives 0 and keeps 1e-7.
                if (c < 1e-5 && c > 1e-8) {
                    aTol = 1e-5;
                }
            }
        }
        GeomInt_IntSS anInter;
        // The curves on the plane are not requested, because To2d derives them below; those on the
        // support are computed only when the caller wants them.
        anInter.Perform (thePlane, aSurface, aTol, Standard_True, Standard_False, theOnSupport != nullptr);
        if (!anInter.IsDone() || anInter.NbLines() < 1) {
            return false;
        }
        const int n = anInter.NbLines();
        theOnPlane  = new AlgoBlend_HArray1OfIntersection (1, n);
        for (int i = 1; i <= n; ++i) {
            // thePln must be the frame of thePlane, since the resulting coordinates are later read
            // relative to it.
            theOnPlane->SetValue (i, AlgoBlend_Intersection (GeomAPI::To2d (anInter.Line (i), thePln), AlgoBlend_Intersection::CurveKind));
        }
        if (theOnSupport) {
            *theOnSupport = new AlgoBlend_HArray1OfIntersection (1, n);
            const opencascade::handle<Geom_Plane> aSupportPlane = opencascade::handle<Geom_Plane>::DownCast (aSurface);
            for (int i = 1; i <= n; ++i) {
                opencascade::handle<Geom2d_Curve> aCurve;
                // Tries the cheapest source first: the curve the intersector already holds, then
                // the direct conversion for a planar support, then projection onto the surface,
                // and finally MakeCurve2d if projection yields nothing. Line i must keep its
                // parameter in this curve, because project evaluates it at a parameter found on
                // the plane curve.
                if (anInter.HasLineOnS2 (i)) {
                    aCurve = anInter.LineOnS2 (i);
                } else if (!aSupportPlane.IsNull()) {
                    aCurve = GeomAPI::To2d (anInter.Line (i), aSupportPlane->Pln());
                } else {
                    const opencascade::handle<Geom_Curve>& aLine = anInter.Line (i);
                    aCurve = GeomProjLib::Curve2d (aLine, aLine->FirstParameter(), aLine->LastParameter(), aSurface);
                    if (aCurve.IsNull()) {
                        aCurve = MakeCurve2d (aLine, aLine->FirstParameter(), aLine->LastParameter(), aSurface, 1e-7);
                    }
                }
                (*theOnSupport)->SetValue (i, AlgoBlend_Intersection (aCurve, AlgoBlend_Intersection::CurveKind));
            }
        }
        return true;
    }

    const opencascade::handle<Geom_Curve> aCurve = theSupport.Curve();
    GeomAPI_IntCS anInter (aCurve, thePlane);
    if (!anInter.IsDone()) {
        return false;
    }
    const int n = anInter.NbPoints();
    if (n == 0) {
        // The curve lies in the plane, or misses it: the whole curve stands for the section.
        theOnPlane = new AlgoBlend_HArray1OfIntersection (1, 1);
        theOnPlane->SetValue (1, AlgoBlend_Intersection (GeomAPI::To2d (aCurve, thePln), AlgoBlend_Intersection::CurveKind));
        // The element stays default constructed, so its kind is NoneKind; project takes that as
        // the sign to look up the curve parameter itself.
        if (theOnSupport) {
            *theOnSupport = new AlgoBlend_HArray1OfIntersection (1, 1);
        }
        return true;
    }
    theOnPlane = new AlgoBlend_HArray1OfIntersection (1, n);
    if (theOnSupport) {
        *theOnSupport = new AlgoBlend_HArray1OfIntersection (1, n);
    }
    for (int i = 1; i <= n; ++i) {
        double aX = 0., aY = 0.;
        ElSLib::PlaneParameters (thePln.Position(), anInter.Point (i), aX, aY);
        theOnPlane->SetValue (i, AlgoBlend_Intersection (new Geom2d_CartesianPoint (aX, aY), AlgoBlend_Intersection::PointKind));
        if (theOnSupport) {
            double aU = 0., aV = 0., aW = 0.;
            // aU and aV belong to the plane and aW to the curve. Only aW is stored, as the x
            // coordinate with y zero, the form in which project also returns curve parameters.
            anInter.Parameters (i, aU, aV, aW);
            (*theOnSupport)->SetValue (i, AlgoBlend_Intersection (new Geom2d_CartesianPoint (aW, 0.), AlgoBlend_Intersection::PointKind));
        }
    }
    return true;
}

bool AlgoBlend_Support::Project (const gp_Pln& thePln, const gp_Pnt2d& theCentre,
                                 const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theOnPlane,
                                 gp_Pnt2d& theResult, const AlgoBlend_Support& theSupport,
                                 const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theOnSupport,
                                 gp_Pnt2d& theResultOnSupport, double& theDistance, double theR)
{
    return project (&thePln, theCentre, theOnPlane, theResult, &theSupport, &theOnSupport, &theResultOnSupport,
                    theDistance, theR);
}

bool AlgoBlend_Support::Project (const gp_Pnt2d& theCentre,
                                 const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theOnPlane,
                                 gp_Pnt2d& theResult, double& theDistance, double theR)
{
    return project (nullptr, theCentre, theOnPlane, theResult, nullptr, nullptr, nullptr, theDistance, theR);
}

// Compares all candidates of all pieces by how far their distance from theCentre is from theR, so
// the nearest point need not win. When nothing usable is found it returns false with theDistance
// at DBL_MAX and theResult untouched.
bool AlgoBlend_Support::project (const gp_Pln* thePln, const gp_Pnt2d& theCentre,
                                 const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theOnPlane,
                                 gp_Pnt2d& theResult, const AlgoBlend_Support* theSupport,
                                 const opencascade::handle<AlgoBlend_HArray1OfIntersection>* theOnSupport,
                                 gp_Pnt2d* theResultOnSupport, double& theDistance, double theR)
{
    theDistance = DBL_MAX;
    bool aFound = false;
    if (theOnPlane.IsNull()) {
        return false;
    }
    const bool aWithSupport = theResultOnSupport && theOnSupport && !theOnSupport->IsNull();
    // Accepts a candidate only if it is strictly better, so the first of two equal ones stays.
    // With theR 2 and distances 1.2, 5 and 2.5 the deviations are 0.8, 3 and 0.5, and the last one
    // wins. A true result obliges the caller to update the support point as well, or the two
    // outputs would describe different points.
    const auto anOffer = [&] (const gp_Pnt2d& theQ, double theD) {
        if (std::abs (theD - theR) < std::abs (theDistance - theR)) {
            theDistance = theD;
            theResult   = theQ;
            return true;
        }
        return false;
    };
    for (int i = theOnPlane->Lower(); i <= theOnPlane->Upper(); ++i) {
        const AlgoBlend_Intersection& anElement = theOnPlane->Value (i);
        if (anElement.Kind() != AlgoBlend_Intersection::CurveKind) {
            const opencascade::handle<Geom2d_Point> aPoint = anElement.Point();
            // Elements of NoneKind arrive here too and are passed over because they hold no
            // geometry.
            if (aPoint.IsNull()) {
                continue;
            }
            const gp_Pnt2d aQ = aPoint->Pnt2d();
            if (anOffer (aQ, aQ.Distance (theCentre))) {
                aFound = true;
                if (aWithSupport && i <= (*theOnSupport)->Upper()) {
                    const opencascade::handle<Geom2d_Point> aOnSupport = (*theOnSupport)->Value (i).Point();
                    if (!aOnSupport.IsNull()) {
                        *theResultOnSupport = aOnSupport->Pnt2d();
                    }
                }
            }
            continue;
        }
        const opencascade::handle<Geom2d_Curve> aCurve = anElement.Curve();
        if (aCurve.IsNull()) {
            continue;
        }
        bool   aReplaced = false;
        double aT        = 0.;
        Geom2dAPI_ProjectPointOnCurve aProjector (theCentre, aCurve);
        // A bounded curve may have no perpendicular foot. For the segment from (0, 0) to (1, 0)
        // and the centre (3, 0) the ends lie at distances 3 and 2, and theR 2 selects the end at
        // (1, 0).
        if (aProjector.NbPoints() == 0) {
            for (const double aEnd : {aCurve->FirstParameter(), aCurve->LastParameter()}) {
                const gp_Pnt2d aQ = aCurve->Value (aEnd);
                if (anOffer (aQ, aQ.Distance (theCentre))) {
                    aReplaced = true;
                    aT        = aEnd;
                }
            }
        } else {
            // The feet include farthest points as well as nearest ones. A unit circle at the
            // origin seen from (3, 0) offers distances 2 and 4, and theR 4 selects (-1, 0).
            for (int k = 1; k <= aProjector.NbPoints(); ++k) {
                if (anOffer (aProjector.Point (k), aProjector.Distance (k))) {
                    aReplaced = true;
                    aT        = aProjector.Parameter (k);
                }
            }
        }
        aFound = aFound || aReplaced || aProjector.NbPoints() > 0;
        // A piece that did not improve the result must leave the support point alone, since that
        // still belongs to an earlier piece.
        if (!aReplaced || !aWithSupport || i > (*theOnSupport)->Upper()) {
            continue;
        }
        const AlgoBlend_Intersection& aOnSupport = (*theOnSupport)->Value (i);
        // aT was found on the plane curve, so this relies on both curves of the pair running with
        // the same parameter.
        if (aOnSupport.Kind() == AlgoBlend_Intersection::CurveKind && !aOnSupport.Curve().IsNull()) {
            *theResultOnSupport = aOnSupport.Curve()->Value (aT);
        } else if (aOnSupport.Kind() == AlgoBlend_Intersection::NoneKind && thePln && theSupport
                   && !theSupport->Curve().IsNull()) {
            // A curve lying in the plane: its own parameter of the chosen point.
            const gp_Pnt aP = ElSLib::PlaneValue (theResult.X(), theResult.Y(), thePln->Position());
            GeomAPI_ProjectPointOnCurve aCurveProjector (aP, theSupport->Curve());
            // Without a foot on the 3D curve, theResultOnSupport keeps the value it had, although
            // the method still returns true.
            if (aCurveProjector.NbPoints() > 0) {
                theResultOnSupport->SetCoord (aCurveProjector.LowerDistanceParameter(), 0.);
            }
        }
    }
    return aFound;
}

} // namespace internal
} // namespace velto
