// The X3D writer and reader: units, the viewpoint, files checked by other
// programs, real files read, write-then-read round trips and hostile text.

#include <MeshTestSummary.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>
#include <X3DBase_Document.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DGrouping_X3DGroupingNode.hxx>
#include <X3D_Reader.hxx>
#include <X3D_Writer.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

namespace X3D_WriterReaderTest {

using velto::Base_UTF16String;
using velto::ModelData_Model;
using velto::ModelData_Part;
using velto::X3D_Writer;
using velto::internal::X3D_Reader;

// Corner i takes x, y and z from bits 0, 1 and 2 of i: 5 is 101 in binary, so corner 5 is (size,
// 0, size). The indices make two triangles for each of the six faces, 12 in all, wound so that
// their normals point outwards. The tests below count on 12 triangles a cube.
velto::ModelData_IndexedTriangleSet Cube (double theSize)
{
    std::vector<velto::ModelData_Point> aPoints;
    for (int i = 0; i < 8; ++i) {
        aPoints.emplace_back ((i & 1) ? theSize : 0., (i & 2) ? theSize : 0., (i & 4) ? theSize : 0.);
    }
    const int anIndices[36] = { 0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5 };
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints.data(), aPoints.size(), anIndices, 36);
    return aSet;
}

//! Two coloured, named cubes: one a root part of 1000 mm, one placed by an
//! instance at 3000 mm along x.
ModelData_Model TwoCubes()
{
    ModelData_Part aRed (velto::ModelData_PolyRepresentation (Cube (1000.)), Base_UTF16String ("red_cube"));
    aRed.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color (1.f, 0.f, 0.f)));
    ModelData_Part aBlue (velto::ModelData_PolyRepresentation (Cube (500.)), Base_UTF16String ("blue_cube"));
    aBlue.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color (0.f, 0.f, 1.f)));
    velto::ModelData_Assembly anAssembly (Base_UTF16String ("holder"));
    // The instance moves the 500 mm cube to the range 3000 to 3500 along x, so the placed scene
    // ends at 3500 mm, while the part itself still ends at 500.
    anAssembly.AddInstance (aBlue, velto::ModelData_Transformation (velto::ModelData_Vector (3000., 0., 0.)),
                            Base_UTF16String ("moved"));
    ModelData_Model aModel;
    aModel.AddRoot (aRed);
    aModel.AddRoot (anAssembly);
    return aModel;
}

// Writes the model into the test's temporary folder and returns the path. The checks are EXPECT
// because ASSERT needs a function that returns void; after a failure the path is still returned,
// and the caller goes on with it.
std::string WriteX3D (const ModelData_Model& theModel, const std::string& theName,
                      velto::Base_LengthUnit theUnit = velto::Base_LU_Meter, bool theViewpoint = false)
{
    const std::string aPath = VeltoTest::TempDir() + "/" + theName;
    X3D_Writer        aWriter;
    // Both options are set before Transfer, which takes the unit and the viewpoint switch into the
    // document; WriteFile no longer looks at them.
    aWriter.Parameters().LengthUnit() = theUnit;
    aWriter.SaveViewpoint()           = theViewpoint;
    EXPECT_TRUE (aWriter.Transfer (theModel));
    EXPECT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath)));
    return aPath;
}

// True only if both steps succeed; Transfer is not tried when the file is refused. The new reader
// keeps nothing from an earlier call.
bool ReadX3D (const std::string& thePath, ModelData_Model& theModel)
{
    X3D_Reader aReader;
    return aReader.ReadFile (Base_UTF16String (thePath)) && aReader.Transfer (theModel);
}

// The same two steps for text in memory, through the stream form of ReadFile, so that broken input
// needs no file.
bool ReadText (const std::string& theText, ModelData_Model& theModel)
{
    std::istringstream aStream (theText);
    X3D_Reader         aReader;
    return aReader.ReadFile (aStream) && aReader.Transfer (theModel);
}

// Get fills the three lower bounds and then the three upper ones, so index 3 is the largest x. It
// throws for an empty box, so the model must have given some geometry.
double MaxX (const Bnd_Box& theBox)
{
    double a[6];
    theBox.Get (a[0], a[1], a[2], a[3], a[4], a[5]);
    return a[3];
}

