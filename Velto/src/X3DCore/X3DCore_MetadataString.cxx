/*
 * Creates text metadata with a one-element value list and dispatches it to visitors.
 */
#include <X3DCore_MetadataString.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DCore_MetadataString, X3DCore_MetadataObjectNode)

X3DCore_MetadataString::X3DCore_MetadataString (const Base_String& theName, const Base_String& theValue)
: X3DCore_MetadataObjectNode (theName),
  myValue (new X3DBase_MFString (1, theValue))
{
}

void X3DCore_MetadataString::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    DoAccept (theVisitor);
    // Here *this has the concrete type, which selects the visitor overload for strings.
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
