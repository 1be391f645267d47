#include <VRMLV1Schema_Separator.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_Separator::~VRMLV1Schema_Separator() {}

void VRMLV1Schema_Separator::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    // Separators are visited as groups.
    VRMLV1Schema_Group::Accept (theVisitor);
}

} // namespace internal
} // namespace velto
