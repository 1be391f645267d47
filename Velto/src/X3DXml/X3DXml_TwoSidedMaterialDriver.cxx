/*
 * Writes a two-sided material as XML attributes of one element. Both sides go through the same
 * PasteSide helper of the material driver, told apart by its boolean argument: false for the
 * front, true for the back.
 */
#include <X3DXml_TwoSidedMaterialDriver.hxx>

#include <X3DShape_TwoSidedMaterial.hxx>
#include <X3DXml_MaterialDriver.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_TwoSidedMaterialDriver, X3DXml_WMDriver)

const opencascade::handle<Standard_Type>& X3DXml_TwoSidedMaterialDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DShape_TwoSidedMaterial);
}

void X3DXml_TwoSidedMaterialDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                     X3DXml_Persistent&                         theOut,
                                     X3DXml_WMapper*                            theMapper) const
{
    X3DXml_WMDriver::Paste (theNode, theOut, theMapper);
    const X3DShape_TwoSidedMaterial& aNode = static_cast<const X3DShape_TwoSidedMaterial&> (*theNode);
    LDOM_Element& anElement = theOut.Element();
    X3DXml_MaterialDriver::PasteSide (anElement, false, aNode.AmbientIntensity(), aNode.DiffuseColor(),
                                      aNode.EmissiveColor(), aNode.Shininess(), aNode.SpecularColor(),
                                      aNode.Transparency());
    // Without separate back colours the output ends after the front side, so back values that the
    // node may still hold are not written.
    if (!aNode.SeparateBackColor()) {
        return;
    }
    // The flag has to accompany the back values, as the reader takes it from this attribute and
    // does not infer it from their presence.
    PasteBool (anElement, "separateBackColor", true);
    X3DXml_MaterialDriver::PasteSide (anElement, true, aNode.BackAmbientIntensity(), aNode.BackDiffuseColor(),
                                      aNode.BackEmissiveColor(), aNode.BackShininess(), aNode.BackSpecularColor(),
                                      aNode.BackTransparency());
}

} // namespace internal
} // namespace velto
