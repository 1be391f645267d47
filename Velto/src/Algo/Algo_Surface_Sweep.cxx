/*
 * Sweeps sections along a path: a free profile, a circle of fixed radius, or a circle steered by a
 * guide curve. The builders share one pattern: bound or convert the path, run the kernel's pipe
 * with the same tolerance and limits, set the parameter ranges where asked, and close the surface
 * when the path, or a full circular section, is periodic. The curve conversion and the closing
 * step also serve the blend builders, as do the tube's circular sections.
 */
#include <Algo_Surface.hxx>

#include <Algo_Curve.hxx>
#include <Algo_DebugSave.hxx>
#include <Algo_SurfaceBuild.hxx>
#include <Base_Logger.hxx>

#include <BSplCLib.hxx>
#include <GeomFill_Pipe.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeConstruct.hxx>
#include <ShapeCustom_Surface.hxx>
#include <gp_Ax2.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace {

//! The largest degree of the B-splines the builders make.
const int THE_ALGO_SURFACE_MAX_DEGREE = 25;

// Open CASCADE writes an infinite parameter as 2e100 in magnitude, so the limit of 1e100 catches
// it with either sign.
bool Algo_Surface_IsInfinite (double theValue)
{
    return std::abs (theValue) >= 1e100;
}

//! An infinite end of the curve bounded by the requested one when that is
//! finite; the curve itself when nothing was bounded.
opencascade::handle<Geom_Curve> Algo_Surface_Bound (const opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast)
{
    // Only infinite ends are replaced. A line asked for 0 to 10 is trimmed to that, but a curve
    // that runs from 0 to 5 and is asked for 1 to 4 comes back whole.
    const double aOwnFirst = theCurve->FirstParameter();
    const double aOwnLast  = theCurve->LastParameter();
    double aStart = aOwnFirst, anEnd = aOwnLast;
    bool aBounded = false;
    if (Algo_Surface_IsInfinite (aOwnFirst) && !Algo_Surface_IsInfinite (theFirst)) {
        aStart   = std::max (theFirst, aOwnFirst);
        aBounded = true;
    }
    if (Algo_Surface_IsInfinite (aOwnLast) && !Algo_Surface_IsInfinite (theLast)) {
        anEnd    = std::min (theLast, aOwnLast);
        aBounded = true;
    }
    return aBounded ? opencascade::handle<Geom_Curve> (new Geom_TrimmedCurve (theCurve, aStart, anEnd)) : theCurve;
}

// Dropping the trim also drops its limits: the result has the range of the basis surface.
opencascade::handle<Geom_Surface> Algo_Surface_Untrimmed (const opencascade::handle<Geom_Surface>& theSurface)
{
    if (const opencascade::handle<Geom_RectangularTrimmedSurface> aTrim = opencascade::handle<Geom_RectangularTrimmedSurface>::DownCast (theSurface)) {
        return aTrim->BasisSurface();
    }
    return theSurface;
}

GeomAbs_Shape Algo_Surface_AtMostC1 (GeomAbs_Shape theShape)
{
    // Works because the kernel lists the continuities in rising order, with C0 and G1 before C1.
    return std::min (theShape, GeomAbs_C1);
}

} // namespace

// When the surface cannot be made periodic within 1e-4, the input is returned, so callers must not
// rely on a periodic result.
opencascade::handle<Geom_Surface> Algo_Surface_ClosePeriodic (const opencascade::handle<Geom_Surface>& theSurface)
{
    ShapeCustom_Surface aConverter (theSurface);
    const opencascade::handle<Geom_Surface> aPeriodic = aConverter.ConvertToPeriodic (false, 1e-4);
    return aPeriodic.IsNull() ? theSurface : aPeriodic;
}

