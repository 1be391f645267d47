// Records read into the generated classes and written back: the cases where
// the common rules of reading and writing show.

#include <STEPTest.hxx>

#include <STEPSchema_AdvancedFace.hxx>
#include <STEPSchema_BSplineSurface.hxx>
#include <STEPSchema_CameraModel.hxx>
#include <STEPSchema_Curve.hxx>
#include <STEPSchema_FaceBound.hxx>
#include <STEPSchema_Plane.hxx>

#include <cxxabi.h>

namespace STEPSchema_RecordTestLocal {

// Records that the cases refer to, numbered from 100.
const char* const THE_CONTEXT =
    "#100=CARTESIAN_POINT('',(0.,0.,0.));"
    "#101=DIRECTION('',(0.,0.,1.));"
    "#102=AXIS2_PLACEMENT_3D('',#100,#101,$);"
    "#103=PLANE('',#102);"
    "#104=VERTEX_POINT('',#100);"
    "#105=EDGE_CURVE('',#104,#104,#103,.T.);"
    "#106=ORIENTED_EDGE('',*,*,#105,.T.);"
    "#107=EDGE_LOOP('',(#106));"
    "#108=FACE_OUTER_BOUND('',#107,.T.);"
    "#109=GEOMETRIC_REPRESENTATION_CONTEXT('','',3);"
    "#110=PRODUCT_DEFINITION_SHAPE('',$,#100);"
    "#111=SHAPE_ASPECT('',$,#110,.F.);"
    "#112=DATUM('',$,#110,.F.,'A');"
    "#113=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));"
    "#114=COLOUR_RGB('',1.,0.,0.);"
    "#115=REPRESENTATION_ITEM('i');"
    "#116=APPLICATION_CONTEXT('a');"
    "#117=LINE('',#100,#118);"
    "#118=VECTOR('',#101,1.);";

struct Case
{
    const char* Record; //!< the record as record #1
    const char* Expected; //!< how it is written back; null: unchanged
};

const Case THE_CASES[] = {
    // Inherited attributes first, in the order of the supertype chain.
    { "ADVANCED_FACE('f',(#108),#103,.T.)", nullptr },
    // A list keeps its element count; "$" and a reference of another class
    // are null elements, written "*".
    { "REPRESENTATION('',(#115,$,#115),#109)", "REPRESENTATION('',(#115,*,#115),#109)" },
    { "REPRESENTATION('',(#115,#100,#99,#103,#109),#109)", "REPRESENTATION('',(#115,#100,*,#103,*),#109)" },
    { "REPRESENTATION('',(),#109)", nullptr },
    // Lists of lists: "()" and "$" rows are empty rows.
    { "B_SPLINE_SURFACE('',1,1,((#100,#100),(),$),.UNSPECIFIED.,.F.,.F.,.F.)",
      "B_SPLINE_SURFACE('',1,1,((#100,#100),(),()),.UNSPECIFIED.,.F.,.F.,.F.)" },
    // An unset optional stays "$"; a reference of the wrong class is a set
    // optional holding null, written "*".
    { "AXIS2_PLACEMENT_3D('',#100,$,#100)", "AXIS2_PLACEMENT_3D('',#100,$,*)" },
    { "AXIS2_PLACEMENT_3D('',#100,#101,#101)", nullptr },
    // An unset enumeration is its first literal; logicals have three values.
    { "ANGULAR_SIZE(#111,'s',$)", "ANGULAR_SIZE(#111,'s',.EQUAL.)" },
    { "B_SPLINE_CURVE('',3,(#100,#100),$,.U.,*)", "B_SPLINE_CURVE('',3,(#100,#100),.POLYLINE_FORM.,.U.,.F.)" },
    { "SHAPE_ASPECT('',$,#110,.U.)", nullptr },
    // Integers: a sign, leading zeros; a real where an integer stands is no
    // integer: the default stays, and the next value is read from its place.
    { "GEOMETRIC_REPRESENTATION_CONTEXT('','',+3)", "GEOMETRIC_REPRESENTATION_CONTEXT('','',3)" },
    { "GEOMETRIC_REPRESENTATION_CONTEXT('','',007)", "GEOMETRIC_REPRESENTATION_CONTEXT('','',7)" },
    { "GEOMETRIC_REPRESENTATION_CONTEXT('','',-2)", nullptr },
    { "DATUM_REFERENCE(3.5,#112)", "DATUM_REFERENCE(0,#112)" },
    { "APPLICATION_PROTOCOL_DEFINITION('s','n',-2001,#116)", nullptr },
    // Two supertypes: the second one's own attributes only, no stray ",".
    { "BOUNDED_SURFACE_CURVE('',#117,(#103,$),.PCURVE_S1.)", "BOUNDED_SURFACE_CURVE('',#117,(#103,*),.PCURVE_S1.)" },
    { "VERTEX_POINT('corner',#100)", nullptr },
    { "EDGE_LOOP('',(#106,#106))", nullptr },
    { "DOCUMENT_FILE('id','n',$,$,'n2','d2')", "DOCUMENT_FILE('id','n',$,*,'n2','d2')" },
    { "DIMENSIONAL_SIZE_WITH_DATUM_FEATURE('',$,#110,.F.,#111,'s')", nullptr },
    { "PRE_DEFINED_COLOUR('red')", nullptr },
    { "FOUNDED_ITEM()", nullptr },
    { "COLOUR()", nullptr },
    { "CURVE_STYLE('',$,POSITIVE_LENGTH_MEASURE(2.),#114)", "CURVE_STYLE('',$,POSITIVE_LENGTH_MEASURE(2.0),#114)" },
    { "CURVE_STYLE('',$,$,#100)", "CURVE_STYLE('',$,$,*)" },
    // Supertypes are read into their own class.
    { "CURVE('c')", nullptr },
    { "CAMERA_MODEL('m')", nullptr },
    { "BOUNDED_CURVE('b')", nullptr },
    // Attributes a type derives are written "*" while they hold nothing.
    { "ORIENTED_EDGE('',*,*,#105,.T.)", nullptr },
    { "ORIENTED_EDGE('',*,*,#105,$)", "ORIENTED_EDGE('',*,*,#105,.F.)" },
    { "ORIENTED_FACE('',*,#103,.F.)", "ORIENTED_FACE('',*,*,.F.)" },
    { "ORIENTED_CLOSED_SHELL('',*,#99,.T.)", "ORIENTED_CLOSED_SHELL('',*,*,.T.)" },
    { "SI_UNIT(*,.MILLI.,.METRE.)", nullptr },
    { "SI_UNIT(*,$,.METRE.)", nullptr },
    { "SI_UNIT(*,.MILLI.,$)", "SI_UNIT(*,.MILLI.,.METRE.)" },
    // Values the schema declares INTEGER are written without fraction.
    { "INT_LITERAL(7.)", "INT_LITERAL(7)" },
    { "INTEGER_REPRESENTATION_ITEM('count',42)", nullptr },
    { "INTEGER_REPRESENTATION_ITEM('count',7.)", "INTEGER_REPRESENTATION_ITEM('count',7)" },
    { "INTEGER_REPRESENTATION_ITEM('count',2.5)", "INTEGER_REPRESENTATION_ITEM('count',2.5)" },
    { "REAL_REPRESENTATION_ITEM('volume',1.5E3)", "REAL_REPRESENTATION_ITEM('volume',1500.0)" },
    { "REAL_LITERAL($)", "REAL_LITERAL(0.0)" },
    // Typed values in selects; a type the schema lacks is kept as it stands.
    { "MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4),#113)", nullptr },
    { "MEASURE_WITH_UNIT(25.4,#113)", nullptr },
    { "MEASURE_WITH_UNIT(AMOUNT_OF_SUBSTANCE_MEASURE(1.),#113)", nullptr },
    { "MEASURE_WITH_UNIT($,$)", "MEASURE_WITH_UNIT(*,*)" },
    { "EXTERNAL_SOURCE(IDENTIFIER('ABC'))", nullptr },
    { "POINT_STYLE('',MARKER_TYPE(.ASTERISK.),POSITIVE_LENGTH_MEASURE(2.5),#114)", nullptr },
    { "TRIMMED_CURVE('',#117,(#100,PARAMETER_VALUE(0.)),(PARAMETER_VALUE(1.5)),.T.,.CARTESIAN.)",
      "TRIMMED_CURVE('',#117,(#100,PARAMETER_VALUE(0.0)),(PARAMETER_VALUE(1.5)),.T.,.CARTESIAN.)" },
    { "TRIMMED_CURVE('',#117,(),(#101),$,$)", "TRIMMED_CURVE('',#117,(),(#101),.F.,.CARTESIAN.)" },
    { "GENERAL_DATUM_REFERENCE('',$,#110,.F.,#112,$)", nullptr },
    { "GENERAL_DATUM_REFERENCE('',$,#110,.F.,COMMON_DATUM_LIST((#99)),())",
      "GENERAL_DATUM_REFERENCE('',$,#110,.F.,COMMON_DATUM_LIST((*)),())" },
    { "GENERAL_DATUM_REFERENCE('',$,#110,.F.,#112,(SIMPLE_DATUM_REFERENCE_MODIFIER(.FREE_STATE.),$))",
      "GENERAL_DATUM_REFERENCE('',$,#110,.F.,#112,(SIMPLE_DATUM_REFERENCE_MODIFIER(.FREE_STATE.),*))" },
    { "GEOMETRIC_TOLERANCE_WITH_MODIFIERS('',$,$,#111,(.MAXIMUM_MATERIAL_REQUIREMENT.,$))",
      "GEOMETRIC_TOLERANCE_WITH_MODIFIERS('',$,$,#111,(.MAXIMUM_MATERIAL_REQUIREMENT.,.ANY_CROSS_SECTION.))" },
    { "PRESENTATION_LAYER_ASSIGNMENT('l',$,(#115))", "PRESENTATION_LAYER_ASSIGNMENT('l','',(#115))" },
    { "RATIONAL_B_SPLINE_SURFACE('',1,1,((#100,#100)),.UNSPECIFIED.,.F.,.F.,.F.,((1.,2.),$))",
      "RATIONAL_B_SPLINE_SURFACE('',1,1,((#100,#100)),.UNSPECIFIED.,.F.,.F.,.F.,((1.0,2.0),()))" },
    { "TESSELLATED_CURVE_SET('',#99,((1,2,3),(3,4),()))", "TESSELLATED_CURVE_SET('',*,((1,2,3),(3,4),()))" },
    { "COORDINATES_LIST('',5,((0.,0.,0.),$,(1.,2.)))", "COORDINATES_LIST('',5,((0.0,0.0,0.0),(),(1.0,2.0)))" },
    { "TESSELLATED_SURFACE_SET('',$,$,($,(0.,0.,1.)))", "TESSELLATED_SURFACE_SET('',*,0,((),(0.0,0.0,1.0)))" },
    { "COMPOSITE_CURVE_SEGMENT(.CONT_SAME_GRADIENT_SAME_CURVATURE.,$,#117)",
      "COMPOSITE_CURVE_SEGMENT(.CONT_SAME_GRADIENT_SAME_CURVATURE.,.F.,#117)" },
    { "DATUM_REFERENCE_MODIFIER_WITH_VALUE(.PROJECTED.,$)", "DATUM_REFERENCE_MODIFIER_WITH_VALUE(.PROJECTED.,*)" },
    // An unknown literal keeps the value and is passed over to its separator.
    { "SURFACE_STYLE_USAGE(.SIDEWAYS.,#99)", "SURFACE_STYLE_USAGE(.POSITIVE.,*)" },
};


TEST (STEPSchema_Record, ReadAndWrittenBack)
{
    for (const Case& aCase : THE_CASES) {
        STEPTest::Model aModel;
        ASSERT_TRUE (aModel.Read (std::string ("#1=") + aCase.Record + ";" + THE_CONTEXT)) << aCase.Record;
        EXPECT_EQ (aModel.Write (1), aCase.Expected ? aCase.Expected : aCase.Record) << aCase.Record;
        // Written text reads back into the same record; only a set optional
        // holding null ("*") reads back unset ("$"), after which the text stays.
        std::string aWritten = aModel.Write (1);
        for (int aPass = 0; aPass < 2; ++aPass) {
            STEPTest::Model aBack;
            ASSERT_TRUE (aBack.Read ("#1=" + aWritten + ";" + THE_CONTEXT)) << aWritten;
            if (aPass == 1 || aWritten.find ("*)") == std::string::npos) {
                EXPECT_EQ (aBack.Write (1), aWritten);
            }
            aWritten = aBack.Write (1);
        }
    }
}

TEST (STEPSchema_Record, AttributesLandInTheirMembers)
{
    namespace vi = velto::internal;
    STEPTest::Model aModel;
    ASSERT_TRUE (aModel.Read (std::string ("#1=ADVANCED_FACE('f',(#108,#99),#103,.T.);"
                                           "#2=B_SPLINE_SURFACE('',2,3,((#100,#100,#100),$,(#100)),.PLANE_SURF.,.T.,.F.,.U.);"
                                           "#3=CURVE('c');#4=CAMERA_MODEL('m');")
                              + THE_CONTEXT));
    const auto aFace = aModel.Get<vi::STEPSchema_AdvancedFace> (1);
    ASSERT_TRUE (aFace);
    EXPECT_EQ (aFace->name, "f");
    ASSERT_EQ (aFace->bounds.size(), 2u);
    EXPECT_EQ (aFace->bounds[0], aModel.Get<vi::STEPSchema_FaceBound> (108));
    EXPECT_FALSE (aFace->bounds[1]);
    EXPECT_EQ (aFace->face_geometry, aModel.Get<vi::STEPSchema_Plane> (103));
    EXPECT_TRUE (aFace->same_sense);

    const auto aSurface = aModel.Get<vi::STEPSchema_BSplineSurface> (2);
    ASSERT_TRUE (aSurface);
    EXPECT_EQ (aSurface->u_degree, 2);
    EXPECT_EQ (aSurface->v_degree, 3);
    ASSERT_EQ (aSurface->control_points_list.size(), 3u);
    EXPECT_EQ (aSurface->control_points_list[0].size(), 3u);
    EXPECT_TRUE (aSurface->control_points_list[1].empty());
    EXPECT_EQ (aSurface->control_points_list[2].size(), 1u);
    EXPECT_EQ (aSurface->surface_form, vi::STEPSchema_BSplineSurfaceForm_PLANE_SURF);
    EXPECT_EQ (aSurface->u_closed, vi::STEPSchema_Logical_T);
    EXPECT_EQ (aSurface->self_intersect, vi::STEPSchema_Logical_U);

    // Exactly the class of the keyword, not a subtype or a stand-in.
    ASSERT_TRUE (aModel.Entity (3));
    EXPECT_EQ (typeid (*aModel.Entity (3)), typeid (vi::STEPSchema_Curve));
    ASSERT_TRUE (aModel.Entity (4));
    EXPECT_EQ (typeid (*aModel.Entity (4)), typeid (vi::STEPSchema_CameraModel));
}

} // namespace STEPSchema_RecordTestLocal
