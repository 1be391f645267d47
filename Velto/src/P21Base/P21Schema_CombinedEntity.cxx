#include <P21Schema_CombinedEntity.hxx>

namespace velto {
namespace internal {

void P21Schema_CombinedEntity::Accept (P21Base_EntityVisitor& theVisitor) const
{
    for (const P21Schema_EntityPtr& aPart : myParts) {
        if (aPart) {
            aPart->Accept (theVisitor, false);
        }
    }
}

} // namespace internal
} // namespace velto
