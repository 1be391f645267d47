/*
 * Turns an X3DShape_Material into attributes of an XML element. Paste lets the base driver do the
 * shared part first, then hands the node's six appearance values to PasteSide. That method is
 * static and sees no node, only plain values, so the back side of a two-sided material can go
 * through the same code.
 */
#include <X3DXml_MaterialDriver.hxx>

#include <X3DShape_Material.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MaterialDriver, X3DXml_WMDriver)

const opencascade::handle<Standard_Type>& X3DXml_MaterialDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DShape_Material);
}

void X3DXml_MaterialDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                             X3DXml_Persistent&                         theOut,
                             X3DXml_WMapper*                            theMapper) const
{
    X3DXml_WMDriver::Paste (theNode, theOut, theMapper);
    // The cast is unchecked: theNode has to be an X3DShape_Material, the type that GetSourceType
    // reports.
    const X3DShape_Material& aNode = static_cast<const X3DShape_Material&> (*theNode);
    PasteSide (theOut.Element(), false, aNode.AmbientIntensity(), aNode.DiffuseColor(), aNode.EmissiveColor(),
               aNode.Shininess(), aNode.SpecularColor(), aNode.Transparency());
}

void X3DXml_MaterialDriver::PasteSide (LDOM_Element&          theElement,
                                       bool                   theIsBack,
                                       float                  theAmbientIntensity,
                                       const ModelData_Color& theDiffuseColor,
                                       const ModelData_Color& theEmissiveColor,
                                       float                  theShininess,
                                       const ModelData_Color& theSpecularColor,
                                       float                  theTransparency)
{
    // Row 0 holds the front names, row 1 the back names. Both rows keep one column order, which
    // the fixed indexes 0 to 5 below rely on.
    static const char* const THE_NAMES[2][6] = {
        { "ambientIntensity", "diffuseColor", "emissiveColor", "shininess", "specularColor", "transparency" },
        { "backAmbientIntensity", "backDiffuseColor", "backEmissiveColor", "backShininess", "backSpecularColor",
          "backTransparency" }
    };
    static const ModelData_Color THE_DIFFUSE (0.8f, 0.8f, 0.8f, 1.f);
    static const ModelData_Color THE_BLACK (0.f, 0.f, 0.f, 1.f);
    const char* const* aNames = THE_NAMES[theIsBack ? 1 : 0];
    // The comparison is exact: a stored 0.2f leaves the attribute out, a value one rounding step
    // away is written. The f suffix matters, since the double 0.2 never equals the float nearest
    // to it.
    if (theAmbientIntensity != 0.2f) {
        PasteScalar (theElement, aNames[0], theAmbientIntensity);
    }
    if (!IsDefaultColor (theDiffuseColor, THE_DIFFUSE)) {
        PasteColor (theElement, aNames[1], theDiffuseColor);
    }
    if (!IsDefaultColor (theEmissiveColor, THE_BLACK)) {
        PasteColor (theElement, aNames[2], theEmissiveColor);
    }
    if (theShininess != 0.2f) {
        PasteScalar (theElement, aNames[3], theShininess);
    }
    if (!IsDefaultColor (theSpecularColor, THE_BLACK)) {
        PasteColor (theElement, aNames[4], theSpecularColor);
    }
    // For example, 0.5 goes out as "transparency" for the front and as "backTransparency" when
    // theIsBack is true.
    if (theTransparency != 0.f) {
        PasteScalar (theElement, aNames[5], theTransparency);
    }
}

} // namespace internal
} // namespace velto
