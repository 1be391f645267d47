#ifndef _P21Base_EntityVisitor_HeaderFile
#define _P21Base_EntityVisitor_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class P21Schema_UnnamedNumericEntity;
class P21Schema_UnnamedTextEntity;
class P21Schema_UnknownEntity;

//! Visitor over the entity graph. A schema's own visitor base derives from
//! it and adds one VisitEnter/VisitLeave pair per schema class. VisitEnter
//! answers whether to descend into supertypes and referenced instances;
//! VisitLeave is called in any case.
class VELTO_EXPORT P21Base_EntityVisitor
{
public:
    virtual ~P21Base_EntityVisitor();

    virtual bool VisitEnter (const P21Schema_UnnamedNumericEntity& theEntity);
    virtual void VisitLeave (const P21Schema_UnnamedNumericEntity& theEntity);
    virtual bool VisitEnter (const P21Schema_UnnamedTextEntity& theEntity);
    virtual void VisitLeave (const P21Schema_UnnamedTextEntity& theEntity);
    virtual bool VisitEnter (const P21Schema_UnknownEntity& theEntity);
    virtual void VisitLeave (const P21Schema_UnknownEntity& theEntity);
};

} // namespace internal
} // namespace velto

#endif
