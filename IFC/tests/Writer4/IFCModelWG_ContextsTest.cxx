// The writer's shared pieces as records: the representation context, the
// unit assignment of each length unit with the units of property values,
// placements of transformations, the mapped items' operator and the text of
// names.

#include <IFC4Schema_IfcAxis2Placement3D.hxx>
#include <IFC4Schema_IfcCartesianTransformationOperator3D.hxx>
#include <IFC4Schema_IfcGeometricRepresentationContext.hxx>
#include <IFC4Schema_IfcNamedUnit.hxx>
#include <IFC4Schema_IfcSIUnit.hxx>
#include <IFC4Schema_IfcUnitAssignment.hxx>
#include <IFCBase_Model.hxx>
#include <IFCModelWG_Contexts.hxx>
#include <IFCModelWG_Helper.hxx>
#include <IFCWGGeom_Helper.hxx>
#include <IFCWG_Helper.hxx>
#include <IFCWG_ModelBuilder.hxx>
#include <IFCWM_Formatter.hxx>
#include <IFC_WriterParameters.hxx>

#include <Base_UTF16String.hxx>

#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <sstream>

namespace IFCModelWG_ContextsTestLocal {

namespace vi = velto::internal;

//! The DATA section's records of the entities reachable from theRoots.
std::string Records (const std::vector<vi::IFCWG_ModelBuilder::EntityPtr>& theRoots)
{
    // A new builder for each call makes every result number its records from #1, so the expected
    // texts don't depend on what was written before.
    vi::IFCWG_ModelBuilder aBuilder;
    for (const auto& aRoot : theRoots) {
        aBuilder.AddRoot (aRoot);
    }
    std::ostringstream aText;
    // The text is formatted with default parameters, not with those of the case under test; a unit
    // shows up here only through the entities themselves.
    vi::IFCWM_Formatter ((velto::IFC_WriterParameters())).Format (*aBuilder.Build (true), aText);
    const std::string aFile = aText.str();
    // "DATA;\n" is six characters, so aStart is the first record's '#'. Searching for ENDSEC from
    // there passes over the one that closes the header, and the result keeps the last record's
    // line end.
    const size_t      aStart = aFile.find ("DATA;\n") + 6;
    return aFile.substr (aStart, aFile.find ("ENDSEC;", aStart) - aStart);
}

} // namespace IFCModelWG_ContextsTestLocal

namespace IFCMWC = IFCModelWG_ContextsTestLocal;
namespace vi = velto::internal;

TEST (IFCModelWG_Contexts, ContextAndUnitsOfEachLengthUnit)
{
    struct Case
    {
        velto::Base_LengthUnit Unit;
        std::string            Records;
    };
    // These five records are the same for every length unit, the precision included. They take #1
    // to #5, so the units of each case start at #6; another entity in the context would shift
    // every number below.
    const std::string aContext = "#1=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.0E-07,#2,$);\n"
                                 "#2=IFCAXIS2PLACEMENT3D(#3,#4,#5);\n"
                                 "#3=IFCCARTESIANPOINT((0.0,0.0,0.0));\n"
                                 "#4=IFCDIRECTION((0.0,0.0,1.0));\n"
                                 "#5=IFCDIRECTION((1.0,0.0,0.0));\n";
    // The fixed numbers fit only a length unit of one record, #6. The inch takes four, #6 to #9,
    // which moves the angles to #10 and #11 and the assignment to #12, so its case is spelled out
    // in full.
    const std::string anAngles = "#7=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);\n#8=IFCSIUNIT(*,.SOLIDANGLEUNIT.,$,.STERADIAN.);\n"
                                 "#9=IFCUNITASSIGNMENT((#6,#7,#8));\n";
    const Case aCases[] = {
        { velto::Base_LU_Millimeter, "#6=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n" + anAngles },
        { velto::Base_LU_Meter, "#6=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);\n" + anAngles },
        // The millimetre under the inch is not itself assigned.
        { velto::Base_LU_Inch, "#6=IFCDIMENSIONALEXPONENTS(1,0,0,0,0,0,0);\n#7=IFCCONVERSIONBASEDUNIT(#6,.LENGTHUNIT.,'INCH',#9);\n"
                               "#8=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n#9=IFCMEASUREWITHUNIT(IFCLENGTHMEASURE(25.4),#8);\n"
                               "#10=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);\n#11=IFCSIUNIT(*,.SOLIDANGLEUNIT.,$,.STERADIAN.);\n"
                               "#12=IFCUNITASSIGNMENT((#7,#10,#11));\n" },
    };
    for (const Case& aCase : aCases) {
        velto::IFC_WriterParameters aParameters;
        // The unit has to be set before the contexts are built from these parameters.
        aParameters.LengthUnit() = aCase.Unit;
        const vi::IFCModelWG_Contexts aContexts (*aParameters.Impl());
        // The shared default placement is one entity for every context.
        EXPECT_EQ (aContexts.RepresentationContext->WorldCoordinateSystem.myEntity, vi::IFCWGGeom_Helper::DefaultAxis (false));
        // Both roots go into one builder, the context first: that order gives the numbering its
        // continuation from #5 to #6.
        EXPECT_EQ (IFCMWC::Records ({ aContexts.RepresentationContext, aContexts.UnitAssignment }), aContext + aCase.Records)
            << aCase.Unit;
    }
    // Built without parameters, the contexts have no unit assignment, but each object still has a
    // transformation operator of its own.
    const vi::IFCModelWG_Contexts aBare;
    EXPECT_FALSE (aBare.UnitAssignment);
    EXPECT_NE (aBare.TransformationOperator, vi::IFCModelWG_Contexts().TransformationOperator);
}

