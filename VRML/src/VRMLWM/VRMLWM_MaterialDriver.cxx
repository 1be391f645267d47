/*
 * Writes the lighting fields of a material, leaving out those at their VRML default. Paste unpacks
 * the node and hands its values to the static PasteMaterial, which the two-sided driver also
 * calls, once for the front and again with a prefix for the back.
 */
#include <VRMLWM_MaterialDriver.hxx>

#include <VRMLBase_Formatter.hxx>
#include <X3DShape_Material.hxx>
#include <ModelData_Color.hxx>

#include <cctype>
#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::VRMLWM_MaterialDriver, velto::internal::VRMLBase_WMDriver)

namespace velto {
namespace internal {

opencascade::handle<Standard_Type> VRMLWM_MaterialDriver::SourceType() const
{
    return STANDARD_TYPE (X3DShape_Material);
}

const char* VRMLWM_MaterialDriver::SaveType() const
{
    return "Material";
}

void VRMLWM_MaterialDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                     VRMLBase_Formatter&                         theFormatter,
                                     const std::string&                          theLine) const
{
    const auto aMaterial = opencascade::handle<X3DShape_Material>::DownCast (theNode);
    // The empty prefix keeps the plain field names.
    PasteMaterial (theFormatter, aMaterial->AmbientIntensity(), aMaterial->DiffuseColor(), aMaterial->EmissiveColor(),
                   aMaterial->Shininess(), aMaterial->SpecularColor(), aMaterial->Transparency(), "");
    (void) theLine;
}

// Works on values instead of a node, so that front and back faces share one set of defaults.
// thePrefix must not be null; pass "" for none.
void VRMLWM_MaterialDriver::PasteMaterial (VRMLBase_Formatter&    theFormatter,
                                           float                  theAmbient,
                                           const ModelData_Color& theDiffuse,
                                           const ModelData_Color& theEmissive,
                                           float                  theShininess,
                                           const ModelData_Color& theSpecular,
                                           float                  theTransparency,
                                           const char*            thePrefix)
{
    // "back" + "ambientIntensity" gives "backAmbientIntensity".
    auto aName = [thePrefix] (const char* theField) {
        std::string aText = thePrefix;
        aText += theField;
        if (*thePrefix) {
            // The index is the prefix length, 4 for "back", which is where the field name starts.
            // The cast to unsigned char is needed because toupper is undefined for negative char
            // values.
            aText[std::string (thePrefix).size()] = static_cast<char> (std::toupper (static_cast<unsigned char> (*theField)));
        }
        return aText;
    };
    // Exact comparison with the float default: a value that differs only by rounding is still
    // written.
    if (theAmbient != 0.2f) {
        PasteValue (theFormatter, aName ("ambientIntensity").c_str(), static_cast<double> (theAmbient));
    }
    // The string from aName lives until the end of the call, so its c_str() must not be kept
    // beyond it.
    PasteColor (theFormatter, aName ("diffuseColor").c_str(), theDiffuse, ModelData_Color (0.8f, 0.8f, 0.8f, 1.f));
    PasteColor (theFormatter, aName ("emissiveColor").c_str(), theEmissive, ModelData_Color (0.f, 0.f, 0.f, 1.f));
    if (theShininess != 0.2f) {
        PasteValue (theFormatter, aName ("shininess").c_str(), static_cast<double> (theShininess));
    }
    PasteColor (theFormatter, aName ("specularColor").c_str(), theSpecular, ModelData_Color (0.f, 0.f, 0.f, 1.f));
    if (theTransparency != 0.f) {
        PasteValue (theFormatter, aName ("transparency").c_str(), static_cast<double> (theTransparency));
    }
}

} // namespace internal
} // namespace velto
