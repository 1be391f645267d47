#include <X3DXml_TwoSidedMaterialRMDriver.hxx>

#include <X3DShape_TwoSidedMaterial.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_TwoSidedMaterialRMDriver, X3DXml_RMDriver)

const opencascade::handle<Standard_Type>& X3DXml_TwoSidedMaterialRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DShape_TwoSidedMaterial);
}

const LDOMString& X3DXml_TwoSidedMaterialRMDriver::GetSourceXmlType()
{
    static const LDOMString THE_NAME ("TwoSidedMaterial");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_TwoSidedMaterialRMDriver::NewEmpty() const
{
    return new X3DShape_TwoSidedMaterial();
}

void X3DXml_TwoSidedMaterialRMDriver::Paste (const LDOM_Element&                   theElement,
                                       opencascade::handle<X3DCore_X3DNode>& theNode,
                                       X3DXml_RMapper*                       theMapper) const
{
    X3DXml_RMDriver::Paste (theElement, theNode, theMapper);
    X3DShape_TwoSidedMaterial& aNode = static_cast<X3DShape_TwoSidedMaterial&> (*theNode);
    float aValue = aNode.AmbientIntensity();
    Parse (theElement, "ambientIntensity", aValue);
    aNode.SetAmbientIntensity (aValue);
    ModelData_Color aColor = aNode.DiffuseColor();
    Parse (theElement, "diffuseColor", aColor);
    aNode.SetDiffuseColor (aColor);
    aColor = aNode.EmissiveColor();
    Parse (theElement, "emissiveColor", aColor);
    aNode.SetEmissiveColor (aColor);
    aValue = aNode.Shininess();
    Parse (theElement, "shininess", aValue);
    aNode.SetShininess (aValue);
    aColor = aNode.SpecularColor();
    Parse (theElement, "specularColor", aColor);
    aNode.SetSpecularColor (aColor);
    aValue = aNode.Transparency();
    Parse (theElement, "transparency", aValue);
    aNode.SetTransparency (aValue);
    X3DBase_SFBool aSeparate = aNode.SeparateBackColor();
    Parse (theElement, "separateBackColor", aSeparate);
    aNode.SetSeparateBackColor (aSeparate);
    aValue = aNode.BackAmbientIntensity();
    Parse (theElement, "backAmbientIntensity", aValue);
    aNode.SetBackAmbientIntensity (aValue);
    aColor = aNode.BackDiffuseColor();
    Parse (theElement, "backDiffuseColor", aColor);
    aNode.SetBackDiffuseColor (aColor);
    aColor = aNode.BackEmissiveColor();
    Parse (theElement, "backEmissiveColor", aColor);
    aNode.SetBackEmissiveColor (aColor);
    aValue = aNode.BackShininess();
    Parse (theElement, "backShininess", aValue);
    aNode.SetBackShininess (aValue);
    aColor = aNode.BackSpecularColor();
    Parse (theElement, "backSpecularColor", aColor);
    aNode.SetBackSpecularColor (aColor);
    aValue = aNode.BackTransparency();
    Parse (theElement, "backTransparency", aValue);
    aNode.SetBackTransparency (aValue);
}

} // namespace internal
} // namespace velto