// Area and volume units are units of those kinds, in the length unit.
TEST (IFCModelWG_Contexts, UnitsOfPropertyValues)
{
    struct Case
    {
        velto::Base_LengthUnit Unit;
        std::string            Area;
        std::string            Volume;
    };
    // The foot's factors are powers of 304.8 mm: 304.8 squared is 92903.04 and cubed is
    // 28316846.592. The prefix belongs to the metre before the power is taken, so .MILLI. with
    // .SQUARE_METRE. is a square millimetre. The first dimensional exponent, that of length, is 2
    // for area and 3 for volume.
    const Case aCases[] = {
        { velto::Base_LU_Millimeter, "#1=IFCSIUNIT(*,.AREAUNIT.,.MILLI.,.SQUARE_METRE.);\n",
          "#1=IFCSIUNIT(*,.VOLUMEUNIT.,.MILLI.,.CUBIC_METRE.);\n" },
        { velto::Base_LU_Meter, "#1=IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.);\n", "#1=IFCSIUNIT(*,.VOLUMEUNIT.,$,.CUBIC_METRE.);\n" },
        { velto::Base_LU_Foot,
          "#1=IFCDIMENSIONALEXPONENTS(2,0,0,0,0,0,0);\n#2=IFCCONVERSIONBASEDUNIT(#1,.AREAUNIT.,'SQUARE FOOT',#4);\n"
          "#3=IFCSIUNIT(*,.AREAUNIT.,.MILLI.,.SQUARE_METRE.);\n#4=IFCMEASUREWITHUNIT(IFCAREAMEASURE(92903.04),#3);\n",
          "#1=IFCDIMENSIONALEXPONENTS(3,0,0,0,0,0,0);\n#2=IFCCONVERSIONBASEDUNIT(#1,.VOLUMEUNIT.,'CUBIC FOOT',#4);\n"
          "#3=IFCSIUNIT(*,.VOLUMEUNIT.,.MILLI.,.CUBIC_METRE.);\n#4=IFCMEASUREWITHUNIT(IFCVOLUMEMEASURE(28316846.592),#3);\n" },
    };
    for (const Case& aCase : aCases) {
        const vi::IFCWG_Helper::UnitsPack aPack (vi::IFCWG_Helper::CreateLengthUnit (aCase.Unit));
        EXPECT_EQ (IFCMWC::Records ({ aPack.AreaUnit }), aCase.Area) << aCase.Unit;
        EXPECT_EQ (IFCMWC::Records ({ aPack.VolumeUnit }), aCase.Volume) << aCase.Unit;
        // Seconds are expected whatever the length unit, so the cases carry no text for time.
        EXPECT_EQ (IFCMWC::Records ({ aPack.TimeUnit }), "#1=IFCSIUNIT(*,.TIMEUNIT.,$,.SECOND.);\n");
    }
}

