#include <ACISAlgo_Helix.hxx>

#include <ACISAlgo_HelixCurveAdaptor.hxx>

#include <Base_Debugger.hxx>

#include <GeomConvert_ApproxCurve.hxx>
#include <Geom_BSplineCurve.hxx>

#include <cmath>

namespace velto {
namespace internal {

bool ACISAlgo_Helix::MakeHelix (const ACISGeom_HelixData& theData, opencascade::handle<Geom_BSplineCurve>& theCurve)
{
    theCurve.Nullify();
    std::shared_ptr<const ACISAlgo_HelixCurveAdaptor::Evaluator> anEvaluator;
    if (std::fabs (theData.radiusChange) < 1e-7) {
        anEvaluator = std::make_shared<ACISAlgo_HelixCurveAdaptor_CylinderEvaluator> (theData);
    } else {
        anEvaluator = std::make_shared<ACISAlgo_HelixCurveAdaptor_ConeEvaluator> (theData);
    }
    const opencascade::handle<Adaptor3d_Curve> anAdaptor =
        new ACISAlgo_HelixCurveAdaptor (anEvaluator, theData.startParameter, theData.endParameter);
    GeomConvert_ApproxCurve anApprox (anAdaptor, 1e-7, GeomAbs_C2, 10000, 9);
    if (anApprox.HasResult()) {
        theCurve = anApprox.Curve();
        Base_Debugger::GlobalInstance().Save (theCurve, "curve");
    }
    return !theCurve.IsNull();
}

} // namespace internal
} // namespace velto
