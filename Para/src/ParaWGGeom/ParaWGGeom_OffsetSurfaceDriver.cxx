/*
 * Turns a kernel offset surface into an OFFSET_SURF node that refers to the node of its basis
 * surface. The basis is converted first through the generator, and its wrapper supplies the node,
 * the sense and the parameter mapping, while its binder is needed to register the new node as an
 * owner. A bad offset or a failed basis is reported and leaves theResult unset.
 */
#include <ParaWGGeom_OffsetSurfaceDriver.hxx>

#include <Base_GeneratorV2.hxx>
#include <ParaSchema_OFFSET_SURF.hxx>
#include <ParaWGGeom_GeometryDriverHelper.hxx>
#include <ParaWGGeom_Surface.hxx>

#include <Geom_OffsetSurface.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ParaWGGeom_OffsetSurfaceDriver::GetSourceType()
{
    return STANDARD_TYPE (Geom_OffsetSurface);
}

void ParaWGGeom_OffsetSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                            opencascade::handle<Standard_Transient>&       theResult,
                                            Base_GeneratorV2*                              theGenerator) const
{
    typedef ParaWGGeom_GeometryDriverHelper      Helper;
    const opencascade::handle<Geom_OffsetSurface> aSurface = opencascade::handle<Geom_OffsetSurface>::DownCast (theSource);
    // Tested before the basis is touched, so a rejected offset converts nothing.
    if (!Helper::IsFinite (aSurface->Offset())) {
        Helper::ReportNotFinite (theGenerator, theSource);
        return;
    }
    opencascade::handle<Standard_Transient>       aBasisResult;
    boost::intrusive_ptr<Base_Binder>             aBasisBinder;
    const opencascade::handle<ParaWGGeom_Surface> aBasis =
        !aSurface->BasisSurface().IsNull() && Helper::PasteChild (theGenerator, aSurface->BasisSurface(), aBasisResult, aBasisBinder)
            ? opencascade::handle<ParaWGGeom_Surface>::DownCast (aBasisResult)
            : nullptr;
    // The basis counts as failed when it is absent, when its result is not a surface wrapper, or
    // when the wrapper holds no node.
    if (aBasis.IsNull() || aBasis->Surface().IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate a basis surface");
        return;
    }
    const opencascade::handle<Surface>     aBasisNode = aBasis->Surface();
    const opencascade::handle<OFFSET_SURF> aNode      = new OFFSET_SURF();
    aNode->check       = 'U';
    aNode->scale       = 0.0;
    aNode->true_offset = false;
    aNode->sense       = aBasisNode->sense;
    aNode->surface.SetEntity (aBasisNode);
    // The offset is a length and keeps its sign: -5 with a coefficient of 1000 becomes -0.005.
    aNode->offset = aSurface->Offset() / theGenerator->UnitCoef();
    Helper::CreateGeometricOwner (aNode, aBasisNode, aBasisBinder, theGenerator);
    // The XT offset surface is parametrised as its basis: kernel pcurves map
    // onto it as they map onto the basis.
    const opencascade::handle<ParaWGGeom_Surface> aWrapper = new ParaWGGeom_Surface (aNode);
    // Takes over the basis's mapping in place of the plain one the wrapper was built with.
    aWrapper->Assign (aBasis);
    theResult = aWrapper;
    ParaWGGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
