#include <ModelProjector_GeometryHelper.hxx>

#include <Convert_HyperbolaToBSplineCurve.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <ShapeCustom_BSplineRestriction.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <cmath>

namespace velto {
namespace internal {

opencascade::handle<Geom2d_Curve> ModelProjector_GeometryHelper::ProjectorPostProccess (const opencascade::handle<Geom2d_Curve>& theCurve)
{
    if (theCurve.IsNull()) {
        return theCurve;
    }
    Geom2dAdaptor_Curve anAdaptor (theCurve);
    const double        aLength = GCPnts_AbscissaPoint::Length (anAdaptor, 1e-7);
    if (aLength < 0.001) {
        return opencascade::handle<Geom2d_Curve>();
    }
    opencascade::handle<Geom2d_TrimmedCurve> aTrimmed = opencascade::handle<Geom2d_TrimmedCurve>::DownCast (theCurve);
    if (!aTrimmed.IsNull()) {
        opencascade::handle<Geom2d_Hyperbola> aHyperbola = opencascade::handle<Geom2d_Hyperbola>::DownCast (aTrimmed->BasisCurve());
        if (!aHyperbola.IsNull()) {
            if (aHyperbola->MinorRadius() > 0.01 && aHyperbola->MajorRadius() > 0.01) {
                return theCurve;
            }
            return ConvertHyperbolaToBSpline (aHyperbola, aTrimmed->FirstParameter(), aTrimmed->LastParameter());
        }
        // A trimmed piece of any other curve is kept as it is: a simplified
        // basis would cover more than the projected piece.
        return theCurve;
    }
    opencascade::handle<Geom2d_Curve> aSimplified;
    if (SimplifyBSpline (theCurve, aLength, aSimplified) && !aSimplified.IsNull()) {
        return aSimplified;
    }
    return theCurve;
}

Bnd_Box2d ModelProjector_GeometryHelper::ComputeBSplineBBox (const opencascade::handle<Geom2d_BSplineCurve>& theCurve,
                                                             double theFirst, double theLast)
{
    theCurve->Segment (theFirst, theLast);
    Bnd_Box2d aBox;
    aBox.SetGap (0.0);
    for (int i = 1; i <= theCurve->NbPoles(); ++i) {
        aBox.Add (theCurve->Pole (i));
    }
    return aBox;
}

opencascade::handle<Geom2d_BSplineCurve> ModelProjector_GeometryHelper::ConvertHyperbolaToBSpline (
  const opencascade::handle<Geom2d_Hyperbola>& theHyperbola, double theFirst, double theLast)
{
    if (theHyperbola.IsNull()) {
        return opencascade::handle<Geom2d_BSplineCurve>();
    }
    Convert_HyperbolaToBSplineCurve             aConverter (theHyperbola->Hypr2d(), theFirst, theLast);
    opencascade::handle<TColStd_HArray1OfReal>    aCosNumerator, aSinNumerator, aDenominator, aKnots;
    opencascade::handle<TColStd_HArray1OfInteger> aMults;
    int                                           aDegree = 0;
    aConverter.BuildCosAndSin (Convert_TgtThetaOver2, theFirst, theLast, aCosNumerator, aSinNumerator, aDenominator, aDegree,
                               aKnots, aMults);
    TColgp_Array1OfPnt2d aPoles (1, aConverter.NbPoles());
    for (int i = 1; i <= aConverter.NbPoles(); ++i) {
        aPoles.SetValue (i, aConverter.Pole (i));
    }
    return new Geom2d_BSplineCurve (aPoles, aKnots->Array1(), aMults->Array1(), aDegree, false);
}

bool ModelProjector_GeometryHelper::SimplifyBSpline (const opencascade::handle<Geom2d_Curve>& theCurve, double theTolerance,
                                                     opencascade::handle<Geom2d_Curve>& theResult)
{
    opencascade::handle<Geom2d_BSplineCurve> aBSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast (theCurve);
    if (aBSpline.IsNull() || aBSpline->NbKnots() <= 199 || theTolerance > 10.0) {
        return false;
    }
    opencascade::handle<ShapeCustom_BSplineRestriction> aRestriction = new ShapeCustom_BSplineRestriction();
    aRestriction->SetMaxDegree (2 * aBSpline->Degree());
    aRestriction->SetMaxNbSegments (static_cast<int> ((aBSpline->NbKnots() / 10) * (1.0 + 0.25 * theTolerance)));
    aRestriction->SetPriority (false);
    double anAchieved = 0.0;
    return aRestriction->ConvertCurve2d (theCurve, theResult, true, theCurve->FirstParameter(), theCurve->LastParameter(),
                                         anAchieved, true);
}

bool CurvesIsSame (const opencascade::handle<Geom2d_Curve>& theFirst, const opencascade::handle<Geom2d_Curve>& theSecond,
                   double theTolerance, size_t theSamples)
{
    const double aF = theFirst->FirstParameter(), aL = theFirst->LastParameter();
    if (std::abs (aL - aF) < 0.001 || theSamples < 2) {
        return true;
    }
    for (size_t i = 1; i < theSamples; ++i) {
        const gp_Pnt2d                aP = theFirst->Value (aF + static_cast<double> (i) * (aL - aF) / static_cast<double> (theSamples));
        Geom2dAPI_ProjectPointOnCurve aProjector (aP, theSecond);
        if (aProjector.NbPoints() == 0 || aProjector.LowerDistance() > theTolerance) {
            return false;
        }
    }
    return true;
}

} // namespace internal
} // namespace velto
