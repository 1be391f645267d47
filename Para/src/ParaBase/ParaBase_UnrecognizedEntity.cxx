/*
 * Gives nodes of unknown type their run-time type and makes further empty ones, with no values
 * carried over.
 */
#include <ParaBase_UnrecognizedEntity.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ParaBase_UnrecognizedEntity, ParaBase_Entity)

opencascade::handle<ParaBase_Entity> ParaBase_UnrecognizedEntity::NewEmpty() const
{
    return new ParaBase_UnrecognizedEntity();
}

} // namespace internal
} // namespace velto
