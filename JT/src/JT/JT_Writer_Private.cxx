#include <JT_Writer_Private.hxx>

#include <JTRWM.hxx>

namespace velto {
namespace internal {

const opencascade::handle<JTBase_DataSegmentWMDriverTable>& JT_Writer_Private::GetDSWMDriverTable()
{
    static const opencascade::handle<JTBase_DataSegmentWMDriverTable> THE_TABLE = [] {
        opencascade::handle<JTBase_DataSegmentWMDriverTable> aTable = new JTBase_DataSegmentWMDriverTable();
        JTRWM::AddDrivers (aTable);
        return aTable;
    }();
    return THE_TABLE;
}

const opencascade::handle<JTBase_ElementWMDriverTable>& JT_Writer_Private::GetEWMDriverTable()
{
    static const opencascade::handle<JTBase_ElementWMDriverTable> THE_TABLE = [] {
        opencascade::handle<JTBase_ElementWMDriverTable> aTable = new JTBase_ElementWMDriverTable();
        JTRWM::AddDrivers (aTable);
        return aTable;
    }();
    return THE_TABLE;
}

} // namespace internal
} // namespace velto
