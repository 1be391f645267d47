// Complex instances: the covered parts fill the combined object, every other
// part becomes a child; written back with the parts in ascending byte order.

#include <STEPTest.hxx>

#include <STEPBase_VoidEntityVisitor.hxx>
#include <STEPSchema_BSplineCurveWithKnots.hxx>
#include <STEPSchema_BoundedCurve.hxx>
#include <STEPSchema_CombinedBSplineCurve.hxx>
#include <STEPSchema_CombinedCurve.hxx>
#include <STEPSchema_CombinedDimensionalLocation.hxx>
#include <STEPSchema_DimensionalLocationWithPath.hxx>
#include <STEPSchema_DirectedDimensionalLocation.hxx>
#include <STEPSchema_CombinedGeometricTolerance.hxx>
#include <STEPSchema_CombinedNamedUnit.hxx>
#include <STEPSchema_CompositeCurve.hxx>
#include <STEPSchema_GeometricToleranceWithDatumReference.hxx>
#include <STEPSchema_LengthUnit.hxx>
#include <STEPSchema_RationalBSplineCurve.hxx>
#include <STEPSchema_SiUnit.hxx>
#include <STEPSchema_PositionTolerance.hxx>
#include <STEPSchema_CombinedMeasureRepresentationItem.hxx>
#include <STEPSchema_CombinedRepresentationContext.hxx>
#include <STEPSchema_CombinedShapeRepresentationRelationship.hxx>
#include <STEPSchema_CombinedTessellatedItem.hxx>
#include <STEPSchema_GeometricRepresentationContext.hxx>
#include <STEPSchema_GlobalUncertaintyAssignedContext.hxx>
#include <STEPSchema_GlobalUnitAssignedContext.hxx>
#include <STEPSchema_LengthMeasureWithUnit.hxx>
#include <STEPSchema_RepositionedTessellatedItem.hxx>
#include <STEPSchema_RepresentationRelationshipWithTransformation.hxx>
#include <STEPSchema_TessellatedGeometricSet.hxx>

#include <typeinfo>

namespace vi = velto::internal;

