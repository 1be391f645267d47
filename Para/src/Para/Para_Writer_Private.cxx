#include <Para_Writer_Private.hxx>

#include <ParaBase_Formatter.hxx>
#include <ParaBase_Model.hxx>
#include <ParaBase_WMDriver.hxx>
#include <ParaMSchema.hxx>

#include <Standard_CLocaleSentry.hxx>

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

bool Para_Writer_Private::WriteFile (const std::shared_ptr<ParaBase_Model>& theModel,
                                     std::ostream&                          theStream,
                                     bool                                   theIsBinary,
                                     bool                                   theSkipHeader,
                                     bool                                   theUseCLocale)
{
    if (!theModel) {
        return false;
    }
    std::unique_ptr<Standard_CLocaleSentry> aLocale;
    if (theUseCLocale) {
        aLocale.reset (new Standard_CLocaleSentry());
    }
    ParaBase_Formatter aFormatter (GetDriverTable());
    return aFormatter.Format (theModel, theIsBinary ? ParaBase_Formatter::FileFormat_NeutralBinary : ParaBase_Formatter::FileFormat_Text,
                              theStream, theSkipHeader);
}

} // namespace internal
} // namespace velto
