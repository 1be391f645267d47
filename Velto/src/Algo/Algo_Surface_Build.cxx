/*
 * Builds surfaces from given curves, points or dimensions: ruled between two curves, skinned
 * through a list of sections, a plate filling a set of constraints, and the lemon form of a torus.
 * The first three hand their input to a kernel builder, and the skin and the plate answer null
 * when it fails. Curves for a ruled surface are first brought to B-spline form. The lemon is
 * exact: an arc revolved about the axis.
 */
#include <Algo_Surface.hxx>

#include <Algo_DebugSave.hxx>
#include <Base_Logger.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <ElCLib.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert.hxx>
#include <GeomFill_AppSurf.hxx>
#include <GeomFill_Generator.hxx>
#include <GeomFill_Line.hxx>
#include <GeomFill_SectionGenerator.hxx>
#include <GeomPlate_BuildPlateSurface.hxx>
#include <GeomPlate_CurveConstraint.hxx>
#include <GeomPlate_MakeApprox.hxx>
#include <GeomPlate_PlateG0Criterion.hxx>
#include <GeomPlate_PointConstraint.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <OSD.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_ErrorHandler.hxx>
#include <TColgp_SequenceOfXY.hxx>
#include <TColgp_SequenceOfXYZ.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

//! B-splines (trimmed or not) go to the ruled surface as they are.
opencascade::handle<Geom_Curve> Algo_Surface_RuledSection (const opencascade::handle<Geom_Curve>& theCurve)
{
    // The basis only serves the type test. theCurve itself is returned, so a trimmed B-spline
    // keeps its trim.
    opencascade::handle<Geom_Curve> aBasis = theCurve;
    if (const opencascade::handle<Geom_TrimmedCurve> aTrim = opencascade::handle<Geom_TrimmedCurve>::DownCast (theCurve)) {
        aBasis = aTrim->BasisCurve();
    }
    if (aBasis->IsKind (STANDARD_TYPE (Geom_BSplineCurve))) {
        return theCurve;
    }
    // Lines, conics and the like are converted here. The curve must be bounded, since an infinite
    // one has no B-spline form.
    return GeomConvert::CurveToBSplineCurve (theCurve, Convert_RationalC1);
}

} // namespace

// The order of the curves matters: U runs along them and V goes from theCurve1 to theCurve2.
opencascade::handle<Geom_Surface> MakeRuledSurface (const opencascade::handle<Geom_Curve>& theCurve1,
                                                    const opencascade::handle<Geom_Curve>& theCurve2)
{
    Algo_DebugSave (theCurve1, "curve1");
    Algo_DebugSave (theCurve2, "curve2");
    GeomFill_Generator aGenerator;
    aGenerator.AddCurve (Algo_Surface_RuledSection (theCurve1));
    aGenerator.AddCurve (Algo_Surface_RuledSection (theCurve2));
    aGenerator.Perform (1e-7);
    const opencascade::handle<Geom_Surface> aSurface = aGenerator.Surface();
    Algo_DebugSave (aSurface, "result");
    return aSurface;
}

opencascade::handle<Geom_Surface> MakeRuledSurface (const opencascade::handle<Geom_Curve>& theCurve1,
                                                    const opencascade::handle<Geom_Curve>& theCurve2,
                                                    const std::array<double, 2>& theURange, const std::array<double, 2>& theVRange)
{
    const opencascade::handle<Geom_Surface> aSurface = MakeRuledSurface (theCurve1, theCurve2);
    if (!aSurface.IsNull()) {
        // The handle is const and stays on the same object; the surface itself is renumbered,
        // which is possible because it was just built here and nobody else holds it.
        Algo_Surface::ReparametrizeU (aSurface, theURange[0], theURange[1]);
        Algo_Surface::ReparametrizeV (aSurface, theVRange[0], theVRange[1]);
    }
    Algo_DebugSave (aSurface, "result");
    return aSurface;
}

// The surface passes near the sections in list order, within the 3D tolerance of 1e-4, so the
// order of theCurves shapes the result.
opencascade::handle<Geom_Surface> MakeSkinSurface (const NCollection_List<opencascade::handle<Geom_Curve>>& theCurves)
{
    GeomFill_SectionGenerator aSections;
    for (const opencascade::handle<Geom_Curve>& aCurve : theCurves) {
        aSections.AddCurve (aCurve);
    }
    // Brings the sections to a common form and must run after the last AddCurve and before the
    // approximation reads them.
    aSections.Perform (1e-9);
    // The line only supplies one station per section, so its count must equal the number of curves
    // added.
    const opencascade::handle<GeomFill_Line> aLine = new GeomFill_Line (theCurves.Extent());
    GeomFill_AppSurf anApproximation (1, 25, 1e-4, 1e-6, 0, false);
    anApproximation.Perform (aLine, aSections, false);
    if (!anApproximation.IsDone()) {
        return nullptr;
    }
    const opencascade::handle<Geom_Surface> aSurface = new Geom_BSplineSurface (
        anApproximation.SurfPoles(), anApproximation.SurfWeights(), anApproximation.SurfUKnots(), anApproximation.SurfVKnots(),
        anApproximation.SurfUMults(), anApproximation.SurfVMults(), anApproximation.UDegree(), anApproximation.VDegree());
    // U is set to 0 to 1 whatever ranges the sections had; V keeps the numbering of the
    // approximation.
    Algo_Surface::ReparametrizeU (aSurface, 0., 1.);
    return aSurface;
}

