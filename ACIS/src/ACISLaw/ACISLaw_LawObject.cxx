/*
 * Supplies the do-nothing defaults of the law object base; Read consumes no input.
 */
#include <ACISLaw_LawObject.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISLaw_LawObject, Standard_Transient)

ACISLaw_LawObject::~ACISLaw_LawObject() {}

void ACISLaw_LawObject::Read (std::istream&, ACISBase_Parser*) {}

} // namespace internal
} // namespace velto
