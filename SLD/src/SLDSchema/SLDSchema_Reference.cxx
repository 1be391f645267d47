/*
 * Leads a visitor through a placed component into its model, if any; VisitLeave follows in either
 * case.
 */
#include <SLDSchema_Reference.hxx>

#include <SLDBase_EntityVisitor.hxx>

namespace velto {
namespace internal {

SLDSchema_Reference::SLDSchema_Reference()
    : configurationId (0), componentId (0), hidden (false)
{}

SLDSchema_Reference::~SLDSchema_Reference() {}

void SLDSchema_Reference::Accept (SLDBase_EntityVisitor& theVisitor)
{
    // VisitEnter is tested first, so a reference without a model is still entered.
    if (theVisitor.VisitEnter (*this) && model) {
        model->Accept (theVisitor);
    }
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