namespace STEPSchema_CombinedTestLocal {

// Checks how complex instances, records made of several parts, are read into combined entities and
// written back. The records go in as text through STEPTest::Model, and the entities are then
// fetched by number. A table test compares the entity's class, the classes of its children in
// myParts and the written text. Two further tests look at the attribute values held by the
// combined object and its children, and at the order in which a visitor meets them.
struct Case
{
    // The text between "#1=" and the closing semicolon, both of which the loop adds.
    const char*            Record;
    // A type_info cannot be copied, so its address is kept; the object lives as long as the
    // program.
    const std::type_info*  Class;
    // One entry for each part that is not covered, in the order of the record and not of the
    // sorted output.
    std::vector<const std::type_info*> Children;
    const char*            Expected; //!< null: unchanged
};

// Appended to the record of every row, so a row's references point forwards. The numbers start at
// 11 and leave #1 to the row; a row that needs another kind of target needs its record here.
const char* const THE_POINTS =
    "#11=CARTESIAN_POINT('',(0.,0.,0.));#12=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,$);"
    "#13=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),#14,'distance_accuracy_value','');"
    "#14=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));#15=SHAPE_REPRESENTATION('',(),$);"
    "#16=ITEM_DEFINED_TRANSFORMATION('','',$,$);#17=AXIS2_PLACEMENT_3D('',$,$,$);#18=COORDINATES_LIST('',0,());"
    "#19=SHAPE_ASPECT('path',$,$,.T.);";


TEST (STEPSchema_Combined, PartsAndChildren)
{
    // The first row has seven parts: CombinedBSplineCurve covers five, and the knots and the
    // weights become its two children. Coverage depends on the combined class, as BOUNDED_CURVE is
    // covered there but is a child of CombinedCurve in the third row. A row has its own Expected
    // where writing changes the text: 0. becomes 0.0, unsorted parts are sorted, and in the
    // tolerance row the last attribute and the list item go from $ to *.
    const Case THE_CASES[] = {
        { "(BOUNDED_CURVE()B_SPLINE_CURVE(3,(#11,#11,#11,#11),.UNSPECIFIED.,.F.,.F.)"
          "B_SPLINE_CURVE_WITH_KNOTS((4,4),(0.,1.),.UNSPECIFIED.)CURVE()GEOMETRIC_REPRESENTATION_ITEM()"
          "RATIONAL_B_SPLINE_CURVE((1.,0.5,0.5,1.))REPRESENTATION_ITEM(''))",
          &typeid (vi::STEPSchema_CombinedBSplineCurve),
          { &typeid (vi::STEPSchema_BSplineCurveWithKnots), &typeid (vi::STEPSchema_RationalBSplineCurve) },
          "(BOUNDED_CURVE()B_SPLINE_CURVE(3,(#11,#11,#11,#11),.UNSPECIFIED.,.F.,.F.)"
          "B_SPLINE_CURVE_WITH_KNOTS((4,4),(0.0,1.0),.UNSPECIFIED.)CURVE()GEOMETRIC_REPRESENTATION_ITEM()"
          "RATIONAL_B_SPLINE_CURVE((1.0,0.5,0.5,1.0))REPRESENTATION_ITEM(''))" },
        // Parts in any order are written sorted.
        { "(SI_UNIT(.MILLI.,.METRE.)NAMED_UNIT(*)LENGTH_UNIT())",
          &typeid (vi::STEPSchema_CombinedNamedUnit),
          { &typeid (vi::STEPSchema_SiUnit), &typeid (vi::STEPSchema_LengthUnit) },
          "(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.))" },
        // B_SPLINE_CURVE is tried before CURVE, whose name it contains.
        { "(BOUNDED_CURVE()COMPOSITE_CURVE((#12),.F.)CURVE()GEOMETRIC_REPRESENTATION_ITEM()REPRESENTATION_ITEM('c'))",
          &typeid (vi::STEPSchema_CombinedCurve),
          { &typeid (vi::STEPSchema_BoundedCurve), &typeid (vi::STEPSchema_CompositeCurve) }, nullptr },
        { "(GEOMETRIC_TOLERANCE('t',$,$,$)GEOMETRIC_TOLERANCE_WITH_DATUM_REFERENCE(($))POSITION_TOLERANCE())",
          &typeid (vi::STEPSchema_CombinedGeometricTolerance),
          { &typeid (vi::STEPSchema_GeometricToleranceWithDatumReference), &typeid (vi::STEPSchema_PositionTolerance) },
          "(GEOMETRIC_TOLERANCE('t',$,$,*)GEOMETRIC_TOLERANCE_WITH_DATUM_REFERENCE((*))POSITION_TOLERANCE())" },
        // Only covered parts: no child.
        { "(NAMED_UNIT(*))", &typeid (vi::STEPSchema_CombinedNamedUnit), {}, nullptr },
        // Forms of the shared test files: contexts, relationships with a
        // transformation, repositioned tessellated sets, measures.
        { "(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#13))"
          "GLOBAL_UNIT_ASSIGNED_CONTEXT((#14,#14))REPRESENTATION_CONTEXT('ID1','3D'))",
          &typeid (vi::STEPSchema_CombinedRepresentationContext),
          { &typeid (vi::STEPSchema_GeometricRepresentationContext), &typeid (vi::STEPSchema_GlobalUncertaintyAssignedContext),
            &typeid (vi::STEPSchema_GlobalUnitAssignedContext) }, nullptr },
        { "(REPRESENTATION_RELATIONSHIP('r',$,#15,#15)REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION(#16)"
          "SHAPE_REPRESENTATION_RELATIONSHIP())",
          &typeid (vi::STEPSchema_CombinedShapeRepresentationRelationship),
          { &typeid (vi::STEPSchema_RepresentationRelationshipWithTransformation) }, nullptr },
        { "(GEOMETRIC_REPRESENTATION_ITEM()REPOSITIONED_TESSELLATED_ITEM(#17)REPRESENTATION_ITEM('t')"
          "TESSELLATED_GEOMETRIC_SET((#18))TESSELLATED_ITEM())",
          &typeid (vi::STEPSchema_CombinedTessellatedItem),
          { &typeid (vi::STEPSchema_RepositionedTessellatedItem), &typeid (vi::STEPSchema_TessellatedGeometricSet) }, nullptr },
        { "(LENGTH_MEASURE_WITH_UNIT()MEASURE_REPRESENTATION_ITEM()MEASURE_WITH_UNIT(LENGTH_MEASURE(2.5),#14)"
          "REPRESENTATION_ITEM('m'))",
          &typeid (vi::STEPSchema_CombinedMeasureRepresentationItem),
          { &typeid (vi::STEPSchema_LengthMeasureWithUnit) }, nullptr },
        // A location dimension both directed and measured along a path: the
        // relationship's attributes in the combined object.
        { "(DIMENSIONAL_LOCATION()DIMENSIONAL_LOCATION_WITH_PATH(#19)DIRECTED_DIMENSIONAL_LOCATION()"
          "SHAPE_ASPECT_RELATIONSHIP('d','',#19,#19))",
          &typeid (vi::STEPSchema_CombinedDimensionalLocation),
          { &typeid (vi::STEPSchema_DimensionalLocationWithPath), &typeid (vi::STEPSchema_DirectedDimensionalLocation) }, nullptr },
    };
    for (const Case& aCase : THE_CASES) {
        STEPTest::Model aModel;
        ASSERT_TRUE (aModel.Read (std::string ("#1=") + aCase.Record + ";" + THE_POINTS)) << aCase.Record;
        const vi::P21Schema_EntityPtr anEntity = aModel.Entity (1);
        // The next line dereferences the entity, so a missing one must stop the test here.
        ASSERT_TRUE (anEntity) << aCase.Record;
        // typeid demands this very class, where a dynamic_cast would also accept one derived from
        // it.
        EXPECT_EQ (typeid (*anEntity), *aCase.Class) << aCase.Record;
        const vi::P21Schema_CombinedEntity* aCombined = dynamic_cast<const vi::P21Schema_CombinedEntity*> (anEntity.get());
        ASSERT_TRUE (aCombined);
        // Must be an ASSERT, as the loop indexes myParts by the expected count. The row
        // (NAMED_UNIT(*)) expects 0 and skips the loop.
        ASSERT_EQ (aCombined->myParts.size(), aCase.Children.size()) << aCase.Record;
        for (size_t i = 0; i < aCase.Children.size(); ++i) {
            EXPECT_EQ (typeid (*aCombined->myParts[i]), *aCase.Children[i]) << aCase.Record << " child " << i;
        }
        // Write gives the record without "#1=" and the semicolon, so a row with a null Expected is
        // compared with its own input, character by character.
        EXPECT_EQ (aModel.Write (1), aCase.Expected ? aCase.Expected : aCase.Record);
    }
}

TEST (STEPSchema_Combined, CoveredLevelsHoldTheAttributes)
{
    STEPTest::Model aModel;
    ASSERT_TRUE (aModel.Read (
        "#1=(BOUNDED_CURVE()B_SPLINE_CURVE(3,(#11,#11,#11,#11),.UNSPECIFIED.,.F.,.T.)"
        "B_SPLINE_CURVE_WITH_KNOTS((4,4),(0.,1.),.UNSPECIFIED.)CURVE()GEOMETRIC_REPRESENTATION_ITEM()"
        "RATIONAL_B_SPLINE_CURVE((1.,2.,3.,4.))REPRESENTATION_ITEM('spline'));"
        "#2=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));"
        "#11=CARTESIAN_POINT('',(0.,0.,0.));"));
    const auto aCurve = aModel.Get<vi::STEPSchema_CombinedBSplineCurve> (1);
    ASSERT_TRUE (aCurve);
    // Two parts meet in one object: the degree, the points and the flag come from B_SPLINE_CURVE,
    // the name from REPRESENTATION_ITEM.
    EXPECT_EQ (aCurve->degree, 3);
    EXPECT_EQ (aCurve->control_points_list.size(), 4u);
    // The record ends this part with .F.,.T., so taking the flag before it by mistake would show
    // here.
    EXPECT_EQ (aCurve->self_intersect, vi::STEPSchema_Logical_T);
    EXPECT_EQ (aCurve->name, "spline");
    ASSERT_EQ (aCurve->myParts.size(), 2u);
    // With the covered parts left out, the knots are child 0 and the weights child 1, as in the
    // record. The cast gives null for any other class.
    const auto* aWeights = dynamic_cast<const vi::STEPSchema_RationalBSplineCurve*> (aCurve->myParts[1].get());
    ASSERT_TRUE (aWeights);
    EXPECT_EQ (aWeights->weights_data.size(), 4u);
    EXPECT_EQ (aWeights->degree, 0); // a child holds its own level only
    EXPECT_TRUE (aWeights->control_points_list.empty());

    const auto aUnit = aModel.Get<vi::STEPSchema_CombinedNamedUnit> (2);
    ASSERT_TRUE (aUnit);
    // The * in NAMED_UNIT(*) stands for a derived value, which leaves dimensions unset.
    EXPECT_FALSE (aUnit->dimensions);
    ASSERT_EQ (aUnit->myParts.size(), 2u);
    // LENGTH_UNIT has no attributes but still takes index 0, so SI_UNIT is at 1.
    const auto* anSi = dynamic_cast<const vi::STEPSchema_SiUnit*> (aUnit->myParts[1].get());
    ASSERT_TRUE (anSi);
    // The prefix is optional, so it must be known to be set before the dereference below.
    ASSERT_TRUE (anSi->prefix.is_initialized());
    EXPECT_EQ (*anSi->prefix, vi::STEPSchema_SiPrefix_MILLI);
    EXPECT_EQ (anSi->name, vi::STEPSchema_SiUnitName_METRE);
}

TEST (STEPSchema_Combined, VisitsTheMainTypeThenTheChildren)
{
    // Appends one word per call, so the final string shows both which overloads ran and in what
    // order. The using-declaration keeps the base class's overloads for other entity types
    // visible, which these overrides would otherwise hide.
    class Log : public vi::STEPBase_VoidEntityVisitor<true>
    {
    public:
        using vi::STEPBase_VoidEntityVisitor<true>::VisitEnter;
        bool VisitEnter (const vi::STEPSchema_CombinedNamedUnit&) override { myLog += "+combined "; return true; }
        bool VisitEnter (const vi::STEPSchema_NamedUnit&) override { myLog += "+named "; return true; }
        bool VisitEnter (const vi::STEPSchema_LengthUnit&) override { myLog += "+length "; return true; }
        bool VisitEnter (const vi::STEPSchema_SiUnit&) override { myLog += "+si "; return true; }
        std::string myLog;
    };
    STEPTest::Model aModel;
    ASSERT_TRUE (aModel.Read ("#1=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));"));
    Log aLog;
    // The combined unit is entered first, then its own supertype, then the two children in record
    // order. If the children entered their supertypes as well, +named would appear three times
    // instead of once.
    aModel.Entity (1)->Accept (aLog, true);
    // Children are visited without their supertypes.
    EXPECT_EQ (aLog.myLog, "+combined +named +length +si ");
}

} // namespace STEPSchema_CombinedTestLocal
