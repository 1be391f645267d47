/*
 * Builds the entities that tie a product to its shape, and the contexts in which representations
 * are read. CreateProductInfrastructure makes the chain from product through formation to product
 * definition, then uses CreateProductDefShape and CreateShapeDefRepresentation to link the
 * definition to each representation. The context functions combine several partial contexts into
 * one entity. Nothing is kept between calls: results go back as return values or through the
 * caller's arguments, and the shared entities come from STEPModelWG_Contexts.
 */
#include <STEPModelWG_Helper.hxx>

#include <STEPModelWG_Contexts.hxx>
#include <STEPWGGeom_Helper.hxx>
#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_CombinedRepresentationContext.hxx>
#include <STEPSchema_FacetedBrepShapeRepresentation.hxx>
#include <STEPSchema_GeometricRepresentationContext.hxx>
#include <STEPSchema_GlobalUncertaintyAssignedContext.hxx>
#include <STEPSchema_GlobalUnitAssignedContext.hxx>
#include <STEPSchema_LengthMeasureEntity.hxx>
#include <STEPSchema_NamedUnit.hxx>
#include <STEPSchema_ParametricRepresentationContext.hxx>
#include <STEPSchema_Product.hxx>
#include <STEPSchema_ProductContext.hxx>
#include <STEPSchema_ProductDefinition.hxx>
#include <STEPSchema_ProductDefinitionContext.hxx>
#include <STEPSchema_ProductDefinitionFormation.hxx>
#include <STEPSchema_ProductDefinitionShape.hxx>
#include <STEPSchema_ProductRelatedProductCategory.hxx>
#include <STEPSchema_ShapeDefinitionRepresentation.hxx>
#include <STEPSchema_ShapeRepresentation.hxx>
#include <STEPSchema_UncertaintyMeasureWithUnit.hxx>

