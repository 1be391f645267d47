// Select accessors: the held entity when it is of the accessor's class (or a
// subtype), null when the select is empty or holds something else.

#include <STEPTest.hxx>

#include <STEPSchema_CharacterizedObject.hxx>
#include <STEPSchema_CharacterizedProductDefinitionEntity.hxx>
#include <STEPSchema_DatumOrCommonDatum.hxx>
#include <STEPSchema_DimensionalCharacteristic.hxx>
#include <STEPSchema_DimensionalSize.hxx>
#include <STEPSchema_DocumentReferenceItem.hxx>
#include <STEPSchema_ClosedShell.hxx>
#include <STEPSchema_CommonDatumListEntity.hxx>
#include <STEPSchema_Datum.hxx>
#include <STEPSchema_DatumReferenceElement.hxx>
#include <STEPSchema_GeneralDatumReference.hxx>
#include <STEPSchema_LengthMeasureEntity.hxx>
#include <STEPSchema_MeasureWithUnit.hxx>
#include <STEPSchema_OpenShell.hxx>
#include <STEPSchema_Product.hxx>
#include <STEPSchema_ProductDefinition.hxx>
#include <STEPSchema_ProductDefinitionRelationship.hxx>
#include <STEPSchema_PropertyDefinition.hxx>
#include <STEPSchema_ShellBasedSurfaceModel.hxx>
#include <STEPSchema_StyledItem.hxx>
#include <STEPSchema_GeometricRepresentationItem.hxx>
#include <STEPSchema_TopologicalRepresentationItem.hxx>
#include <STEPSchema_Representation.hxx>
#include <STEPSchema_DimensionalSizeWithPath.hxx>
#include <STEPSchema_PlusMinusTolerance.hxx>
#include <STEPSchema_ToleranceValue.hxx>
#include <STEPSchema_LimitsAndFits.hxx>
#include <STEPSchema_DimensionalLocation.hxx>
#include <STEPSchema_Pcurve.hxx>

namespace vi = velto::internal;

