/*
 * Hands a font style to the visitor as its own type, not as a base entity.
 */
#include <VRMLV1Schema_FontStyle.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_FontStyle::~VRMLV1Schema_FontStyle() {}

void VRMLV1Schema_FontStyle::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