TEST (X3D_WriterReaderTest, UnitsOfWritingAndReading)
{
    ModelData_Model aModel;
    aModel.AddRoot (ModelData_Part (velto::ModelData_PolyRepresentation (Cube (1000.)), Base_UTF16String ("cube")));
    struct Case
    {
        velto::Base_LengthUnit myUnit;
        const char*            myCoordinate; //!< the far corner as written
    };
    for (const Case& aCase : { Case { velto::Base_LU_Meter, "1 1 1" }, Case { velto::Base_LU_Millimeter, "1000 1000 1000" } }) {
        const std::string aText = MeshTest::FileText (WriteX3D (aModel, "unit.x3d", aCase.myUnit));
        // The model is in millimetres, so its corner at 1000 must appear as 1 in metres and
        // unchanged in millimetres. Neither of the two searched texts contains the other, so each
        // one tells its unit.
        EXPECT_NE (aText.find (aCase.myCoordinate), std::string::npos) << aCase.myCoordinate;
    }
    // A coordinate of 1 in a file becomes 1000 mm.
    ModelData_Model aRead;
    // Writing divides by 1000 and reading multiplies by 1000. This checks the way back, which the
    // search in the text above does not touch.
    ASSERT_TRUE (ReadX3D (WriteX3D (aModel, "metres.x3d"), aRead));
    EXPECT_NEAR (MaxX (MeshTest::Summarize (aRead).myBox), 1000., 1e-6);
}

TEST (X3D_WriterReaderTest, ViewpointOnlyWhenAsked)
{
    const ModelData_Model aModel = TwoCubes();
    const std::string     aWith  = MeshTest::FileText (WriteX3D (aModel, "with.x3d", velto::Base_LU_Meter, true));
    const std::string     aWithout = MeshTest::FileText (WriteX3D (aModel, "without.x3d", velto::Base_LU_Meter, false));
    const size_t          aFirst = aWith.find ("<Viewpoint");
    ASSERT_NE (aFirst, std::string::npos);
    // The search goes on one character behind the first hit, so it would find a second Viewpoint;
    // none means that there is exactly one.
    EXPECT_EQ (aWith.find ("<Viewpoint", aFirst + 1), std::string::npos);
    // The last child of the scene's root.
    EXPECT_EQ (aWith.find ("<Shape", aFirst), std::string::npos);
    EXPECT_EQ (aWithout.find ("<Viewpoint"), std::string::npos);
}

// Returns the exit code of a shell command, with its output thrown away, or -1 when the command
// did not end normally, for example when a signal killed it. system() gives a wait status and not
// the exit code, so it has to be taken apart first.
int RunTool (const std::string& theCommand)
{
    const int aStatus = std::system ((theCommand + " > /dev/null 2>&1").c_str());
    return WIFEXITED (aStatus) ? WEXITSTATUS (aStatus) : -1;
}

TEST (X3D_WriterReaderTest, WrittenFilesPassOtherTools)
{
    const ModelData_Model aModel = TwoCubes();
    const std::string     aPath  = WriteX3D (aModel, "tools.x3d", velto::Base_LU_Meter, true);
    // "command -v" exits with 0 only if the shell finds the tool, so a machine without it skips
    // this check and does not fail. The same holds for the next tool, but not for the Assimp
    // check, which must run.
    if (RunTool ("command -v xmllint") == 0) {
        EXPECT_EQ (RunTool ("xmllint --noout '" + aPath + "'"), 0);
    }
    if (RunTool ("command -v tovrmlx3d") == 0) {
        EXPECT_EQ (RunTool ("tovrmlx3d '" + aPath + "' --encoding classic"), 0);
    }
    MeshTest::AssimpInfo anInfo;
    ASSERT_TRUE (MeshTest::RunAssimpInfo (aPath, anInfo));
    // Two cubes of 12 triangles each.
    EXPECT_EQ (anInfo.myFaces, 24u);
    EXPECT_NEAR (anInfo.myMin[0], 0., 1e-6);
    // Here the instance is placed: 3000 mm plus the blue cube's 500 mm is 3.5 in metres. The upper
    // bound along y is 1, from the red cube's edge of 1000 mm.
    EXPECT_NEAR (anInfo.myMax[0], 3.5, 1e-6);
    EXPECT_NEAR (anInfo.myMax[1], 1., 1e-6);
}

