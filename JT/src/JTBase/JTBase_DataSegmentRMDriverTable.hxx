#ifndef _JTBase_DataSegmentRMDriverTable_HeaderFile
#define _JTBase_DataSegmentRMDriverTable_HeaderFile

#include <JTBase_DataSegmentRMDriver.hxx>
#include <JTBase_GUID.hxx>
#include <JTBase_MDriverTable.hxx>

namespace velto {
namespace internal {

//! Segment type -> segment reader.
class JTBase_DataSegmentRMDriverTable : public JTBase_MDriverTable<int, JTBase_DataSegmentRMDriver>
{};

} // namespace internal
} // namespace velto

#endif
