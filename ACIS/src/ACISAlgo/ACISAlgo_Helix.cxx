#include <ACISAlgo_Helix.hxx>

#include <ACISAlgo_HelixCurveAdaptor.hxx>

#include <Base_Debugger.hxx>

#include <GeomConvert_ApproxCurve.hxx>
#include <Geom_BSplineCurve.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace {

const double THE_HELIX_TOLERANCE = 1e-7;
const int    THE_HELIX_MAX_SPANS = 10000;

} // namespace

bool ACISAlgo_Helix::MakeHelix (const ACISGeom_HelixData& theData, opencascade::handle<Geom_BSplineCurve>& theCurve,
                                std::string* theReason)
{
    theCurve.Nullify();
    // A span of the approximation follows a quarter turn at best: a helix of
    // more turns than the spans allow cannot be followed, and is refused
    // before the kernel tries.
    const double aTurns = (theData.endParameter - theData.startParameter) / (2.0 * M_PI);
    if (!(aTurns * 4.0 <= THE_HELIX_MAX_SPANS)) {
        if (theReason) {
            *theReason = "the helix makes " + std::to_string (aTurns) + " turns, more than the "
                       + std::to_string (THE_HELIX_MAX_SPANS / 4) + " turns a B-spline curve is given for it";
        }
        return false;
    }
    std::shared_ptr<const ACISAlgo_HelixCurveAdaptor::Evaluator> anEvaluator;
    if (std::fabs (theData.radiusChange) < 1e-7) {
        anEvaluator = std::make_shared<ACISAlgo_HelixCurveAdaptor_CylinderEvaluator> (theData);
    } else {
        anEvaluator = std::make_shared<ACISAlgo_HelixCurveAdaptor_ConeEvaluator> (theData);
    }
    const opencascade::handle<Adaptor3d_Curve> anAdaptor =
        new ACISAlgo_HelixCurveAdaptor (anEvaluator, theData.startParameter, theData.endParameter);
    GeomConvert_ApproxCurve anApprox (anAdaptor, THE_HELIX_TOLERANCE, GeomAbs_C2, THE_HELIX_MAX_SPANS, 9);
    if (!anApprox.HasResult()) {
        if (theReason) {
            *theReason = "no B-spline curve approximates the helix";
        }
        return false;
    }
    // The approximation gives its best curve also when that is far from
    // the helix: such a curve is no helix.
    const double aSize = std::max ({ 1.0, theData.majorRadius, theData.minorRadius });
    if (!(anApprox.MaxError() <= 10.0 * THE_HELIX_TOLERANCE * aSize)) {
        if (theReason) {
            *theReason = "the best B-spline curve for the helix of " + std::to_string (aTurns) + " turns is off by "
                       + std::to_string (anApprox.MaxError()) + ", more than its tolerance";
        }
        return false;
    }
    theCurve = anApprox.Curve();
    Base_Debugger::GlobalInstance().Save (theCurve, "curve");
    return !theCurve.IsNull();
}

} // namespace internal
} // namespace velto
