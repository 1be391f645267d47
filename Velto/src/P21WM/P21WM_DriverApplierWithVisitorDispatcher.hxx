#ifndef _P21WM_DriverApplierWithVisitorDispatcher_HeaderFile
#define _P21WM_DriverApplierWithVisitorDispatcher_HeaderFile

#include <P21WM_DriverApplier.hxx>

namespace velto {
namespace internal {

//! The driver applier of a schema whose dispatcher D writes each record in
//! its VisitEnter (and answers false, so the walk goes no deeper).
template <typename D>
class P21WM_DriverApplierWithVisitorDispatcher : public P21WM_DriverApplier
{
public:
    void operator() (const P21Schema_BaseEntity&   theEntity,
                     StringType&                   theOut,
                     const P21WM_FormatterContext& theContext,
                     bool                          theWithSupertypes) const override
    {
        D aDispatcher (theOut, theContext, theWithSupertypes);
        theEntity.Accept (aDispatcher, true);
    }
};

} // namespace internal
} // namespace velto

#endif
