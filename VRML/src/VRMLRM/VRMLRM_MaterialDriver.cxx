#include <VRMLRM_MaterialDriver.hxx>

#include <ModelData_Color.hxx>
#include <VRMLRM_Helper.hxx>
#include <VRMLRM_ParserHelper.hxx>
#include <X3DShape_Material.hxx>

namespace velto {
namespace internal {

void VRMLRM_MaterialDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    const opencascade::handle<X3DShape_Material> aMaterial = new X3DShape_Material();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        float aValue = 0.f;
        if (theName == "ambientIntensity" && VRMLRM_ParserHelper::Parse (theView, aValue)) {
            aMaterial->SetAmbientIntensity (aValue);
        } else if (theName == "shininess" && VRMLRM_ParserHelper::Parse (theView, aValue)) {
            aMaterial->SetShininess (aValue);
        } else if (theName == "transparency" && VRMLRM_ParserHelper::Parse (theView, aValue)) {
            aMaterial->SetTransparency (aValue);
        } else if (theName == "diffuseColor" || theName == "emissiveColor" || theName == "specularColor") {
            ModelData_Color aColor = theName == "diffuseColor"    ? aMaterial->DiffuseColor()
                                   : theName == "emissiveColor"   ? aMaterial->EmissiveColor()
                                                                  : aMaterial->SpecularColor();
            VRMLRM_ParserHelper::Parse (theView, aColor);
            if (theName == "diffuseColor") {
                aMaterial->SetDiffuseColor (aColor);
            } else if (theName == "emissiveColor") {
                aMaterial->SetEmissiveColor (aColor);
            } else {
                aMaterial->SetSpecularColor (aColor);
            }
        }
    });
    theNode = aMaterial;
}

} // namespace internal
} // namespace velto
