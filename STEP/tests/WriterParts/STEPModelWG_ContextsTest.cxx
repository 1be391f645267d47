// The context and unit entities of a written file, and the product
// infrastructure hung on them.

#include <STEPWriterTest.hxx>

#include <STEP_WriterParameters.hxx>
#include <STEPModelWG_Contexts.hxx>
#include <STEPModelWG_Helper.hxx>
#include <STEPWGGeom_Helper.hxx>
#include <STEPSchema_ApplicationContext.hxx>
#include <STEPSchema_ApplicationProtocolDefinition.hxx>
#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_CombinedNamedUnit.hxx>
#include <STEPSchema_CombinedRepresentationContext.hxx>
#include <STEPSchema_FacetedBrepShapeRepresentation.hxx>
#include <STEPSchema_GeometricRepresentationContext.hxx>
#include <STEPSchema_GlobalUnitAssignedContext.hxx>
#include <STEPSchema_NamedUnit.hxx>
#include <STEPSchema_Product.hxx>
#include <STEPSchema_ProductContext.hxx>
#include <STEPSchema_ProductDefinition.hxx>
#include <STEPSchema_ProductDefinitionContext.hxx>
#include <STEPSchema_ProductDefinitionShape.hxx>
#include <STEPSchema_ProductRelatedProductCategory.hxx>
#include <STEPSchema_ShapeDefinitionRepresentation.hxx>
#include <STEPSchema_ShapeRepresentation.hxx>
#include <STEPSchema_SiUnit.hxx>

#include <gtest/gtest.h>

#include <set>

namespace vi = velto::internal;

namespace {

//! The SI parts of the units of a unit context.
std::vector<const vi::STEPSchema_SiUnit*> SIParts (const vi::STEPSchema_GlobalUnitAssignedContext& theContext)
{
    // The result borrows plain pointers from theContext and owns nothing, so it may be used only
    // while the context lives.
    std::vector<const vi::STEPSchema_SiUnit*> aParts;
    for (const vi::STEPSchema_Unit& aUnit : theContext.units) {
        const auto* aCombined = dynamic_cast<const vi::STEPSchema_CombinedNamedUnit*> (aUnit.myEntity.get());
        // A unit that is not a combined entity is passed over, so the result can be shorter than
        // the list of units. The first test relies on this when it expects exactly three parts.
        if (aCombined == nullptr) {
            continue;
        }
        for (const vi::P21Schema_EntityPtr& aPart : aCombined->myParts) {
            // A combined unit also has parts that are not SI units, such as LENGTH_UNIT and
            // NAMED_UNIT; the cast picks out the SI part among them.
            if (const auto* anSI = dynamic_cast<const vi::STEPSchema_SiUnit*> (aPart.get())) {
                aParts.push_back (anSI);
            }
        }
    }
    return aParts;
}

} // namespace

