/*
 * Answers both save-type queries of an inline object with the one string "unrecognized" and
 * ignores visitors.
 */
#include <ACISBase_UnrecognizedObject.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_UnrecognizedObject, ACISBase_ACISObject)

const std::string& ACISBase_UnrecognizedObject::SaveType() const
{
    return GetSaveType();
}

const std::string& ACISBase_UnrecognizedObject::CumulativeSaveType() const
{
    return GetCumulativeSaveType();
}

const std::string& ACISBase_UnrecognizedObject::GetSaveType()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::string THE_NAME ("unrecognized");
    return THE_NAME;
}

const std::string& ACISBase_UnrecognizedObject::GetCumulativeSaveType()
{
    return GetSaveType();
}

void ACISBase_UnrecognizedObject::Accept (ACISBase_EntityVisitor&) const {}

} // namespace internal
} // namespace velto
