/*
 * Gives a skipped record the fixed save type "unrecognized" as both its plain and its cumulative
 * name, and an Accept that does nothing.
 */
#include <ACISBase_UnrecognizedEntity.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_UnrecognizedEntity, ACISBase_Entity)

const std::string& ACISBase_UnrecognizedEntity::SaveType() const
{
    // The type name as read is kept in typeName and is not what this returns.
    return GetSaveType();
}

const std::string& ACISBase_UnrecognizedEntity::CumulativeSaveType() const
{
    return GetCumulativeSaveType();
}

const std::string& ACISBase_UnrecognizedEntity::GetSaveType()
{
    static const std::string THE_NAME ("unrecognized");
    return THE_NAME;
}

const std::string& ACISBase_UnrecognizedEntity::GetCumulativeSaveType()
{
    return GetSaveType();
}

void ACISBase_UnrecognizedEntity::Accept (ACISBase_EntityVisitor&) const {}

} // namespace internal
} // namespace velto
