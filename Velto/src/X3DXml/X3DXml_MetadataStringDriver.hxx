/*
 * Declares the writer for MetadataString nodes, which adds the list of texts to the name and
 * reference written by its base.
 */
#ifndef _X3DXml_MetadataStringDriver_HeaderFile
#define _X3DXml_MetadataStringDriver_HeaderFile

#include <X3DXml_MetadataObjectNodeDriver.hxx>

namespace velto {
namespace internal {

//! Writes X3D MetadataString nodes: the values as one list.
class VELTO_EXPORT X3DXml_MetadataStringDriver : public X3DXml_MetadataObjectNodeDriver
{
public:
    //! X3DCore_MetadataString.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    // Must equal the name the matching reader reports, or written elements would not be recognised
    // on reading.
    static const char* GetElementName() { return "MetadataString"; }

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const char* ElementName() const override { return GetElementName(); }

    // Without a mapper there is no unit to convert to, and the texts are written unchanged.
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_Persistent&                         theOut,
                X3DXml_WMapper*                            theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_MetadataStringDriver, X3DXml_MetadataObjectNodeDriver)
};

} // namespace internal
} // namespace velto

#endif