TEST (X3D_WriterReaderTest, WriteThenReadKeepsCountsBoxNamesAndColours)
{
    const ModelData_Model aModel = TwoCubes();
    ModelData_Model       aRead;
    ASSERT_TRUE (ReadX3D (WriteX3D (aModel, "round.x3d"), aRead));
    const MeshTest::Summary aSummary = MeshTest::Summarize (aRead);
    EXPECT_EQ (aSummary.myTotal, 24u);
    double a[6];
    aSummary.myBox.Get (a[0], a[1], a[2], a[3], a[4], a[5]);
    // Summaries do not place instances: both cubes start at the origin.
    EXPECT_NEAR (a[0], 0., 1e-6);
    // The larger of the two unplaced cubes sets this bound, 1000 against 500; a placed blue cube
    // would give 3500.
    EXPECT_NEAR (a[3], 1000., 1e-6);

    // Looked up by name, so the order of the parts and further names in the file do not matter.
    std::set<std::string> aNames (aSummary.myNames.begin(), aSummary.myNames.end());
    EXPECT_TRUE (aNames.count ("red_cube")) << ::testing::PrintToString (aNames);
    EXPECT_TRUE (aNames.count ("blue_cube")) << ::testing::PrintToString (aNames);

    // Colours as the parts or their sets show them.
    class Colours : public ModelData_Model::VoidElementVisitor
    {
    public:
        // Runs for the parts that Accept visits. A part's own appearance comes first; without one,
        // the first shape of its polygonal representation is asked, so the test accepts a colour
        // stored at either level. The null and size tests come before Element (0), which needs at
        // least one shape. A part with no colour at either level adds nothing.
        void operator() (const ModelData_Part& thePart) override
        {
            velto::ModelData_Appearance anAppearance = thePart.Appearance();
            const velto::ModelData_PolyRepresentation aRep = thePart.PolyRepresentation (velto::ModelData_RM_Any);
            if (anAppearance.IsNull() && !aRep.IsNull() && aRep.Get().Size() > 0) {
                anAppearance = aRep.Get().Element (0).Appearance();
            }
            if (!anAppearance.IsNull()) {
                velto::ModelData_Material aMaterial;
                anAppearance.ToMaterial (aMaterial);
                myColours.insert (std::make_tuple (aMaterial.DiffuseColor().R(), aMaterial.DiffuseColor().G(),
                                                   aMaterial.DiffuseColor().B()));
            }
        }
        std::set<std::tuple<float, float, float>> myColours;
    };
    Colours aColours;
    aRead.Accept (aColours);
    // Compared without a tolerance: 0 and 1 are exact as floats and as decimal text, so writing
    // and reading must not change them. Other colour values could be rounded on the way.
    EXPECT_TRUE (aColours.myColours.count (std::make_tuple (1.f, 0.f, 0.f)));
    EXPECT_TRUE (aColours.myColours.count (std::make_tuple (0.f, 0.f, 1.f)));
}

TEST (X3D_WriterReaderTest, RealFilesRead)
{
    // Their shapes are primitives (Sphere, Text, Extrusion) that the X3D
    // mapping does not read yet: the files read, their grouping nodes come
    // through, their shapes do not.
    for (const char* aName : { "x3d/HelloWorld.x3d", "x3d/ComputerKeyboard.x3d" }) {
        SCOPED_TRACE (aName);
        VELTO_REQUIRE_DATA (VeltoTest::DataPath (aName));
        X3D_Reader aReader;
        ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (VeltoTest::DataPath (aName))));
        opencascade::handle<velto::internal::X3DBase_Document> aDocument;
        ASSERT_TRUE (aReader.Transfer (aDocument));
        ASSERT_TRUE (static_cast<bool> (aDocument->SceneGraph()));
        ASSERT_FALSE (aDocument->SceneGraph()->Root().IsNull());
        // A child below the root shows that the grouping nodes were mapped; an empty scene would
        // also pass the checks above.
        EXPECT_GT (aDocument->SceneGraph()->Root()->ChildrenSize(), 0u);
        ModelData_Model aModel;
        // Transfer to a model must succeed even though these shapes are not in it. ReadX3D parses
        // the file again with its own reader.
        EXPECT_TRUE (ReadX3D (VeltoTest::DataPath (aName), aModel));
    }
}

