#ifndef _JTRWM_HeaderFile
#define _JTRWM_HeaderFile

#include <JTBase_DataSegmentRMDriverTable.hxx>
#include <JTBase_DataSegmentWMDriverTable.hxx>
#include <JTBase_ElementRMDriverTable.hxx>
#include <JTBase_ElementWMDriverTable.hxx>

namespace velto {
namespace internal {

//! The driver registry: binds every segment type and element type the
//! library reads or writes to its driver. One instance of each driver
//! serves every file.
class VELTO_EXPORT JTRWM
{
public:
    static void AddDrivers (const opencascade::handle<JTBase_DataSegmentRMDriverTable>& theTable);
    static void AddDrivers (const opencascade::handle<JTBase_ElementRMDriverTable>& theTable);
    static void AddDrivers (const opencascade::handle<JTBase_DataSegmentWMDriverTable>& theTable);
    static void AddDrivers (const opencascade::handle<JTBase_ElementWMDriverTable>& theTable);

    //! A new table filled with its drivers.
    template <typename Table>
    static opencascade::handle<Table> NewTable()
    {
        opencascade::handle<Table> aTable = new Table();
        AddDrivers (aTable);
        return aTable;
    }

    //! The type of the second XT B-rep layout of JT 10 files (read only).
    static const JTBase_GUID& XTBRepElement10V2TypeId();
};

} // namespace internal
} // namespace velto

#endif
