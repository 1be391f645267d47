/*
 * Turns model colours and appearances into STEP style graphs for points, curves and surfaces. The
 * appearance overloads extract a colour, the colour overloads convert it to a STEP colour entity,
 * and the entity overloads build the graph and wrap it in a presentation style assignment. Pure
 * colours come from one process-wide table, made on first use or by the registered start-up step,
 * so their entities are shared between graphs; the other entities made here are new on each call.
 */
#include <STEPWG_AppearanceHelper.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <STEPBase_Helper.hxx>
#include <STEPSchema_ColourRgb.hxx>
#include <STEPSchema_CurveStyle.hxx>
#include <STEPSchema_DraughtingPreDefinedColour.hxx>
#include <STEPSchema_DraughtingPreDefinedCurveFont.hxx>
#include <STEPSchema_FillAreaStyle.hxx>
#include <STEPSchema_FillAreaStyleColour.hxx>
#include <STEPSchema_MarkerTypeEntity.hxx>
#include <STEPSchema_PointStyle.hxx>
#include <STEPSchema_PositiveLengthMeasureEntity.hxx>
#include <STEPSchema_PresentationStyleAssignment.hxx>
#include <STEPSchema_SurfaceSideStyle.hxx>
#include <STEPSchema_SurfaceStyleFillArea.hxx>
#include <STEPSchema_SurfaceStyleRenderingWithProperties.hxx>
#include <STEPSchema_SurfaceStyleTransparent.hxx>
#include <STEPSchema_SurfaceStyleUsage.hxx>

#include <array>
#include <cfloat>
#include <cmath>

