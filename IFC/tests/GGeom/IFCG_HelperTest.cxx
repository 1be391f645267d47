// Units: the kind and coefficient of each unit, and the length and angle
// coefficients of an assignment; colours of styled items and the kinds of
// representations.

#include <IFCGTest.hxx>

#include <IFCG_Helper.hxx>
#include <IFCSchema_IfcUnitAssignment.hxx>
#include <IFCSchema_IfcProductRepresentation.hxx>
#include <IFCSchema_IfcRepresentation.hxx>
#include <IFCSchema_IfcStyledItem.hxx>
#include <ModelData_Color.hxx>

#include <gtest/gtest.h>

#include <cmath>

// The cases share one set of records and differ only in the units listed by assignment #100, so
// each result depends on that list alone.
TEST (IFCG_Helper, UnitsAndCoefficients)
{
    namespace vi = velto::internal;
    // Units is the text put between the brackets of the assignment's list. Length is the expected
    // number of millimetres in a unit, and Angle the expected radians.
    struct Case
    {
        const char* Name;
        const char* Units;
        double      Length, Angle;
    };
    // Conversion units come in pairs of a measure and the unit using it. #8 and #12 carry a factor
    // of 1 in place of the true one, and #16 rests on a label, which is no number.
    const std::string aCommon =
        "#1=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);#2=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);#3=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);"
        "#4=IFCDIMENSIONALEXPONENTS(0,0,0,0,0,0,0);"
        "#5=IFCMEASUREWITHUNIT(IFCPLANEANGLEMEASURE(0.017453293),#3);#6=IFCCONVERSIONBASEDUNIT(#4,.PLANEANGLEUNIT.,'DEGREE',#5);"
        "#7=IFCMEASUREWITHUNIT(IFCPLANEANGLEMEASURE(1.),#3);#8=IFCCONVERSIONBASEDUNIT(#4,.PLANEANGLEUNIT.,'DEGREE',#7);"
        "#9=IFCMEASUREWITHUNIT(IFCPLANEANGLEMEASURE(0.015707963267948967),#3);#10=IFCCONVERSIONBASEDUNIT(#4,.PLANEANGLEUNIT.,'GRAD',#9);"
        "#11=IFCMEASUREWITHUNIT(IFCPLANEANGLEMEASURE(1.),#3);#12=IFCCONVERSIONBASEDUNIT(#4,.PLANEANGLEUNIT.,'GRAD',#11);"
        "#13=IFCMEASUREWITHUNIT(IFCLENGTHMEASURE(0.0254),#1);#14=IFCCONVERSIONBASEDUNIT(#4,.LENGTHUNIT.,'INCH',#13);"
        "#15=IFCMEASUREWITHUNIT(IFCLABEL('x'),#1);#16=IFCCONVERSIONBASEDUNIT(#4,.LENGTHUNIT.,'ODD',#15);";
    // A kind of unit not listed falls back to 1 for length and to a degree for angle. The factor
    // written in #5 is about 4.8e-10 off the expected degree, well beyond the 1e-12 allowed, so
    // the degree has to come from the unit's name. The inch is 0.0254 * 1000 = 25.4. A factor that
    // is no number counts as 1, leaving the 1000 of the metre it refers to.
    const Case aCases[] = {
        {"metre and radian", "#1,#3", 1000., 1.},
        {"millimetre", "#2", 1., M_PI / 180.},
        {"none", "", 1., M_PI / 180.},
        {"degree", "#1,#6", 1000., 0.0174532925199432},
        {"degree whatever its factor", "#1,#8", 1000., 0.0174532925199432},
        {"grad by its factor", "#10", 1., M_PI / 200.},
        {"grad with factor 1", "#12", 1., M_PI / 200.},
        {"inch", "#14", 25.4, M_PI / 180.},
        {"factor of no real type", "#16", 1000., M_PI / 180.},
    };
    for (const Case& aCase : aCases) {
        IFCTest::Model aModel;
        ASSERT_TRUE (aModel.Read (aCommon + "#100=IFCUNITASSIGNMENT((" + aCase.Units + "));")) << aCase.Name;
        const std::pair<double, double> aCoefficients =
            vi::IFCG_Helper::LengthAndAngleCoefficients (*aModel.Get<vi::IFCSchema_IfcUnitAssignment> (100));
        // The tolerance is relative for lengths, 2.54e-11 for the inch, and absolute for angles,
        // which are at most 1 here.
        EXPECT_NEAR (aCoefficients.first, aCase.Length, aCase.Length * 1e-12) << aCase.Name;
        EXPECT_NEAR (aCoefficients.second, aCase.Angle, 1e-12) << aCase.Name;
    }
}

