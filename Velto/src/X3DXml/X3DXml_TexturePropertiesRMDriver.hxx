#ifndef _X3DXml_TexturePropertiesRMDriver_HeaderFile
#define _X3DXml_TexturePropertiesRMDriver_HeaderFile

#include <X3DXml_RMDriver.hxx>

namespace velto {
namespace internal {

//! Reads X3D TextureProperties nodes (not registered with the mapper), and holds the names of their modes and filters.
class VELTO_EXPORT X3DXml_TexturePropertiesRMDriver : public X3DXml_RMDriver
{
public:
    //! X3DTexturing_TextureProperties.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    //! "TextureProperties".
    static const LDOMString& GetSourceXmlType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const LDOMString& SourceXmlType() const override { return GetSourceXmlType(); }

    opencascade::handle<X3DCore_X3DNode> NewEmpty() const override;

    //! The X3D name of a mode or filter code: "CLAMP" (0) to
    //! "NEAREST_PIXEL_NEAREST_MIPMAP" (14); the empty name for 15 and above.
    static const LDOMString& PropertyName (int theCode);

    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_TexturePropertiesRMDriver, X3DXml_RMDriver)
};

} // namespace internal
} // namespace velto

#endif
