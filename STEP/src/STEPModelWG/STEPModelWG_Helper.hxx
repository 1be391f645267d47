#ifndef _STEPModelWG_Helper_HeaderFile
#define _STEPModelWG_Helper_HeaderFile

#include <STEPSchema_BaseEntity.hxx>

namespace velto {
namespace internal {

class STEPModelWG_Contexts;
class STEPSchema_CombinedRepresentationContext;
class STEPSchema_GeometricRepresentationContext;
class STEPSchema_GlobalUnitAssignedContext;
class STEPSchema_ProductDefinition;
class STEPSchema_ProductDefinitionShape;
class STEPSchema_RepresentationContext;
class STEPSchema_ShapeDefinitionRepresentation;
class STEPSchema_ShapeRepresentation;

//! The small entity groups that every written product needs: product,
//! formation, definition, category, shape definition and the contexts of
//! representations. Knows nothing of the model, so the reader's savers of
//! single parts and faces use it too.
class VELTO_EXPORT STEPModelWG_Helper
{
public:
    typedef STEPSchema_List<boost::intrusive_ptr<STEPSchema_ShapeRepresentation>> ShapeRepresentationList;
    typedef STEPSchema_List<boost::intrusive_ptr<STEPSchema_BaseEntity>>          EntityList;

    //! PRODUCT_DEFINITION_SHAPE('', $, theDefinition).
    static boost::intrusive_ptr<STEPSchema_ProductDefinitionShape> CreateProductDefShape (
        const boost::intrusive_ptr<STEPSchema_BaseEntity>& theDefinition);

    static boost::intrusive_ptr<STEPSchema_ShapeDefinitionRepresentation> CreateShapeDefRepresentation (
        const boost::intrusive_ptr<STEPSchema_ProductDefinitionShape>& theDefShape,
        const boost::intrusive_ptr<STEPSchema_ShapeRepresentation>&    theRepresentation);

    //! SHAPE_REPRESENTATION('', (the shared default placement), theContext).
    static boost::intrusive_ptr<STEPSchema_ShapeRepresentation> CreateSimpleRepresentation (
        const boost::intrusive_ptr<STEPSchema_RepresentationContext>& theContext);

    //! A new "2D SPACE" context: (GEOMETRIC_REPRESENTATION_CONTEXT(2),
    //! PARAMETRIC_REPRESENTATION_CONTEXT).
    static boost::intrusive_ptr<STEPSchema_CombinedRepresentationContext> Create2dRepresentationContext();

    //! (theGeometric, theUnits, a new GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT of
    //! theTolerance in the first unit of theUnits, "maximum tolerance").
    static boost::intrusive_ptr<STEPSchema_CombinedRepresentationContext> CreateUncertaintyContext (
        const boost::intrusive_ptr<STEPSchema_GeometricRepresentationContext>& theGeometric,
        const boost::intrusive_ptr<STEPSchema_GlobalUnitAssignedContext>&      theUnits,
        double                                                                 theTolerance = 1e-7);

    //! Makes the product of theName (already a STEP string) with its
    //! formation, completes theProductDefinition (made by the caller),
    //! replaces theDefShape, appends one SHAPE_DEFINITION_REPRESENTATION per
    //! representation to theShapeDefReps and the category to theCategories.
    //! theMainRepresentation becomes the last representation that is not a
    //! faceted B-rep one, else the first, and stays for an empty list.
    static void CreateProductInfrastructure (const STEPSchema_String&                                theName,
                                             const STEPSchema_String&                                theCategory,
                                             const ShapeRepresentationList&                          theRepresentations,
                                             const STEPModelWG_Contexts&                             theContexts,
                                             boost::intrusive_ptr<STEPSchema_ProductDefinitionShape>& theDefShape,
                                             boost::intrusive_ptr<STEPSchema_ProductDefinition>&      theProductDefinition,
                                             boost::intrusive_ptr<STEPSchema_ShapeRepresentation>&    theMainRepresentation,
                                             EntityList&                                             theShapeDefReps,
                                             EntityList&                                             theCategories);
};

} // namespace internal
} // namespace velto

#endif