TEST (IFCG_Helper, ColoursAndRepresentationKinds)
{
    namespace vi = velto::internal;
    IFCTest::Model aModel;
    // Item #9 reaches two renderings, #3 and then #4, through two style assignments. Item #12 has
    // only a curve style, and #16 has that same curve style ahead of a surface shading.
    ASSERT_TRUE (aModel.Read (
        "#1=IFCCOLOURRGB($,0.2,1.5,0.4);#2=IFCCOLOURRGB($,0.9,0.9,0.9);"
        "#3=IFCSURFACESTYLERENDERING(#1,0.25,$,$,$,$,$,$,.FLAT.);#4=IFCSURFACESTYLERENDERING(#2,0.5,$,$,$,$,$,$,.FLAT.);"
        "#5=IFCSURFACESTYLE($,.BOTH.,(#3));#6=IFCSURFACESTYLE($,.BOTH.,(#4));"
        "#7=IFCPRESENTATIONSTYLEASSIGNMENT((#5));#8=IFCPRESENTATIONSTYLEASSIGNMENT((#6));#9=IFCSTYLEDITEM($,(#7,#8),$);"
        "#10=IFCCURVESTYLE($,$,$,#2);#11=IFCPRESENTATIONSTYLEASSIGNMENT((#10));#12=IFCSTYLEDITEM($,(#11),$);"
        "#13=IFCSURFACESTYLESHADING(#2);#14=IFCSURFACESTYLE($,.BOTH.,(#13));#15=IFCPRESENTATIONSTYLEASSIGNMENT((#14));"
        "#16=IFCSTYLEDITEM($,(#11,#15),$);"
        "#20=IFCSHAPEREPRESENTATION($,$,'BoundingBox',());#21=IFCSHAPEREPRESENTATION($,$,'boundingbox',());"
        "#22=IFCSHAPEREPRESENTATION($,$,$,());#23=IFCSHAPEREPRESENTATION($,$,'MappedRepresentation',());"
        "#24=IFCSHAPEREPRESENTATION($,$,'Curve2D',());#25=IFCPRODUCTDEFINITIONSHAPE($,$,(#20,#23));"
        "#26=IFCPRODUCTDEFINITIONSHAPE($,$,(#20,#22));#27=IFCPRODUCTDEFINITIONSHAPE($,$,());"));
    // The first rendering wins, its transparency as alpha; components clamped.
    velto::ModelData_Color aColor;
    ASSERT_TRUE (vi::IFCG_Helper::FindAndConvertColor (*aModel.Get<vi::IFCSchema_IfcStyledItem> (9), aColor));
    // Had the second rendering won, red would be 0.9.
    EXPECT_FLOAT_EQ (aColor.R(), 0.2f);
    // The file gives 1.5 for green, which is cut to 1.
    EXPECT_FLOAT_EQ (aColor.G(), 1.f);
    // Alpha is one minus the transparency: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ (aColor.A(), 0.75f);
    // Curve styles give no colour and leave the caller's alone.
    const velto::ModelData_Color aBefore (0.1, 0.2, 0.3);
    // Starts from a known colour, so that a write by the failing call would show in the
    // comparison.
    velto::ModelData_Color       anUntouched = aBefore;
    EXPECT_FALSE (vi::IFCG_Helper::FindAndConvertColor (*aModel.Get<vi::IFCSchema_IfcStyledItem> (12), anUntouched));
    EXPECT_EQ (anUntouched, aBefore);
    // A shading past a curve style: opaque.
    ASSERT_TRUE (vi::IFCG_Helper::FindAndConvertColor (*aModel.Get<vi::IFCSchema_IfcStyledItem> (16), aColor));
    EXPECT_FLOAT_EQ (aColor.R(), 0.9f);
    // aColor still held the alpha of 0.75 from item #9, so this also shows that the conversion
    // sets alpha when the style gives no transparency.
    EXPECT_FLOAT_EQ (aColor.A(), 1.f);

    typedef vi::IFCSchema_IfcRepresentation R;
    EXPECT_TRUE (vi::IFCG_Helper::IsUnsupportedRepresentation (*aModel.Get<R> (20)));
    // The type is compared with regard to case: only the spelling 'BoundingBox' is turned down.
    EXPECT_FALSE (vi::IFCG_Helper::IsUnsupportedRepresentation (*aModel.Get<R> (21)));
    // A representation without a type is neither unsupported nor mapped.
    EXPECT_FALSE (vi::IFCG_Helper::IsUnsupportedRepresentation (*aModel.Get<R> (22)));
    EXPECT_FALSE (vi::IFCG_Helper::IsMappedRepresentation (*aModel.Get<R> (22)));
    EXPECT_TRUE (vi::IFCG_Helper::IsUnsupportedRepresentation (*aModel.Get<R> (24)));
    EXPECT_TRUE (vi::IFCG_Helper::IsMappedRepresentation (*aModel.Get<R> (23)));
    typedef vi::IFCSchema_IfcProductRepresentation P;
    // The mapped representation is second in the list, after a bounding box, so looking at the
    // first entry alone would not find it.
    EXPECT_TRUE (vi::IFCG_Helper::HasMappedRepresentations (*aModel.Get<P> (25)));
    EXPECT_FALSE (vi::IFCG_Helper::HasMappedRepresentations (*aModel.Get<P> (26)));
    // An empty list of representations holds nothing mapped.
    EXPECT_FALSE (vi::IFCG_Helper::HasMappedRepresentations (*aModel.Get<P> (27)));
}
