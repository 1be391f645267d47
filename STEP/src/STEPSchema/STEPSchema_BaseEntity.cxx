/*
 * Forwards a generic Part 21 visit to the STEP overload that concrete entities implement. When the
 * cast fails the call returns without an error, and neither VisitEnter nor VisitLeave is called.
 */
#include <STEPSchema_BaseEntity.hxx>

#include <STEPBase_EntityVisitor.hxx>

namespace velto {
namespace internal {

// =======================================================================
STEPSchema_BaseEntity::~STEPSchema_BaseEntity() = default;

// =======================================================================
void STEPSchema_BaseEntity::Accept (P21Base_EntityVisitor& theVisitor, bool theWithSupertypes) const
{
    if (STEPBase_EntityVisitor* aVisitor = dynamic_cast<STEPBase_EntityVisitor*> (&theVisitor)) {
        Accept (*aVisitor, theWithSupertypes);
    }
}

} // namespace internal
} // namespace velto
