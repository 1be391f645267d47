#ifndef _ACIS_Reader_Private_HeaderFile
#define _ACIS_Reader_Private_HeaderFile

#include <ACISBase_MDriverTable.hxx>

namespace velto {
namespace internal {

//! The ACIS reader's side of the file layer: its process-wide driver
//! tables.
class VELTO_EXPORT ACIS_Reader_Private
{
public:
    //! The entity reader drivers, registered on the first call that finds
    //! the link empty. Takes no lock: ACISBase_Helper::InitStatic makes the
    //! first call.
    static opencascade::handle<ACISBase_MDriverTable>& GetERMDriverTable();

    //! The same for the readers of inline objects.
    static opencascade::handle<ACISBase_MDriverTable>& GetTRMDriverTable();
};

} // namespace internal
} // namespace velto

#endif
