/*
 * Supplies the runtime type data and the GUID of the point set LOD, whose other behaviour comes
 * from its base class.
 */
#include <JTE_PointSetShapeLODElement.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_PointSetShapeLODElement, velto::internal::JTE_PointAndPolylineSetShapeLODElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_PointSetShapeLODElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("98134716-0011-0818-1998-080009835d5a");
    return THE_ID;
}

} // namespace internal
} // namespace velto
