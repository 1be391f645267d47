/*
 * Gives a surface definition its unbounded default ranges and a visitor hook that does nothing,
 * for derived definitions to build on.
 */
#include <ACISGeom_SurfaceDef.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISGeom_SurfaceDef, ACISBase_ACISObject)

ACISGeom_SurfaceDef::ACISGeom_SurfaceDef()
    : uRangeStart (-2e100), uRangeEnd (2e100), vRangeStart (-2e100), vRangeEnd (2e100)
{
}

void ACISGeom_SurfaceDef::Accept (ACISBase_EntityVisitor&) const {}

} // namespace internal
} // namespace velto
