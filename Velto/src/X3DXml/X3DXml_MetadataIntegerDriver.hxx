/*
 * Declares the writer for MetadataInteger nodes, which adds the integer list to the name and
 * reference written by its base.
 */
#ifndef _X3DXml_MetadataIntegerDriver_HeaderFile
#define _X3DXml_MetadataIntegerDriver_HeaderFile

#include <X3DXml_MetadataObjectNodeDriver.hxx>

namespace velto {
namespace internal {

//! Writes X3D MetadataInteger nodes: the values as one list.
class VELTO_EXPORT X3DXml_MetadataIntegerDriver : public X3DXml_MetadataObjectNodeDriver
{
public:
    //! X3DCore_MetadataInteger.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    // Static, so the element name can be had without a driver object; ElementName returns the same
    // text through the base class.
    static const char* GetElementName() { return "MetadataInteger"; }

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const char* ElementName() const override { return GetElementName(); }

    // Expects theNode to be an X3DCore_MetadataInteger.
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_Persistent&                         theOut,
                X3DXml_WMapper*                            theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_MetadataIntegerDriver, X3DXml_MetadataObjectNodeDriver)
};

} // namespace internal
} // namespace velto

#endif
