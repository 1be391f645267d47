// Properties of products: the geometric validation properties of real files
// as XCAF reads them, and the naming rules of property tables on small
// hand-written files.

#include <STEPTestTree.hxx>

#include <ModelData_Box.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PropertyTable.hxx>

#include <XCAFDoc_Area.hxx>
#include <XCAFDoc_Centroid.hxx>
#include <XCAFDoc_Volume.hxx>

#include <fstream>
#include <map>

namespace STEP_ReaderPropertiesTestLocal {

//! Every property of a table as "name=value" texts.
class PropertyTexts : public velto::ModelData_PropertyTable::Visitor
{
public:
    // The "int " and "long " prefixes put the stored type into the text: the count 3 of the
    // "independent volume" case must read "int 3", so the same value stored as a double, which
    // prints as "3", fails.
    void operator() (const velto::Base_UTF16String& theName, int theValue) override { Put (theName, "int " + std::to_string (theValue)); }
    void operator() (const velto::Base_UTF16String& theName, long theValue) override { Put (theName, "long " + std::to_string (theValue)); }
    void operator() (const velto::Base_UTF16String& theName, float theValue) override { Put (theName, Number (theValue)); }
    void operator() (const velto::Base_UTF16String& theName, double theValue) override { Put (theName, Number (theValue)); }
    void operator() (const velto::Base_UTF16String& theName, velto::ModelData_PropertyTable::TimeType) override { Put (theName, "time"); }
    void operator() (const velto::Base_UTF16String& theName, const velto::Base_UTF16String& theValue) override
    {
        // The quotes set text apart from numbers and keep an empty value visible, as in grade=''.
        Put (theName, "'" + std::string (theValue.ToUTF8().Data()) + "'");
    }
    void operator() (const velto::Base_UTF16String& theName, const velto::ModelData_Point& theValue) override
    {
        Put (theName, Number (theValue.X()) + "," + Number (theValue.Y()) + "," + Number (theValue.Z()));
    }
    void operator() (const velto::Base_UTF16String& theName, const velto::ModelData_Box& theValue) override
    {
        const velto::ModelData_Point &aMin = theValue.MinCorner(), &aMax = theValue.MaxCorner();
        Put (theName, "box " + Number (aMin.X()) + "," + Number (aMin.Y()) + "," + Number (aMin.Z()) + " " + Number (aMax.X())
                          + "," + Number (aMax.Y()) + "," + Number (aMax.Z()));
    }

    static std::string Number (double theValue)
    {
        std::ostringstream aText;
        // Nine significant digits hide rounding from the unit conversion, so 2 inches read "50.8",
        // yet stay far finer than the 1e-6 relative tolerance applied to the numbers that Find
        // reads back.
        aText.precision (9);
        aText << theValue;
        return aText.str();
    }

    std::vector<std::string> myTexts;

private:
    void Put (const velto::Base_UTF16String& theName, const std::string& theValue)
    {
        myTexts.push_back (std::string (theName.ToUTF8().Data()) + "=" + theValue);
    }
};

//! The properties of every element of a model, under the element's name.
std::multimap<std::string, std::vector<std::string>> ModelProperties (const velto::ModelData_Model& theModel)
{
    struct Collector : velto::ModelData_Model::CombinedElementVisitor
    {
        bool VisitEnter (const velto::ModelData_SceneGraphElement& theElement) override
        {
            const velto::ModelData_PropertyTable aTable = theElement.Properties();
            if (!aTable.IsNull() && theElement.TypeId() != velto::ModelData_Instance::GetTypeId()) {
                PropertyTexts aTexts;
                aTable.Accept (aTexts);
                if (!aTexts.myTexts.empty()) {
                    // Elements of the same name keep entries of their own in the multimap, and
                    // find returns an unspecified one of them. An element whose table delivers
                    // nothing gets no entry, so a model without properties gives an empty map.
                    myResult.emplace (STEPTest::Name (theElement), aTexts.myTexts);
                }
            }
            return true;
        }
        std::multimap<std::string, std::vector<std::string>> myResult;
    } aCollector;
    theModel.Accept (aCollector);
    return aCollector.myResult;
}

velto::ModelData_Model ReadModel (const std::string& thePath)
{
    velto::STEP_Reader aReader;
    // The extra parentheses make this a variable; without them the line would declare a function.
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    // EXPECT is used because ASSERT needs a function returning void. After a failed read or
    // transfer the model is still returned, and the caller goes on to compare whatever it holds.
    EXPECT_TRUE (aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())));
    EXPECT_TRUE (aReader.Transfer (aModel));
    return aModel;
}