TEST (X3D_WriterReaderTest, WriterOrderAndFailures)
{
    ModelData_Model aOne, aTwo;
    aOne.AddRoot (ModelData_Part (velto::ModelData_PolyRepresentation (Cube (1000.)), Base_UTF16String ("first")));
    aTwo.AddRoot (ModelData_Part (velto::ModelData_PolyRepresentation (Cube (1000.)), Base_UTF16String ("second")));
    X3D_Writer aWriter;
    const std::string aPath = VeltoTest::TempDir() + "/order.x3d";
    // No transfer has been made yet, so there is no document to write.
    EXPECT_FALSE (aWriter.WriteFile (Base_UTF16String (aPath)));
    ASSERT_TRUE (aWriter.Transfer (aOne));
    // The second transfer replaces the first and does not add to it, which the two searches below
    // check: only the name "second" is in the file.
    ASSERT_TRUE (aWriter.Transfer (aTwo));
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath)));
    const std::string aText = MeshTest::FileText (aPath);
    EXPECT_NE (aText.find ("second"), std::string::npos);
    EXPECT_EQ (aText.find ("first"), std::string::npos);
    // The folder does not exist, so the file cannot be created. The transferred document is there,
    // so the path alone causes the failure.
    EXPECT_FALSE (aWriter.WriteFile (Base_UTF16String (VeltoTest::TempDir() + "/no/such/dir/out.x3d")));
    std::ostringstream aStream;
    // The transfer succeeded, yet the stream form still returns false: this writer stores its
    // document through a path.
    EXPECT_FALSE (aWriter.WriteFile (aStream));
}

TEST (X3D_WriterReaderTest, HostileTextIsRefusedWithoutHanging)
{
    std::string aDeep = "<?xml version=\"1.0\"?><X3D><Scene>";
    // 200000 elements opened and none closed. The text has to be refused for its depth without
    // using up the stack in a parser or mapper that calls itself once per level.
    for (int i = 0; i < 200000; ++i) {
        aDeep += "<Group>";
    }
    const struct
    {
        const char* myWhat;
        // A std::string and not a character pointer, because a pointer's text would end at the NUL
        // byte of one case and the reader would never see that byte.
        std::string myText;
    } aCases[] = {
        { "unclosed comment", "<?xml version=\"1.0\"?><X3D><Scene><!-- open" },
        { "unclosed CDATA", "<X3D><Scene><![CDATA[ open" },
        { "unclosed instruction", "<X3D><?pi open" },
        { "NUL byte", std::string ("<X3D><Scene>\0</Scene></X3D>", 28) },
        { "deep nesting", aDeep },
        { "lower-case root", "<?xml version=\"1.0\"?><x3d><Scene></Scene></x3d>" },
        { "not XML", "#VRML V2.0 utf8\nShape {}" },
        { "bracket in a quoted document type", "<!DOCTYPE X3D \"a[b\"><X3D><Scene/></X3D>" },
        { "declaration inside an element", "<X3D><!DOCTYPE X3D [ ></X3D>" },
        { "document type after the root", "<X3D><Scene/></X3D><!DOCTYPE X3D>" },
        { "document type inside an open element", "<X3D><head>a<!DOCTYPE X3D>" },
        { "comment left open behind a quoted \"<?\"", "<?x?><X3D><a c='<?'><!--?>" },
        { "document type and nothing else", "<?xml version=\"1.0\"?><!DOCTYPE X3D>" },
        // Numeric character references the kernel's parser crashes on.
        { "reference without digits", "<X3D o=\"&#\"><Scene/></X3D>" },
        { "reference without semicolon", "<X3D><Scene/>&#65</X3D>" },
        { "reference to 0", "<X3D o=\"&#0;\"><Scene/></X3D>" },
        { "reference above 255", "<X3D><Scene/>&#x100;</X3D>" },
        { "upper-case X", "<X3D o=\"&#X41;\"><Scene/></X3D>" },
        { "reference cut at the end", "<X3D><Scene/></X3D>&#6" },
        { "empty", "" },
        { "element of more attributes than the bound", [] {
             std::string aText = "<X3D><Scene><Group";
             // The attributes are named a0 to a599. The names must differ, since a repeated
             // attribute is already an error in XML and would hide whether the bound on their
             // number works.
             for (int i = 0; i < 600; ++i) {
                 aText += " a" + std::to_string (i) + "=\"1\"";
             }
             return aText + "/></Scene></X3D>";
         }() },
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myWhat);
        ModelData_Model aModel;
        // ReadText is false when either reading or Transfer fails, so this does not tell which of
        // them refused the text.
        EXPECT_FALSE (ReadText (aCase.myText, aModel));
    }
    // Document types the parser reads stay readable.
    for (const char* aText : { "<!DOCTYPE X3D [ <!ENTITY a \"b\"> ]><X3D><Scene/></X3D>",
                               "<X3D o=\"&#65;&#x41;&amp;\"><Scene/>&#255;<!-- &#0; --></X3D>",
                               "<!DOCTYPE X3D PUBLIC \"a]b\" \"c\"><X3D><Scene/></X3D>" }) {
        // Only ReadFile is checked, as these scenes have no shapes. The texts lie close to refused
        // ones: 255 is the highest character reference accepted where 256 is refused, "&#0;"
        // inside a comment is not a reference, and a closing bracket inside quotes passes where
        // the opening one above does not.
        std::istringstream aStream (aText);
        X3D_Reader         aReader;
        EXPECT_TRUE (aReader.ReadFile (aStream)) << aText;
    }
}

