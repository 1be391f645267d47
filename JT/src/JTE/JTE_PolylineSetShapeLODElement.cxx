/*
 * Supplies the runtime type data and the GUID of the polyline set LOD, whose other behaviour comes
 * from its base class.
 */
#include <JTE_PolylineSetShapeLODElement.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_PolylineSetShapeLODElement, velto::internal::JTE_PointAndPolylineSetShapeLODElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_PolylineSetShapeLODElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd10a1-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

} // namespace internal
} // namespace velto
