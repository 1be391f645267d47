#include <ACISGGeom_IntCurDriver.hxx>

#include <ACISGGeom_PasteBs.hxx>
#include <ACISGeom_IntCur.hxx>

#include <Base_GeneratorV2.hxx>
#include <Base_Settings.hxx>

#include <Geom_BSplineCurve.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_IntCurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_IntCur);
}

void ACISGGeom_IntCurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                    opencascade::handle<Standard_Transient>&       theResult,
                                    Base_GeneratorV2*                              theGenerator) const
{
    if (!TryApprox (theSource, theResult, theGenerator, true)) {
        theGenerator->AddFail (theSource, "Failed to translate B-Spline representation");
    }
}

bool ACISGGeom_IntCurDriver::TryApprox (const opencascade::handle<Standard_Transient>& theSource,
                                        opencascade::handle<Standard_Transient>&       theResult,
                                        Base_GeneratorV2*                              theGenerator,
                                        bool                                           theForce)
{
    const ACISGeom_IntCur& anIntCur = static_cast<const ACISGeom_IntCur&> (*theSource);
    if (!theForce && !Base_Settings::Default()->BoolValue (Base_Settings::ACIS_PreferStoredApproximations, true)) {
        return false;
    }
    opencascade::handle<Geom_BSplineCurve> aCurve;
    if (anIntCur.approxLevel == ACISGeom::ApproxLevel_Full && !anIntCur.approxCurve.IsNull()) {
        acis::PasteBs (anIntCur.approxCurve, theSource, aCurve, theGenerator, 1e-6, theGenerator->UnitCoef());
    }
    if (aCurve.IsNull()) {
        return false;
    }
    theResult = aCurve;
    return true;
}

} // namespace internal
} // namespace velto
