// Property tables, triangle sets, units and parameters of the STEP writer.

#include <STEPTestOcct.hxx>
#include <STEPWriterTest.hxx>
#include <Velto/tests/common/Base_TestChild.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PropertyTable.hxx>
#include <STEP_Writer.hxx>

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_Area.hxx>
#include <XCAFDoc_Centroid.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_Volume.hxx>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

// Unity builds join the test files: each keeps its helpers in a namespace
// of its own, with its tests.
namespace STEP_WriterPropertiesTestLocal {

// Writes models with property tables or triangle sets and checks them both in OCCT and in the text
// of the file. WriteModel is the common path: it transfers a model in a chosen length unit and
// returns the path, which the tests read back with an OCCT reader or through FileText. Validation
// properties must follow the length unit, while user properties must keep the numbers they were
// given, so both are written in inches as well. The numbers belong to boxes and can be worked out
// by hand.
std::string FileText (const std::string& thePath)
{
    std::ifstream     aFile (thePath);
    std::stringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

// EXPECT is used because ASSERT needs a function that returns void. The path is returned even
// after a failure, and the caller's own read then decides whether the test can go on. Writing
// under the same file name again in one test replaces the earlier file.
std::string WriteModel (const velto::ModelData_Model& theModel, const std::string& theFile, velto::Base_LengthUnit theUnit)
{
    const std::string  aPath = VeltoTest::TempDir() + "/" + theFile;
    velto::STEP_Writer aWriter;
    aWriter.Parameters().LengthUnit() = theUnit;
    EXPECT_TRUE (aWriter.Transfer (theModel));
    EXPECT_TRUE (aWriter.WriteFile (velto::Base_UTF16String (aPath.c_str())));
    return aPath;
}


TEST (STEP_WriterPropertiesTest, ValidationPropertiesComeBackInEveryUnit)
{
    // The box measures 10 x 20 x 30, which gives a volume of 6000, an area of 2 x (200 + 300 +
    // 600) = 2200 and, from its corner at (1, 2, 3), the centre (6, 12, 18). The properties below
    // must match these values.
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (gp_Pnt (1., 2., 3.), 10., 20., 30.).Shape();
    // OCCT converts back to millimetres, so the same numbers are expected for both units. In
    // inches the file has to hold a volume of about 0.366, and an unscaled 6000 would come back
    // more than 16000 times too large.
    for (velto::Base_LengthUnit aUnit : { velto::Base_LU_Millimeter, velto::Base_LU_Inch }) {
        velto::ModelData_Part   aPart (velto::ModelData_BRepRepresentation (aBox), velto::Base_UTF16String ("box"));
        velto::ModelData_PropertyTable aTable (velto::ModelData_BaseObject::initialized{});
        aTable.Add (velto::ModelData_PropertyTable::VolumePropertyName(), 6000.0);
        aTable.Add (velto::ModelData_PropertyTable::SurfaceAreaPropertyName(), 2200.0);
        aTable.Add (velto::ModelData_PropertyTable::CentroidPropertyName(), velto::ModelData_Point (gp_Pnt (6., 12., 18.)));
        aPart.AddProperties (aTable);
        velto::ModelData_Model aModel;
        aModel.AddRoot (aPart);
        const std::string aPath = WriteModel (aModel, "validation.stp", aUnit);

        Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
        Handle (TDocStd_Document) aDoc;
        anApp->NewDocument ("MDTV-XCAF", aDoc);
        STEPCAFControl_Reader aReader;
        // Must be set before the transfer, which is when the properties are attached to the
        // labels.
        aReader.SetPropsMode (true);
        ASSERT_EQ (aReader.ReadFile (aPath.c_str()), IFSelect_RetDone);
        ASSERT_TRUE (aReader.Transfer (aDoc));
        TDF_LabelSequence aFree;
        XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetFreeShapes (aFree);
        // The checks below take the first label, which an empty sequence does not have.
        ASSERT_EQ (aFree.Length(), 1);
        double aVolume = 0., anArea = 0.;
        gp_Pnt aCentre;
        EXPECT_TRUE (XCAFDoc_Volume::Get (aFree.First(), aVolume));
        EXPECT_TRUE (XCAFDoc_Area::Get (aFree.First(), anArea));
        EXPECT_TRUE (XCAFDoc_Centroid::Get (aFree.First(), aCentre));
        // Reals are written with nine significant digits.
        EXPECT_NEAR (aVolume, 6000.0, 6000.0 * 1e-8);
        // Rounding to nine digits changes a value by at most 5e-9 of its size, so 1e-8 leaves a
        // margin of two, here 2.2e-5.
        EXPECT_NEAR (anArea, 2200.0, 2200.0 * 1e-8);
        // In inches 18 becomes 0.708661417, whose rounding is worth about 1e-8 millimetres, well
        // below this limit.
        EXPECT_LT (aCentre.Distance (gp_Pnt (6., 12., 18.)), 1e-7);
        anApp->Close (aDoc);
    }
}

TEST (STEP_WriterPropertiesTest, UserPropertiesOfEveryType)
{
    // The records expected below have decimal points and must keep them under a comma locale,
    // since a comma separates list items in a STEP file: 0,25 would read as two values.
    VeltoTest::CommaLocale aLocale;
    VELTO_REQUIRE_COMMA_LOCALE (aLocale);
    velto::ModelData_Part aPart (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()),
                                 velto::Base_UTF16String ("p"));
    velto::ModelData_PropertyTable aTable (velto::ModelData_BaseObject::initialized{});
    aTable.Add (velto::Base_UTF16String ("count"), 42);
    // Thirteen digits are more than the nine a written real keeps, so this number is expected as
    // text, with every digit.
    aTable.Add (velto::Base_UTF16String ("serial"), -1234567890123L);
    aTable.Add (velto::Base_UTF16String ("ratio"), 0.25);
    aTable.Add (velto::Base_UTF16String ("made"), velto::ModelData_PropertyTable::TimeType (1700000000));
    // The apostrophe ends a string in a STEP file, so it has to be doubled inside one.
    aTable.Add (velto::Base_UTF16String ("owner"), velto::Base_UTF16String ("Bob's shop"));
    aTable.Add (velto::Base_UTF16String ("pin"), velto::ModelData_Point (gp_Pnt (1., 2., 3.)));
    aTable.Add (velto::Base_UTF16String ("room"), velto::ModelData_Box (velto::ModelData_Point (gp_Pnt (0., 0., 0.)),
                                                                         velto::ModelData_Point (gp_Pnt (4., 5., 6.))));
    aPart.AddProperties (aTable);
    velto::ModelData_Model aModel;
    aModel.AddRoot (aPart);
    // Inches make any unwanted scaling visible: the point (1, 2, 3) would no longer be written
    // with these round numbers.
    const std::string aPath = WriteModel (aModel, "user.stp", velto::Base_LU_Inch);
    const std::string aText = FileText (aPath);

    // User values are written as given, whatever the length unit.
    for (const char* aRecord : { "VALUE_REPRESENTATION_ITEM('',COUNT_MEASURE(42.0))",
                                 "DESCRIPTIVE_REPRESENTATION_ITEM('','-1234567890123')",
                                 "VALUE_REPRESENTATION_ITEM('',NUMERIC_MEASURE(0.25))",
                                 "TIME_MEASURE(1.7E09)",
                                 "DESCRIPTIVE_REPRESENTATION_ITEM('','Bob''s shop')",
                                 "CARTESIAN_POINT('',(1.0,2.0,3.0))",
                                 "CARTESIAN_POINT('bounding box max corner point',(4.0,5.0,6.0))",
                                 "GENERAL_PROPERTY('','owner',$)" }) {
        // The search covers the whole file and ignores order, so the test does not depend on
        // record numbers.
        EXPECT_NE (aText.find (aRecord), std::string::npos) << aRecord;
    }
    EXPECT_EQ (STEPTest::OcctRead (aPath).Fails, 0);
}

TEST (STEP_WriterPropertiesTest, TriangleSetPartKeepsItsArea)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    // The faces of a box are flat, so its triangles cover them exactly and the mesh keeps the full
    // area of 2200. A curved shape would lose some area to the chords.
    const velto::ModelData_PolyRepresentation aPoly (velto::ModelData_BRepRepresentation (aBox),
                                                     velto::ModelAlgo_BRepMesherParameters(), true);
    velto::ModelData_Model aModel;
    aModel.AddRoot (velto::ModelData_Part (aPoly, velto::Base_UTF16String ("mesh")));
    const std::string aPath = WriteModel (aModel, "mesh.stp", velto::Base_LU_Millimeter);

    STEPControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile (aPath.c_str()), IFSelect_RetDone);
    aReader.TransferRoots();
    GProp_GProps anArea;
    // The area is summed over all faces OCCT made from the triangle set, so a missing or doubled
    // triangle would change it.
    BRepGProp::SurfaceProperties (aReader.OneShape(), anArea);
    EXPECT_NEAR (anArea.Mass(), 2200.0, 1e-6);
    EXPECT_EQ (STEPTest::OcctRead (aPath).Fails, 0);
}

} // namespace STEP_WriterPropertiesTestLocal
