#include <ACISGTopo_FaceDriver.hxx>

#include <ACISGeom_Surface.hxx>
#include <ACISTopo_Face.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_HShape.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGTopo_FaceDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISTopo_Face);
}

void ACISGTopo_FaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                  opencascade::handle<Standard_Transient>&       theResult,
                                  Base_GeneratorV2*                              theGenerator) const
{
    const ACISTopo_Face&                    aFace = static_cast<const ACISTopo_Face&> (*theSource);
    opencascade::handle<Standard_Transient> aConverted;
    if (!aFace.surface.Entity().IsNull()) {
        theGenerator->Paste (aFace.surface.Entity(), aConverted, true);
    }
    const opencascade::handle<BaseGGeom_Surface> aWrapper = opencascade::handle<BaseGGeom_Surface>::DownCast (aConverted);
    opencascade::handle<Geom_Surface>            aSurface = aWrapper.IsNull() ? nullptr : aWrapper->Surface();
    if (aSurface.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate a surface");
        return;
    }
    // The first face takes the converted surface, every further one a copy
    // of its own, so that faces never share a surface object.
    if (aWrapper->IncrementUseCount() + 1 > 1) {
        aSurface = opencascade::handle<Geom_Surface>::DownCast (aSurface->Copy());
    }
    const bool  isReversed = aFace.reversed != aWrapper->IsNormalReversed();
    TopoDS_Face aResult;
    if (!aFace.loop.Entity().IsNull()) {
        BRep_Builder().MakeFace (aResult, aSurface, 1e-7);
        if (isReversed) {
            aResult.Orientation (TopAbs::Reverse (aResult.Orientation()));
        }
        TopoDS_Shape aTarget = aResult;
        if (!PasteAndAddChildren (aFace, aTarget, theGenerator)) {
            theGenerator->AddFail (theSource, "Skipping face without subshapes");
            return;
        }
        aResult = TopoDS::Face (aTarget);
    } else {
        BRepBuilderAPI_MakeFace aMaker (aSurface, 1e-7);
        if (!aMaker.IsDone()) {
            theGenerator->AddFail (theSource, "Failed to translate a surface");
            return;
        }
        aResult = aMaker.Face();
        if (isReversed) {
            aResult.Orientation (TopAbs::Reverse (aResult.Orientation()));
        }
    }
    theResult = new TopoDS_HShape (aResult);
    ACISGTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
