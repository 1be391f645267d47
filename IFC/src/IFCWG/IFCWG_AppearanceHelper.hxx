#ifndef _IFCWG_AppearanceHelper_HeaderFile
#define _IFCWG_AppearanceHelper_HeaderFile

#include <Base_Macro.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace velto {

class ModelData_Appearance;
class ModelData_Color;

namespace internal {

class IFC4Schema_IfcColourRgb;
class IFC4Schema_IfcCurveStyle;
class IFC4Schema_IfcSurfaceStyle;

//! Presentation styles from model colours. Every call makes new entities:
//! equal colours are not merged, so a style may be changed by its one user.
class VELTO_EXPORT IFCWG_AppearanceHelper
{
public:
    //! Red, green and blue only: IFC carries opacity in the style.
    static boost::intrusive_ptr<IFC4Schema_IfcColourRgb> ConvertColor (const ModelData_Color& theColor);

    static boost::intrusive_ptr<IFC4Schema_IfcSurfaceStyle> CreateSurfaceStyle (const ModelData_Color& theColor);

    //! Null for a null appearance or one that yields no colour.
    static boost::intrusive_ptr<IFC4Schema_IfcSurfaceStyle> CreateSurfaceStyle (const ModelData_Appearance& theAppearance);

    static boost::intrusive_ptr<IFC4Schema_IfcCurveStyle> CreateCurveStyle (const boost::intrusive_ptr<IFC4Schema_IfcColourRgb>& theColor);
    static boost::intrusive_ptr<IFC4Schema_IfcCurveStyle> CreateCurveStyle (const ModelData_Color& theColor);

    //! Null for a null appearance or one that yields no colour.
    static boost::intrusive_ptr<IFC4Schema_IfcCurveStyle> CreateCurveStyle (const ModelData_Appearance& theAppearance);
};

} // namespace internal
} // namespace velto

#endif
