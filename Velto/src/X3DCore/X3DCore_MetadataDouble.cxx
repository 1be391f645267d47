/*
 * Creates double metadata with a one-element value list and dispatches it to visitors.
 */
#include <X3DCore_MetadataDouble.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DCore_MetadataDouble, X3DCore_MetadataObjectNode)

X3DCore_MetadataDouble::X3DCore_MetadataDouble (const Base_String& theName, const double& theValue)
: X3DCore_MetadataObjectNode (theName),
  myValue (new X3DBase_MFDouble (1, theValue))
{
}

void X3DCore_MetadataDouble::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    DoAccept (theVisitor);
    // Here *this has the concrete type, which selects the visitor overload for doubles.
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
