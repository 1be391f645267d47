/*
 * Writes a material with separate values for the two sides of a face. Both sides go through
 * VRMLWM_MaterialDriver::PasteMaterial, so they share its defaults and its rule of leaving default
 * fields out.
 */
#include <VRMLWM_TwoSidedMaterialDriver.hxx>

#include <VRMLBase_Formatter.hxx>
#include <X3DShape_TwoSidedMaterial.hxx>
#include <VRMLWM_MaterialDriver.hxx>
#include <ModelData_Color.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::VRMLWM_TwoSidedMaterialDriver, velto::internal::VRMLBase_WMDriver)

namespace velto {
namespace internal {

opencascade::handle<Standard_Type> VRMLWM_TwoSidedMaterialDriver::SourceType() const
{
    return STANDARD_TYPE (X3DShape_TwoSidedMaterial);
}

const char* VRMLWM_TwoSidedMaterialDriver::SaveType() const
{
    return "TwoSidedMaterial";
}

void VRMLWM_TwoSidedMaterialDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                             VRMLBase_Formatter&                         theFormatter,
                                             const std::string&                          theLine) const
{
    const auto aMaterial = opencascade::handle<X3DShape_TwoSidedMaterial>::DownCast (theNode);
    VRMLWM_MaterialDriver::PasteMaterial (theFormatter, aMaterial->AmbientIntensity(), aMaterial->DiffuseColor(), aMaterial->EmissiveColor(),
                                          aMaterial->Shininess(), aMaterial->SpecularColor(), aMaterial->Transparency(), "");
    // Back values are written only under this flag; when it is off, any the node holds are
    // dropped.
    if (aMaterial->SeparateBackColor()) {
        // The flag is written out since its default is FALSE, and a reader would then use the
        // front values for both sides.
        theFormatter.FormatString ("separateBackColor TRUE", nullptr, nullptr, 0);
        // The prefix turns "diffuseColor" into "backDiffuseColor"; a back field is left out when
        // it equals the default, not when it equals the front.
        VRMLWM_MaterialDriver::PasteMaterial (theFormatter, aMaterial->BackAmbientIntensity(), aMaterial->BackDiffuseColor(),
                                              aMaterial->BackEmissiveColor(), aMaterial->BackShininess(),
                                              aMaterial->BackSpecularColor(), aMaterial->BackTransparency(), "back");
    }
    (void) theLine;
}

} // namespace internal
} // namespace velto