TEST (IFCModelWG_Helper, PlacementsOperatorsTextsAndArrays)
{
    // A millimetre move written in metres; the scale of the transformation
    // leaves the placement as its rotation and move alone.
    gp_Trsf aTrsf;
    // The values are the rows of a 3 by 4 matrix: a quarter turn about Z, which takes X to Y, and
    // a move of 1000 along X. The first column becomes the reference direction (0,1,0), the third
    // the axis (0,0,1), and 1000 / 1000 gives the location 1.0.
    aTrsf.SetValues (0., -1., 0., 1000., 1., 0., 0., 0., 0., 0., 1., 0.);
    gp_Trsf aScaled;
    // The same turn with a factor of 2 in its columns. The move column is not multiplied, so the
    // location is still 1.0, and the directions must come out at unit length.
    aScaled.SetValues (0., -2., 0., 1000., 2., 0., 0., 0., 0., 0., 2., 0.);
    const std::string aPlacement = "#1=IFCAXIS2PLACEMENT3D(#2,#3,#4);\n#2=IFCCARTESIANPOINT((1.0,0.0,0.0));\n"
                                   "#3=IFCDIRECTION((0.0,0.0,1.0));\n#4=IFCDIRECTION((0.0,1.0,0.0));\n";
    EXPECT_EQ (IFCMWC::Records ({ vi::IFCModelWG_Helper::CreateTransformation (aTrsf, 1000.) }), aPlacement);
    EXPECT_EQ (IFCMWC::Records ({ vi::IFCModelWG_Helper::CreateTransformation (aScaled, 1000.) }), aPlacement);

    const auto anOperator = vi::IFCModelWG_Helper::CreateDefaultCTO();
    // Each call makes a new entity, unlike the default placement, which is shared.
    EXPECT_NE (anOperator, vi::IFCModelWG_Helper::CreateDefaultCTO());
    // The third axis follows the scale in the record, so Z is #5, after the origin #4.
    EXPECT_EQ (IFCMWC::Records ({ anOperator }), "#1=IFCCARTESIANTRANSFORMATIONOPERATOR3D(#2,#3,#4,1.0,#5);\n"
                                                 "#2=IFCDIRECTION((1.0,0.0,0.0));\n#3=IFCDIRECTION((0.0,1.0,0.0));\n"
                                                 "#4=IFCCARTESIANPOINT((0.0,0.0,0.0));\n#5=IFCDIRECTION((0.0,0.0,1.0));\n");

    struct TextCase
    {
        const char* UTF8;
        const char* Text;
    };
    const TextCase aTexts[] = {
        { "", "" },
        { "O'Brien \\ 1", "O''Brien \\\\ 1" },
        { "\xD0\xA3\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB5\xD0\xBD\xD1\x8C 1", "\\X2\\04230440043E04320435043D044C\\X0\\ 1" },
        { "\xE8\x9E\xBA\xE4\xB8\x9D", "\\X2\\87BA4E1D\\X0\\" },
    };
    for (const TextCase& aCase : aTexts) {
        EXPECT_EQ (std::string (vi::IFCWG_Helper::UTF16ToString (velto::Base_UTF16String (aCase.UTF8)).c_str()), aCase.Text);
    }

    // The arguments are the lower and upper bounds, so the row has three elements, 3 to 5; the
    // list must hold just these, whatever index they start from.
    NCollection_Array1<double> aRow (3, 5);
    aRow.Init (1.5);
    EXPECT_EQ (vi::IFCWG_Helper::ArrayToVector (aRow), vi::IFC4Schema_List<double> (3, 1.5));
    NCollection_Array2<double> aGrid (0, 1, 1, 3);
    for (int i = 0; i <= 1; ++i) {
        for (int j = 1; j <= 3; ++j) {
            // Each value tells its row and column: row 1, column 2 holds 12. A swap of rows and
            // columns would therefore show in the comparison.
            aGrid (i, j) = 10. * i + j;
        }
    }
    // The outer list holds the rows. The parentheses around the expected list keep its commas from
    // splitting the macro's arguments.
    EXPECT_EQ (vi::IFCWG_Helper::ArrayToVector (aGrid), (vi::IFC4Schema_List<vi::IFC4Schema_List<double>> { { 1., 2., 3. }, { 11., 12., 13. } }));
}
