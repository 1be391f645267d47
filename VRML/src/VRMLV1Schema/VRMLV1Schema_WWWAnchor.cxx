#include <VRMLV1Schema_WWWAnchor.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_WWWAnchor::~VRMLV1Schema_WWWAnchor() {}

void VRMLV1Schema_WWWAnchor::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    // Anchors are visited as groups.
    VRMLV1Schema_Group::Accept (theVisitor);
}

} // namespace internal
} // namespace velto
