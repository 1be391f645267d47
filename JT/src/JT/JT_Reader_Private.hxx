#ifndef _JT_Reader_Private_HeaderFile
#define _JT_Reader_Private_HeaderFile

#include <JTBase_DataSegmentRMDriverTable.hxx>
#include <JTBase_ElementRMDriverTable.hxx>

namespace velto {
namespace internal {

//! The JT reader's side of the common reader; it keeps the process-wide
//! tables of segment and element readers.
class VELTO_EXPORT JT_Reader_Private
{
public:
    //! Made and filled on the first call, shared afterwards.
    static const opencascade::handle<JTBase_DataSegmentRMDriverTable>& GetDSRMDriverTable();
    static const opencascade::handle<JTBase_ElementRMDriverTable>&     GetERMDriverTable();
};

} // namespace internal
} // namespace velto

#endif