TEST (STEPModelWG_ContextsTest, WriterFormHasTheThreeUnits)
{
    const velto::STEP_WriterParameters aParameters;
    const vi::STEPModelWG_Contexts aContexts (aParameters.StepImpl());
    ASSERT_TRUE (aContexts.UnitContext);
    // Stops the test unless there are exactly three units, so the checks of the single units start
    // from a complete list.
    ASSERT_EQ (aContexts.UnitContext->units.size(), 3u);

    // The units in this order: millimetre, radian, steradian.
    EXPECT_EQ (STEPWriterTest::Records (aContexts.UnitContext),
               (std::vector<std::string> {
                   "#1=GLOBAL_UNIT_ASSIGNED_CONTEXT('','',(#2,#3,#4));",
                   "#2=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));",
                   "#3=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));",
                   "#4=(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT());" }));

    // No SI unit object serves two units.
    const std::vector<const vi::STEPSchema_SiUnit*> aParts = SIParts (*aContexts.UnitContext);
    EXPECT_EQ (aParts.size(), 3u);
    // A set keeps equal pointers once, so it is as large as the list only if the three objects
    // differ. The text of the records would not show this, since a shared object could still be
    // written with the right values.
    EXPECT_EQ (std::set<const vi::STEPSchema_SiUnit*> (aParts.begin(), aParts.end()).size(), aParts.size());

    EXPECT_EQ (STEPWriterTest::Records (aContexts.ApplicationProtocolDefinition),
               (std::vector<std::string> {
                   "#1=APPLICATION_CONTEXT('core data for automotive mechanical design processes');",
                   "#2=APPLICATION_PROTOCOL_DEFINITION('international standard','automotive_design',2000,#1);" }));
    // Records numbers the entities afresh in each call, so the application context is #1 here and
    // the product context, at index 1, refers to it.
    EXPECT_EQ (STEPWriterTest::Records (aContexts.ProductContext)[1], "#2=PRODUCT_CONTEXT('',#1,'mechanical');");
    EXPECT_EQ (STEPWriterTest::Records (aContexts.ProductDefinitionContext)[1],
               "#2=PRODUCT_DEFINITION_CONTEXT('part definition',#1,'design');");
    // The last value is the number of dimensions; units and uncertainty are not part of this
    // entity and join it only in the combined context.
    EXPECT_EQ (STEPWriterTest::Records (aContexts.GeometricContext),
               (std::vector<std::string> { "#1=GEOMETRIC_REPRESENTATION_CONTEXT('','',3);" }));
}

TEST (STEPModelWG_ContextsTest, InchFileAndFactorForm)
{
    velto::STEP_WriterParameters aParameters;
    aParameters.LengthUnit() = velto::Base_LU_Inch;
    const vi::STEPModelWG_Contexts anInch (aParameters.StepImpl());
    // Content gives the records without their entity numbers, so the expected texts hold a bare #
    // for each reference and do not depend on the numbering.
    const std::vector<std::string> anInchContent = STEPWriterTest::Content (STEPWriterTest::Records (anInch.UnitContext));
    // Exactly one such unit is expected. A conversion-based unit names its dimensions in
    // NAMED_UNIT(#), where an SI unit has * because they follow from the unit itself.
    EXPECT_EQ (std::count (anInchContent.begin(), anInchContent.end(),
                           "(CONVERSION_BASED_UNIT('INCH',#)LENGTH_UNIT()NAMED_UNIT(#));"), 1);

    // The factor form writes conversion-based units even for factors of 1,
    // with empty names.
    const vi::STEPModelWG_Contexts aFactors (1.0, 1.0);
    // Length and plane angle each need a conversion-based unit, an SI unit to build on, a measure
    // with the factor and a set of exponents. The solid angle stays a plain SI unit. With the
    // context itself that makes 4 + 4 + 1 + 1 = 10 records. The first exponent is that of length:
    // 1 for the length unit, 0 for the angle.
    EXPECT_EQ (STEPWriterTest::Content (STEPWriterTest::Records (aFactors.UnitContext)),
               (std::vector<std::string> {
                   "(CONVERSION_BASED_UNIT('',#)LENGTH_UNIT()NAMED_UNIT(#));",
                   "(CONVERSION_BASED_UNIT('',#)NAMED_UNIT(#)PLANE_ANGLE_UNIT());",
                   "(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));",
                   "(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));",
                   "(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT());",
                   "DIMENSIONAL_EXPONENTS(0.0,0.0,0.0,0.0,0.0,0.0,0.0);",
                   "DIMENSIONAL_EXPONENTS(1.0,0.0,0.0,0.0,0.0,0.0,0.0);",
                   "GLOBAL_UNIT_ASSIGNED_CONTEXT('','',(#,#,#));",
                   "LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.0),#);",
                   "PLANE_ANGLE_MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(1.0),#);" }));

    // Without parameters or factors there is no unit context, yet the entities that do not depend
    // on units are still created. Code that uses such an object must not expect units from it.
    const vi::STEPModelWG_Contexts aPlain;
    EXPECT_FALSE (aPlain.UnitContext);
    EXPECT_TRUE (aPlain.ApplicationContext && aPlain.ApplicationProtocolDefinition && aPlain.ProductContext
                 && aPlain.ProductDefinitionContext && aPlain.GeometricContext);
}

