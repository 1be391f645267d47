#include <IFC4Schema_BaseEntity.hxx>

#include <IFC4Base_EntityVisitor.hxx>

namespace velto {
namespace internal {

// =======================================================================
IFC4Schema_BaseEntity::~IFC4Schema_BaseEntity() = default;

// =======================================================================
void IFC4Schema_BaseEntity::Accept (P21Base_EntityVisitor& theVisitor, bool theWithSupertypes) const
{
    if (IFC4Base_EntityVisitor* aVisitor = dynamic_cast<IFC4Base_EntityVisitor*> (&theVisitor)) {
        // The generic entry is const as every schema's is; IFC4 visitors may
        // change what they visit, and every IFC4 entity is made changeable.
        const_cast<IFC4Schema_BaseEntity*> (this)->Accept (*aVisitor, theWithSupertypes);
    }
}

} // namespace internal
} // namespace velto
