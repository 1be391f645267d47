#ifndef _X3DXml_TwoSidedMaterialRMDriver_HeaderFile
#define _X3DXml_TwoSidedMaterialRMDriver_HeaderFile

#include <X3DXml_RMDriver.hxx>

namespace velto {
namespace internal {

//! Reads X3D TwoSidedMaterial nodes; the back values are read whether or not they are separate.
class VELTO_EXPORT X3DXml_TwoSidedMaterialRMDriver : public X3DXml_RMDriver
{
public:
    //! X3DShape_TwoSidedMaterial.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    //! "TwoSidedMaterial".
    static const LDOMString& GetSourceXmlType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const LDOMString& SourceXmlType() const override { return GetSourceXmlType(); }

    opencascade::handle<X3DCore_X3DNode> NewEmpty() const override;

    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_TwoSidedMaterialRMDriver, X3DXml_RMDriver)
};

} // namespace internal
} // namespace velto

#endif
