#include <Para_Writer_Private.hxx>

#include <ParaBase_WMDriver.hxx>
#include <ParaMSchema.hxx>

namespace velto {
namespace internal {

namespace {

Para_Writer_Private::DriverTable* Para_Writer_Private_MakeTable()
{
    Para_Writer_Private::DriverTable* aTable = new Para_Writer_Private::DriverTable();
    ParaMSchema::AddDrivers (*aTable);
    return aTable;
}

} // namespace

Para_Writer_Private::DriverTable& Para_Writer_Private::GetDriverTable()
{
    // Kept for the life of the process: conversions on other threads may
    // still look drivers up while static objects are destroyed.
    static DriverTable* const THE_TABLE = Para_Writer_Private_MakeTable();
    // Filled before any thread sees it, so none finds it half filled; an
    // emptied table is filled again (the same driver objects).
    if (THE_TABLE->Size() == 0) {
        ParaMSchema::AddDrivers (*THE_TABLE);
    }
    return *THE_TABLE;
}

} // namespace internal
} // namespace velto
