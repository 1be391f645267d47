#ifndef _X3DXml_MaterialRMDriver_HeaderFile
#define _X3DXml_MaterialRMDriver_HeaderFile

#include <X3DXml_RMDriver.hxx>

namespace velto {
namespace internal {

//! Reads X3D Material nodes.
class VELTO_EXPORT X3DXml_MaterialRMDriver : public X3DXml_RMDriver
{
public:
    //! X3DShape_Material.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    //! "Material".
    static const LDOMString& GetSourceXmlType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const LDOMString& SourceXmlType() const override { return GetSourceXmlType(); }

    opencascade::handle<X3DCore_X3DNode> NewEmpty() const override;

    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    //! Reads the fields a material has once per side (the back ones of a
    //! two-sided material from their "back..." names); a value stays as it
    //! is when its attribute is absent.
    static void ParseSide (const LDOM_Element& theElement,
                           bool                theIsBack,
                           float&              theAmbientIntensity,
                           ModelData_Color&    theDiffuseColor,
                           ModelData_Color&    theEmissiveColor,
                           float&              theShininess,
                           ModelData_Color&    theSpecularColor,
                           float&              theTransparency);

    DEFINE_STANDARD_RTTIEXT (X3DXml_MaterialRMDriver, X3DXml_RMDriver)
};

} // namespace internal
} // namespace velto

#endif