// Cuts theFirst to theLast out of the curve as a B-spline and renumbers it to theNewFirst to
// theNewLast. theCurve is left unchanged; the result is null when the conversion gives none.
opencascade::handle<Geom_BSplineCurve> Algo_Surface::ConvertCurve (const opencascade::handle<Geom_Curve>& theCurve,
                                                                   double theFirst, double theLast,
                                                                   double theNewFirst, double theNewLast)
{
    opencascade::handle<Geom_BSplineCurve> aResult;
    if (const opencascade::handle<Geom_BSplineCurve> aBSpline = opencascade::handle<Geom_BSplineCurve>::DownCast (theCurve)) {
        // Segment, Reverse and SetKnots change the curve in place, so they work on a copy.
        aResult = opencascade::handle<Geom_BSplineCurve>::DownCast (aBSpline->Copy());
        if (theLast > theFirst) {
            aResult->Segment (theFirst, theLast);
        } else {
            // Segment needs rising parameters. For 4 to 1 it cuts out 1 to 4, and the reversal
            // makes the result start at the old point 4.
            aResult->Segment (theLast, theFirst);
            aResult->Reverse();
        }
    } else {
        aResult = ShapeConstruct::ConvertCurveToBSpline (theCurve, theFirst, theLast, 1e-4,
                                                         Algo_Surface_AtMostC1 (theCurve->Continuity()), 10000,
                                                         THE_ALGO_SURFACE_MAX_DEGREE);
    }
    if (!aResult.IsNull()) {
        // The knots are mapped linearly while the poles stay, so the shape does not change: knots
        // 0, 1, 3 mapped to 10 to 16 become 10, 12, 16.
        TColStd_Array1OfReal aKnots (aResult->Knots());
        BSplCLib::Reparametrize (theNewFirst, theNewLast, aKnots);
        aResult->SetKnots (aKnots);
    }
    return aResult;
}

// The section circle at theT, in the frame that Section fills in. Callers must expect null where
// no frame is found.
opencascade::handle<Geom_Curve> TubePathIsoProvider::Iso (double theT) const
{
    gp_Ax2 anAxes;
    if (!Section (opencascade::handle<Adaptor3d_Curve> (myPath), theT, anAxes)) {
        return nullptr;
    }
    return new Geom_Circle (anAxes, myRadius);
}

// The requested ranges serve only to bound infinite curves, such as a line used as path or
// profile; they do not cut finite ones or renumber the surface.
opencascade::handle<Geom_Surface> MakeSurface (const opencascade::handle<Geom_Curve>& thePath,
                                               double thePathFirst, double thePathLast,
                                               const opencascade::handle<Geom_Curve>& theProfile,
                                               double theProfileFirst, double theProfileLast,
                                               GeomFill_Trihedron theTrihedron)
{
    VELTO_LOG_TRACE ("Entering pipe MakeSurface()");
    VELTO_LOG_DEBUG ("Path: [" << thePathFirst << ", " << thePathLast << "], Profile: [" << theProfileFirst << ", "
                               << theProfileLast << "]");
    Algo_DebugSave (thePath, "path");
    Algo_DebugSave (theProfile, "profile");
    GeomFill_Pipe aPipe (Algo_Surface_Bound (thePath, thePathFirst, thePathLast),
                         Algo_Surface_Bound (theProfile, theProfileFirst, theProfileLast), theTrihedron);
    // Lets the pipe answer with an elementary surface, such as a cylinder, where the input allows
    // one.
    aPipe.GenerateParticularCase (true);
    aPipe.Perform (1e-4, false, GeomAbs_C1, THE_ALGO_SURFACE_MAX_DEGREE, 10000);
    opencascade::handle<Geom_Surface> aSurface = aPipe.Surface();
    if (!aSurface.IsNull()) {
        // The trim comes off first, so that the periodic test looks at the underlying surface.
        aSurface = Algo_Surface_Untrimmed (aSurface);
        if (IsPeriodic (thePath) && !aSurface->IsVPeriodic()) {
            aSurface = Algo_Surface_ClosePeriodic (aSurface);
        }
    }
    Algo_DebugSave (aSurface, "result");
    return aSurface;
}

// A tube around the path. A bounded path gives an approximated surface with V set to the requested
// range; an unbounded line gives an exact cylinder; any other unbounded path gives null.
opencascade::handle<Geom_Surface> MakePipeSurface (const opencascade::handle<Geom_Curve>& thePath, double theRadius,
                                                   double theVFirst, double theVLast)
{
    Algo_DebugSave (thePath, "path");
    opencascade::handle<Geom_Surface> aSurface;
    if (Algo_Surface::IsBounded (thePath)) {
        GeomFill_Pipe aPipe (thePath, std::abs (theRadius));
        aPipe.GenerateParticularCase (false);
        aPipe.Perform (1e-4, false, Algo_Surface_AtMostC1 (thePath->Continuity()), THE_ALGO_SURFACE_MAX_DEGREE, 10000);
        aSurface = aPipe.Surface();
        if (!aSurface.IsNull()) {
            aSurface = Algo_Surface_Untrimmed (aSurface);
            // Runs before closing, while the surface still has two distinct ends in V.
            Algo_Surface::ReparametrizeV (aSurface, theVFirst, theVLast);
            if (IsPeriodic (thePath) && !aSurface->IsVPeriodic()) {
                aSurface = Algo_Surface_ClosePeriodic (aSurface);
            }
        }
    } else if (const opencascade::handle<Geom_Line> aLine = opencascade::handle<Geom_Line>::DownCast (thePath)) {
        // The cylinder is infinite and ignores theVFirst and theVLast. Its V equals the line's
        // parameter, as both start at the line's origin and measure length along it.
        aSurface = new Geom_CylindricalSurface (gp_Ax3 (aLine->Position().Location(), aLine->Position().Direction()),
                                                std::abs (theRadius));
    } else {
        return nullptr;
    }
    Algo_DebugSave (aSurface, "res");
    return aSurface;
}