TEST (STEPModelWG_HelperTest, ProductInfrastructure)
{
    const velto::STEP_WriterParameters aParameters;
    const vi::STEPModelWG_Contexts aContexts (aParameters.StepImpl());
    const boost::intrusive_ptr<vi::STEPSchema_RepresentationContext> aContext =
        vi::STEPModelWG_Helper::CreateUncertaintyContext (aContexts.GeometricContext, aContexts.UnitContext);

    const auto aPlain1 = vi::STEPModelWG_Helper::CreateSimpleRepresentation (aContext);
    const auto aPlain2 = vi::STEPModelWG_Helper::CreateSimpleRepresentation (aContext);
    ASSERT_EQ (aPlain1->items.size(), 1u);
    // Pointers are compared, so two equal placements would not do: both representations must refer
    // to one and the same object.
    EXPECT_EQ (aPlain1->items[0], aPlain2->items[0]); // the shared placement
    // Both are held as pointers to the base class, so they fit in the same list as the plain
    // representations and only their dynamic type tells them apart.
    const auto aFaceted1 = boost::intrusive_ptr<vi::STEPSchema_ShapeRepresentation> (vi::make_intrusive<vi::STEPSchema_FacetedBrepShapeRepresentation>());
    const auto aFaceted2 = boost::intrusive_ptr<vi::STEPSchema_ShapeRepresentation> (vi::make_intrusive<vi::STEPSchema_FacetedBrepShapeRepresentation>());

    struct Case
    {
        // The representations handed to the call, followed by the one expected as the main
        // representation.
        vi::STEPModelWG_Helper::ShapeRepresentationList myList;
        boost::intrusive_ptr<vi::STEPSchema_ShapeRepresentation> myMain;
    };
    // The cases fit one rule: the last representation that is not faceted is the main one,
    // wherever it stands; if all are faceted, it is the first; and an empty list gives null. So {
    // aPlain1, aPlain2 } gives aPlain2, but { aFaceted1, aFaceted2 } gives aFaceted1.
    const Case THE_CASES[] = {
        { {}, nullptr },
        { { aFaceted1, aPlain1 }, aPlain1 },
        { { aPlain1, aFaceted1 }, aPlain1 },
        { { aPlain1, aPlain2 }, aPlain2 },
        { { aFaceted1, aFaceted2 }, aFaceted1 },
    };
    for (const Case& aCase : THE_CASES) {
        boost::intrusive_ptr<vi::STEPSchema_ProductDefinitionShape> aDefShape = vi::make_intrusive<vi::STEPSchema_ProductDefinitionShape>();
        // The second pointer keeps the old object alive through the call. Otherwise its memory
        // could be freed and used again for the new object, and the comparison of addresses below
        // would fail by chance.
        const boost::intrusive_ptr<vi::STEPSchema_ProductDefinitionShape> anOld = aDefShape;
        boost::intrusive_ptr<vi::STEPSchema_ProductDefinition>  aDefinition = vi::make_intrusive<vi::STEPSchema_ProductDefinition>();
        boost::intrusive_ptr<vi::STEPSchema_ShapeRepresentation> aMain;
        vi::STEPModelWG_Helper::EntityList aShapeDefs, aCategories;
        vi::STEPModelWG_Helper::CreateProductInfrastructure ("", "part", aCase.myList, aContexts, aDefShape, aDefinition,
                                                             aMain, aShapeDefs, aCategories);
        EXPECT_EQ (aMain, aCase.myMain);
        // The object passed in is replaced and not filled in, so a caller must go on with the
        // pointer as it is after the call.
        EXPECT_NE (aDefShape, anOld);
        // One definition for each representation, and so none for the empty list, while the
        // product category is created in every case.
        ASSERT_EQ (aShapeDefs.size(), aCase.myList.size());
        ASSERT_EQ (aCategories.size(), 1u);
        for (size_t i = 0; i < aShapeDefs.size(); ++i) {
            const auto* aShapeDef = dynamic_cast<const vi::STEPSchema_ShapeDefinitionRepresentation*> (aShapeDefs[i].get());
            ASSERT_TRUE (aShapeDef != nullptr);
            // The definitions keep the order of the list, and each one refers to the new
            // definition shape and not to the one passed in.
            EXPECT_EQ (aShapeDef->used_representation, aCase.myList[i]);
            EXPECT_EQ (aShapeDef->definition.myEntity, aDefShape);
        }

        // Two roots are enough to reach the whole product: the category leads to it directly, and
        // the definition shape leads to it through the definition and its formation. Both ways
        // must end at one product, as only one PRODUCT record is expected. The shape
        // representations are not reached from here, so the same eight records hold for all five
        // cases.
        vi::STEPWG_ModelBuilder aBuilder (velto::Base_UTF16String ("p.stp"));
        aBuilder.RootEntities().push_back (aCategories[0]);
        aBuilder.RootEntities().push_back (aDefShape);
        EXPECT_EQ (STEPWriterTest::Content (STEPWriterTest::Records (aBuilder)),
                   (std::vector<std::string> {
                       "APPLICATION_CONTEXT('core data for automotive mechanical design processes');",
                       "PRODUCT('','',$,(#));", // an empty name is '' as id and name
                       "PRODUCT_CONTEXT('',#,'mechanical');",
                       "PRODUCT_DEFINITION('design',$,#,#);",
                       "PRODUCT_DEFINITION_CONTEXT('part definition',#,'design');",
                       "PRODUCT_DEFINITION_FORMATION('',$,#);",
                       "PRODUCT_DEFINITION_SHAPE('',$,#);",
                       "PRODUCT_RELATED_PRODUCT_CATEGORY('part',$,(#));" }));
    }
}

