#ifndef _P21Base_ReferenceCycles_HeaderFile
#define _P21Base_ReferenceCycles_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>

namespace velto {
namespace internal {

class P21Base_Model;

//! Cycles of references in the entity graph of a model. Entities own what
//! they reference, so a cycle (which no valid file has, but a malformed one
//! may) would keep its entities alive forever and send every walk round it.
class VELTO_EXPORT P21Base_ReferenceCycles
{
public:
    //! Drops, with a warning naming the record, every reference that closes a
    //! cycle of references among the model's entities (those derived from
    //! P21Schema_LinkedEntity). Returns the number of references dropped. A
    //! walk of its own stack: no chain of references is too long for it.
    static size_t Cut (const P21Base_Model& theModel);
};

} // namespace internal
} // namespace velto

#endif