// Reads one number back from the texts of PropertyTexts. theIndex counts the comma-separated
// components from 0 and must lie within them: for "VELTO_CENTROID=25.4,50.8,0" and index 1 the
// loop cuts the value to "50.8,0", and std::stod stops at the comma with 50.8. Properties with
// quoted text or an "int ", "long " or "box " prefix must not be asked for, as std::stod throws on
// them.
double Find (const std::vector<std::string>& theTexts, const std::string& theName, int theIndex = 0)
{
    for (const std::string& aText : theTexts) {
        // Searching backwards from position 0 tests the start of the text alone, and the "=" keeps
        // a longer name with the same beginning from matching.
        if (aText.rfind (theName + "=", 0) == 0) {
            std::string aValue = aText.substr (theName.size() + 1);
            for (int i = 0; i < theIndex; ++i) {
                aValue = aValue.substr (aValue.find (',') + 1);
            }
            return std::stod (aValue);
        }
    }
    // A missing property becomes NaN, which EXPECT_NEAR does not accept, so it fails the test
    // without a check of its own.
    return std::nan ("");
}

class STEP_ReaderValidation : public ::testing::TestWithParam<const char*>
{};

// XCAF leads the comparison: its labels are walked and the element of the same name is looked up
// in our result. A property found by our reader alone goes unnoticed.
TEST_P (STEP_ReaderValidation, SameAsXcaf)
{
    const std::string aPath = VeltoTest::DataPath (std::string ("step/") + GetParam());
    const auto        anOurs = ModelProperties (ReadModel (aPath));

    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    aReader.SetNameMode (true);
    aReader.SetPropsMode (true);
    ASSERT_EQ (aReader.ReadFile (aPath.c_str()), IFSelect_RetDone);
    ASSERT_TRUE (aReader.Transfer (aDoc));
    TDF_LabelSequence aLabels;
    // GetShapes lists the top-level parts and assemblies but not the components inside assemblies,
    // which fits ModelProperties leaving out instances.
    XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetShapes (aLabels);
    int aCompared = 0;
    for (TDF_LabelSequence::Iterator anIt (aLabels); anIt.More(); anIt.Next()) {
        const std::string aName = STEPTest::LabelName (anIt.Value());
        double            aVolume = 0., anArea = 0.;
        gp_Pnt            aCentroid;
        const bool hasVolume = XCAFDoc_Volume::Get (anIt.Value(), aVolume), hasArea = XCAFDoc_Area::Get (anIt.Value(), anArea),
                   hasCentroid = XCAFDoc_Centroid::Get (anIt.Value(), aCentroid);
        if (!hasVolume && !hasArea && !hasCentroid) {
            continue;
        }
        const auto anEntry = anOurs.find (aName);
        ASSERT_NE (anEntry, anOurs.end()) << aName;
        if (hasVolume) {
            // The tolerance is relative: a volume of 5000 may differ by 0.005, while a volume of 0
            // would have to match exactly.
            EXPECT_NEAR (Find (anEntry->second, "VELTO_VOLUME"), aVolume, 1.e-6 * std::abs (aVolume)) << aName;
        }
        if (hasArea) {
            EXPECT_NEAR (Find (anEntry->second, "VELTO_SURFACE_AREA"), anArea, 1.e-6 * std::abs (anArea)) << aName;
        }
        // XCAF moves the centroid of this file's solid away from the point
        // the file gives; the file's own point is kept.
        if (hasCentroid && std::string (GetParam()) != "bug32745_pmi1.stp") {
            for (int i = 0; i < 3; ++i) {
                // The tolerance grows with the distance from the origin but does not drop below
                // 1e-6: at distance 250 it is 2.5e-4. Without the lower bound a centroid at the
                // origin would have to match exactly. Find counts components from 0, Coord from 1.
                EXPECT_NEAR (Find (anEntry->second, "VELTO_CENTROID", i), aCentroid.Coord (i + 1), 1.e-6 * std::max (1., aCentroid.Distance (gp::Origin())))
                    << aName;
            }
        }
        ++aCompared;
    }
    // Guards against a run that compares nothing: if XCAF gave no properties, the loop would skip
    // all labels and the test would pass.
    EXPECT_GT (aCompared, 0);
    anApp->Close (aDoc);
}

INSTANTIATE_TEST_SUITE_P (Files, STEP_ReaderValidation, ::testing::Values ("trj6_as1-pe-214.stp", "bug32745_pmi1.stp"));

