#ifndef _X3DCore_MetadataFloat_HeaderFile
#define _X3DCore_MetadataFloat_HeaderFile

#include <X3DBase_MFFloat.hxx>
#include <X3DCore_MetadataObjectNode.hxx>

namespace velto {
namespace internal {

//! Metadata node holding float values.
class VELTO_EXPORT X3DCore_MetadataFloat : public X3DCore_MetadataObjectNode
{
public:
    X3DCore_MetadataFloat() {}

    //! A node with the given name whose value holds exactly one value.
    X3DCore_MetadataFloat (const Base_String& theName, const float& theValue);

    const opencascade::handle<X3DBase_MFFloat>& Value() const { return myValue; }
    void SetValue (const opencascade::handle<X3DBase_MFFloat>& theValue) { myValue = theValue; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DCore_MetadataFloat, X3DCore_MetadataObjectNode)

private:
    opencascade::handle<X3DBase_MFFloat> myValue;
};

} // namespace internal
} // namespace velto

#endif