TEST (X3D_WriterReaderTest, FileCutAtEveryByte)
{
    const std::string aPath = VeltoTest::DataPath ("x3d/HelloWorld.x3d");
    VELTO_REQUIRE_DATA (aPath);
    const std::string aText = MeshTest::FileText (aPath);
    ASSERT_FALSE (aText.empty());
    size_t aRead = 0;
    // Starts with the empty text and stops one byte short of the whole, which is read after the
    // loop. Each turn parses n bytes, so the time grows with the square of the file's size; a
    // large file would make this test slow.
    for (size_t n = 0; n < aText.size(); ++n) {
        // A new model for each turn, because Transfer adds a root to the model it is given and the
        // roots would pile up.
        ModelData_Model aModel;
        // Any answer will do but a hang or a crash: a cut file may still be
        // well-formed up to a closed element.
        aRead += ReadText (aText.substr (0, n), aModel) ? 1 : 0;
    }
    // At least one cut must be refused, so a reader that accepts everything fails here. The cut of
    // length 0 is such a case, since empty text is not read.
    EXPECT_LT (aRead, aText.size());
    ModelData_Model aWhole;
    EXPECT_TRUE (ReadText (aText, aWhole));
}

TEST (X3D_WriterReaderTest, ReaderHandsOutTheDocument)
{
    X3D_Reader                                         aReader;
    opencascade::handle<velto::internal::X3DBase_Document> aDocument;
    // Nothing has been read yet, so there is no document to hand out. The same reader must still
    // work afterwards, as the next steps show.
    EXPECT_FALSE (aReader.Transfer (aDocument));
    // The written file is passed on as a stream, so this covers the stream form of ReadFile with
    // the writer's own output.
    std::istringstream aStream (MeshTest::FileText (WriteX3D (TwoCubes(), "doc.x3d")));
    ASSERT_TRUE (aReader.ReadFile (aStream));
    ASSERT_TRUE (aReader.Transfer (aDocument));
    ASSERT_FALSE (aDocument.IsNull());
    // Checked apart from the handle, because a document can exist without a scene graph.
    EXPECT_TRUE (static_cast<bool> (aDocument->SceneGraph()));
}

} // namespace X3D_WriterReaderTest