//! A one-product file in millimetres whose product has the given property
//! records (#100 onwards; #10 is the product definition, #20 its context).
std::string PropertyFile (const std::string& theRecords, const char* theUnit = "SI_UNIT(.MILLI.,.METRE.)")
{
    // Record #21 is left open after NAMED_UNIT(*), and ");" is added behind theUnit. theUnit may
    // therefore close it and add records, but must leave its last one open, as the inch case does
    // with #24. The shape representation #12 has no items, so the product carries properties
    // without geometry.
    return std::string ("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\n"
                        "FILE_SCHEMA(('AUTOMOTIVE_DESIGN'));\nENDSEC;\nDATA;\n"
                        "#1=APPLICATION_CONTEXT('');\n#2=PRODUCT_CONTEXT('',#1,'mechanical');\n"
                        "#3=PRODUCT('p','p','',(#2));\n#4=PRODUCT_DEFINITION_FORMATION('','',#3);\n"
                        "#5=PRODUCT_DEFINITION_CONTEXT('',#1,'design');\n#10=PRODUCT_DEFINITION('','',#4,#5);\n"
                        "#11=PRODUCT_DEFINITION_SHAPE('','',#10);\n"
                        "#20=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNIT_ASSIGNED_CONTEXT((#21,#22))REPRESENTATION_CONTEXT('',''));\n"
                        "#21=(LENGTH_UNIT()NAMED_UNIT(*)")
         + theUnit + ");\n#22=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));\n"
         + "#12=SHAPE_REPRESENTATION('',(),#20);\n#13=SHAPE_DEFINITION_REPRESENTATION(#11,#12);\n" + theRecords
         + "ENDSEC;\nEND-ISO-10303-21;\n";
}

