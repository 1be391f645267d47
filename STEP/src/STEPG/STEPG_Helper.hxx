#ifndef _STEPG_Helper_HeaderFile
#define _STEPG_Helper_HeaderFile

#include <ModelData_Color.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>

namespace velto {
namespace internal {

class P21Schema_BaseSelect;
class STEPBase_Model;
class STEPModelG_StructuredModel;
class STEPModelWG_Contexts;
class STEPSchema_ColourRgb;
class STEPSchema_DraughtingPreDefinedColour;
class STEPSchema_FaceSurface;
class STEPSchema_MeasureWithUnit;
class STEPSchema_NamedUnit;
class STEPSchema_PresentationStyleAssignment;
class STEPSchema_ProductDefinition;
class STEPSchema_StyledItem;
class STEPSchema_Unit;

//! Units, measure values and colours of STEP entities, in the model's units
//! (millimetres, radians); and the cutting of a part or a face out of a read
//! model into a STEP model of its own.
class VELTO_EXPORT STEPG_Helper
{
public:
    //! Millimetres (or radians) per unit; 1 for units of other kinds.
    static double UnitCoefficient (const STEPSchema_NamedUnit& theUnit);

    //! The same for a unit select; 1 when it is empty.
    static double UnitCoefficient (const STEPSchema_Unit& theUnit);

    //! The real value a select holds, or null (empty select, integer, text,
    //! entity).
    static const double* TryDoubleValueEntity (const P21Schema_BaseSelect& theSelect);

    //! The value times its unit's factor; false with theValue untouched when
    //! the value is not a real number.
    static bool ExtractValue (const STEPSchema_MeasureWithUnit& theMeasure, double& theValue);

    static ModelData_Color ConvertColor (const STEPSchema_ColourRgb& theColour);
    static ModelData_Color ConvertColor (const STEPSchema_DraughtingPreDefinedColour& theColour);

    //! The first colour met in the style's graph, with the alpha of its last
    //! transparency; false when it holds no colour.
    static bool FindAndConvertColor (const STEPSchema_PresentationStyleAssignment& theStyle, ModelData_Color& theColor);

    //! The same over the first style of the styled item.
    static bool FindAndConvertColor (const STEPSchema_StyledItem& theItem, ModelData_Color& theColor);

    //! A new model holding the product's shape representations with all they
    //! reference; without entities when it has none.
    static std::shared_ptr<STEPBase_Model> CreateFileModelFromPart (
        const boost::intrusive_ptr<STEPSchema_ProductDefinition>& theProduct,
        const std::shared_ptr<STEPModelG_StructuredModel>&         theModel);

    //! A new model holding the face in a surface model of a product of its own.
    static std::shared_ptr<STEPBase_Model> CreateFileModelFromShape (const boost::intrusive_ptr<STEPSchema_FaceSurface>& theFace,
                                                                     const STEPModelWG_Contexts&                        theContexts,
                                                                     double                                             theTolerance);
};

} // namespace internal
} // namespace velto

#endif
