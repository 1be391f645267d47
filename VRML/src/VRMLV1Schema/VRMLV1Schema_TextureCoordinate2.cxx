/*
 * Hands the texture coordinates to the visitor's overload for their type, without looking at the
 * list or its handle.
 */
#include <VRMLV1Schema_TextureCoordinate2.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_TextureCoordinate2::~VRMLV1Schema_TextureCoordinate2() {}

void VRMLV1Schema_TextureCoordinate2::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
