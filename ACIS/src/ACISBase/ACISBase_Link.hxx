#ifndef _ACISBase_Link_HeaderFile
#define _ACISBase_Link_HeaderFile

#include <Base_EntityRef.hxx>

namespace velto {
namespace internal {

//! A pointer field of an ACIS record: the target's handle and the record
//! number plus one as read (0 for none, the file's pointer to record -1).
template <typename T>
using ACISBase_Link = Base_EntityRef<T, int>;

} // namespace internal
} // namespace velto

#endif
