/*
 * Holds the steps that the geometry drivers have in common: scaling lengths, building cones and
 * splines with their wrappers, and converting the basis curve of swept surfaces. MakeCone serves
 * cylinders as well as cones and settles the handedness of the frame. Basis curves go back through
 * the generator, and the range and parameter helpers then work on the resulting definition. The
 * functions keep no state of their own; whatever varies comes from the generator or the arguments.
 */
#include <ACISWGGeom_GeometryDriverHelper.hxx>

#include <ACISGeom.hxx>
#include <ACISGeom_Cone.hxx>
#include <ACISGeom_Curve.hxx>
#include <ACISGeom_CurveDef.hxx>
#include <ACISGeom_ConeDef.hxx>
#include <ACISAlgo_Surface.hxx>
#include <ACISGeom_EllipseDef.hxx>
#include <ACISGeom_SplSur.hxx>
#include <ACISGeom_Spline.hxx>
#include <ACISGeom_SplineDef.hxx>
#include <ACISWGGeom_Surface.hxx>
#include <ACISWGTopo_ShapeDriverHelper.hxx>
#include <Base_GeneratorV2.hxx>

#include <GeomConvert.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_SweptSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax3.hxx>

#include <cmath>

namespace velto {
namespace internal {

double ACISWGGeom_GeometryDriverHelper::DefaultPrecision (const Base_GeneratorV2*)
{
    return 1e-7;
}

bool ACISWGGeom_GeometryDriverHelper::IsRightHanded (const gp_Ax3& theFrame)
{
    // For perpendicular axes the product is parallel to the main direction, so only its sign
    // matters. X = (1,0,0), Y = (0,1,0) with D = (0,0,-1) gives -1, a left-handed frame.
    const gp_XYZ aCross  = theFrame.XDirection().XYZ().Crossed (theFrame.YDirection().XYZ());
    const double aLength = aCross.Modulus();
    // Guards the division below against a zero length.
    if (aLength <= 0.0) {
        return false;
    }
    return (aCross / aLength).Dot (theFrame.Direction().XYZ()) > 0.0;
}

double ACISWGGeom_GeometryDriverHelper::LengthFactor (const Base_GeneratorV2* theGenerator)
{
    const double aCoef = theGenerator ? theGenerator->UnitCoef() : 1.0;
    // A coefficient of 1000 gives 0.001. Without a generator, or with a coefficient that is not
    // positive, lengths stay unscaled.
    return aCoef > 0.0 ? 1.0 / aCoef : 1.0;
}

opencascade::handle<Standard_Transient> ACISWGGeom_GeometryDriverHelper::MakeCone (const gp_Ax3&           theFrame,
                                                                                  const gp_XYZ&           theCentre,
                                                                                  double                  theRadius,
                                                                                  double                  theSine,
                                                                                  double                  theCosine,
                                                                                  const Base_GeneratorV2* theGenerator)
{
    const double aFactor = LengthFactor (theGenerator);
    const bool   isRight = IsRightHanded (theFrame);
    opencascade::handle<ACISGeom_EllipseDef> anEllipse = new ACISGeom_EllipseDef();
    // Centre and radius are scaled here, so callers must pass both in kernel lengths.
    anEllipse->centre      = theCentre * aFactor;
    anEllipse->normal      = theFrame.Direction().XYZ();
    anEllipse->majorAxis   = theFrame.XDirection().XYZ() * (theRadius * aFactor);
    anEllipse->radiusRatio = 1.0;
    opencascade::handle<ACISGeom_ConeDef> aDef = new ACISGeom_ConeDef();
    aDef->baseEllipse = anEllipse;
    // Zero is kept as it is, since negating 0.0 would give -0.0 for a cylinder. Otherwise a
    // left-handed frame turns sine and cosine together: 0.5 and 0.866 become -0.5 and -0.866.
    aDef->sineAngle   = isRight || theSine == 0.0 ? theSine : -theSine;
    aDef->cosineAngle = isRight ? theCosine : -theCosine;
    aDef->uScale      = 1.0;
    // Goes together with the turned sine and cosine; changing one without the other would alter
    // the side the surface faces.
    aDef->reversed    = !isRight;
    opencascade::handle<ACISGeom_Cone> aSurface = new ACISGeom_Cone();
    aSurface->definition                        = aDef;
    // v runs along the axis in lengths, which follow the file's unit.
    const opencascade::handle<ACISWGGeom_Surface> aWrapper = new ACISWGGeom_Surface (aSurface);
    aWrapper->myVScale = aFactor;
    return opencascade::handle<Standard_Transient> (aWrapper);
}

opencascade::handle<ACISGeom_CurveDef> ACISWGGeom_GeometryDriverHelper::PasteBasisCurve (
    const opencascade::handle<Geom_SweptSurface>& theSurface,
    Base_GeneratorV2*                             theGenerator,
    int&                                          theClosure)
{
    const opencascade::handle<Geom_Curve>& aBasis = theSurface->BasisCurve();
    // Closure is read before the trimming is removed. A half circle is open although the circle
    // under it is periodic. The value is set even when the function later returns null.
    theClosure = aBasis->IsPeriodic() ? ACISGeom::Closure_Periodic : aBasis->IsClosed() ? ACISGeom::Closure_Closed : ACISGeom::Closure_Open;
    opencascade::handle<Geom_Curve> aCurve = aBasis;
    // Peels off nested trims until the cast gives null. aTrimmed holds the outer curve alive while
    // aCurve moves on to its basis.
    while (const opencascade::handle<Geom_TrimmedCurve> aTrimmed = opencascade::handle<Geom_TrimmedCurve>::DownCast (aCurve)) {
        aCurve = aTrimmed->BasisCurve();
    }
    // No ACIS curve takes a Bezier; its B-spline keeps the parameters.
    if (aCurve->IsKind (STANDARD_TYPE (Geom_BezierCurve))) {
        aCurve = GeomConvert::CurveToBSplineCurve (aCurve);
    }
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    // The returned flag is not needed: aResult starts out null, and the test below covers a
    // missing result, a result that is no curve and a curve without a definition.
    ACISWGTopo_ShapeDriverHelper::PasteChild (theGenerator, opencascade::handle<Standard_Transient> (aCurve), aResult, aBinder);
    const opencascade::handle<ACISGeom_Curve> anAcisCurve = opencascade::handle<ACISGeom_Curve>::DownCast (aResult);
    if (anAcisCurve.IsNull() || anAcisCurve->definition.IsNull()) {
        ACISWGTopo_ShapeDriverHelper::Report (theGenerator, opencascade::handle<Standard_Transient> (theSurface), Message_Fail,
                                              "Failed to translate basis curve");
        return nullptr;
    }
    return anAcisCurve->definition;
}

void ACISWGGeom_GeometryDriverHelper::ToCurveRange (const opencascade::handle<ACISGeom_CurveDef>& theCurve,
                                                    double                                        theUnitCoef,
                                                    double&                                       theFirst,
                                                    double&                                       theLast)
{
    // One unbounded end is enough to leave both values untouched: a range of 0 to 2e100, the
    // kernel's infinity, passes through unchanged.
    if (std::abs (theFirst) >= 1e100 || std::abs (theLast) >= 1e100) {
        return;
    }
    // The same variables serve as input and output, so the old values are copied before the call
    // writes the new ones.
    const double aFirst = theFirst, aLast = theLast;
    theCurve->OriginalRange (aFirst, aLast, theUnitCoef, theFirst, theLast);
}

// Builds three layers around theSplSur: the definition with its sense, the entity, and the
// wrapper. Unlike MakeCone, it does not set the wrapper's v scale.
opencascade::handle<ACISWGGeom_Surface> ACISWGGeom_GeometryDriverHelper::MakeSpline (const opencascade::handle<ACISGeom_SplSur>& theSplSur,
                                                                                   bool                                        theReversed)
{
    opencascade::handle<ACISGeom_SplineDef> aDef = new ACISGeom_SplineDef();
    aDef->reversed                               = theReversed;
    aDef->splSur                                 = theSplSur;
    opencascade::handle<ACISGeom_Spline> anEntity = new ACISGeom_Spline();
    anEntity->definition                          = aDef;
    return new ACISWGGeom_Surface (anEntity);
}

void ACISWGGeom_GeometryDriverHelper::SetSingularities (const opencascade::handle<Geom_Surface>&    theSurface,
                                                        bool                                        theSwapped,
                                                        const opencascade::handle<ACISGeom_SplSur>& theSplSur,
                                                        const Base_GeneratorV2*                     theGenerator)
{
    ACISGeom::Singularity aU = ACISGeom::Singularity_None, aV = ACISGeom::Singularity_None;
    // The computation follows the kernel's U and V, and only the assignment below exchanges them:
    // with theSwapped, a singularity found in U is stored as the V one.
    ACISAlgo_Surface::ComputeSingularities (theSurface, DefaultPrecision (theGenerator), aU, aV);
    theSplSur->uSingularity = theSwapped ? aV : aU;
    theSplSur->vSingularity = theSwapped ? aU : aV;
}

double ACISWGGeom_GeometryDriverHelper::ParameterFactor (const opencascade::handle<ACISGeom_CurveDef>& theCurve, double theUnitCoef)
{
    const double aScale = theCurve->ParamScale (theUnitCoef);
    // The inverse of the definition's scale: 4 gives 0.25. A scale that is not positive gives 1.0,
    // which leaves parameters unchanged and avoids dividing by zero.
    return aScale > 0.0 ? 1.0 / aScale : 1.0;
}

} // namespace internal
} // namespace velto
