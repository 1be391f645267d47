/*
 * Bridges the schema-neutral visitor entry to the IFC2x3 one: a run-time cast finds out whether
 * the visitor understands IFC2x3, and the class's own Accept does the rest.
 */
#include <IFCSchema_BaseEntity.hxx>

#include <IFCBase_EntityVisitor.hxx>

namespace velto {
namespace internal {

// =======================================================================
IFCSchema_BaseEntity::~IFCSchema_BaseEntity() = default;

// =======================================================================
void IFCSchema_BaseEntity::Accept (P21Base_EntityVisitor& theVisitor, bool theWithSupertypes) const
{
    if (IFCBase_EntityVisitor* aVisitor = dynamic_cast<IFCBase_EntityVisitor*> (&theVisitor)) {
        Accept (*aVisitor, theWithSupertypes);
    }
}

} // namespace internal
} // namespace velto