// theGuide sets where U starts: the section's zero angle points from the path towards it. The
// guide is read at the path's first parameter, so it must be defined there.
opencascade::handle<Geom_Surface> MakePipeSurface (const opencascade::handle<GeomAdaptor_Curve>& thePath,
                                                   const opencascade::handle<Geom_Curve>& theGuide, double theRadius,
                                                   double theUFirst, double theULast)
{
    opencascade::handle<Geom_Curve> aPath = thePath->Curve();
    const double aF = thePath->FirstParameter();
    const double aL = thePath->LastParameter();
    // A range can run past the curve's own ends only on a periodic curve. Trimming would move -1
    // to 1 on a circle to about 5.28 to 7.28, so the piece is rebuilt with its parameters kept.
    if ((aPath->FirstParameter() > aF || aPath->LastParameter() < aL) && aPath->IsPeriodic()) {
        aPath = Algo_Surface::ConvertCurve (aPath, aF, aL, aF, aL);
    } else if (aPath->FirstParameter() != aF || aPath->LastParameter() != aL) {
        aPath = new Geom_TrimmedCurve (aPath, aF, aL);
    }
    Algo_DebugSave (aPath, "path");
    Algo_DebugSave (theGuide, "u0");

    // The section starts towards the guide.
    gp_Pnt aP;
    gp_Vec aT;
    thePath->D1 (aF, aP, aT);
    // The sign of the radius turns the section's normal, and with it the direction of U; the size
    // is taken as absolute below.
    if (theRadius < 0.) {
        aT.Reverse();
    }
    const gp_Vec aToGuide (aP, theGuide->Value (aF));
    const gp_Dir aMain (aT);
    // Removes the part along the tangent: with the tangent (0, 0, 1), an offset of (3, 0, 4)
    // leaves (3, 0, 0). A guide that starts on the tangent line leaves a zero vector, for which
    // gp_Dir throws.
    const gp_Vec aX = aToGuide - gp_Vec (aMain) * aToGuide.Dot (gp_Vec (aMain));
    opencascade::handle<Geom_Curve> aSection = new Geom_Circle (gp_Ax2 (aP, aMain, gp_Dir (aX)), std::abs (theRadius));
    // A full turn keeps the circle itself, which stays periodic for the closing test below;
    // anything else becomes an arc measured from the guide's direction.
    if (std::abs (theULast - theUFirst - 2. * M_PI) >= 1e-9) {
        aSection = new Geom_TrimmedCurve (aSection, theUFirst, theULast);
    }
    Algo_DebugSave (aSection, "section");

    const opencascade::handle<GeomAdaptor_Curve> aGuide = new GeomAdaptor_Curve (theGuide);
    GeomFill_Pipe aPipe (aPath, aGuide, aSection, false, false);
    aPipe.GenerateParticularCase (false);
    // The weakest of C1, the path and the guide decides: a C2 path with a C0 guide is swept as C0.
    const GeomAbs_Shape aContinuity = std::min (Algo_Surface_AtMostC1 (thePath->Continuity()), aGuide->Continuity());
    aPipe.Perform (1e-4, false, aContinuity, THE_ALGO_SURFACE_MAX_DEGREE, 10000);
    opencascade::handle<Geom_Surface> aSurface = aPipe.Surface();
    if (!aSurface.IsNull()) {
        Algo_Surface::ReparametrizeU (aSurface, theUFirst, theULast);
        // One call is enough when both directions close, because the converter looks at U and V by
        // itself.
        if (aSection->IsPeriodic() && !aSurface->IsUPeriodic()) {
            aSurface = Algo_Surface_ClosePeriodic (aSurface);
        } else if (aPath->IsPeriodic() && !aSurface->IsVPeriodic()) {
            aSurface = Algo_Surface_ClosePeriodic (aSurface);
        }
    }
    Algo_DebugSave (aSurface, "result");
    return aSurface;
}

} // namespace internal
} // namespace velto
