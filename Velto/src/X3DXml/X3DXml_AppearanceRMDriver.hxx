#ifndef _X3DXml_AppearanceRMDriver_HeaderFile
#define _X3DXml_AppearanceRMDriver_HeaderFile

#include <X3DXml_RMDriver.hxx>

namespace velto {
namespace internal {

//! Reads X3D Appearance nodes: material, line and fill properties, texture and texture transform children.
class VELTO_EXPORT X3DXml_AppearanceRMDriver : public X3DXml_RMDriver
{
public:
    //! X3DShape_Appearance.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    //! "Appearance".
    static const LDOMString& GetSourceXmlType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const LDOMString& SourceXmlType() const override { return GetSourceXmlType(); }

    opencascade::handle<X3DCore_X3DNode> NewEmpty() const override;

    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_AppearanceRMDriver, X3DXml_RMDriver)
};

} // namespace internal
} // namespace velto

#endif
