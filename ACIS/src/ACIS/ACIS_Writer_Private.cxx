#include <ACIS_Writer_Private.hxx>

#include <ACISBase_Helper.hxx>
#include <ACISWMTopo.hxx>

namespace velto {
namespace internal {

opencascade::handle<ACISBase_MDriverTable>& ACIS_Writer_Private::GetWMDriverTable()
{
    static opencascade::handle<ACISBase_MDriverTable> THE_TABLE;
    if (THE_TABLE.IsNull()) {
        opencascade::handle<ACISBase_MDriverTable> aTable = new ACISBase_MDriverTable();
        ACISWMTopo::AddDrivers (aTable);
        THE_TABLE = aTable;
        ACISBase_Helper::NoteTableBuilt();
    }
    return THE_TABLE;
}

} // namespace internal
} // namespace velto
