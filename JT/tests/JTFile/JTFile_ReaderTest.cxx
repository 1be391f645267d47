// The JT reader on conrod.jt and on files made through the element
// writers: the model's structure, names, placements, units, appearances,
// properties, polygonal representations and the options that change them.

#include <JTReaderTest.hxx>

#include <ModelData_PMITable.hxx>
#include <ModelData_PMITableImpl.hxx>

#include <gtest/gtest.h>

using namespace velto;

namespace {

//! The box of the first shape of a part's first polygonal representation,
//! in the part's frame.
ModelData_Box PolyBox (const ModelData_Part& thePart, size_t& theShapes)
{
    ModelData_Box aBox;
    theShapes = 0;
    for (ModelData_Part::RepresentationIterator anIt (thePart); anIt.HasNext();) {
        const ModelData_Representation& aRep = anIt.Next();
        if (aRep.TypeId() != ModelData_PolyRepresentation::GetTypeId()) {
            continue;
        }
        const ModelData_PolyShapeList& aList = static_cast<const ModelData_PolyRepresentation&> (aRep).Get();
        theShapes                            = aList.IsNull() ? 0 : aList.Size();
        for (size_t i = 0; i < std::min<size_t> (theShapes, 1); ++i) {
            const ModelData_IndexedTriangleSet& aSet = static_cast<const ModelData_IndexedTriangleSet&> (aList.Element (i));
            for (int f = 0; f < aSet.NumberOfFaces(); ++f) {
                for (int c = 0; c < 3; ++c) {
                    aBox.Add (aSet.Coordinate (f, c));
                }
            }
        }
        break;
    }
    return aBox;
}

//! Every part, with the name of its nearest named ancestor.
class PartFinder : public JTReaderTest::Census
{
public:
    std::map<std::string, ModelData_Part> Found;
    std::vector<ModelData_SceneGraphElement> Elements;
    void operator() (const ModelData_Part& thePart) override
    {
        std::string aName;
        for (auto anIt = Path.rbegin(); aName.empty() && anIt != Path.rend(); ++anIt) {
            aName = *anIt;
        }
        Found.emplace (aName, thePart);
        Elements.push_back (thePart);
        Census::operator() (thePart);
    }
    bool VisitEnter (const ModelData_Assembly& theAssembly) override
    {
        Elements.push_back (theAssembly);
        return Census::VisitEnter (theAssembly);
    }
};

} // namespace

TEST (JTFile_Reader, ConrodModel)
{
    VeltoTest::LogCapture aLog (Base_Logger::WARNING);
    ModelData_Model       aModel;
    ASSERT_TRUE (JTReaderTest::Read (JTTest::ConrodPath(), aModel, [] (JT_Reader& theReader) { theReader.Parameters().ReadPMI() = true; }));
    EXPECT_EQ ("conrod", JTReaderTest::Text (aModel.Name()));

    PartFinder aCensus;
    aModel.Accept (aCensus);
    EXPECT_EQ (8u, aCensus.Parts.size());
    EXPECT_EQ (22u, aCensus.Assemblies.size());
    EXPECT_EQ (25, aCensus.PlacedParts);
    EXPECT_EQ (56669, aCensus.PlacedTriangles);
    const std::map<std::string, int> anExpected = {{"lever_SOLIDS", 8},    {"cyl_1_SOLIDS", 4}, {"conn_rod_new_SOLIDS", 4}, {"rod-axis_SOLIDS", 4},
                                                   {"cyl_2_SOLIDS", 2},    {"end_1_SOLIDS", 1}, {"end_2_SOLIDS", 1},        {"cyl_3_SOLIDS", 1}};
    EXPECT_EQ (anExpected, aCensus.Placed);

    // JT suffixes removed from names: the instance node "lever.asm;28;0:"
    const std::string aDump = JTReaderTest::Dump (aModel, false);
    EXPECT_NE (std::string::npos, aDump.find ("instance lever "));
    EXPECT_NE (std::string::npos, aDump.find ("assembly lever_SOLIDS "));
    EXPECT_EQ (std::string::npos, aDump.find (".asm;"));
    EXPECT_EQ (std::string::npos, aDump.find (".part;"));

    // user properties lose "::", reserved keys stay out, dates are dates
    const ModelData_Part& aLever = aCensus.Found.at ("lever_SOLIDS");
    Base_UTF16String      aSource, aChordal;
    ModelData_PropertyTable::TimeType aDate;
    EXPECT_TRUE (aLever.Properties().FindProperty (Base_UTF16String ("CAD Source"), aSource, true));
    EXPECT_EQ ("Unigraphics NX (internal)", JTReaderTest::Text (aSource));
    EXPECT_TRUE (aLever.Properties().FindProperty (Base_UTF16String ("Translation Date"), aDate, true));
    EXPECT_EQ (1062513798, static_cast<long long> (aDate.myValue));
    EXPECT_TRUE (aLever.Properties().FindProperty (Base_UTF16String ("Chordal"), aChordal, true));
    for (const ModelData_SceneGraphElement& anElement : aCensus.Elements) {
        const std::string aProperties = JTReaderTest::Properties (anElement);
        EXPECT_EQ (std::string::npos, aProperties.find ("::")) << aProperties;
        EXPECT_EQ (std::string::npos, aProperties.find ("JT_PROP")) << aProperties;
    }

    // conn_rod_new: inches, placed by transforms of scale 25.4, two shapes;
    // its first shape's stored box has x from -8.029 to 1.204 inches
    size_t              aShapes = 0;
    const ModelData_Box aBox    = PolyBox (aCensus.Found.at ("conn_rod_new_SOLIDS"), aShapes);
    EXPECT_EQ (2u, aShapes);
    EXPECT_NEAR (-203.9, aBox.MinCorner().X(), 0.2);
    EXPECT_NEAR (30.6, aBox.MaxCorner().X(), 0.2);

    // the PMI tables hold nothing, and reading them says nothing
    std::set<const void*> aTables;
    for (const ModelData_SceneGraphElement& anElement : aCensus.Elements) {
        ModelData_PMITable aTable = anElement.PMI();
        if (aTable.IsNull() || !aTables.insert (aTable.Impl()).second) {
            continue;
        }
        static_cast<internal::ModelData_PMITableImpl*> (aTable.Impl())->FlushProviders();
        EXPECT_EQ (0u, aTable.NumberOfPMIData());
    }
    EXPECT_EQ (8u, aTables.size());
    EXPECT_EQ (0u, aLog.Count ("ERROR")) << aLog.All();
}
