#ifndef _JTBase_ElementRMDriverTable_HeaderFile
#define _JTBase_ElementRMDriverTable_HeaderFile

#include <JTBase_ElementRMDriver.hxx>
#include <JTBase_GUID.hxx>
#include <JTBase_MDriverTable.hxx>

namespace velto {
namespace internal {

//! Element type GUID -> element reader.
class JTBase_ElementRMDriverTable : public JTBase_MDriverTable<JTBase_GUID, JTBase_ElementRMDriver, JTBase_GUIDHasher>
{};

} // namespace internal
} // namespace velto

#endif
