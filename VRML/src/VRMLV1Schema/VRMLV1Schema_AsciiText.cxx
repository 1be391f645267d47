/*
 * Passes a text node to the visitor under its own type, for overload resolution to use.
 */
#include <VRMLV1Schema_AsciiText.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_AsciiText::~VRMLV1Schema_AsciiText() {}

void VRMLV1Schema_AsciiText::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
