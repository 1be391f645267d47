/*
 * Turns a kernel extrusion into a SWEPT_SURF node over the node of its profile curve. The profile
 * is converted first, because its node becomes the section, its binder is needed to register the
 * owner and its parameter scale sets the U scale of the wrapper. If the profile fails, the failure
 * is recorded and theResult stays unset.
 */
#include <ParaWGGeom_SurfaceOfLinearExtrusionDriver.hxx>

#include <Base_GeneratorV2.hxx>
#include <ParaSchema_Curve.hxx>
#include <ParaSchema_SWEPT_SURF.hxx>
#include <ParaWGGeom_GeometryDriverHelper.hxx>
#include <ParaWGGeom_Surface.hxx>

#include <Geom_SurfaceOfLinearExtrusion.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ParaWGGeom_SurfaceOfLinearExtrusionDriver::GetSourceType()
{
    return STANDARD_TYPE (Geom_SurfaceOfLinearExtrusion);
}

void ParaWGGeom_SurfaceOfLinearExtrusionDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                                       opencascade::handle<Standard_Transient>&       theResult,
                                                       Base_GeneratorV2*                              theGenerator) const
{
    typedef ParaWGGeom_GeometryDriverHelper                 Helper;
    const opencascade::handle<Geom_SurfaceOfLinearExtrusion> aSurface =
        opencascade::handle<Geom_SurfaceOfLinearExtrusion>::DownCast (theSource);
    opencascade::handle<Standard_Transient> aSectionResult;
    boost::intrusive_ptr<Base_Binder>       aSectionBinder;
    // A missing basis curve skips the conversion and ends in the same failure as a result that is
    // not a curve.
    const opencascade::handle<Curve>        aSection =
        !aSurface->BasisCurve().IsNull() && Helper::PasteChild (theGenerator, aSurface->BasisCurve(), aSectionResult, aSectionBinder)
            ? opencascade::handle<Curve>::DownCast (aSectionResult)
            : nullptr;
    if (aSection.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate a profile curve");
        return;
    }
    const double                          aCoef = theGenerator->UnitCoef();
    const opencascade::handle<SWEPT_SURF> aNode = new SWEPT_SURF();
    aNode->sense = '+';
    aNode->sweep = Helper::ToVector (aSurface->Direction().XYZ());
    aNode->section.SetEntity (aSection);
    // Needs the binder that PasteChild filled in for the section.
    Helper::CreateGeometricOwner (aNode, aSection, aSectionBinder, theGenerator);
    // U is the section's parameter, which XT scales as the section node does
    // (a line's is a length); V is a length along the sweep.
    const double aScale = aSection->ParamScale (aCoef);
    // With a coefficient of 1000, V = 50 maps to 0.05. A section scale of 1000 makes U shrink
    // likewise, a scale of 1 leaves U alone, and a scale of 0 falls back to 1 to avoid the
    // division.
    const opencascade::handle<ParaWGGeom_Surface> aWrapper =
        new ParaWGGeom_Surface (aNode, aScale != 0.0 ? 1.0 / aScale : 1.0, 1.0 / aCoef);
    theResult = aWrapper;
    ParaWGGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
