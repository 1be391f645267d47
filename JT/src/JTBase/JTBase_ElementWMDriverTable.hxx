#ifndef _JTBase_ElementWMDriverTable_HeaderFile
#define _JTBase_ElementWMDriverTable_HeaderFile

#include <JTBase_ElementWMDriver.hxx>
#include <JTBase_GUID.hxx>
#include <JTBase_MDriverTable.hxx>

namespace velto {
namespace internal {

//! Element type GUID -> element writer.
class JTBase_ElementWMDriverTable : public JTBase_MDriverTable<JTBase_GUID, JTBase_ElementWMDriver, JTBase_GUIDHasher>
{};

} // namespace internal
} // namespace velto

#endif
