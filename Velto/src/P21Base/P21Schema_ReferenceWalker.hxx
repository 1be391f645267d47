#ifndef _P21Schema_ReferenceWalker_HeaderFile
#define _P21Schema_ReferenceWalker_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class P21Schema_BaseEntity;

//! What P21Schema_LinkedEntity::WalkReferences shows each referenced entity
//! to: reference slots, list elements, select contents and the parts of a
//! complex instance alike. Answering true drops that one reference (used to
//! cut the cycles of a malformed file).
class VELTO_EXPORT P21Schema_ReferenceWalker
{
public:
    virtual ~P21Schema_ReferenceWalker();

    virtual bool operator() (const P21Schema_BaseEntity& theTarget) = 0;
};

} // namespace internal
} // namespace velto

#endif
