#include <X3DXml_TwoSidedMaterialDriver.hxx>

#include <X3DShape_TwoSidedMaterial.hxx>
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
    static const ModelData_Color THE_DIFFUSE (0.8f, 0.8f, 0.8f, 1.f);
    static const ModelData_Color THE_BLACK (0.f, 0.f, 0.f, 1.f);
    if (aNode.AmbientIntensity() != 0.2f) {
        PasteScalar (anElement, "ambientIntensity", aNode.AmbientIntensity());
    }
    if (!IsDefaultColor (aNode.DiffuseColor(), THE_DIFFUSE)) {
        PasteColor (anElement, "diffuseColor", aNode.DiffuseColor());
    }
    if (!IsDefaultColor (aNode.EmissiveColor(), THE_BLACK)) {
        PasteColor (anElement, "emissiveColor", aNode.EmissiveColor());
    }
    if (aNode.Shininess() != 0.2f) {
        PasteScalar (anElement, "shininess", aNode.Shininess());
    }
    if (!IsDefaultColor (aNode.SpecularColor(), THE_BLACK)) {
        PasteColor (anElement, "specularColor", aNode.SpecularColor());
    }
    if (aNode.Transparency() != 0.f) {
        PasteScalar (anElement, "transparency", aNode.Transparency());
    }
    if (!aNode.SeparateBackColor()) {
        return;
    }
    PasteBool (anElement, "separateBackColor", true);
    if (aNode.BackAmbientIntensity() != 0.2f) {
        PasteScalar (anElement, "backAmbientIntensity", aNode.BackAmbientIntensity());
    }
    if (!IsDefaultColor (aNode.BackDiffuseColor(), THE_DIFFUSE)) {
        PasteColor (anElement, "backDiffuseColor", aNode.BackDiffuseColor());
    }
    if (!IsDefaultColor (aNode.BackEmissiveColor(), THE_BLACK)) {
        PasteColor (anElement, "backEmissiveColor", aNode.BackEmissiveColor());
    }
    if (aNode.BackShininess() != 0.2f) {
        PasteScalar (anElement, "backShininess", aNode.BackShininess());
    }
    if (!IsDefaultColor (aNode.BackSpecularColor(), THE_BLACK)) {
        PasteColor (anElement, "backSpecularColor", aNode.BackSpecularColor());
    }
    if (aNode.BackTransparency() != 0.f) {
        PasteScalar (anElement, "backTransparency", aNode.BackTransparency());
    }
}

} // namespace internal
} // namespace velto