TEST (STEPModelWG_HelperTest, RepresentationContexts)
{
    const auto aFirst  = vi::STEPModelWG_Helper::Create2dRepresentationContext();
    const auto aSecond = vi::STEPModelWG_Helper::Create2dRepresentationContext();
    // Each call must create a new context with parts of its own, so a later change to one cannot
    // reach another.
    EXPECT_NE (aFirst, aSecond);
    EXPECT_NE (aFirst->myParts[0], aSecond->myParts[0]);
    EXPECT_EQ (STEPWriterTest::Records (aFirst),
               (std::vector<std::string> {
                   "#1=(GEOMETRIC_REPRESENTATION_CONTEXT(2)PARAMETRIC_REPRESENTATION_CONTEXT()REPRESENTATION_CONTEXT('2D SPACE',''));" }));

    const velto::STEP_WriterParameters aParameters;
    const vi::STEPModelWG_Contexts aContexts (aParameters.StepImpl());
    const auto aContext = vi::STEPModelWG_Helper::CreateUncertaintyContext (aContexts.GeometricContext, aContexts.UnitContext);
    const std::vector<std::string> aContent = STEPWriterTest::Content (STEPWriterTest::Records (aContext));
    // The combined context takes in the parts of both contexts passed to the call and adds the
    // uncertainty. It comes first because the content is sorted: an opening bracket precedes
    // letters, and G precedes the L and N of the units.
    EXPECT_EQ (aContent.front(), "(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#))"
                                 "GLOBAL_UNIT_ASSIGNED_CONTEXT((#,#,#))REPRESENTATION_CONTEXT('',''));");
    // The uncertainty is a length of 1e-7 in the unit it refers to, which is the millimetre with
    // these default parameters. It sorts last by its U.
    EXPECT_EQ (aContent.back(), "UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.0E-07),#,'','maximum tolerance');");
}
