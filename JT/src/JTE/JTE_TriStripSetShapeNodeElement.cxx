/*
 * Supplies the run-time type registration and the GUID of the tri-strip shape node; the GUID is a
 * function-local static, built on first call.
 */
#include <JTE_TriStripSetShapeNodeElement.hxx>

#include <JTDS_LSGGraphElementVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_TriStripSetShapeNodeElement, velto::internal::JTE_VertexShapeNodeElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_TriStripSetShapeNodeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd1077-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

} // namespace internal
} // namespace velto
