#include <VRMLV1Schema_LOD.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_LOD::~VRMLV1Schema_LOD() {}

void VRMLV1Schema_LOD::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        // The first present level is the most detailed one.
        for (const EntityPtr& aChild : Children) {
            if (aChild) {
                aChild->Accept (theVisitor);
                break;
            }
        }
    }
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
