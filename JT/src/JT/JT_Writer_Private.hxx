#ifndef _JT_Writer_Private_HeaderFile
#define _JT_Writer_Private_HeaderFile

#include <JTBase_DataSegmentWMDriverTable.hxx>
#include <JTBase_ElementWMDriverTable.hxx>

namespace velto {
namespace internal {

//! The JT writer's side of the common writer; it keeps the process-wide
//! tables of segment and element writers.
class VELTO_EXPORT JT_Writer_Private
{
public:
    //! Made and filled on the first call, shared afterwards.
    static const opencascade::handle<JTBase_DataSegmentWMDriverTable>& GetDSWMDriverTable();
    static const opencascade::handle<JTBase_ElementWMDriverTable>&     GetEWMDriverTable();
};

} // namespace internal
} // namespace velto

#endif
