#include <JT_Writer_Private.hxx>

#include <JTRWM.hxx>

namespace velto {
namespace internal {

const opencascade::handle<JTBase_DataSegmentWMDriverTable>& JT_Writer_Private::GetDSWMDriverTable()
{
    static const opencascade::handle<JTBase_DataSegmentWMDriverTable> THE_TABLE = JTRWM::NewTable<JTBase_DataSegmentWMDriverTable>();
    return THE_TABLE;
}

const opencascade::handle<JTBase_ElementWMDriverTable>& JT_Writer_Private::GetEWMDriverTable()
{
    static const opencascade::handle<JTBase_ElementWMDriverTable> THE_TABLE = JTRWM::NewTable<JTBase_ElementWMDriverTable>();
    return THE_TABLE;
}

} // namespace internal
} // namespace velto
