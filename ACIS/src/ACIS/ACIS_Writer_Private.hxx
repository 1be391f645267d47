#ifndef _ACIS_Writer_Private_HeaderFile
#define _ACIS_Writer_Private_HeaderFile

#include <ACISBase_MDriverTable.hxx>

namespace velto {
namespace internal {

//! The ACIS writer's side of the file layer: its process-wide driver table.
class VELTO_EXPORT ACIS_Writer_Private
{
public:
    //! The writer drivers, registered on the first call that finds the link
    //! empty. Takes no lock: ACISBase_Helper::InitStatic makes the first
    //! call.
    static opencascade::handle<ACISBase_MDriverTable>& GetWMDriverTable();
};

} // namespace internal
} // namespace velto

#endif
