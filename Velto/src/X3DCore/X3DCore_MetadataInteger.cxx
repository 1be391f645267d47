/*
 * Creates integer metadata with a one-element value list and dispatches it to visitors.
 */
#include <X3DCore_MetadataInteger.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DCore_MetadataInteger, X3DCore_MetadataObjectNode)

X3DCore_MetadataInteger::X3DCore_MetadataInteger (const Base_String& theName, const int& theValue)
: X3DCore_MetadataObjectNode (theName),
  myValue (new X3DBase_MFInt32 (1, theValue))
{
}

void X3DCore_MetadataInteger::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    DoAccept (theVisitor);
    // The static type of *this picks the integer overload, so each metadata class needs its own
    // Accept.
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
