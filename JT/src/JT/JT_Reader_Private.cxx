#include <JT_Reader_Private.hxx>

#include <JTRWM.hxx>

namespace velto {
namespace internal {

const opencascade::handle<JTBase_DataSegmentRMDriverTable>& JT_Reader_Private::GetDSRMDriverTable()
{
    static const opencascade::handle<JTBase_DataSegmentRMDriverTable> THE_TABLE = JTRWM::NewTable<JTBase_DataSegmentRMDriverTable>();
    return THE_TABLE;
}

const opencascade::handle<JTBase_ElementRMDriverTable>& JT_Reader_Private::GetERMDriverTable()
{
    static const opencascade::handle<JTBase_ElementRMDriverTable> THE_TABLE = JTRWM::NewTable<JTBase_ElementRMDriverTable>();
    return THE_TABLE;
}

} // namespace internal
} // namespace velto
