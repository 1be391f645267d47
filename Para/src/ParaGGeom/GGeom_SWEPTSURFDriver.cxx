/*
 * Extrudes the converted section curve along the sweep direction. The section is converted first,
 * and its node is kept beside the result because the node supplies the scale of the U parameter. A
 * section that is not a 3D curve ends in a recorded failure with theResult untouched. Otherwise
 * the wrapper goes to GGeom_SurfaceDriver::Paste.
 */
#include <GGeom_SWEPTSURFDriver.hxx>

#include <GTopo_TopoEntityDriver.hxx>
#include <ParaBase_Helper.hxx>
#include <ParaSchema_Curve.hxx>
#include <ParaSchema_SWEPT_SURF.hxx>

#include <AlgoGeom_IntersectionCurve.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_SurfaceOfLinearExtrusion.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GGeom_SWEPTSURFDriver::GetSourceType()
{
    return STANDARD_TYPE (SWEPT_SURF);
}

void GGeom_SWEPTSURFDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                   opencascade::handle<Standard_Transient>&       theResult,
                                   Base_GeneratorV2*                              theGenerator) const
{
    const SWEPT_SURF&                       aSwept = static_cast<const SWEPT_SURF&> (*theSource);
    opencascade::handle<Standard_Transient> aSectionResult;
    GTopo_TopoEntityDriver::PasteNode (aSwept.section.get(), aSectionResult, theGenerator, false);
    opencascade::handle<BaseGGeom_Curve> aSection     = opencascade::handle<BaseGGeom_Curve>::DownCast (aSectionResult);
    const Curve*                         aSectionNode = dynamic_cast<const Curve*> (aSwept.section.get());
    // An intersection curve is swapped for the copy made by the helper. This comes before the null
    // checks below, so that a copy that yields no curve is caught by them too.
    if (!aSection.IsNull() && !aSection->Curve().IsNull() && aSection->Curve()->IsKind (STANDARD_TYPE (AlgoGeom_IntersectionCurve))) {
        aSection = ParaBase_Helper::MakeIntersectionCurveCopy (aSection);
    }
    // Only a 3D curve can be extruded.
    if (aSection.IsNull() || aSection->Curve().IsNull() || !aSectionNode) {
        theGenerator->AddFail (theSource, "Failed to translate a profile curve");
        return;
    }
    const double                      aCoef    = theGenerator->UnitCoef();
    opencascade::handle<Geom_Surface> aSurface = new Geom_SurfaceOfLinearExtrusion (aSection->Curve(), Direction (aSwept.sweep));
    if (aSwept.sense == '-') {
        aSurface->UReverse();
    }
    // U runs along the section and takes the scale of that curve's type, while V is a distance
    // along a unit direction and takes the plain unit coefficient.
    opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface, aSectionNode->ParamScale (aCoef), aCoef);
    // If converting the section changed its parametrisation, the U values in the file no longer
    // fit this surface, and curves given on it must be refused.
    aWrapper->SetPCurvesUnusable (aSection->IsParameterisationChanged());
    theResult = aWrapper;
    GGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