// The unnamed double is ignored. An empty list throws, whereas a failed plate or approximation
// returns null, so callers have to deal with both.
opencascade::handle<Geom_Surface> MakeSurface (const NCollection_List<opencascade::handle<Standard_Transient>>& theConstraints,
                                               double, int theNbPointsOnCurve, int theNbIterations, int theMaxDegree)
{
    // No starting surface is loaded, so the plate works one out from the constraints.
    GeomPlate_BuildPlateSurface aPlate (3, theNbPointsOnCurve, theNbIterations, 1e-5, 1e-4, 0.01, 0.1, false);
    if (theConstraints.IsEmpty()) {
        throw Standard_ConstructionError ("MakeSurface()");
    }
    for (const opencascade::handle<Standard_Transient>& anItem : theConstraints) {
        if (anItem.IsNull()) {
            continue;
        }
        Algo_DebugSave (anItem, "constraint");
        // A curve on a surface is a curve adaptor too: it is tested first.
        if (const opencascade::handle<Adaptor3d_CurveOnSurface> aTangent = opencascade::handle<Adaptor3d_CurveOnSurface>::DownCast (anItem)) {
            // Order 1 makes the plate tangent to the surface that carries the curve, not just pass
            // through it.
            aPlate.Add (new GeomPlate_CurveConstraint (aTangent, 1, theNbPointsOnCurve, 1e-4, 0.01, 0.1));
        } else if (const opencascade::handle<GeomAdaptor_Curve> aBoundary = opencascade::handle<GeomAdaptor_Curve>::DownCast (anItem)) {
            // A bare curve has no surface to be tangent to, so order 0 asks for position alone.
            // Points below are treated alike, and items of other types are skipped.
            aPlate.Add (new GeomPlate_CurveConstraint (aBoundary, 0, theNbPointsOnCurve, 1e-4, 0.01, 0.1));
        } else if (const opencascade::handle<Geom_CartesianPoint> aPoint = opencascade::handle<Geom_CartesianPoint>::DownCast (anItem)) {
            aPlate.Add (new GeomPlate_PointConstraint (aPoint->Pnt(), 0, 1e-4));
        }
    }
    aPlate.Perform();
    if (!aPlate.IsDone()) {
        return nullptr;
    }
    const opencascade::handle<GeomPlate_Surface> aPlateSurface = aPlate.Surface();
    TColgp_SequenceOfXY  aContour2d;
    TColgp_SequenceOfXYZ aContour3d;
    aPlate.Disc2dContour (4, aContour2d);
    aPlate.Disc3dContour (4, 0, aContour3d);
    // The allowed error follows what the plate achieved, with a floor: a G0 error of 2e-5 gives
    // 2e-4, while 5e-6 would give 5e-5 and is raised to 1e-4.
    const GeomPlate_PlateG0Criterion aCriterion (aContour2d, aContour3d, std::max (10. * aPlate.G0Error(), 1e-4),
                                                 AdvApp2Var_Absolute, AdvApp2Var_Regular);
    opencascade::handle<Geom_Surface> aResult;
    // The plate is no B-spline, so it is approximated by one. The factor 1.1 widens the domain,
    // and the result reaches somewhat past the constraints.
    try {
        OCC_CATCH_SIGNALS
        GeomPlate_MakeApprox anApproximation (aPlateSurface, aCriterion, 1e-4, 9, theMaxDegree, GeomAbs_C1, 1.1);
        aResult = anApproximation.Surface();
    } catch (const Standard_Failure& theFailure) {
        VELTO_LOG_WARNING ("Plate surface approximation failed: " << theFailure.GetMessageString());
        return nullptr;
    }
    if (!aResult.IsNull()) {
        Algo_DebugSave (aResult, "res");
    }
    return aResult;
}

opencascade::handle<Geom_SurfaceOfRevolution> MakeLemonToroidalSurface (const gp_Ax3& thePosition, double theMajorRadius,
                                                                        double theMinorRadius)
{
    const double aR = std::abs (theMinorRadius);
    // Only a lemon (0 < -major < minor) has an arc on the axis's positive side.
    if (!(-theMajorRadius > 0. && -theMajorRadius < aR)) {
        return nullptr;
    }
    // A circle point at angle u lies major + minor * cos(u) from the axis. For major -3 and minor
    // 5, alpha is acos(0.6), about 0.927: the distance is 2 at u = 0 and 0 at both ends.
    const double anAlpha = std::acos (-theMajorRadius / aR);
    const gp_Pnt aCentre = thePosition.Location().Translated (gp_Vec (thePosition.XDirection()) * theMajorRadius);
    // The normal is the reversed Y direction, so that the circle lies in the plane of the axis
    // and, in a right-handed frame, its angle grows along the axis.
    const opencascade::handle<Geom_Circle> aCircle =
        new Geom_Circle (gp_Ax2 (aCentre, thePosition.YDirection().Reversed(), thePosition.XDirection()), aR);
    double aU1 = -anAlpha, aU2 = anAlpha;
    // Moves the start into 0 to 2 pi and keeps the end above it: -0.927 and 0.927 become about
    // 5.356 and 7.210, an arc that still passes through the outermost point.
    ElCLib::AdjustPeriodic (0., 2. * M_PI, 1e-9, aU1, aU2);
    const opencascade::handle<Geom_Curve> anArc = new Geom_TrimmedCurve (aCircle, aU1, aU2);
    return new Geom_SurfaceOfRevolution (anArc, thePosition.Axis());
}

opencascade::handle<Geom_SurfaceOfRevolution> Algo_Surface::MakeLemonToroidalSurface (const gp_Ax3& thePosition,
                                                                                      double theMajorRadius,
                                                                                      double theMinorRadius)
{
    // The qualified name is needed: a plain call would find this member first and recurse without
    // end.
    return velto::internal::MakeLemonToroidalSurface (thePosition, theMajorRadius, theMinorRadius);
}

} // namespace internal
} // namespace velto