namespace velto {
namespace internal {

// =======================================================================
boost::intrusive_ptr<STEPSchema_ProductDefinitionShape> STEPModelWG_Helper::CreateProductDefShape (
    const boost::intrusive_ptr<STEPSchema_BaseEntity>& theDefinition)
{
    // The definition is held as a base entity, so its kind is not checked here;
    // CreateProductInfrastructure passes the product definition.
    boost::intrusive_ptr<STEPSchema_ProductDefinitionShape> aShape = make_intrusive<STEPSchema_ProductDefinitionShape>();
    aShape->definition.myEntity = theDefinition;
    return aShape;
}

// =======================================================================
boost::intrusive_ptr<STEPSchema_ShapeDefinitionRepresentation> STEPModelWG_Helper::CreateShapeDefRepresentation (
    const boost::intrusive_ptr<STEPSchema_ProductDefinitionShape>& theDefShape,
    const boost::intrusive_ptr<STEPSchema_ShapeRepresentation>&    theRepresentation)
{
    // This entity is the only link between shape and representation: it points to both, and
    // neither points back. The caller must keep it as a root, or the representation is lost to the
    // product.
    boost::intrusive_ptr<STEPSchema_ShapeDefinitionRepresentation> aRep = make_intrusive<STEPSchema_ShapeDefinitionRepresentation>();
    aRep->definition.myEntity   = theDefShape;
    aRep->used_representation   = theRepresentation;
    return aRep;
}

// =======================================================================
boost::intrusive_ptr<STEPSchema_ShapeRepresentation> STEPModelWG_Helper::CreateSimpleRepresentation (
    const boost::intrusive_ptr<STEPSchema_RepresentationContext>& theContext)
{
    boost::intrusive_ptr<STEPSchema_ShapeRepresentation> aRep = make_intrusive<STEPSchema_ShapeRepresentation>();
    // A representation must hold at least one item, so the default axis placement goes in even
    // when there is no geometry. Callers may add further items after it.
    aRep->items.push_back (STEPWGGeom_Helper::DefaultAxis (false));
    aRep->context_of_items = theContext;
    return aRep;
}

// =======================================================================
boost::intrusive_ptr<STEPSchema_CombinedRepresentationContext> STEPModelWG_Helper::Create2dRepresentationContext()
{
    // Each call makes a new context, so a caller that wants one 2D context for many curves has to
    // keep the result. The dimension is 2 here, against 3 in STEPModelWG_Contexts.
    boost::intrusive_ptr<STEPSchema_GeometricRepresentationContext> aGeometric = make_intrusive<STEPSchema_GeometricRepresentationContext>();
    aGeometric->coordinate_space_dimension = 2;
    boost::intrusive_ptr<STEPSchema_CombinedRepresentationContext> aContext = make_intrusive<STEPSchema_CombinedRepresentationContext>();
    aContext->context_identifier = "2D SPACE";
    aContext->myParts.push_back (aGeometric);
    aContext->myParts.push_back (make_intrusive<STEPSchema_ParametricRepresentationContext>());
    return aContext;
}

// =======================================================================
boost::intrusive_ptr<STEPSchema_CombinedRepresentationContext> STEPModelWG_Helper::CreateUncertaintyContext (
    const boost::intrusive_ptr<STEPSchema_GeometricRepresentationContext>& theGeometric,
    const boost::intrusive_ptr<STEPSchema_GlobalUnitAssignedContext>&      theUnits,
    double                                                                 theTolerance)
{
    // theTolerance is written as given, without conversion, so it must already be in the length
    // unit of theUnits. In a file in metres, a tolerance of 0.01 millimetres is passed as 0.00001.
    boost::intrusive_ptr<STEPSchema_LengthMeasureEntity> aValue = make_intrusive<STEPSchema_LengthMeasureEntity>();
    aValue->myValue = theTolerance;
    boost::intrusive_ptr<STEPSchema_UncertaintyMeasureWithUnit> anUncertainty = make_intrusive<STEPSchema_UncertaintyMeasureWithUnit>();
    anUncertainty->value_component.myEntity = aValue;
    // Takes the first unit as the length unit, which relies on the order set in
    // STEPModelWG_Contexts. theUnits must not be null and its list must not be empty.
    anUncertainty->unit_component           = theUnits->units.front();
    anUncertainty->description              = STEPSchema_String ("maximum tolerance");

    boost::intrusive_ptr<STEPSchema_GlobalUncertaintyAssignedContext> anUncertaintyContext =
        make_intrusive<STEPSchema_GlobalUncertaintyAssignedContext>();
    anUncertaintyContext->uncertainty.push_back (anUncertainty);

    boost::intrusive_ptr<STEPSchema_CombinedRepresentationContext> aContext = make_intrusive<STEPSchema_CombinedRepresentationContext>();
    // The geometric and unit contexts are the caller's own entities, shared between all results
    // built from them; only the uncertainty is new. That lets representations differ in tolerance
    // while they use the same units.
    aContext->myParts.push_back (theGeometric);
    aContext->myParts.push_back (theUnits);
    aContext->myParts.push_back (anUncertaintyContext);
    return aContext;
}

// =======================================================================
void STEPModelWG_Helper::CreateProductInfrastructure (const STEPSchema_String&                                 theName,
                                                      const STEPSchema_String&                                 theCategory,
                                                      const ShapeRepresentationList&                           theRepresentations,
                                                      const STEPModelWG_Contexts&                              theContexts,
                                                      boost::intrusive_ptr<STEPSchema_ProductDefinitionShape>& theDefShape,
                                                      boost::intrusive_ptr<STEPSchema_ProductDefinition>&      theProductDefinition,
                                                      boost::intrusive_ptr<STEPSchema_ShapeRepresentation>&    theMainRepresentation,
                                                      EntityList&                                              theShapeDefReps,
                                                      EntityList&                                              theCategories)
{
    // The arguments are treated differently. theProductDefinition must already exist and is filled
    // in place, so references taken to it earlier stay good. theDefShape is replaced by a new
    // entity. theShapeDefReps and theCategories are added to, and keep what they held.
    boost::intrusive_ptr<STEPSchema_Product> aProduct = make_intrusive<STEPSchema_Product>();
    aProduct->id   = theName;
    aProduct->name = theName;
    aProduct->frame_of_reference.push_back (theContexts.ProductContext);

    // The definition reaches its product only through the formation, so both links are needed:
    // definition to formation, formation to product.
    boost::intrusive_ptr<STEPSchema_ProductDefinitionFormation> aFormation = make_intrusive<STEPSchema_ProductDefinitionFormation>();
    aFormation->of_product = aProduct;

    theProductDefinition->id                 = "design";
    theProductDefinition->formation          = aFormation;
    theProductDefinition->frame_of_reference = theContexts.ProductDefinitionContext;

    // One definition shape serves all the representations below, which marks them as descriptions
    // of the same product.
    theDefShape = CreateProductDefShape (theProductDefinition);

    // The last representation that is not faceted becomes the main one; with faceted ones alone it
    // is the first. Faceted F followed by exact A and B gives B, while A followed by F stays A. A
    // main representation passed in by the caller counts as an earlier entry. An empty list leaves
    // it unchanged and adds no link, but the product is still made.
    for (const boost::intrusive_ptr<STEPSchema_ShapeRepresentation>& aRep : theRepresentations) {
        theShapeDefReps.push_back (CreateShapeDefRepresentation (theDefShape, aRep));
        // A faceted representation is the main one only when nothing else
        // describes the shape: readers take the main one as the exact shape.
        if (!theMainRepresentation || dynamic_cast<const STEPSchema_FacetedBrepShapeRepresentation*> (aRep.get()) == nullptr) {
            theMainRepresentation = aRep;
        }
    }

    // The category points to the product and not the other way round, so it cannot be reached from
    // the product definition. It is handed out through theCategories for that reason.
    boost::intrusive_ptr<STEPSchema_ProductRelatedProductCategory> aCategory = make_intrusive<STEPSchema_ProductRelatedProductCategory>();
    aCategory->name = theCategory;
    aCategory->products.push_back (aProduct);
    theCategories.push_back (aCategory);
}

} // namespace internal
} // namespace velto