TEST (STEP_ReaderProperties, NamingRules)
{
    struct Case
    {
        const char*              Name;
        std::string              Records;
        // Compared as a whole, order included, so a missing, extra or misplaced property fails the
        // case. An empty list demands that no property is found.
        std::vector<std::string> Expected;
        // Must be given in every case: left out it would be null, and PropertyFile appends it to a
        // std::string, which needs a valid pointer. The default of theUnit does not step in, as
        // the argument is still passed.
        const char*              Unit;
    };
    const std::string aValidation = "#100=PROPERTY_DEFINITION('geometric validation property','',#11);\n"
                                    "#101=PROPERTY_DEFINITION_REPRESENTATION(#100,#102);\n";
    // In the inch case the point (1,2,0) is multiplied by 25.4 to give 25.4, 50.8 and 0. A
    // bounding box takes the first two of its three points, and a single point gives no box. An
    // unnamed item takes the name of its representation or, where that is empty, the name
    // "density" of the item before it, whose 7.85 is then replaced by 'dense'. An item's name
    // serves as the value when its text is empty, unless it already names the property, as with
    // grade=''.
    const Case aCases[] = {
        { "volume", aValidation + "#102=REPRESENTATION('volume',(#103),#20);\n"
                                  "#103=MEASURE_REPRESENTATION_ITEM('volume measure',VOLUME_MEASURE(2.5),#104);\n"
                                  "#104=(NAMED_UNIT(*)SI_UNIT(.MILLI.,.CUBIC_METRE.)VOLUME_UNIT());\n",
          { "VELTO_VOLUME=2.5" }, "SI_UNIT(.MILLI.,.METRE.)" },
        { "centre point in inch", "#100=PROPERTY_DEFINITION('Geometric Validation Property','',#11);\n"
                                  "#101=PROPERTY_DEFINITION_REPRESENTATION(#100,#102);\n"
                                  "#102=REPRESENTATION('centre point',(#103),#20);\n#103=CARTESIAN_POINT('',(1.,2.,0.));\n",
          { "VELTO_CENTROID=25.4,50.8,0" },
          "CONVERSION_BASED_UNIT('INCH',#23));\n#23=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4),#24);\n"
          "#24=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.)" },
        { "bounding box", aValidation + "#102=REPRESENTATION('bounding box',(#103,#104,#105),#20);\n"
                                        "#103=CARTESIAN_POINT('',(0.,1.,2.));\n#104=CARTESIAN_POINT('',(3.,4.,5.));\n"
                                        "#105=CARTESIAN_POINT('',(6.,7.,8.));\n",
          { "VELTO_BOUNDING_BOX=box 0,1,2 3,4,5" }, "SI_UNIT(.MILLI.,.METRE.)" },
        { "one corner", aValidation + "#102=REPRESENTATION('bounding box',(#103),#20);\n#103=CARTESIAN_POINT('',(0.,1.,2.));\n",
          {}, "SI_UNIT(.MILLI.,.METRE.)" },
        { "independent volume", aValidation + "#102=REPRESENTATION('independent volume',(#103),#20);\n"
                                              "#103=VALUE_REPRESENTATION_ITEM('',COUNT_MEASURE(3.));\n",
          { "independent volume=int 3" }, "SI_UNIT(.MILLI.,.METRE.)" },
        { "assembly validation", "#100=PROPERTY_DEFINITION('assembly validation property','',#11);\n"
                                 "#101=PROPERTY_DEFINITION_REPRESENTATION(#100,#102);\n"
                                 "#102=REPRESENTATION('volume',(#103),#20);\n#103=VALUE_REPRESENTATION_ITEM('',COUNT_MEASURE(3.));\n",
          {}, "SI_UNIT(.MILLI.,.METRE.)" },
        { "material", "#100=PROPERTY_DEFINITION('material property','',#11);\n#101=PROPERTY_DEFINITION_REPRESENTATION(#100,#102);\n"
                      "#102=REPRESENTATION('material',(#103,#104),#20);\n#103=DESCRIPTIVE_REPRESENTATION_ITEM('','steel');\n"
                      "#104=DESCRIPTIVE_REPRESENTATION_ITEM('','S235');\n",
          // A table keeps one value per name: the last.
          { "material='S235'" }, "SI_UNIT(.MILLI.,.METRE.)" },
        { "named by the item", "#100=PROPERTY_DEFINITION('material property','',#11);\n#101=PROPERTY_DEFINITION_REPRESENTATION(#100,#102);\n"
                               "#102=REPRESENTATION('',(#103,#104,#105),#20);\n#103=VALUE_REPRESENTATION_ITEM('density',POSITIVE_RATIO_MEASURE(7.85));\n"
                               "#104=DESCRIPTIVE_REPRESENTATION_ITEM('','dense');\n#105=DESCRIPTIVE_REPRESENTATION_ITEM('grade','S235');\n",
          { "density='dense'", "grade='S235'" }, "SI_UNIT(.MILLI.,.METRE.)" },
        { "text in the item's name", "#100=PROPERTY_DEFINITION('material property','material name',#11);\n"
                                     "#101=PROPERTY_DEFINITION_REPRESENTATION(#100,#102);\n"
                                     "#102=REPRESENTATION('material name',(#103),#20);\n#103=DESCRIPTIVE_REPRESENTATION_ITEM('STEEL','');\n",
          { "material name='STEEL'" }, "SI_UNIT(.MILLI.,.METRE.)" },
        { "item named as its property, no text", "#100=PROPERTY_DEFINITION('material property','',#11);\n"
                                                 "#101=PROPERTY_DEFINITION_REPRESENTATION(#100,#102);\n"
                                                 "#102=REPRESENTATION('',(#103),#20);\n#103=DESCRIPTIVE_REPRESENTATION_ITEM('grade','');\n",
          { "grade=''" }, "SI_UNIT(.MILLI.,.METRE.)" },
        { "items named in one representation", aValidation + "#102=REPRESENTATION('',(#103,#104),#20);\n"
                                                             "#103=CARTESIAN_POINT('centre point',(1.,2.,3.));\n"
                                                             "#104=MEASURE_REPRESENTATION_ITEM('surface area measure',AREA_MEASURE(7.),#105);\n"
                                                             "#105=(AREA_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.SQUARE_METRE.));\n",
          { "VELTO_CENTROID=1,2,3", "VELTO_SURFACE_AREA=7" }, "SI_UNIT(.MILLI.,.METRE.)" },
    };
    const std::string aDir = VeltoTest::TempDir();
    for (const Case& aCase : aCases) {
        const std::string aPath = aDir + "/property.step";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before ReadModel opens it. The same path is overwritten in each round.
        std::ofstream (aPath, std::ios::binary) << PropertyFile (aCase.Records, aCase.Unit);
        const auto anOurs = ModelProperties (ReadModel (aPath));
        // The file holds one product, so the first entry is the one to compare. An empty map has
        // no first entry and stands for "no properties", which the cases expecting an empty list
        // need.
        const std::vector<std::string> aFound = anOurs.empty() ? std::vector<std::string>() : anOurs.begin()->second;
        EXPECT_EQ (aFound, aCase.Expected) << aCase.Name;
    }
}

} // namespace STEP_ReaderPropertiesTestLocal
