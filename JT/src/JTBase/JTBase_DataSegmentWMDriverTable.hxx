#ifndef _JTBase_DataSegmentWMDriverTable_HeaderFile
#define _JTBase_DataSegmentWMDriverTable_HeaderFile

#include <JTBase_DataSegmentWMDriver.hxx>
#include <JTBase_GUID.hxx>
#include <JTBase_MDriverTable.hxx>

namespace velto {
namespace internal {

//! Segment type -> segment writer.
class JTBase_DataSegmentWMDriverTable : public JTBase_MDriverTable<int, JTBase_DataSegmentWMDriver>
{};

} // namespace internal
} // namespace velto

#endif
