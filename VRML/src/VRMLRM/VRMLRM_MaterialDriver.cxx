/*
 * Reads a material's intensities and colours, storing a value only after it has passed a
 * finiteness check. Single numbers must also parse, whereas colours are read over a copy of the
 * node's current colour. A rejected field is logged and reading goes on with the next one.
 */
#include <VRMLRM_MaterialDriver.hxx>

#include <Base_Logger.hxx>
#include <ModelData_Color.hxx>
#include <VRMLRM_Helper.hxx>
#include <VRMLRM_ParserHelper.hxx>
#include <X3DShape_Material.hxx>

#include <cmath>
#include <initializer_list>

namespace velto {
namespace internal {

void VRMLRM_MaterialDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    const opencascade::handle<X3DShape_Material> aMaterial = new X3DShape_Material();
    // The number reader takes "nan" and "inf" so that geometry can leave out
    // what uses them; a material has no such way, and a colour of them would
    // be written as black or white: the field keeps its default, and says so.
    const auto IsKept = [] (const VRMLRM_Helper::StringType& theName, std::initializer_list<float> theValues) {
        for (float aValue : theValues) {
            if (!std::isfinite (aValue)) {
                VELTO_LOG_WARNING ("VRML: a Material's " << theName.c_str()
                                   << " holds a number that is not finite; the field keeps its default");
                return false;
            }
        }
        return true;
    };
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        float aValue = 0.f;
        // When the number does not parse, the condition is false and no later branch matches the
        // name, so the zero in aValue is never stored.
        if (theName == "ambientIntensity" && VRMLRM_ParserHelper::Parse (theView, aValue)) {
            if (IsKept (theName, { aValue })) {
                aMaterial->SetAmbientIntensity (aValue);
            }
        } else if (theName == "shininess" && VRMLRM_ParserHelper::Parse (theView, aValue)) {
            if (IsKept (theName, { aValue })) {
                aMaterial->SetShininess (aValue);
            }
        } else if (theName == "transparency" && VRMLRM_ParserHelper::Parse (theView, aValue)) {
            if (IsKept (theName, { aValue })) {
                aMaterial->SetTransparency (aValue);
            }
        } else if (theName == "diffuseColor" || theName == "emissiveColor" || theName == "specularColor") {
            // The copy starts from the node's colour because the result of Parse is not tested
            // below. The last case can only be specularColor, as the enclosing condition admits
            // just three names.
            ModelData_Color aColor = theName == "diffuseColor"    ? aMaterial->DiffuseColor()
                                   : theName == "emissiveColor"   ? aMaterial->EmissiveColor()
                                                                  : aMaterial->SpecularColor();
            VRMLRM_ParserHelper::Parse (theView, aColor);
            // One bad component rejects the whole colour: for "1 nan 0" the red value is not
            // stored either, which avoids a mix of read and default components.
            if (!IsKept (theName, { aColor.R(), aColor.G(), aColor.B() })) {
                // Leaves only the callback for this field; ReadFields carries on with the rest of
                // the body.
                return;
            }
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
