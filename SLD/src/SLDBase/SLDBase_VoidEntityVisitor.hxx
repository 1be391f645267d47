/*
 * Implements the whole visitor interface with empty callbacks, so that a derived visitor overrides
 * just the ones it needs and Enter decides for the rest whether the walk goes down.
 */
#ifndef _SLDBase_VoidEntityVisitor_HeaderFile
#define _SLDBase_VoidEntityVisitor_HeaderFile

#include <SLDBase_EntityVisitor.hxx>

namespace velto {
namespace internal {

//! A visitor that does nothing: every VisitEnter answers Enter.
template <bool Enter>
class SLDBase_VoidEntityVisitor : public SLDBase_EntityVisitor
{
public:
    bool VisitEnter (SLDSchema_BaseEntity&) override { return Enter; }
    void VisitLeave (SLDSchema_BaseEntity&) override {}
    bool VisitEnter (SLDSchema_File&) override { return Enter; }
    void VisitLeave (SLDSchema_File&) override {}
    bool VisitEnter (SLDSchema_Model&) override { return Enter; }
    void VisitLeave (SLDSchema_Model&) override {}
    bool VisitEnter (SLDSchema_Reference&) override { return Enter; }
    void VisitLeave (SLDSchema_Reference&) override {}

protected:
    // Protected and not virtual, as in the base: a visitor cannot be deleted through this type.
    ~SLDBase_VoidEntityVisitor() {}
};

} // namespace internal
} // namespace velto

#endif
