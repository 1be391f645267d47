/*
 * Reads a two-sided material from XML. The front side, the separate-back flag and the back side
 * are handled in turn, each loaded from the node, parsed over and stored back. Both sides use the
 * material reader's ParseSide, whose boolean argument selects the side, and share one set of local
 * variables.
 */
#include <X3DXml_TwoSidedMaterialRMDriver.hxx>

#include <X3DShape_TwoSidedMaterial.hxx>
#include <X3DXml_MaterialRMDriver.hxx>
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
    // Loading the current values first gives ParseSide something to leave in place for attributes
    // the element lacks.
    float           anAmbient     = aNode.AmbientIntensity();
    ModelData_Color aDiffuse      = aNode.DiffuseColor();
    ModelData_Color anEmissive    = aNode.EmissiveColor();
    float           aShininess    = aNode.Shininess();
    ModelData_Color aSpecular     = aNode.SpecularColor();
    float           aTransparency = aNode.Transparency();
    X3DXml_MaterialRMDriver::ParseSide (theElement, false, anAmbient, aDiffuse, anEmissive, aShininess, aSpecular,
                                        aTransparency);
    aNode.SetAmbientIntensity (anAmbient);
    aNode.SetDiffuseColor (aDiffuse);
    aNode.SetEmissiveColor (anEmissive);
    aNode.SetShininess (aShininess);
    aNode.SetSpecularColor (aSpecular);
    aNode.SetTransparency (aTransparency);
    // The flag is stored but does not steer the code below: back values are parsed even when it is
    // false, so they are in the node if the flag is set later.
    X3DBase_SFBool aSeparate = aNode.SeparateBackColor();
    Parse (theElement, "separateBackColor", aSeparate);
    aNode.SetSeparateBackColor (aSeparate);
    // The six locals still hold the front values here. Reloading them from the back fields is
    // essential: otherwise a missing back attribute would silently copy the front side, for
    // instance a front shininess of 0.8.
    anAmbient     = aNode.BackAmbientIntensity();
    aDiffuse      = aNode.BackDiffuseColor();
    anEmissive    = aNode.BackEmissiveColor();
    aShininess    = aNode.BackShininess();
    aSpecular     = aNode.BackSpecularColor();
    aTransparency = aNode.BackTransparency();
    X3DXml_MaterialRMDriver::ParseSide (theElement, true, anAmbient, aDiffuse, anEmissive, aShininess, aSpecular,
                                        aTransparency);
    // These setters must stay paired with the back getters above, since the shared locals no
    // longer say which side they belong to.
    aNode.SetBackAmbientIntensity (anAmbient);
    aNode.SetBackDiffuseColor (aDiffuse);
    aNode.SetBackEmissiveColor (anEmissive);
    aNode.SetBackShininess (aShininess);
    aNode.SetBackSpecularColor (aSpecular);
    aNode.SetBackTransparency (aTransparency);
}

} // namespace internal
} // namespace velto
