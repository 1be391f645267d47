/*
 * Applies the sense that surface nodes share, as the last step of the concrete surface drivers,
 * and offers a test for the five elementary surface types.
 */
#include <GGeom_SurfaceDriver.hxx>

#include <ParaSchema_CONE.hxx>
#include <ParaSchema_CYLINDER.hxx>
#include <ParaSchema_PLANE.hxx>
#include <ParaSchema_SPHERE.hxx>
#include <ParaSchema_Surface.hxx>
#include <ParaSchema_TORUS.hxx>

#include <BaseGGeom_Surface.hxx>

namespace velto {
namespace internal {

void GGeom_SurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                 opencascade::handle<Standard_Transient>&       theResult,
                                 Base_GeneratorV2*                              theGenerator) const
{
    const Surface* aSurface = dynamic_cast<const Surface*> (theSource.get());
    if (aSurface && aSurface->sense == '-') {
        if (BaseGGeom_Surface* aWrapper = dynamic_cast<BaseGGeom_Surface*> (theResult.get())) {
            // The flag is inverted, not set, because a driver may have raised it already:
            // GGeom_SPUNSURFDriver passes true, which a '-' turns into false. Running this twice
            // on one wrapper would cancel the sense.
            aWrapper->SetNormalReversed (!aWrapper->IsNormalReversed());
        }
    }
    GGeom_GeomEntityDriver::Paste (theSource, theResult, theGenerator);
}

bool IsElementarySurface (const Standard_Transient* theNode)
{
    // A null node gives false, and IsKind also accepts types derived from the five.
    return theNode
        && (theNode->IsKind (STANDARD_TYPE (PLANE)) || theNode->IsKind (STANDARD_TYPE (CYLINDER)) || theNode->IsKind (STANDARD_TYPE (CONE))
            || theNode->IsKind (STANDARD_TYPE (SPHERE)) || theNode->IsKind (STANDARD_TYPE (TORUS)));
}

} // namespace internal
} // namespace velto
