/*
 * Builds an X3DShape_Material from a Material element. NewEmpty supplies the node, and Paste fills
 * it: the base driver reads the shared part, then the six appearance values are copied out of the
 * node, offered to ParseSide, and set back. ParseSide is static and works on plain references, so
 * it can serve either side of a two-sided material.
 */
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
    // Static because the method returns a reference: the string has to outlive the call.
    static const LDOMString THE_NAME ("Material");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_MaterialRMDriver::NewEmpty() const
{
    // Must create the very type that Paste casts to.
    return new X3DShape_Material();
}

void X3DXml_MaterialRMDriver::Paste (const LDOM_Element&                   theElement,
                               opencascade::handle<X3DCore_X3DNode>& theNode,
                               X3DXml_RMapper*                       theMapper) const
{
    X3DXml_RMDriver::Paste (theElement, theNode, theMapper);
    X3DShape_Material& aNode = static_cast<X3DShape_Material&> (*theNode);
    // The locals start from the node's present values because ParseSide leaves a value alone when
    // its attribute is absent. An element with only transparency="0.5" thus changes one field, and
    // the setters below put the other five back as they were. Starting from zeros would wipe the
    // node's defaults.
    float           anAmbient     = aNode.AmbientIntensity();
    ModelData_Color aDiffuse      = aNode.DiffuseColor();
    ModelData_Color anEmissive    = aNode.EmissiveColor();
    float           aShininess    = aNode.Shininess();
    ModelData_Color aSpecular     = aNode.SpecularColor();
    float           aTransparency = aNode.Transparency();
    ParseSide (theElement, false, anAmbient, aDiffuse, anEmissive, aShininess, aSpecular, aTransparency);
    aNode.SetAmbientIntensity (anAmbient);
    aNode.SetDiffuseColor (aDiffuse);
    aNode.SetEmissiveColor (anEmissive);
    aNode.SetShininess (aShininess);
    aNode.SetSpecularColor (aSpecular);
    aNode.SetTransparency (aTransparency);
}

void X3DXml_MaterialRMDriver::ParseSide (const LDOM_Element& theElement,
                                         bool                theIsBack,
                                         float&              theAmbientIntensity,
                                         ModelData_Color&    theDiffuseColor,
                                         ModelData_Color&    theEmissiveColor,
                                         float&              theShininess,
                                         ModelData_Color&    theSpecularColor,
                                         float&              theTransparency)
{
    // The names and their column order match the table in X3DXml_MaterialDriver::PasteSide; a name
    // changed in one table only would no longer be read back.
    static const LDOMString THE_NAMES[2][6] = {
        { "ambientIntensity", "diffuseColor", "emissiveColor", "shininess", "specularColor", "transparency" },
        { "backAmbientIntensity", "backDiffuseColor", "backEmissiveColor", "backShininess", "backSpecularColor",
          "backTransparency" }
    };
    const LDOMString* aNames = THE_NAMES[theIsBack ? 1 : 0];
    // The type of the third argument picks the Parse overload, a float or a colour, so index and
    // variable must stay paired.
    Parse (theElement, aNames[0], theAmbientIntensity);
    Parse (theElement, aNames[1], theDiffuseColor);
    Parse (theElement, aNames[2], theEmissiveColor);
    Parse (theElement, aNames[3], theShininess);
    Parse (theElement, aNames[4], theSpecularColor);
    Parse (theElement, aNames[5], theTransparency);
}

} // namespace internal
} // namespace velto
