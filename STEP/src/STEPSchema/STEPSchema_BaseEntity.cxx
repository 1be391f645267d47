#include <STEPSchema_BaseEntity.hxx>

#include <STEPBase_EntityVisitor.hxx>

#include <vector>

namespace velto {
namespace internal {

namespace STEPSchema_BaseEntityLocal {

thread_local bool THE_IS_RELEASING = false;

//! Entities whose last reference went while another one was being destroyed.
inline std::vector<STEPSchema_BaseEntity*>& Pending()
{
    thread_local std::vector<STEPSchema_BaseEntity*> THE_PENDING;
    return THE_PENDING;
}

} // namespace STEPSchema_BaseEntityLocal

// =======================================================================
STEPSchema_BaseEntity::~STEPSchema_BaseEntity() = default;

// =======================================================================
void STEPSchema_BaseEntity::Delete()
{
    if (STEPSchema_BaseEntityLocal::THE_IS_RELEASING) {
        STEPSchema_BaseEntityLocal::Pending().push_back (this);
        return;
    }
    STEPSchema_BaseEntityLocal::THE_IS_RELEASING = true;
    std::vector<STEPSchema_BaseEntity*>& aPending = STEPSchema_BaseEntityLocal::Pending();
    P21Schema_BaseEntity::Delete();
    while (!aPending.empty()) {
        STEPSchema_BaseEntity* anEntity = aPending.back();
        aPending.pop_back();
        anEntity->P21Schema_BaseEntity::Delete();
    }
    STEPSchema_BaseEntityLocal::THE_IS_RELEASING = false;
}

// =======================================================================
void STEPSchema_BaseEntity::Accept (P21Base_EntityVisitor& theVisitor, bool theWithSupertypes) const
{
    if (STEPBase_EntityVisitor* aVisitor = dynamic_cast<STEPBase_EntityVisitor*> (&theVisitor)) {
        Accept (*aVisitor, theWithSupertypes);
    }
}

} // namespace internal
} // namespace velto
