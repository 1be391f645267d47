// Units: the kind and coefficient of each unit, and the length and angle
// coefficients of an assignment.

#include <IFCGTest.hxx>

#include <IFCG_Helper.hxx>
#include <IFCSchema_IfcUnitAssignment.hxx>

#include <gtest/gtest.h>

#include <cmath>

TEST (IFCG_Helper, UnitsAndCoefficients)
{
    namespace vi = velto::internal;
    struct Case
    {
        const char* Name;
        const char* Units;
        double      Length, Angle;
    };
    const std::string aCommon =
        "#1=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);#2=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);#3=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);"
        "#4=IFCDIMENSIONALEXPONENTS(0,0,0,0,0,0,0);"
        "#5=IFCMEASUREWITHUNIT(IFCPLANEANGLEMEASURE(0.017453293),#3);#6=IFCCONVERSIONBASEDUNIT(#4,.PLANEANGLEUNIT.,'DEGREE',#5);"
        "#7=IFCMEASUREWITHUNIT(IFCPLANEANGLEMEASURE(1.),#3);#8=IFCCONVERSIONBASEDUNIT(#4,.PLANEANGLEUNIT.,'DEGREE',#7);"
        "#9=IFCMEASUREWITHUNIT(IFCPLANEANGLEMEASURE(0.015707963267948967),#3);#10=IFCCONVERSIONBASEDUNIT(#4,.PLANEANGLEUNIT.,'GRAD',#9);"
        "#11=IFCMEASUREWITHUNIT(IFCPLANEANGLEMEASURE(1.),#3);#12=IFCCONVERSIONBASEDUNIT(#4,.PLANEANGLEUNIT.,'GRAD',#11);"
        "#13=IFCMEASUREWITHUNIT(IFCLENGTHMEASURE(0.0254),#1);#14=IFCCONVERSIONBASEDUNIT(#4,.LENGTHUNIT.,'INCH',#13);"
        "#15=IFCMEASUREWITHUNIT(IFCLABEL('x'),#1);#16=IFCCONVERSIONBASEDUNIT(#4,.LENGTHUNIT.,'ODD',#15);";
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
        EXPECT_NEAR (aCoefficients.first, aCase.Length, aCase.Length * 1e-12) << aCase.Name;
        EXPECT_NEAR (aCoefficients.second, aCase.Angle, 1e-12) << aCase.Name;
    }
}
