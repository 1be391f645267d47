/*
 * Builds IFC4 surface and curve styles from model colours and appearances. The overloads form a
 * chain: an appearance is reduced to a colour, the colour to an RGB entity, and the style is built
 * around that. An appearance that gives no colour ends the chain with a null pointer, which
 * callers must expect.
 */
#include <IFCWG_AppearanceHelper.hxx>

#include <IFC4Schema_IfcColourRgb.hxx>
#include <IFC4Schema_IfcCurveStyle.hxx>
#include <IFC4Schema_IfcDraughtingPreDefinedCurveFont.hxx>
#include <IFC4Schema_IfcPositiveLengthMeasureEntity.hxx>
#include <IFC4Schema_IfcSurfaceStyle.hxx>
#include <IFC4Schema_IfcSurfaceStyleShading.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>

namespace velto {
namespace internal {

boost::intrusive_ptr<IFC4Schema_IfcColourRgb> IFCWG_AppearanceHelper::ConvertColor (const ModelData_Color& theColor)
{
    boost::intrusive_ptr<IFC4Schema_IfcColourRgb> aColour = make_intrusive<IFC4Schema_IfcColourRgb>();
    aColour->Red = theColor.R();
    aColour->Green = theColor.G();
    aColour->Blue = theColor.B();
    return aColour;
}

boost::intrusive_ptr<IFC4Schema_IfcSurfaceStyle> IFCWG_AppearanceHelper::CreateSurfaceStyle (const ModelData_Color& theColor)
{
    boost::intrusive_ptr<IFC4Schema_IfcSurfaceStyleShading> aShading = make_intrusive<IFC4Schema_IfcSurfaceStyleShading>();
    aShading->SurfaceColour = ConvertColor (theColor);
    // IFC states transparency where the model colour has opacity, so the value is inverted: an
    // alpha of 0.25 gives 0.75, and an opaque colour gives 0.
    aShading->Transparency = 1.0 - static_cast<double> (theColor.A());
    boost::intrusive_ptr<IFC4Schema_IfcSurfaceStyle> aStyle = make_intrusive<IFC4Schema_IfcSurfaceStyle>();
    IFC4Schema_IfcSurfaceStyleElementSelect anElement;
    anElement.myEntity = aShading;
    aStyle->Styles.push_back (anElement);
    return aStyle;
}

boost::intrusive_ptr<IFC4Schema_IfcSurfaceStyle> IFCWG_AppearanceHelper::CreateSurfaceStyle (const ModelData_Appearance& theAppearance)
{
    ModelData_Color aColor;
    // The null test must stay first, as it keeps ToColor from being called on a null appearance.
    // aColor is used only after ToColor has succeeded.
    if (theAppearance.IsNull() || !theAppearance.ToColor (aColor)) {
        return boost::intrusive_ptr<IFC4Schema_IfcSurfaceStyle>();
    }
    return CreateSurfaceStyle (aColor);
}

// The other curve overloads end here. The style refers to the given colour entity itself, not a
// copy, so a caller passing one entity to several styles makes them share it.
boost::intrusive_ptr<IFC4Schema_IfcCurveStyle>
IFCWG_AppearanceHelper::CreateCurveStyle (const boost::intrusive_ptr<IFC4Schema_IfcColourRgb>& theColor)
{
    boost::intrusive_ptr<IFC4Schema_IfcDraughtingPreDefinedCurveFont> aFont = make_intrusive<IFC4Schema_IfcDraughtingPreDefinedCurveFont>();
    aFont->Name = IFC4Schema_String ("continuous");
    boost::intrusive_ptr<IFC4Schema_IfcPositiveLengthMeasureEntity> aWidth = make_intrusive<IFC4Schema_IfcPositiveLengthMeasureEntity>();
    // A fixed width: model colours and appearances supply none here.
    aWidth->myValue = 1.0;
    boost::intrusive_ptr<IFC4Schema_IfcCurveStyle> aStyle = make_intrusive<IFC4Schema_IfcCurveStyle>();
    // Font, width and colour are each given an empty select first, so that the arrow on the next
    // line has an object to fill.
    aStyle->CurveFont = IFC4Schema_IfcCurveFontOrScaledCurveFontSelect();
    aStyle->CurveFont->myEntity = aFont;
    aStyle->CurveWidth = IFC4Schema_IfcSizeSelect();
    aStyle->CurveWidth->myEntity = aWidth;
    aStyle->CurveColour = IFC4Schema_IfcColour();
    aStyle->CurveColour->myEntity = theColor;
    return aStyle;
}

boost::intrusive_ptr<IFC4Schema_IfcCurveStyle> IFCWG_AppearanceHelper::CreateCurveStyle (const ModelData_Color& theColor)
{
    // Only red, green and blue get through: unlike a surface style, a curve style made here drops
    // the colour's alpha.
    return CreateCurveStyle (ConvertColor (theColor));
}

boost::intrusive_ptr<IFC4Schema_IfcCurveStyle> IFCWG_AppearanceHelper::CreateCurveStyle (const ModelData_Appearance& theAppearance)
{
    ModelData_Color aColor;
    // Same order as for surfaces: null test, then colour extraction, then use of aColor.
    if (theAppearance.IsNull() || !theAppearance.ToColor (aColor)) {
        return boost::intrusive_ptr<IFC4Schema_IfcCurveStyle>();
    }
    return CreateCurveStyle (aColor);
}

} // namespace internal
} // namespace velto
