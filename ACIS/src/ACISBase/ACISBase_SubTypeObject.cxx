/*
 * Supplies the run-time type of inline shareable objects and their empty visit.
 */
#include <ACISBase_SubTypeObject.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_SubTypeObject, ACISBase_ACISObject)

void ACISBase_SubTypeObject::Accept (ACISBase_EntityVisitor&) const {}

} // namespace internal
} // namespace velto
