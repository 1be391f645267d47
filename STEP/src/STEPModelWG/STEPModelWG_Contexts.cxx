/*
 * Builds the context and unit entities that a written file's products and representations refer
 * to. Each constructor first calls Init, which makes one application context and hangs the
 * protocol definition, the product context and the product definition context on it; the geometric
 * context stands alone. The two constructors with arguments then fill UnitContext through the
 * local functions, either with the writer's own units or with units defined by a conversion
 * factor. The order of the units is fixed, because STEPModelWG_Helper::CreateUncertaintyContext
 * takes the first one as the length unit.
 */
#include <STEPModelWG_Contexts.hxx>

#include <STEP_WriterParameters.hxx>
#include <STEPWG_Helper.hxx>
#include <STEPSchema_ApplicationContext.hxx>
#include <STEPSchema_ApplicationProtocolDefinition.hxx>
#include <STEPSchema_CombinedNamedUnit.hxx>
#include <STEPSchema_ConversionBasedUnit.hxx>
#include <STEPSchema_DimensionalExponents.hxx>
#include <STEPSchema_GeometricRepresentationContext.hxx>
#include <STEPSchema_GlobalUnitAssignedContext.hxx>
#include <STEPSchema_LengthMeasureEntity.hxx>
#include <STEPSchema_LengthMeasureWithUnit.hxx>
#include <STEPSchema_LengthUnit.hxx>
#include <STEPSchema_NamedUnit.hxx>
#include <STEPSchema_PlaneAngleMeasureEntity.hxx>
#include <STEPSchema_PlaneAngleMeasureWithUnit.hxx>
#include <STEPSchema_PlaneAngleUnit.hxx>
#include <STEPSchema_ProductContext.hxx>
#include <STEPSchema_ProductDefinitionContext.hxx>
#include <STEPSchema_SiUnit.hxx>
#include <STEPSchema_SolidAngleUnit.hxx>

