/*
 * Creates float metadata with a one-element value list and dispatches it to visitors.
 */
#include <X3DCore_MetadataFloat.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DCore_MetadataFloat, X3DCore_MetadataObjectNode)

X3DCore_MetadataFloat::X3DCore_MetadataFloat (const Base_String& theName, const float& theValue)
: X3DCore_MetadataObjectNode (theName),
  myValue (new X3DBase_MFFloat (1, theValue))
{
}

void X3DCore_MetadataFloat::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    DoAccept (theVisitor);
    // Here *this has the concrete type, which selects the visitor overload for floats.
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