// Reads sixteen records into one model and asks their selects through the typed accessors. A null
// accessor has two causes that callers must keep apart: the select is empty, or it holds an entity
// of another class. IsNull() and myEntity tell which, so the cases below check them beside the
// accessors.
TEST (STEPSchema_Select, AccessorsTestTheHeldClass)
{
    STEPTest::Model aModel;
    // The pieces join into one text without separators, as each record ends in its own ";". Record
    // #1 is used in #12 and #16 where its class does not fit, to show what a select does with such
    // a reference. A failed read ends the test here, before the pointers below are used.
    ASSERT_TRUE (aModel.Read (
        "#1=PRODUCT_DEFINITION('pd',$,$,$);"
        "#2=PROPERTY_DEFINITION('typed',$,CHARACTERIZED_PRODUCT_DEFINITION(#1));"
        "#3=PROPERTY_DEFINITION('plain',$,#1);"
        "#4=PROPERTY_DEFINITION('empty',$,$);"
        "#5=DATUM('',$,$,.F.,'A');"
        "#6=DATUM_REFERENCE_ELEMENT('',$,$,.F.,#5,$);"
        "#7=GENERAL_DATUM_REFERENCE('',$,$,.F.,COMMON_DATUM_LIST((#6,#5)),$);"
        "#8=GENERAL_DATUM_REFERENCE('',$,$,.F.,#5,$);"
        "#9=OPEN_SHELL('',());#10=CLOSED_SHELL('',());#11=ORIENTED_CLOSED_SHELL('',*,#10,.T.);"
        "#12=SHELL_BASED_SURFACE_MODEL('',(#9,#10,#11,$,#1));"
        "#13=ADVANCED_FACE('',(),$,.T.);"
        "#14=STYLED_ITEM('',(),#13);"
        "#15=DIMENSIONAL_SIZE_WITH_PATH($,'',$);"
        "#16=PLUS_MINUS_TOLERANCE(#1,#15);"));

    // A typed value and a plain reference of the same product definition.
    const auto aTyped = aModel.Get<vi::STEPSchema_PropertyDefinition> (2);
    ASSERT_TRUE (aTyped);
    EXPECT_FALSE (aTyped->definition.CharacterizedObject());
    // A type name in the record gives the select a wrapper entity. Its myValue is a select again,
    // so the product definition is reached in two steps: definition to wrapper, then myValue to
    // #1.
    const auto aWrapper = aTyped->definition.CharacterizedProductDefinition();
    ASSERT_TRUE (aWrapper);
    EXPECT_EQ (aWrapper->myValue.ProductDefinition(), aModel.Get<vi::STEPSchema_ProductDefinition> (1));
    EXPECT_FALSE (aWrapper->myValue.ProductDefinitionRelationship());
    const auto aPlain = aModel.Get<vi::STEPSchema_PropertyDefinition> (3);
    // Record #3 refers to #1 without a type name, so there is no wrapper to return. Code that asks
    // only for the wrapper misses this form; the reference is found in myEntity.
    EXPECT_FALSE (aPlain->definition.CharacterizedProductDefinition());
    EXPECT_FALSE (aPlain->definition.CharacterizedObject());
    EXPECT_EQ (aPlain->definition.myEntity, aModel.Entity (1));
    const auto anEmpty = aModel.Get<vi::STEPSchema_PropertyDefinition> (4);
    EXPECT_TRUE (anEmpty->definition.IsNull());
    EXPECT_FALSE (anEmpty->definition.CharacterizedProductDefinition());

    // A common datum list against a datum.
    const auto aCommon = aModel.Get<vi::STEPSchema_GeneralDatumReference> (7);
    EXPECT_FALSE (aCommon->base.Datum());
    ASSERT_TRUE (aCommon->base.CommonDatumList());
    // Both elements count although #5 does not fit: it leaves a null in its place instead of
    // shortening the list. The size is asserted first because the next lines index the list.
    ASSERT_EQ (aCommon->base.CommonDatumList()->myValue.size(), 2u);
    EXPECT_EQ (aCommon->base.CommonDatumList()->myValue[0], aModel.Get<vi::STEPSchema_DatumReferenceElement> (6));
    EXPECT_FALSE (aCommon->base.CommonDatumList()->myValue[1]); // a datum is no datum reference element
    const auto aDatum = aModel.Get<vi::STEPSchema_GeneralDatumReference> (8);
    EXPECT_EQ (aDatum->base.Datum(), aModel.Get<vi::STEPSchema_Datum> (5));
    EXPECT_FALSE (aDatum->base.CommonDatumList());

    // Subtypes answer their supertype's accessor; other classes stay stored.
    const auto aModelSurface = aModel.Get<vi::STEPSchema_ShellBasedSurfaceModel> (12);
    // Five references give five selects, the "$" included, so index 0 to 4 matches #9, #10, #11,
    // "$" and #1.
    ASSERT_EQ (aModelSurface->sbsm_boundary.size(), 5u);
    EXPECT_TRUE (aModelSurface->sbsm_boundary[0].OpenShell());
    EXPECT_FALSE (aModelSurface->sbsm_boundary[0].ClosedShell());
    EXPECT_FALSE (aModelSurface->sbsm_boundary[1].OpenShell());
    EXPECT_TRUE (aModelSurface->sbsm_boundary[1].ClosedShell());
    // Index 2 is #11, an oriented closed shell, which passes the test for its supertype.
    EXPECT_TRUE (aModelSurface->sbsm_boundary[2].ClosedShell());
    EXPECT_TRUE (aModelSurface->sbsm_boundary[3].IsNull());
    // Index 4 holds #1, a product definition. It is neither kind of shell, yet the select is not
    // null, unlike index 3.
    EXPECT_FALSE (aModelSurface->sbsm_boundary[4].IsNull());
    EXPECT_FALSE (aModelSurface->sbsm_boundary[4].OpenShell());
    EXPECT_FALSE (aModelSurface->sbsm_boundary[4].ClosedShell());
    // Writing tells the two apart as well: the empty select becomes "*", while #1 keeps its
    // reference and is not lost. A plain list of entity pointers, such as the datum list above,
    // has null for a misfit.
    EXPECT_EQ (aModel.Write (12), "SHELL_BASED_SURFACE_MODEL('',(#9,#10,#11,*,#1))");

    // An entity of two alternatives' classes answers both.
    const auto aStyled = aModel.Get<vi::STEPSchema_StyledItem> (14);
    // The held face #13 descends from both classes, so these accessors do not exclude each other
    // and the order in which a caller tries them matters.
    EXPECT_TRUE (aStyled->item.GeometricRepresentationItem());
    EXPECT_TRUE (aStyled->item.TopologicalRepresentationItem());
    EXPECT_FALSE (aStyled->item.Representation());

    // Here #15 is a size with path and answers as a dimensional size, while #1 as range is no
    // tolerance value.
    const auto aTolerance = aModel.Get<vi::STEPSchema_PlusMinusTolerance> (16);
    EXPECT_TRUE (aTolerance->toleranced_dimension.DimensionalSize());
    EXPECT_FALSE (aTolerance->toleranced_dimension.DimensionalLocation());
    EXPECT_FALSE (aTolerance->range.ToleranceValue());
}
