#ifndef _X3DCore_MetadataInteger_HeaderFile
#define _X3DCore_MetadataInteger_HeaderFile

#include <X3DBase_MFInt32.hxx>
#include <X3DCore_MetadataObjectNode.hxx>

namespace velto {
namespace internal {

//! Metadata node holding integer values.
class VELTO_EXPORT X3DCore_MetadataInteger : public X3DCore_MetadataObjectNode
{
public:
    X3DCore_MetadataInteger() {}

    //! A node with the given name whose value holds exactly one value.
    X3DCore_MetadataInteger (const Base_String& theName, const int& theValue);

    const opencascade::handle<X3DBase_MFInt32>& Value() const { return myValue; }
    void SetValue (const opencascade::handle<X3DBase_MFInt32>& theValue) { myValue = theValue; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DCore_MetadataInteger, X3DCore_MetadataObjectNode)

private:
    opencascade::handle<X3DBase_MFInt32> myValue;
};

} // namespace internal
} // namespace velto

#endif
