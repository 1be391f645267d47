#ifndef _STEPWG_AppearanceHelper_HeaderFile
#define _STEPWG_AppearanceHelper_HeaderFile

#include <Base_Macro.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace velto {
class ModelData_Appearance;
class ModelData_Color;

namespace internal {

class STEPSchema_Colour;
class STEPSchema_PresentationStyleAssignment;
class STEPSchema_SurfaceStyleTransparent;

//! Colours of the model as STEP presentation styles. Pure colours (each of
//! red, green and blue 0 or 1) are the eight pre-defined colours, shared by
//! every file of the process; others are COLOUR_RGBs. Every style call makes
//! a new style graph around its colour.
class VELTO_EXPORT STEPWG_AppearanceHelper
{
public:
    //! The colour of red, green and blue; alpha is ignored.
    static boost::intrusive_ptr<STEPSchema_Colour> ConvertColor (const ModelData_Color& theColor);

    //! SURFACE_STYLE_TRANSPARENT(1 - alpha).
    static boost::intrusive_ptr<STEPSchema_SurfaceStyleTransparent> ConvertTransparency (const ModelData_Color& theColor);

    //! POINT_STYLE with marker X of size 1.
    static boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> CreatePointStyle (const boost::intrusive_ptr<STEPSchema_Colour>& theColour);
    static boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> CreatePointStyle (const ModelData_Color& theColor);
    //! Null when the appearance gives no colour.
    static boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> CreatePointStyle (const ModelData_Appearance& theAppearance);

    //! CURVE_STYLE with the "continuous" font and width 1.
    static boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> CreateCurveStyle (const boost::intrusive_ptr<STEPSchema_Colour>& theColour);
    static boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> CreateCurveStyle (const ModelData_Color& theColor);
    static boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> CreateCurveStyle (const ModelData_Appearance& theAppearance);

    //! A fill-area style for both sides when the transparency is 0, else a
    //! rendering style with the transparency.
    static boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> CreateSurfaceStyle (
        const boost::intrusive_ptr<STEPSchema_Colour>&                  theColour,
        const boost::intrusive_ptr<STEPSchema_SurfaceStyleTransparent>& theTransparency);
    static boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> CreateSurfaceStyle (const ModelData_Color& theColor);
    static boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> CreateSurfaceStyle (const ModelData_Appearance& theAppearance);

    //! Makes the eight pre-defined colours.
    static void InitStatic();
};

} // namespace internal
} // namespace velto

#endif
