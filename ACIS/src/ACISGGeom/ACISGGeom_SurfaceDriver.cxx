/*
 * Converts a surface entity by passing the definition it holds to the generator, whose result
 * becomes the entity's own without a further wrapper.
 */
#include <ACISGGeom_SurfaceDriver.hxx>

#include <ACISGeom_Surface.hxx>
#include <ACISGeom_SurfaceDef.hxx>

#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_SurfaceDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_Surface);
}

void ACISGGeom_SurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                   opencascade::handle<Standard_Transient>&       theResult,
                                   Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_Surface& aSurface = static_cast<const ACISGeom_Surface&> (*theSource);
    // An entity without a definition leaves theResult as it was and adds no failure.
    if (!aSurface.definition.IsNull()) {
        theGenerator->Paste (aSurface.definition, theResult, true);
    }
}

} // namespace internal
} // namespace velto
