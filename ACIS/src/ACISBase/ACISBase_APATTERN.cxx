/*
 * Names the pattern record and returns that same name as the cumulative one, so no base name is
 * joined to it. Accept makes no call on the visitor it is given.
 */
#include <ACISBase_APATTERN.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_APATTERN, ACISBase_Entity)

const std::string& ACISBase_APATTERN::SaveType() const
{
    return GetSaveType();
}

const std::string& ACISBase_APATTERN::CumulativeSaveType() const
{
    return GetCumulativeSaveType();
}

const std::string& ACISBase_APATTERN::GetSaveType()
{
    static const std::string THE_NAME ("APATTERN");
    return THE_NAME;
}

const std::string& ACISBase_APATTERN::GetCumulativeSaveType()
{
    return GetSaveType();
}

void ACISBase_APATTERN::Accept (ACISBase_EntityVisitor&) const {}

} // namespace internal
} // namespace velto
