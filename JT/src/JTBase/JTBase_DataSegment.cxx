/*
 * Gives segments a default source location: one empty record, built on first use and shared by
 * each segment that does not override SourceLocation.
 */
#include <JTBase_DataSegment.hxx>

#include <JTBase_StreamOwner.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTBase_DataSegment, Standard_Transient)

namespace velto {
namespace internal {

const JTBase_DataSegment::LLData& JTBase_DataSegment::EmptyLLData()
{
    static const LLData THE_EMPTY;
    return THE_EMPTY;
}

const JTBase_DataSegment::LLData& JTBase_DataSegment::SourceLocation() const
{
    return EmptyLLData();
}

} // namespace internal
} // namespace velto
