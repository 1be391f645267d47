/*
 * Declares the writer that turns a texture properties node into an XML element. The static
 * functions give the node type and element name without a driver object, and the virtual ones
 * forward to them, so both routes agree.
 */
#ifndef _X3DXml_TexturePropertiesDriver_HeaderFile
#define _X3DXml_TexturePropertiesDriver_HeaderFile

#include <X3DXml_WMDriver.hxx>

namespace velto {
namespace internal {

//! Writes X3D TextureProperties nodes; modes and filters are written by name.
class VELTO_EXPORT X3DXml_TexturePropertiesDriver : public X3DXml_WMDriver
{
public:
    //! X3DTexturing_TextureProperties.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    static const char* GetElementName() { return "TextureProperties"; }

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const char* ElementName() const override { return GetElementName(); }

    // The override calls the base Paste before adding attributes to the element held by theOut.
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_Persistent&                         theOut,
                X3DXml_WMapper*                            theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_TexturePropertiesDriver, X3DXml_WMDriver)
};

} // namespace internal
} // namespace velto

#endif
