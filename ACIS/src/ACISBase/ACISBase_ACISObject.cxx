/*
 * Gives the root class its run-time type and one static name string, which callers share by
 * reference.
 */
#include <ACISBase_ACISObject.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_ACISObject, Standard_Transient)

const std::string& ACISBase_ACISObject::CumulativeSaveType() const
{
    return GetCumulativeSaveType();
}

const std::string& ACISBase_ACISObject::GetCumulativeSaveType()
{
    static const std::string THE_NAME;
    return THE_NAME;
}

} // namespace internal
} // namespace velto