namespace velto {
namespace internal {

namespace STEPModelWG_ContextsLocal {

// Sets the name and no prefix, so the result is the bare SI unit. It does not say what kind of
// quantity it measures; the callers combine it with a plane-angle or solid-angle part for that.
boost::intrusive_ptr<STEPSchema_SiUnit> CreateSIUnit (STEPSchema_SiUnitName theName)
{
    boost::intrusive_ptr<STEPSchema_SiUnit> aUnit = make_intrusive<STEPSchema_SiUnit>();
    aUnit->name = theName;
    return aUnit;
}

//! (NAMED_UNIT with exponents, theUnit, CONVERSION_BASED_UNIT ''): one
//! unit of theUnit's kind is theMeasure millimetres or radians.
boost::intrusive_ptr<STEPSchema_NamedUnit> CreateConversionBasedUnit (
    const boost::intrusive_ptr<STEPSchema_BaseEntity>& theMeasure,
    const boost::intrusive_ptr<STEPSchema_NamedUnit>&  theUnit)
{
    // The kind of theUnit decides everything here: the factor's type, the base unit it is counted
    // in and the length exponent. theMeasure must be of the same kind, as nothing checks it. A
    // length measure of 25.4 with a length unit gives a unit of 25.4 millimetres, with length
    // exponent 1.
    boost::intrusive_ptr<STEPSchema_ConversionBasedUnit> aConversion = make_intrusive<STEPSchema_ConversionBasedUnit>();
    boost::intrusive_ptr<STEPSchema_MeasureWithUnit>     aFactor;
    double                                               aLengthExponent = 0.0;
    // Whatever is not a length unit takes the plane-angle branch, so a solid-angle unit must not
    // be passed in.
    if (dynamic_cast<const STEPSchema_LengthUnit*> (theUnit.get()) != nullptr) {
        aFactor = make_intrusive<STEPSchema_LengthMeasureWithUnit>();
        // The base is the millimetre whatever length unit the writer's parameters name, so a
        // length factor is given in millimetres.
        aFactor->unit_component.myEntity = STEPWG_Helper::CreateLengthUnit (Base_LU_Millimeter);
        aLengthExponent = 1.0;
    } else {
        aFactor = make_intrusive<STEPSchema_PlaneAngleMeasureWithUnit>();
        // The radian needs two parts in one combined object: one says that it is a plane angle,
        // the other which SI unit it is.
        boost::intrusive_ptr<STEPSchema_CombinedNamedUnit> aRadian = make_intrusive<STEPSchema_CombinedNamedUnit>();
        aRadian->myParts.push_back (make_intrusive<STEPSchema_PlaneAngleUnit>());
        aRadian->myParts.push_back (CreateSIUnit (STEPSchema_SiUnitName_RADIAN));
        aFactor->unit_component.myEntity = aRadian;
    }
    aFactor->value_component.myEntity = theMeasure;
    aConversion->conversion_factor    = aFactor;

    // A length has length exponent 1. An angle is a ratio of two lengths and keeps 0, the value
    // set at the start.
    boost::intrusive_ptr<STEPSchema_DimensionalExponents> anExponents = make_intrusive<STEPSchema_DimensionalExponents>();
    anExponents->length_exponent = aLengthExponent;

    // The combined object is the NAMED_UNIT part itself.
    boost::intrusive_ptr<STEPSchema_CombinedNamedUnit> aUnit = make_intrusive<STEPSchema_CombinedNamedUnit>();
    aUnit->dimensions = anExponents;
    // theUnit itself becomes a part, not a copy of it, so the callers pass a newly made unit that
    // nothing else holds.
    aUnit->myParts.push_back (theUnit);
    aUnit->myParts.push_back (aConversion);
    return aUnit;
}

// Renames the unit it is given and builds it into the result. The argument must therefore be a
// fresh unit: a radian in use elsewhere would turn into a steradian there too.
boost::intrusive_ptr<STEPSchema_NamedUnit> CreateSolidAngleUnit (const boost::intrusive_ptr<STEPSchema_SiUnit>& theSIUnit)
{
    theSIUnit->name = STEPSchema_SiUnitName_STERADIAN;
    boost::intrusive_ptr<STEPSchema_CombinedNamedUnit> aUnit = make_intrusive<STEPSchema_CombinedNamedUnit>();
    aUnit->myParts.push_back (theSIUnit);
    aUnit->myParts.push_back (make_intrusive<STEPSchema_SolidAngleUnit>());
    return aUnit;
}

// Puts the units in the order of the parameters. The length unit has to stay first, since the
// tolerance of a representation context gets its unit from the front of this list.
boost::intrusive_ptr<STEPSchema_GlobalUnitAssignedContext> CreateGlobalUnitContext (
    const boost::intrusive_ptr<STEPSchema_NamedUnit>& theLength,
    const boost::intrusive_ptr<STEPSchema_NamedUnit>& thePlaneAngle,
    const boost::intrusive_ptr<STEPSchema_NamedUnit>& theSolidAngle)
{
    boost::intrusive_ptr<STEPSchema_GlobalUnitAssignedContext> aContext = make_intrusive<STEPSchema_GlobalUnitAssignedContext>();
    for (const boost::intrusive_ptr<STEPSchema_NamedUnit>& aUnit : { theLength, thePlaneAngle, theSolidAngle }) {
        aContext->units.emplace_back();
        aContext->units.back().myEntity = aUnit;
    }
    return aContext;
}

} // namespace STEPModelWG_ContextsLocal

// =======================================================================
STEPModelWG_Contexts::STEPModelWG_Contexts()
{
    // UnitContext stays null here, so these contexts cannot be handed to CreateUncertaintyContext,
    // which reads the unit list at once.
    Init();
}

STEPModelWG_Contexts::STEPModelWG_Contexts (const STEP_WriterParametersImpl& theParameters)
{
    Init();
    // The radian is the SI base for plane angles and is written directly, without a conversion
    // factor; of the three units only the length follows the parameters.
    boost::intrusive_ptr<STEPSchema_CombinedNamedUnit> aPlaneAngle = make_intrusive<STEPSchema_CombinedNamedUnit>();
    aPlaneAngle->myParts.push_back (STEPModelWG_ContextsLocal::CreateSIUnit (STEPSchema_SiUnitName_RADIAN));
    aPlaneAngle->myParts.push_back (make_intrusive<STEPSchema_PlaneAngleUnit>());
    UnitContext = STEPModelWG_ContextsLocal::CreateGlobalUnitContext (
        STEPWG_Helper::CreateLengthUnit (theParameters.myLengthUnit), aPlaneAngle,
        STEPModelWG_ContextsLocal::CreateSolidAngleUnit (make_intrusive<STEPSchema_SiUnit>()));
}

// Factors of 1000 and 1 would declare metres and radians, still in conversion-based form. The
// solid angle takes no factor and is the plain steradian in both forms of the unit context.
STEPModelWG_Contexts::STEPModelWG_Contexts (double theLengthFactor, double theAngleFactor)
{
    Init();
    boost::intrusive_ptr<STEPSchema_LengthMeasureEntity> aLength = make_intrusive<STEPSchema_LengthMeasureEntity>();
    aLength->myValue = theLengthFactor;
    boost::intrusive_ptr<STEPSchema_PlaneAngleMeasureEntity> anAngle = make_intrusive<STEPSchema_PlaneAngleMeasureEntity>();
    anAngle->myValue = theAngleFactor;
    UnitContext = STEPModelWG_ContextsLocal::CreateGlobalUnitContext (
        STEPModelWG_ContextsLocal::CreateConversionBasedUnit (aLength, make_intrusive<STEPSchema_LengthUnit>()),
        STEPModelWG_ContextsLocal::CreateConversionBasedUnit (anAngle, make_intrusive<STEPSchema_PlaneAngleUnit>()),
        STEPModelWG_ContextsLocal::CreateSolidAngleUnit (make_intrusive<STEPSchema_SiUnit>()));
}

// Gives up this object's references only; an entity lives on while a copy of the contexts or
// another entity still points to it. The application context goes last, after the members that
// refer to it.
STEPModelWG_Contexts::~STEPModelWG_Contexts()
{
    UnitContext.reset();
    GeometricContext.reset();
    ProductDefinitionContext.reset();
    ProductContext.reset();
    ApplicationProtocolDefinition.reset();
    ApplicationContext.reset();
}

// =======================================================================
void STEPModelWG_Contexts::Init()
{
    // Has to come first: the protocol definition and both product contexts below store this
    // pointer. A second call to Init makes a new set, while entities built earlier keep pointing
    // to the old one.
    ApplicationContext = make_intrusive<STEPSchema_ApplicationContext>();
    ApplicationContext->application = "core data for automotive mechanical design processes";

    ApplicationProtocolDefinition = make_intrusive<STEPSchema_ApplicationProtocolDefinition>();
    ApplicationProtocolDefinition->status                                   = "international standard";
    ApplicationProtocolDefinition->application_interpreted_model_schema_name = "automotive_design";
    ApplicationProtocolDefinition->application_protocol_year                = 2000;
    ApplicationProtocolDefinition->application                              = ApplicationContext;

    ProductContext = make_intrusive<STEPSchema_ProductContext>();
    ProductContext->frame_of_reference = ApplicationContext;
    ProductContext->discipline_type    = "mechanical";

    ProductDefinitionContext = make_intrusive<STEPSchema_ProductDefinitionContext>();
    ProductDefinitionContext->name               = "part definition";
    ProductDefinitionContext->frame_of_reference = ApplicationContext;
    ProductDefinitionContext->life_cycle_stage   = "design";

    // Three dimensions, for the shapes of parts and assemblies; the two-dimensional context is
    // made apart, by STEPModelWG_Helper::Create2dRepresentationContext. Init leaves UnitContext as
    // it is.
    GeometricContext = make_intrusive<STEPSchema_GeometricRepresentationContext>();
    GeometricContext->coordinate_space_dimension = 3;
}

} // namespace internal
} // namespace velto
