#ifndef _X3DCore_MetadataDouble_HeaderFile
#define _X3DCore_MetadataDouble_HeaderFile

#include <X3DBase_MFDouble.hxx>
#include <X3DCore_MetadataObjectNode.hxx>

namespace velto {
namespace internal {

//! Metadata node holding double values.
class VELTO_EXPORT X3DCore_MetadataDouble : public X3DCore_MetadataObjectNode
{
public:
    X3DCore_MetadataDouble() {}

    //! A node with the given name whose value holds exactly one value.
    X3DCore_MetadataDouble (const Base_String& theName, const double& theValue);

    const opencascade::handle<X3DBase_MFDouble>& Value() const { return myValue; }
    void SetValue (const opencascade::handle<X3DBase_MFDouble>& theValue) { myValue = theValue; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DCore_MetadataDouble, X3DCore_MetadataObjectNode)

private:
    opencascade::handle<X3DBase_MFDouble> myValue;
};

} // namespace internal
} // namespace velto

#endif
