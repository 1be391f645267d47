#ifndef _ParaMSchema_HeaderFile
#define _ParaMSchema_HeaderFile

#include <Base_DriverTable.hxx>
#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>

namespace velto {
namespace internal {

class ParaBase_SchemaDriver;
class ParaBase_WMDriver;

//! The registry of the XT node types.
class VELTO_EXPORT ParaMSchema
{
public:
    //! Fills a driver set for one schema version: for every node type in
    //! ASCII order of the names, its reader driver of the version (none when
    //! the type has no layout there) under its type code; of two types under
    //! one code the first stays.
    static void AddDrivers (ParaBase_SchemaDriver& theSchemaDriver, int theVersion, bool theWithSchemaFields);

    //! Puts one writer driver of every node type into the table.
    static void AddDrivers (Base_DriverTable<opencascade::handle<ParaBase_WMDriver> >& theTable);

    //! The newest schema version with built-in node types.
    static int MaxSchemaFromFile() { return 31100; }

    //! The newest schema version read from samples rather than the built-in
    //! node types: none.
    static int MaxSchemaFromSamples() { return 0; }

    //! The largest XT type code of a schema version.
    static int MaxTypeId (int theVersion);

    //! The names of the node types with readers and writers, in ASCII order.
    static const char* const* TypeNames (int& theCount);
};

} // namespace internal
} // namespace velto

#endif
