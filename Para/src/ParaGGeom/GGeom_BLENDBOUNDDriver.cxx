/*
 * Builds the boundary surface of a rolling-ball blend from a BLEND_BOUND node. The blend it names
 * is converted first through the general node driver, and the new surface is made on top of that
 * kernel surface. It therefore exists only when procedural geometry is switched on and the blend
 * came out as a true rolling-ball surface.
 */
#include <GGeom_BLENDBOUNDDriver.hxx>

#include <GTopo_TopoEntityDriver.hxx>
#include <ParaGTopo_GeneratorContext.hxx>
#include <ParaSchema_BLENDED_EDGE.hxx>
#include <ParaSchema_BLEND_BOUND.hxx>

#include <AlgoGeom_BlendBoundSurface.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GGeom_BLENDBOUNDDriver::GetSourceType()
{
    return STANDARD_TYPE (BLEND_BOUND);
}

void GGeom_BLENDBOUNDDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                    opencascade::handle<Standard_Transient>&       theResult,
                                    Base_GeneratorV2*                              theGenerator) const
{
    // With procedural geometry off, the node gives no result and no message.
    if (!ParaGTopo_GeneratorContext::Of (*theGenerator).myParameters.ParaImpl().myProceduralGeometry) {
        return;
    }
    const BLEND_BOUND& aBound = static_cast<const BLEND_BOUND&> (*theSource);
    // The boundary picks one of the blend's two sides, so only 0 and 1 are accepted.
    if (!dynamic_cast<const BLENDED_EDGE*> (aBound.blend.get()) || aBound.boundary < 0 || aBound.boundary > 1) {
        theGenerator->AddFail (theSource, "Invalid data fields");
        return;
    }
    opencascade::handle<Standard_Transient> aBlendResult;
    if (!GTopo_TopoEntityDriver::PasteNode (aBound.blend.get(), aBlendResult, theGenerator, false)) {
        theGenerator->AddFail (theSource, "Failed to translate blend surface");
        return;
    }
    const BaseGGeom_Surface* aWrapper = dynamic_cast<const BaseGGeom_Surface*> (aBlendResult.get());
    // The kind is tested before OwnSurface is called; a missing wrapper or another kind of surface
    // gives a null handle, which the test below catches.
    const opencascade::handle<Geom_Surface> aKernel =
        aWrapper && aWrapper->Surface()->IsKind (STANDARD_TYPE (AlgoGeom_RollingBallSurface)) ? OwnSurface (aWrapper->Surface())
                                                                                                : opencascade::handle<Geom_Surface>();
    AlgoGeom_RollingBallSurface* aBlend = dynamic_cast<AlgoGeom_RollingBallSurface*> (aKernel.get());
    if (!aBlend) {
        // An approximated blend has no boundary surface of its own.
        return;
    }
    // Only '+' passes true for the sense; any other character passes false.
    const opencascade::handle<Geom_Surface> aSurface =
        new AlgoGeom_BlendBoundSurface (boost::intrusive_ptr<AlgoGeom_RollingBallSurface> (aBlend), aBound.boundary, aBound.sense == '+');
    theResult = new BaseGGeom_Surface (aSurface);
}

} // namespace internal
} // namespace velto
