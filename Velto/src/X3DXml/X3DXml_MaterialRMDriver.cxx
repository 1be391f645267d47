#include <X3DXml_MaterialRMDriver.hxx>

#include <X3DShape_Material.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MaterialRMDriver, X3DXml_RMDriver)

const opencascade::handle<Standard_Type>& X3DXml_MaterialRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DShape_Material);
}

const LDOMString& X3DXml_MaterialRMDriver::GetSourceXmlType()
{
    static const LDOMString THE_NAME ("Material");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_MaterialRMDriver::NewEmpty() const
{
    return new X3DShape_Material();
}

void X3DXml_MaterialRMDriver::Paste (const LDOM_Element&                   theElement,
                               opencascade::handle<X3DCore_X3DNode>& theNode,
                               X3DXml_RMapper*                       theMapper) const
{
    X3DXml_RMDriver::Paste (theElement, theNode, theMapper);
    X3DShape_Material& aNode = static_cast<X3DShape_Material&> (*theNode);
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
}

} // namespace internal
} // namespace velto
