#ifndef _X3DCore_MetadataString_HeaderFile
#define _X3DCore_MetadataString_HeaderFile

#include <X3DBase_MFString.hxx>
#include <X3DCore_MetadataObjectNode.hxx>

namespace velto {
namespace internal {

//! Metadata node holding text values.
class VELTO_EXPORT X3DCore_MetadataString : public X3DCore_MetadataObjectNode
{
public:
    X3DCore_MetadataString() {}

    //! A node with the given name whose value holds exactly one value.
    X3DCore_MetadataString (const Base_String& theName, const Base_String& theValue);

    const opencascade::handle<X3DBase_MFString>& Value() const { return myValue; }
    void SetValue (const opencascade::handle<X3DBase_MFString>& theValue) { myValue = theValue; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DCore_MetadataString, X3DCore_MetadataObjectNode)

private:
    opencascade::handle<X3DBase_MFString> myValue;
};

} // namespace internal
} // namespace velto

#endif
