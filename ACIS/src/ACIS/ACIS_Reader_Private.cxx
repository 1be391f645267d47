#include <ACIS_Reader_Private.hxx>

#include <ACISBase_Helper.hxx>
#include <ACISMTopo.hxx>

namespace velto {
namespace internal {

opencascade::handle<ACISBase_MDriverTable>& ACIS_Reader_Private::GetERMDriverTable()
{
    static opencascade::handle<ACISBase_MDriverTable> THE_TABLE;
    if (THE_TABLE.IsNull()) {
        opencascade::handle<ACISBase_MDriverTable> aTable = new ACISBase_MDriverTable();
        ACISMTopo::AddEntityDrivers (aTable);
        THE_TABLE = aTable;
        ACISBase_Helper::NoteTableBuilt();
    }
    return THE_TABLE;
}

opencascade::handle<ACISBase_MDriverTable>& ACIS_Reader_Private::GetTRMDriverTable()
{
    static opencascade::handle<ACISBase_MDriverTable> THE_TABLE;
    if (THE_TABLE.IsNull()) {
        opencascade::handle<ACISBase_MDriverTable> aTable = new ACISBase_MDriverTable();
        ACISMTopo::AddTypeDrivers (aTable);
        THE_TABLE = aTable;
        ACISBase_Helper::NoteTableBuilt();
    }
    return THE_TABLE;
}

} // namespace internal
} // namespace velto
