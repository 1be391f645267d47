/*
 * Replaces curves by B-splines through the kernel's restriction converter, for 3D and 2D alike.
 * The Process methods check the input and then call Convert; only the 3D one filters by type,
 * walking up the type's ancestors in Contains. Both Convert overloads feed one template, which
 * differs between them in the converter call and the closure tolerance. When any of them returns
 * false, theResult holds the input curve, so a caller can go on with theResult either way.
 */
#include <Algo_BSplineCurveProcessor.hxx>

#include <Algo_Curve.hxx>

#include <ShapeCustom_BSplineRestriction.hxx>
#include <ShapeCustom_RestrictionParameters.hxx>

#include <algorithm>
#include <cmath>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::Algo_BSplineCurveProcessor, velto::internal::Algo_CurveProcessor)

namespace velto {
namespace internal {

namespace {

const double Algo_BSplineCurveProcessor_Tol3d = 1e-7;
// This is 1e-9, used both for comparing a range with the period and as the closure tolerance of 2D
// curves.
const double Algo_BSplineCurveProcessor_Tol2d = 1e-7 / 100.;

// Builds a new converter for each curve, because the continuity it asks for depends on that curve.
opencascade::handle<ShapeCustom_BSplineRestriction> Algo_BSplineCurveProcessor_Converter (GeomAbs_Shape theContinuity)
{
    // The enumeration rises from C0 to CN, so the minimum caps the request at C2 without raising
    // it: a line (CN) asks for C2, a C1 curve stays at C1.
    const GeomAbs_Shape aContinuity = std::min (theContinuity, GeomAbs_C2);
    opencascade::handle<ShapeCustom_RestrictionParameters> aParameters = new ShapeCustom_RestrictionParameters();
    aParameters->GMaxDegree()          = 15;
    aParameters->GMaxSeg()             = 10000;
    aParameters->ConvertCurve3d()      = true;
    aParameters->ConvertOffsetCurv3d() = true;
    aParameters->ConvertCurve2d()      = true;
    // The two false flags give degree no priority over the segment count and do not force rational
    // curves into polynomial form.
    return new ShapeCustom_BSplineRestriction (true, true, true, Algo_BSplineCurveProcessor_Tol3d, Algo_BSplineCurveProcessor_Tol2d,
                                           aContinuity, aContinuity, 25, 10000, false, false, aParameters);
}

//! The conversion of either dimension; thePeriodicTolerance is the closure
//! tolerance of the periodic form.
template <typename Curve, typename Converter>
bool Algo_BSplineCurveProcessor_Convert (const opencascade::handle<Curve>& theCurve, double theFirst, double theLast,
                                         opencascade::handle<Curve>& theResult, double thePeriodicTolerance,
                                         const Converter& theConvert)
{
    // Holding the source in its own handle lets a caller pass the same handle as theCurve and
    // theResult.
    const opencascade::handle<Curve> aCurve = theCurve;
    theResult = aCurve;
    // The curve is dereferenced here, so it must not be null; Process tests that before it calls
    // Convert.
    const opencascade::handle<ShapeCustom_BSplineRestriction> aConverter = Algo_BSplineCurveProcessor_Converter (aCurve->Continuity());
    opencascade::handle<Curve> aConverted;
    double aTolerance = Algo_BSplineCurveProcessor_Tol3d;
    if (!theConvert (*aConverter, aCurve, theFirst, theLast, aConverted, aTolerance)) {
        return false;
    }
    // The difference is signed on purpose: a shorter range passes too, and
    // the periodic conversion then decides by the closure of the result.
    if (aCurve->IsPeriodic() && std::abs (theLast - theFirst) - aCurve->Period() < Algo_BSplineCurveProcessor_Tol2d) {
        // A failed periodic form is no error: the plain B-spline is kept and the call still
        // succeeds. For a period of 2π, the range 0 to π gives a negative difference and gets
        // here, while 0 to 4π exceeds the period and does not.
        if (const auto aPeriodic = Algo_Curve::ConvertToPeriodic (aConverted.get(), thePeriodicTolerance)) {
            aConverted = aPeriodic;
        }
    }
    theResult = aConverted;
    return true;
}

} // namespace

// Starts at the type itself and climbs until the root's null parent ends the loop, so a null type
// gives false at once. With Geom_Conic in the set, a Geom_Circle misses on its own type and
// matches on the next step.
bool Algo_BSplineCurveProcessor::Contains (const TypeSet& theTypes, const opencascade::handle<Standard_Type>& theType)
{
    // By reference: a copy of each handle counted the type descriptors,
    // which every thread shares, up and down for every curve converted.
    for (const opencascade::handle<Standard_Type>* aType = &theType; !aType->IsNull(); aType = &(*aType)->Parent()) {
        if (theTypes.Contains (*aType)) {
            return true;
        }
    }
    return false;
}

bool Algo_BSplineCurveProcessor::Process (const opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast,
                                          opencascade::handle<Geom_Curve>& theResult) const
{
    const opencascade::handle<Geom_Curve> aCurve = theCurve;
    theResult = aCurve;
    // An empty set matches nothing, so every 3D curve is then refused and handed back as it came.
    if (aCurve.IsNull() || !Contains (myTypes, aCurve->DynamicType())) {
        return false;
    }
    return Convert (aCurve, theFirst, theLast, theResult);
}

bool Algo_BSplineCurveProcessor::Process (const opencascade::handle<Geom2d_Curve>& theCurve, double theFirst, double theLast,
                                          opencascade::handle<Geom2d_Curve>& theResult) const
{
    const opencascade::handle<Geom2d_Curve> aCurve = theCurve;
    theResult = aCurve;
    // The type set is not consulted here: every 2D curve that is not null goes to the converter.
    if (aCurve.IsNull()) {
        return false;
    }
    return Convert (aCurve, theFirst, theLast, theResult);
}

bool Algo_BSplineCurveProcessor::Convert (const opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast,
                                          opencascade::handle<Geom_Curve>& theResult)
{
    return Algo_BSplineCurveProcessor_Convert (
        theCurve, theFirst, theLast, theResult, Algo_BSplineCurveProcessor_Tol3d,
        [] (ShapeCustom_BSplineRestriction& theConverter, const opencascade::handle<Geom_Curve>& theC, double theF,
            double theL, opencascade::handle<Geom_Curve>& theOut, double& theTol) {
            return theConverter.ConvertCurve (theC, theOut, true, theF, theL, theTol, false);
        });
}

bool Algo_BSplineCurveProcessor::Convert (const opencascade::handle<Geom2d_Curve>& theCurve, double theFirst, double theLast,
                                          opencascade::handle<Geom2d_Curve>& theResult)
{
    // The periodic form must close within 1e-9 here, against 1e-7 for 3D curves.
    return Algo_BSplineCurveProcessor_Convert (
        theCurve, theFirst, theLast, theResult, Algo_BSplineCurveProcessor_Tol2d,
        [] (ShapeCustom_BSplineRestriction& theConverter, const opencascade::handle<Geom2d_Curve>& theC, double theF,
            double theL, opencascade::handle<Geom2d_Curve>& theOut, double& theTol) {
            return theConverter.ConvertCurve2d (theC, theOut, true, theF, theL, theTol, false);
        });
}

} // namespace internal
} // namespace velto
