#include <GTopo_FACEDriver.hxx>

#include <GTopo_TopoEntityDriverHelper.hxx>
#include <ParaGTopo_FACEHelper.hxx>
#include <ParaSchema_FACE.hxx>

#include <Algo_Surface.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_HShape.hxx>

#include <cstdint>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GTopo_FACEDriver::GetSourceType()
{
    return STANDARD_TYPE (FACE);
}

void GTopo_FACEDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                              opencascade::handle<Standard_Transient>&       theResult,
                              Base_GeneratorV2*                              theGenerator) const
{
    const FACE&                             aFace = static_cast<const FACE&> (*theSource);
    opencascade::handle<Standard_Transient> aConverted;
    GTopo_TopoEntityDriver::PasteNode (aFace.surface.get(), aConverted, theGenerator, false);
    const opencascade::handle<BaseGGeom_Surface> aWrapper = opencascade::handle<BaseGGeom_Surface>::DownCast (aConverted);
    if (aWrapper.IsNull() || aWrapper->Surface().IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate a surface");
        GTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
        return;
    }
    // The first face takes the converted surface, every further one a copy
    // of its own, so that faces never share a surface object.
    const opencascade::handle<Geom_Surface> aShared = Algo_Surface::SurfaceForFace (aWrapper->Surface());
    const bool                              isCopy  = aWrapper->IncrementUseCount() + 1 > 1;
    opencascade::handle<Geom_Surface>       aSurface =
        isCopy ? opencascade::handle<Geom_Surface>::DownCast (aWrapper->Surface()->Copy()) : aWrapper->Surface();
    aSurface         = Algo_Surface::SurfaceForFace (aSurface);
    const bool isFlip = (aFace.sense == '-') != aWrapper->IsNormalReversed();
    const bool isNatural = ParaGTopo_FACEHelper::IsNaturallyBounded (aFace);
    TopoDS_Face aResult;
    if (!isNatural) {
        BRep_Builder().MakeFace (aResult, aSurface, 1e-7);
        if (isFlip) {
            aResult.Orientation (TopAbs_REVERSED);
        }
        TopoDS_Shape aTarget = aResult;
        if (!GTopo_TopoEntityDriverHelper::PasteSiblings (aFace.loop.get(), aTarget, theGenerator)) {
            theGenerator->AddFail (theSource, "Skipping face without subshapes");
            return;
        }
        aResult = TopoDS::Face (aTarget);
    } else {
        BRepBuilderAPI_MakeFace aMaker (aSurface, 1e-7);
        if (!aMaker.IsDone()) {
            theGenerator->AddFail (theSource, "Failed to translate a surface");
            GTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
            return;
        }
        aResult = aMaker.Face();
        if (isFlip) {
            aResult.Reverse();
        }
    }
    if (isCopy) {
        // The halfedges stored this face's pcurves on the shared surface.
        ParaGTopo_FACEHelper::CopySurface (aShared, TopLoc_Location(), aSurface, TopLoc_Location(), theSource,
                                           static_cast<int64_t> (reinterpret_cast<intptr_t> (&aFace)), aFace.loop.get(),
                                           theGenerator);
    }
    if (!isNatural && aSurface->IsKind (STANDARD_TYPE (Geom_SphericalSurface))) {
        ParaGTopo_FACEHelper::FixSpherePoles (aSurface, isFlip, 1e-7, aResult);
    }
    theResult = new TopoDS_HShape (aResult);
    GTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