namespace velto {
namespace internal {

namespace STEPWG_AppearanceHelperLocal {

typedef std::array<boost::intrusive_ptr<STEPSchema_DraughtingPreDefinedColour>, 8> NamedColours;

//! Indexed by red * 4 + green * 2 + blue of a pure colour.
const NamedColours& Named()
{
    // Never destroyed, like every process-wide entity: see DefaultAxis.
    static const NamedColours* const THE_COLOURS = []() {
        // The order must match the index formula: yellow is red 1, green 1, blue 0, so 1 * 4 + 1 *
        // 2 + 0 = 6, the seventh name.
        static const char* const THE_NAMES[8] = { "black", "blue", "green", "cyan", "red", "magenta", "yellow", "white" };
        NamedColours* aColours = new NamedColours();
        for (size_t i = 0; i < aColours->size(); ++i) {
            (*aColours)[i]       = make_intrusive<STEPSchema_DraughtingPreDefinedColour>();
            (*aColours)[i]->name = THE_NAMES[i];
        }
        // The table is complete before the static pointer is set, and the language runs this
        // initializer once even when several threads arrive together.
        return aColours;
    }();
    return *THE_COLOURS;
}

//! 0 or 1 for a pure component, -1 otherwise; within FLT_EPSILON, in float.
int Classify (float theValue)
{
    // The comparison is strict and has no clamping: 0.5, 1.5 and NaN all fall through both tests
    // and give -1, which sends the colour to the RGB form.
    if (std::fabs (theValue) < FLT_EPSILON) {
        return 0;
    }
    if (std::fabs (theValue - 1.0f) < FLT_EPSILON) {
        return 1;
    }
    return -1;
}

// Last step of the three style builders. The assignment holds exactly one style, placed in a
// select slot that has to be appended before its entity can be set.
boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> Assign (const boost::intrusive_ptr<STEPSchema_BaseEntity>& theStyle)
{
    boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> anAssignment = make_intrusive<STEPSchema_PresentationStyleAssignment>();
    anAssignment->styles.emplace_back();
    anAssignment->styles.back().myEntity = theStyle;
    return anAssignment;
}

// Serves as both marker size and curve width. Each call makes a separate entity, so no two styles
// share one.
boost::intrusive_ptr<STEPSchema_PositiveLengthMeasureEntity> UnitSize()
{
    boost::intrusive_ptr<STEPSchema_PositiveLengthMeasureEntity> aSize = make_intrusive<STEPSchema_PositiveLengthMeasureEntity>();
    aSize->myValue = 1.0;
    return aSize;
}

//! The colour of the appearance over opaque black; false when it has none.
bool ColorOf (const ModelData_Appearance& theAppearance, ModelData_Color& theColor)
{
    // ToColor starts from this value, so it must be set before the call. The null test comes first
    // in the next line and keeps ToColor from running on a null appearance. Callers use theColor
    // only when the result is true.
    theColor = ModelData_Color (0.f, 0.f, 0.f, 1.f);
    return !theAppearance.IsNull() && theAppearance.ToColor (theColor);
}

// Exists for its initializer: registration runs during static initialization, and the comma
// operator discards the call's result and yields true. Named() also fills itself on demand, so a
// colour converted before the start-up step still works.
const bool THE_IS_REGISTERED = (STEPBase_Helper::RegisterStartUp (STEPBase_StartUpStep_Appearance,
                                                                   &STEPWG_AppearanceHelper::InitStatic),
                                true);

} // namespace STEPWG_AppearanceHelperLocal

// =======================================================================
boost::intrusive_ptr<STEPSchema_Colour> STEPWG_AppearanceHelper::ConvertColor (const ModelData_Color& theColor)
{
    const int aRed   = STEPWG_AppearanceHelperLocal::Classify (theColor.R());
    const int aGreen = STEPWG_AppearanceHelperLocal::Classify (theColor.G());
    const int aBlue  = STEPWG_AppearanceHelperLocal::Classify (theColor.B());
    // One impure component is enough to leave the table: (1, 0.5, 0) classifies as 1, -1, 0 and
    // becomes an RGB colour, while (1, 0, 1) gives index 5, magenta. The returned table entry is
    // shared, so a caller must not modify it.
    if (aRed >= 0 && aGreen >= 0 && aBlue >= 0) {
        return STEPWG_AppearanceHelperLocal::Named()[static_cast<size_t> (aRed * 4 + aGreen * 2 + aBlue)];
    }
    boost::intrusive_ptr<STEPSchema_ColourRgb> aColour = make_intrusive<STEPSchema_ColourRgb>();
    // Widening keeps the float's exact value: 0.1f becomes about 0.1000000015, not the double 0.1.
    aColour->red   = static_cast<double> (theColor.R());
    aColour->green = static_cast<double> (theColor.G());
    aColour->blue  = static_cast<double> (theColor.B());
    return aColour;
}

boost::intrusive_ptr<STEPSchema_SurfaceStyleTransparent> STEPWG_AppearanceHelper::ConvertTransparency (const ModelData_Color& theColor)
{
    boost::intrusive_ptr<STEPSchema_SurfaceStyleTransparent> aTransparent = make_intrusive<STEPSchema_SurfaceStyleTransparent>();
    // Subtracted in float before widening. Alpha 1 gives exactly 0, which CreateSurfaceStyle
    // relies on to recognise an opaque colour; alpha 0.25 gives 0.75.
    aTransparent->transparency = static_cast<double> (1.0f - theColor.A());
    return aTransparent;
}

// =======================================================================
boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> STEPWG_AppearanceHelper::CreatePointStyle (
    const boost::intrusive_ptr<STEPSchema_Colour>& theColour)
{
    boost::intrusive_ptr<STEPSchema_MarkerTypeEntity> aMarker = make_intrusive<STEPSchema_MarkerTypeEntity>();
    aMarker->myValue = STEPSchema_MarkerType_X;
    boost::intrusive_ptr<STEPSchema_PointStyle> aStyle = make_intrusive<STEPSchema_PointStyle>();
    aStyle->marker.myEntity      = aMarker;
    aStyle->marker_size.myEntity = STEPWG_AppearanceHelperLocal::UnitSize();
    // The style refers to the colour entity it is given rather than copying it, so several styles
    // may point to the same colour.
    aStyle->marker_colour        = theColour;
    return STEPWG_AppearanceHelperLocal::Assign (aStyle);
}

boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> STEPWG_AppearanceHelper::CreatePointStyle (const ModelData_Color& theColor)
{
    return CreatePointStyle (ConvertColor (theColor));
}

boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> STEPWG_AppearanceHelper::CreatePointStyle (const ModelData_Appearance& theAppearance)
{
    ModelData_Color aColor;
    // ColorOf fills aColor before the chosen branch reads it, since the condition of ?: is
    // evaluated first.
    return STEPWG_AppearanceHelperLocal::ColorOf (theAppearance, aColor) ? CreatePointStyle (aColor) : nullptr;
}

// =======================================================================
boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> STEPWG_AppearanceHelper::CreateCurveStyle (
    const boost::intrusive_ptr<STEPSchema_Colour>& theColour)
{
    boost::intrusive_ptr<STEPSchema_DraughtingPreDefinedCurveFont> aFont = make_intrusive<STEPSchema_DraughtingPreDefinedCurveFont>();
    aFont->name = "continuous";
    boost::intrusive_ptr<STEPSchema_CurveStyle> aStyle = make_intrusive<STEPSchema_CurveStyle>();
    // The font and width are optional attributes: each must be emplaced before the arrow can reach
    // its select and set the entity.
    aStyle->curve_font.emplace();
    aStyle->curve_font->myEntity = aFont;
    aStyle->curve_width.emplace();
    aStyle->curve_width->myEntity = STEPWG_AppearanceHelperLocal::UnitSize();
    aStyle->curve_colour = theColour;
    return STEPWG_AppearanceHelperLocal::Assign (aStyle);
}

boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> STEPWG_AppearanceHelper::CreateCurveStyle (const ModelData_Color& theColor)
{
    return CreateCurveStyle (ConvertColor (theColor));
}

boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> STEPWG_AppearanceHelper::CreateCurveStyle (const ModelData_Appearance& theAppearance)
{
    ModelData_Color aColor;
    return STEPWG_AppearanceHelperLocal::ColorOf (theAppearance, aColor) ? CreateCurveStyle (aColor) : nullptr;
}

// =======================================================================
boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> STEPWG_AppearanceHelper::CreateSurfaceStyle (
    const boost::intrusive_ptr<STEPSchema_Colour>&                  theColour,
    const boost::intrusive_ptr<STEPSchema_SurfaceStyleTransparent>& theTransparency)
{
    boost::intrusive_ptr<STEPSchema_BaseEntity> anElement;
    // Exact comparison, so any non-zero transparency, however small, takes the rendering branch.
    // The pointer is read here without a test, so theTransparency must not be null. In the opaque
    // branch it is read only for this choice and does not enter the graph.
    if (theTransparency->transparency == 0.0) {
        boost::intrusive_ptr<STEPSchema_FillAreaStyleColour> aFillColour = make_intrusive<STEPSchema_FillAreaStyleColour>();
        aFillColour->fill_colour = theColour;
        boost::intrusive_ptr<STEPSchema_FillAreaStyle> aFill = make_intrusive<STEPSchema_FillAreaStyle>();
        aFill->fill_styles.emplace_back();
        // The colour sits three levels down here: fill area style colour, inside a fill area
        // style, inside the surface style fill area that becomes the element.
        aFill->fill_styles.back().myEntity = aFillColour;
        boost::intrusive_ptr<STEPSchema_SurfaceStyleFillArea> aFillArea = make_intrusive<STEPSchema_SurfaceStyleFillArea>();
        aFillArea->fill_area = aFill;
        anElement = aFillArea;
    } else {
        boost::intrusive_ptr<STEPSchema_SurfaceStyleRenderingWithProperties> aRendering =
            make_intrusive<STEPSchema_SurfaceStyleRenderingWithProperties>();
        aRendering->rendering_method = STEPSchema_ShadingSurfaceMethod_CONSTANT_SHADING;
        aRendering->surface_colour   = theColour;
        // The transparency travels as a property next to the surface colour, which itself carries
        // no alpha.
        aRendering->properties.emplace_back();
        aRendering->properties.back().myEntity = theTransparency;
        anElement = aRendering;
    }
    // Both branches join here: whichever element was built becomes the single style of a side
    // style, and the usage applies that to both sides of the surface.
    boost::intrusive_ptr<STEPSchema_SurfaceSideStyle> aSide = make_intrusive<STEPSchema_SurfaceSideStyle>();
    aSide->styles.emplace_back();
    aSide->styles.back().myEntity = anElement;
    boost::intrusive_ptr<STEPSchema_SurfaceStyleUsage> aUsage = make_intrusive<STEPSchema_SurfaceStyleUsage>();
    aUsage->side           = STEPSchema_SurfaceSide_BOTH;
    aUsage->style.myEntity = aSide;
    return STEPWG_AppearanceHelperLocal::Assign (aUsage);
}

boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> STEPWG_AppearanceHelper::CreateSurfaceStyle (const ModelData_Color& theColor)
{
    // The one colour is split in two: red, green and blue go to the colour entity, alpha to the
    // transparency.
    return CreateSurfaceStyle (ConvertColor (theColor), ConvertTransparency (theColor));
}

boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> STEPWG_AppearanceHelper::CreateSurfaceStyle (const ModelData_Appearance& theAppearance)
{
    ModelData_Color aColor;
    return STEPWG_AppearanceHelperLocal::ColorOf (theAppearance, aColor) ? CreateSurfaceStyle (aColor) : nullptr;
}

// =======================================================================
void STEPWG_AppearanceHelper::InitStatic()
{
    // Called for its side effect of building the table; repeated calls find it already made.
    STEPWG_AppearanceHelperLocal::Named();
}

} // namespace internal
} // namespace velto
