#ifndef _X3DXml_AppearanceDriver_HeaderFile
#define _X3DXml_AppearanceDriver_HeaderFile

#include <X3DXml_WMDriver.hxx>

namespace velto {
namespace internal {

//! Writes X3D Appearance nodes: line properties, fill properties, material and, when textures are written, texture and texture transform.
class VELTO_EXPORT X3DXml_AppearanceDriver : public X3DXml_WMDriver
{
public:
    //! X3DShape_Appearance.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    static const char* GetElementName() { return "Appearance"; }

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const char* ElementName() const override { return GetElementName(); }

    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_Persistent&                         theOut,
                X3DXml_WMapper*                            theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_AppearanceDriver, X3DXml_WMDriver)
};

} // namespace internal
} // namespace velto

#endif
