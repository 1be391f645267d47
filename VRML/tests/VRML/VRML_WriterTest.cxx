// The VRML writer: names, field defaults, units, sharing, and files that
// our reader and the kernel's read back as they were written.

#include <ModelAlgo_BoundingBox.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Model.hxx>
#include <VRMLBase_Formatter.hxx>
#include <VRMLRM_Parser.hxx>
#include <VRMLRM_ParserHelper.hxx>
#include <VRMLWM_Drivers.hxx>
#include <VRML_Reader.hxx>
#include <VRML_Writer.hxx>
#include <X3D_Writer.hxx>
#include <VeltoFileSizeLimit.hxx>
#include <VeltoLogCapture.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec2f.hxx>
#include <X3DGeometry3D_Box.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DRendering_TextureCoordinate.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DNavigation_Viewpoint.hxx>
#include <X3DTexturing_ImageTexture.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_Shape.hxx>

#include <MeshTestSummary.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <VeltoTest.hxx>

#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <VrmlData_Scene.hxx>
#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <streambuf>

using namespace velto;
using namespace velto::internal;

namespace {

//! The text of a document whose root holds theChildren.
std::string Written (const std::vector<opencascade::handle<X3DCore_X3DChildNode>>& theChildren, double theUnit = 1.,
                     bool theTextures = false)
{
    // The children share one unnamed Transform as root. It is the first node the formatter meets,
    // so it takes the generated name "__1", and the numbers the tests expect for the nodes below
    // it start at 2.
    const opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
    for (const auto& aChild : theChildren) {
        aRoot->AddChildren (aChild);
    }
    const auto aScene = std::make_shared<X3DBase_SceneGraph>();
    aScene->SetRoot (aRoot);
    const opencascade::handle<X3DBase_Document> aDocument = new X3DBase_Document (aScene);
    // Whatever meta items the document starts with stay out of the text, so the tests search node
    // lines and the header alone.
    aDocument->ClearMetaItems();
    std::ostringstream aStream;
    VRMLBase_Formatter aFormatter (aStream);
    VRMLWM_Drivers::AddDrivers (aFormatter.Drivers());
    // UnitCoef divides lengths: with 1000, a translation of 1000 comes out as "translation 1 0 0".
    // It has to be set before Format, as does WriteTextures, because the text goes to the stream
    // during that call.
    aFormatter.UnitCoef      = theUnit;
    aFormatter.WriteTextures = theTextures;
    aFormatter.Format (aDocument);
    return aStream.str();
}

// A plain substring search, not a match of a whole line. A caller that must pin the end of a value
// puts "\n" into theLine: "fieldOfView 1" alone would also match "fieldOfView 1.5".
bool Has (const std::string& theText, const std::string& theLine)
{
    return theText.find (theLine) != std::string::npos;
}

// Counts triangles as OpenCASCADE's own VRML reader sees them, independently of the reader under
// test. A scene whose status is not OK gives 0, which a comparison with a non-empty model's total
// then reports as a mismatch.
size_t KernelTriangles (const std::string& thePath)
{
    VrmlData_Scene aScene;
    std::ifstream  aStream (thePath);
    aScene << aStream;
    if (aScene.Status() != VrmlData_StatusOK) {
        return 0;
    }
    VrmlData_DataMapOfShapeAppearance aMap;
    size_t                            aCount = 0;
    // The explorer visits a face once for each place it occurs in the shape, so a mesh referred to
    // twice in the file counts twice. That is what makes the result comparable with a model's
    // total over its placed parts.
    for (TopExp_Explorer anExp (aScene.GetShape (aMap), TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLoc;
        const auto      aMesh = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
        // A face without a triangulation adds nothing instead of ending the count. The location
        // the kernel returns is not needed, since a placement does not change the number of
        // triangles.
        aCount += aMesh.IsNull() ? 0 : static_cast<size_t> (aMesh->NbTriangles());
    }
    return aCount;
}

//! The diffuse colours of the triangle sets' appearances, sorted, as text
//! rounded to what the written "%.8g" keeps; a set without one counts as
//! the default grey the writer gives it.
std::vector<std::string> VRML_WriterTest_Colours (const ModelData_Model& theModel)
{
    // Collects one text for each element of each part the model hands to it. The struct is local
    // because nothing else needs it, and its list is read after Accept returns.
    struct Visitor : ModelData_Model::VoidElementVisitor
    {
        void operator() (const ModelData_Part& thePart) override
        {
            // A part without a representation adds no entry at all, unlike an element without an
            // appearance, which adds the grey below. The two cases must stay apart, or the lists
            // of two models would differ in length.
            const ModelData_PolyRepresentation aRep = thePart.PolyRepresentation (ModelData_RM_Any);
            if (aRep.IsNull()) {
                return;
            }
            for (size_t i = 0; i < aRep.Get().Size(); ++i) {
                const ModelData_Appearance anAppearance = aRep.Get().Element (i).Appearance();
                ModelData_Material         aMaterial;
                if (anAppearance.IsNull() || !anAppearance.ToMaterial (aMaterial)) {
                    // The literal must keep the form "%.5f %.5f %.5f" gives, since the lists are
                    // compared as text. A model without a material then equals its copy read back
                    // with an explicit 0.8 grey, which prints the same.
                    myColours.push_back ("0.80000 0.80000 0.80000");
                    continue;
                }
                char aText[64];
                // Five decimals hide the noise of single precision and of the trip through text:
                // 0.800000011921 and 0.8 both become "0.80000".
                std::snprintf (aText, sizeof (aText), "%.5f %.5f %.5f", aMaterial.DiffuseColor().R(), aMaterial.DiffuseColor().G(),
                               aMaterial.DiffuseColor().B());
                myColours.push_back (aText);
            }
        }
        std::vector<std::string> myColours;
    } aVisitor;
    theModel.Accept (aVisitor);
    // Sorting makes the result independent of the order in which the parts are visited. Duplicates
    // are kept, so the comparison also notices a colour that occurs more or fewer times than
    // before.
    std::sort (aVisitor.myColours.begin(), aVisitor.myColours.end());
    return aVisitor.myColours;
}

//! A part of one triangle with corners at the origin, x = 1000 and
//! y = 1000 (millimetres).
ModelData_Part VRML_WriterTest_Triangle (const char* theName, const ModelData_Appearance& theAppearance)
{
    const ModelData_Point        aPoints[] = { { 0., 0., 0. }, { 1000., 0., 0. }, { 0., 1000., 0. } };
    // The second pair of parentheses keeps the line from being read as the declaration of a
    // function named aSet.
    ModelData_IndexedTriangleSet aSet ((ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints, 3);
    ModelData_Part aPart { ModelData_PolyRepresentation (aSet), Base_UTF16String (theName) };
    // The appearance goes on the part, not on the triangle set. LengthUnits and
    // StreamErrorsAreFailures pass a null one here to get a part without a colour of its own.
    aPart.SetAppearance (theAppearance);
    return aPart;
}

// Counts the places where theWord starts. The search resumes one character after each hit, so
// overlapping hits count too: "aa" occurs twice in "aaa". The words the tests look for cannot
// overlap themselves.
size_t VRML_WriterTest_Count (const std::string& theText, const std::string& theWord)
{
    size_t aCount = 0;
    for (size_t i = theText.find (theWord); i != std::string::npos; i = theText.find (theWord, i + 1)) {
        ++aCount;
    }
    return aCount;
}

opencascade::handle<X3DBase_MFInt32> VRML_WriterTest_Indices (const std::vector<int>& theValues)
{
    return new X3DBase_MFInt32 (theValues.begin(), theValues.end());
}

//! Accepts theLimit bytes, then fails as a full disk does.
class VRML_WriterTest_FullBuffer : public std::streambuf
{
public:
    explicit VRML_WriterTest_FullBuffer (size_t theLimit) : myLimit (theLimit) {}

protected:
    // The buffer sets up no put area, so each character written to the stream arrives here one by
    // one and the limit is exact to the byte. The end-of-file value carries no character;
    // answering it with something other than end-of-file reports success without using up the
    // limit.
    int_type overflow (int_type theChar) override
    {
        if (traits_type::eq_int_type (theChar, traits_type::eof())) {
            return traits_type::not_eof (theChar);
        }
        // With a limit of 3 the counter reads 0, 1 and 2 for the accepted characters and 3 for the
        // first refused one. Returning end-of-file makes the stream set its error state, which is
        // what the writer has to notice.
        return myCount++ < myLimit ? theChar : traits_type::eof();
    }

private:
    size_t myLimit;
    // Counts the characters offered, refused ones included, so once the limit is passed the buffer
    // goes on refusing.
    size_t myCount = 0;
};

} // namespace

// Checks the cleaning of single names first, then how a whole document keeps cleaned names apart.
// Cleaning alone cannot do that, since "my part" and "my_part" both end as "my_part".
TEST (VRML_WriterTest, NamesAreVrmlNamesAndUnique)
{
    // A valid character of several bytes becomes one underscore, while invalid bytes become one
    // each: the euro sign gives "_", the three bytes of the surrogate give "___". A leading digit
    // is replaced, not prefixed. The literal "bad\xA0" "byte" is split because the b would
    // otherwise be taken as a further hex digit of the escape.
    const struct { const char* myName; const char* myExpected; } THE_NAMES[] = {
        { "my part.1", "my_part_1" },
        { "1st", "_st" },
        { "a\"b#c'd,e[f\\g]h{i}j", "a_b_c_d_e_f_g_h_i_j" },
        { "T\xC3\xA0l", "T_l" },                 // a character of two bytes: one underscore
        { "bad\xA0" "byte", "bad_byte" },         // no valid UTF-8: replaced
        { "lead\xC3", "lead_" },                   // cut sequence
        { "T\xE4l 2", "T_l_2" },                   // Latin-1, not UTF-8
        { "\xC0\xAF", "__" },                      // overlong form of "/"
        { "\xED\xA0\x80x", "___x" },              // surrogate
        { "\xF4\x90\x80\x80", "____" },          // above U+10FFFF
        { "\xE2\x82\xAC", "_" },                // the euro sign
        { "9\xE2\x82\xAC", "__" },
        { "Exported_from_Blender-2_76_(sub_0)", "Exported_from_Blender_2_76__sub_0_" }, // Coin3D reads no '-', '(' or ')'
        { "a+b=c/d:e;f@g", "a_b_c_d_e_f_g" },
        { "TRUE", "TRUE_" },                        // words of the language
        { "USE", "USE_" },
        { "TRUEST", "TRUEST" },
        { "", "" },
    };
    for (const auto& aCase : THE_NAMES) {
        EXPECT_EQ (VRMLBase_Formatter::SanitizeName (aCase.myName), aCase.myExpected) << aCase.myName;
    }

    std::vector<opencascade::handle<X3DCore_X3DChildNode>> aGroups;
    // The order matters. The second and third "Part" take Part_1 and Part_2, so the group really
    // named "Part_1" finds its name gone and becomes Part_1_1. "my part" takes my_part, which
    // pushes the real "my_part" to my_part_1. The empty name gets a number from the node's
    // position: the root is 1 and this seventh group is 8.
    for (const char* aName : { "Part", "Part", "Part", "Part_1", "my part", "my_part", "" }) {
        const opencascade::handle<X3DGrouping_Group> aGroup = new X3DGrouping_Group();
        aGroup->SetDEF (Base_String (aName));
        aGroups.push_back (aGroup);
    }
    const std::string aText = Written (aGroups);
    for (const char* aLine : { "DEF __1 Transform {", "DEF Part Group {", "DEF Part_1 Group {", "DEF Part_2 Group {", "DEF Part_1_1 Group {",
                               "DEF my_part Group {", "DEF my_part_1 Group {", "DEF __8 Group {" }) {
        EXPECT_TRUE (Has (aText, aLine)) << aLine << "\n" << aText;
    }
}

// Builds one scene that holds a shared appearance, a material at its defaults, transforms and
// polylines, and checks the resulting text in one go. The generated names count nodes in writing
// order, so adding or moving a child changes the "__3" and "__8" looked for below.
TEST (VRML_WriterTest, FieldsAndSharing)
{
    const opencascade::handle<X3DShape_Material> aDefault = new X3DShape_Material();
    const opencascade::handle<X3DShape_Material> aRed     = new X3DShape_Material();
    aRed->SetDiffuseColor (ModelData_Color (1.f, 0.f, 0.f, 1.f));
    // Differs from the default of 0.2 by about 1e-7, and the field is still expected in the text.
    // The written 0.200000107288 is the nearest single-precision value, shown with twelve
    // significant digits.
    aRed->SetAmbientIntensity (0.2000001f);
    const opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    anAppearance->SetMaterial (aRed);
    const opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
    aShape->SetAppearance (anAppearance);
    const opencascade::handle<X3DShape_Shape> aSecond = new X3DShape_Shape();
    // The same handle as on the first shape, not an equal copy: sharing is what should produce the
    // USE line.
    aSecond->SetAppearance (anAppearance);
    const opencascade::handle<X3DShape_Appearance> aPlain = new X3DShape_Appearance();
    aPlain->SetMaterial (aDefault);
    const opencascade::handle<X3DShape_Shape> aThird = new X3DShape_Shape();
    aThird->SetAppearance (aPlain);

    const opencascade::handle<X3DGrouping_Transform> aTransform = new X3DGrouping_Transform();
    aTransform->SetTranslation (1000., 0., 0.);
    // A turn by zero about X changes nothing, yet the line "rotation 1 0 0 0" is expected, because
    // its axis differs from VRML's default of 0 0 1.
    aTransform->SetRotation (1., 0., 0., 0.);
    const opencascade::handle<X3DGrouping_Transform> aTiny = new X3DGrouping_Transform();
    // Divided by the unit of 1000 this is 5e-8. Before the division it would be a much larger
    // number, so the check below shows that the threshold applies to the written value.
    aTiny->SetTranslation (5e-5, 0., 0.);
    aTiny->SetRotation (0., 0., 1., 1e-13);

    const opencascade::handle<X3DRendering_LineSet> aLines = new X3DRendering_LineSet();
    const ModelData_Point                          aPoints[3] = { ModelData_Point (0., 0., 0.), ModelData_Point (1000., 0., 0.),
                                                                  ModelData_Point (1500., 0., 0.) };
    // Three polylines of 3, 0 and 2 points give the index line "0 1 2 -1 -1 3 4": a -1 stands
    // between neighbours, the empty polyline leaves two of them side by side, and nothing closes
    // the last. The third polyline's points get the new numbers 3 and 4, although they repeat
    // coordinates of the first.
    aLines->AddPolyline (aPoints, 3);
    aLines->AddPolyline (aPoints, 0);
    aLines->AddPolyline (aPoints, 2);
    const opencascade::handle<X3DShape_Shape> aLineShape = new X3DShape_Shape();
    aLineShape->SetGeometry (aLines);

    std::vector<opencascade::handle<X3DCore_X3DChildNode>> aChildren;
    // The elements of a braced list must all have one type for the loop to accept it, hence the
    // explicit conversion of each handle to the common base.
    for (const opencascade::handle<X3DCore_X3DChildNode>& aChild :
         { opencascade::handle<X3DCore_X3DChildNode> (aShape), opencascade::handle<X3DCore_X3DChildNode> (aSecond),
           opencascade::handle<X3DCore_X3DChildNode> (aThird), opencascade::handle<X3DCore_X3DChildNode> (aTransform),
           opencascade::handle<X3DCore_X3DChildNode> (aTiny), opencascade::handle<X3DCore_X3DChildNode> (aLineShape) }) {
        aChildren.push_back (aChild);
    }
    const std::string aText = Written (aChildren, 1000.);
    EXPECT_TRUE (Has (aText, "#VRML V2.0 utf8\n"));
    EXPECT_TRUE (Has (aText, "diffuseColor 1 0 0\n"));
    EXPECT_TRUE (Has (aText, "ambientIntensity 0.200000107288\n"));
    // The numbers run: 1 the root, 2 the first shape, 3 its appearance, 4 the red material. The
    // second shape is 5 and refers back to 3, and a reference takes no number of its own.
    EXPECT_TRUE (Has (aText, "appearance USE __3\n")) << aText; // written once, then referred to
    EXPECT_TRUE (Has (aText, "translation 1 0 0\n"));
    EXPECT_TRUE (Has (aText, "rotation 1 0 0 0\n"));
    EXPECT_EQ (aText.find ("translation 5e-08"), std::string::npos); // below the threshold once in metres
    EXPECT_TRUE (Has (aText, "0 1 2 -1 -1 3 4 \n"));
    EXPECT_TRUE (Has (aText, "1.5 0 0,\n")); // points in metres
    // The default material writes no field: its braces enclose nothing.
    const size_t aDefaultAt = aText.find ("Material {", aText.find ("DEF __8"));
    ASSERT_NE (aDefaultAt, std::string::npos) << aText;
    // The nine characters after the line break are eight spaces and the closing brace, so the
    // brace follows directly on the line that opens the material. A change of the indentation
    // width would break this check.
    EXPECT_EQ (aText.substr (aText.find ('\n', aDefaultAt) + 1, 9), "        }");
}

// Takes one file through reader, writer and reader again, then tries the ways in which writing has
// to fail. The model read first is the reference for both readers of the output.
TEST (VRML_WriterTest, FilesReadBackAsWritten)
{
    const std::string anInput = VeltoTest::DataPath ("vrml/Wuson.wrl");
    VRML_Reader       aReader;
    ModelData_Model   aModel;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (anInput.c_str())));
    ASSERT_TRUE (aReader.Transfer (aModel));
    const MeshTest::Summary aRead = MeshTest::Summarize (aModel);

    const std::string anOutput = (std::filesystem::path (VeltoTest::TempDir()) / "wuson-out.wrl").string();
    VRML_Writer       aWriter;
    ASSERT_TRUE (aWriter.Transfer (aModel));
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (anOutput.c_str())));

    // Our reader: the same triangles and box (both sides in metres by default).
    VRML_Reader     aBack;
    ModelData_Model aBackModel;
    ASSERT_TRUE (aBack.ReadFile (Base_UTF16String (anOutput.c_str())));
    ASSERT_TRUE (aBack.Transfer (aBackModel));
    const MeshTest::Summary aReadBack = MeshTest::Summarize (aBackModel);
    EXPECT_EQ (aReadBack.myTotal, aRead.myTotal);
    ModelData_Box aBox, aBackBox;
    ModelAlgo_BoundingBox::Compute (aModel, aBox, true);
    ModelAlgo_BoundingBox::Compute (aBackModel, aBackBox, true);
    // The tolerance is a millionth of the model's extent along the same axis, so it holds whatever
    // size the file has.
    EXPECT_NEAR (aBackBox.MaxCorner().X(), aBox.MaxCorner().X(), 1e-6 * (aBox.MaxCorner().X() - aBox.MinCorner().X()));
    EXPECT_NEAR (aBackBox.MinCorner().Z(), aBox.MinCorner().Z(), 1e-6 * (aBox.MaxCorner().Z() - aBox.MinCorner().Z()));

    // The kernel's reader reads the file too, with the same triangles.
    EXPECT_EQ (KernelTriangles (anOutput), aRead.myTotal);

    // Nothing to write before a transfer; a failed stream is a failure.
    VRML_Writer        anEmpty;
    std::ostringstream aStream;
    EXPECT_FALSE (anEmpty.WriteFile (aStream));
    std::ostringstream aFailed;
    // Here it is the other way round: aWriter holds a document it has already written
    // successfully, so the false must come from the state of the stream.
    aFailed.setstate (std::ios::badbit);
    EXPECT_FALSE (aWriter.WriteFile (aFailed));
    EXPECT_FALSE (aWriter.WriteFile (Base_UTF16String ("/nonexistent/folder/out.wrl")));
}

TEST (VRML_WriterTest, SharedFilesRoundTrip)
{
    // Read, write, read again: the same triangles, box and colours; every
    // written file also reads in the kernel's reader with the same
    // triangles, and in tovrmlx3d without an error.
    const bool hasTovrmlx3d = std::system ("command -v tovrmlx3d > /dev/null 2>&1") == 0;
    for (const char* aName : { "HelloWorld.wrl", "R_0603_1608Metric.wrl", "Wuson.wrl", "MotionCaptureROM.WRL", "face.vrml",
                               "Infineon_EasyPIM-2B.wrl" }) {
        SCOPED_TRACE (aName);
        VRML_Reader     aReader;
        ModelData_Model aModel;
        ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (VeltoTest::DataPath (std::string ("vrml/") + aName).c_str())));
        ASSERT_TRUE (aReader.Transfer (aModel));
        // Each pass overwrites the same file, so everything that reads the output has to happen
        // before the next pass. The input files are not touched.
        const std::string anOutput = (std::filesystem::path (VeltoTest::TempDir()) / "round.wrl").string();
        VRML_Writer       aWriter;
        ASSERT_TRUE (aWriter.Transfer (aModel));
        ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (anOutput.c_str())));
        VRML_Reader     aBack;
        ModelData_Model aBackModel;
        ASSERT_TRUE (aBack.ReadFile (Base_UTF16String (anOutput.c_str())));
        ASSERT_TRUE (aBack.Transfer (aBackModel));

        const size_t aTotal = MeshTest::Summarize (aModel).myTotal;
        EXPECT_EQ (MeshTest::Summarize (aBackModel).myTotal, aTotal);
        EXPECT_EQ (KernelTriangles (anOutput), aTotal); // the kernel reads what we write
        ModelData_Box aBox, aBackBox;
        ModelAlgo_BoundingBox::Compute (aModel, aBox, true);
        ModelAlgo_BoundingBox::Compute (aBackModel, aBackBox, true);
        // The largest of the three extents serves all axes, so a flat model does not get a
        // tolerance of zero along its thin side. The 1e-9 keeps the tolerance above zero even when
        // the box is a single point.
        const double aSize = std::max ({ aBox.MaxCorner().X() - aBox.MinCorner().X(), aBox.MaxCorner().Y() - aBox.MinCorner().Y(),
                                         aBox.MaxCorner().Z() - aBox.MinCorner().Z(), 1e-9 });
        EXPECT_NEAR (aBackBox.MinCorner().X(), aBox.MinCorner().X(), 1e-6 * aSize);
        EXPECT_NEAR (aBackBox.MinCorner().Y(), aBox.MinCorner().Y(), 1e-6 * aSize);
        EXPECT_NEAR (aBackBox.MinCorner().Z(), aBox.MinCorner().Z(), 1e-6 * aSize);
        EXPECT_NEAR (aBackBox.MaxCorner().X(), aBox.MaxCorner().X(), 1e-6 * aSize);
        EXPECT_NEAR (aBackBox.MaxCorner().Y(), aBox.MaxCorner().Y(), 1e-6 * aSize);
        EXPECT_NEAR (aBackBox.MaxCorner().Z(), aBox.MaxCorner().Z(), 1e-6 * aSize);
        // The sorted lists are compared, so a file that comes back with its parts in another order
        // passes, while a lost, added or changed colour does not.
        EXPECT_EQ (VRML_WriterTest_Colours (aBackModel), VRML_WriterTest_Colours (aModel));

        // (The largest file takes tovrmlx3d seconds: its reading is left out.)
        if (hasTovrmlx3d && std::string (aName) != "Infineon_EasyPIM-2B.wrl") {
            // The converted text is thrown away; the exit status and the messages on the error
            // stream are what count. The single quotes let the temporary path contain spaces.
            const std::string aCommand = "tovrmlx3d '" + anOutput + "' --encoding xml > /dev/null 2> '" + anOutput + ".err'";
            EXPECT_EQ (std::system (aCommand.c_str()), 0);
            // Leaving out the first letter matches both "Error" and "error". The exit status is
            // checked separately, so a message fails the test even when the tool reports success.
            EXPECT_EQ (MeshTest::FileText (anOutput + ".err").find ("rror"), std::string::npos) << MeshTest::FileText (anOutput + ".err");
        }
    }
}

// The strings written (texture urls, viewpoint descriptions) are UTF-8 as the
// header says: other bytes become U+FFFD, valid characters stay.
TEST (VRML_WriterTest, StringsAreUTF8)
{
    // Each invalid byte gets a U+FFFD of its own (bytes EF BF BD). The two bytes left of the cut
    // sequence E2 82 therefore give two of them, not one for the character they began.
    const struct { const char* myText; const char* myWritten; } THE_STRINGS[] = {
        { "plain", "\"plain\"" },
        { "d\xC3\xA9j\xC3\xA0", "\"d\xC3\xA9j\xC3\xA0\"" },
        { "d\xE9j\xE0", "\"d\xEF\xBF\xBDj\xEF\xBF\xBD\"" },
        { "cut\xE2\x82", "\"cut\xEF\xBF\xBD\xEF\xBF\xBD\"" },
        { "", "\"\"" },
    };
    for (const auto& aCase : THE_STRINGS) {
        EXPECT_EQ (VRMLBase_Formatter::QuotedString (aCase.myText), aCase.myWritten) << aCase.myText;
    }

    const opencascade::handle<X3DTexturing_ImageTexture> aTexture = new X3DTexturing_ImageTexture();
    aTexture->SetUrl (Base_String ("/maps/h\xF6lzern.png"));
    const opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    anAppearance->SetTexture (aTexture);
    const opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
    aShape->SetAppearance (anAppearance);
    const opencascade::handle<X3DNavigation_Viewpoint> aViewpoint = new X3DNavigation_Viewpoint();
    // The literal is split after \xFC because the b that follows is a hex digit and would be read
    // as part of the escape.
    aViewpoint->SetDescription (Base_String ("Ansicht \xFC" "ber alles"));

    const opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
    aRoot->AddChildren (aShape);
    aRoot->AddChildren (aViewpoint);
    const auto aScene = std::make_shared<X3DBase_SceneGraph>();
    aScene->SetRoot (aRoot);
    std::ostringstream aStream;
    VRMLBase_Formatter aFormatter (aStream);
    VRMLWM_Drivers::AddDrivers (aFormatter.Drivers());
    // Without this switch the texture, and its url with it, would be missing from the text.
    aFormatter.WriteTextures = true;
    aFormatter.Format (new X3DBase_Document (aScene));
    const std::string aText = aStream.str();
    // The url lists the bare file name first and the full path second. The replacement has to
    // reach both, so the pair is checked as one line.
    EXPECT_TRUE (Has (aText, "url [ \"h\xEF\xBF\xBDlzern.png\" \"/maps/h\xEF\xBF\xBDlzern.png\" ]\n")) << aText;
    EXPECT_TRUE (Has (aText, "description \"Ansicht \xEF\xBF\xBD" "ber alles\"\n")) << aText;
}

// A part used twice is written once and then referred to; so is an
// appearance two parts share. Our reader and the kernel's read the sharing
// back as two placed copies.
// A quote or a backslash inside a written string is escaped, so the string
// does not end early and what follows it is not read as nodes; the reader
// takes the escapes off again.
TEST (VRML_WriterTest, StringsWithQuotesAndBackslashesRoundTrip)
{
    // Quotes and backslashes get a backslash in front; line breaks, '#', brackets and braces stay
    // as they are, since inside a quoted string they have no meaning of their own. The two
    // characters \" show that both get their own escape: they are written as \\\".
    const struct { const char* myText; const char* myWritten; } THE_STRINGS[] = {
        { "say \"hi\"", "\"say \\\"hi\\\"\"" },
        { "C:\\maps\\wood.png", "\"C:\\\\maps\\\\wood.png\"" },
        { "\\\"", "\"\\\\\\\"\"" },
        { "ends in \\", "\"ends in \\\\\"" },
        { "# not a comment", "\"# not a comment\"" },
        { "two\nlines", "\"two\nlines\"" },
        { "} ] {", "\"} ] {\"" },
    };
    VRMLRM_ParserHelper::StringList aList;
    std::string                     aListText = "[";
    for (const auto& aCase : THE_STRINGS) {
        const std::string aWritten = VRMLBase_Formatter::QuotedString (aCase.myText);
        EXPECT_EQ (aWritten, aCase.myWritten) << aCase.myText;
        // Parse moves the view past what it has read. An empty view afterwards shows that the
        // whole literal was taken as one string: had an escaped quote ended it early, the rest
        // would still be there.
        VRMLRM_ParserHelper::ViewType   aView (aWritten);
        VRMLRM_ParserHelper::StringType aRead;
        VRMLRM_ParserHelper::Parse (aView, aRead);
        EXPECT_EQ (std::string (aRead.begin(), aRead.end()), aCase.myText);
        EXPECT_TRUE (aView.empty()) << aCase.myText;
        aListText += ' ' + aWritten;
    }
    // The word after the bracket shows where the list parser stops. The view is expected to hold
    // exactly "next", so the closing bracket and the blank after it are consumed too.
    aListText += " ] next";
    VRMLRM_ParserHelper::ViewType aView (aListText);
    VRMLRM_ParserHelper::Parse (aView, aList);
    // The sizes must agree before the loop below, which uses one index for both lists.
    ASSERT_EQ (aList.size(), std::size (THE_STRINGS));
    for (size_t i = 0; i < aList.size(); ++i) {
        EXPECT_EQ (std::string (aList[i].begin(), aList[i].end()), THE_STRINGS[i].myText);
    }
    EXPECT_EQ (std::string (aView.data(), aView.size()), "next");

    // A whole file: the texture's name, a viewpoint's description and the
    // meta lines hold them all, and the shape after them is still read.
    const std::filesystem::path aFolder = std::filesystem::path (VeltoTest::TempDir()) / "quoted";
    std::filesystem::create_directories (aFolder);
    const std::string aName = "say \"hi\" #1 } .png";
    // Puts a file at the path the url names. Its three characters are no image, which does not
    // matter here: the test compares the path and does not decode the file.
    std::ofstream (aFolder / aName) << "png";
    const opencascade::handle<X3DTexturing_ImageTexture> aTexture = new X3DTexturing_ImageTexture();
    aTexture->SetUrl (Base_String ((aFolder / aName).string()));
    const opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    anAppearance->SetTexture (aTexture);
    const opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
    aShape->SetAppearance (anAppearance);
    aShape->SetGeometry (new X3DGeometry3D_Box());
    const opencascade::handle<X3DNavigation_Viewpoint> aViewpoint = new X3DNavigation_Viewpoint();
    // The quote, brace, backslash, line break and '#' would each disturb the reading in another
    // way if the string ended too early, for instance by closing the node or by turning the rest
    // of the line into a comment.
    aViewpoint->SetDescription (Base_String ("a \"view\" } with\\ \n# and more"));
    const opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
    // The viewpoint comes before the shape on purpose: a description that ended at the wrong place
    // would damage what follows it, and the shape is what the test looks for.
    aRoot->AddChildren (aViewpoint);
    aRoot->AddChildren (aShape);
    const auto aScene = std::make_shared<X3DBase_SceneGraph>();
    aScene->SetRoot (aRoot);
    const opencascade::handle<X3DBase_Document> aDocument = new X3DBase_Document (aScene);
    aDocument->ClearMetaItems();
    // If the line break let the rest of this value out as nodes, its "Shape { }" would be read as
    // a second shape and the count of one below would fail.
    aDocument->AddMetaItem (Base_String ("title \"x\""), Base_String ("two\nlines } Shape { }"));
    std::ostringstream aStream;
    VRMLBase_Formatter aFormatter (aStream);
    VRMLWM_Drivers::AddDrivers (aFormatter.Drivers());
    aFormatter.WriteTextures = true;
    aFormatter.Format (aDocument);
    const std::string aText = aStream.str();

    // No model.wrl is ever written: the text comes from aFileView, and the name places the
    // document in the folder where the texture file lies.
    VRMLRM_Parser                 aParser ((aFolder / "model.wrl").string());
    VRMLRM_Parser::ViewType       aFileView (aText);
    const VRMLRM_Parser::RootType aBack = aParser.Parse (aFileView);
    EXPECT_FALSE (aParser.HasFailed()) << aText;
    std::vector<opencascade::handle<X3DShape_Shape>>                          aShapes;
    // The lambda calls itself, which needs a name with a declared type; auto would not do. It
    // captures aCollect by reference, so it sees the finished function by the time it runs.
    std::function<void (const opencascade::handle<X3DCore_X3DChildNode>&)> aCollect =
        [&] (const opencascade::handle<X3DCore_X3DChildNode>& theNode) {
            // A downcast to another type gives a null handle, so nodes that are neither groups nor
            // shapes, such as the viewpoint, are passed over.
            if (const auto aGroup = opencascade::handle<X3DGrouping_X3DGroupingNode>::DownCast (theNode)) {
                for (const auto& aChild : aGroup->Children()) {
                    aCollect (aChild);
                }
            } else if (const auto aBackShape = opencascade::handle<X3DShape_Shape>::DownCast (theNode)) {
                aShapes.push_back (aBackShape);
            }
        };
    aCollect (aBack);
    ASSERT_EQ (aShapes.size(), 1u) << aText;
    const auto aBackAppearance = opencascade::handle<X3DShape_Appearance>::DownCast (aShapes[0]->Appearance());
    ASSERT_TRUE (aBackAppearance) << aText;
    const auto aBackTexture = opencascade::handle<X3DTexturing_ImageTexture>::DownCast (aBackAppearance->Texture());
    ASSERT_TRUE (aBackTexture) << aText;
    // Written as a bare name followed by the full path, the url comes back as the full path, with
    // the quotes, '#' and brace of the name intact.
    EXPECT_EQ (std::string (aBackTexture->Url().Data()), (aFolder / aName).string());
}

// Two parts share one appearance and one of them is placed twice. The text is checked for what was
// written once, then both readers for the three placed triangles.
TEST (VRML_WriterTest, SharedPartsAndAppearances)
{
    const ModelData_Appearance aRed (ModelData_Color (1.f, 0.f, 0.f, 1.f));
    const ModelData_Part       aBolt = VRML_WriterTest_Triangle ("bolt", aRed);
    const ModelData_Part       aNut  = VRML_WriterTest_Triangle ("nut", aRed);
    ModelData_Assembly         anAssembly (Base_UTF16String ("pair"));
    anAssembly.AddInstance (aBolt, ModelData_Transformation (ModelData_Vector (0., 0., 0.)), Base_UTF16String ("left"));
    anAssembly.AddInstance (aBolt, ModelData_Transformation (ModelData_Vector (5000., 0., 0.)), Base_UTF16String ("right"));
    anAssembly.AddInstance (aNut, ModelData_Transformation (ModelData_Vector (0., 0., 2000.)), Base_UTF16String ("nut"));
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);

    const std::string anOutput = (std::filesystem::path (VeltoTest::TempDir()) / "shared.wrl").string();
    VRML_Writer       aWriter;
    // The file then holds nothing but the model's own nodes, which keeps the counting of words in
    // its text simple.
    aWriter.Parameters().SaveViewpoint() = false;
    ASSERT_TRUE (aWriter.Transfer (aModel));
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (anOutput.c_str())));
    const std::string aText = MeshTest::FileText (anOutput);
    EXPECT_EQ (VRML_WriterTest_Count (aText, "IndexedFaceSet {"), 2u) << aText; // bolt's set once, nut's once
    EXPECT_EQ (VRML_WriterTest_Count (aText, "diffuseColor 1 0 0"), 1u) << aText;
    // Two references are the least that sharing needs here: one for the second bolt and one for
    // the nut's appearance. The check allows more, since other nodes may be shared as well.
    EXPECT_GE (VRML_WriterTest_Count (aText, " USE "), 2u) << aText;
    EXPECT_TRUE (Has (aText, "DEF bolt ")) << aText;

    VRML_Reader     aReader;
    ModelData_Model aBack;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (anOutput.c_str())));
    ASSERT_TRUE (aReader.Transfer (aBack));
    EXPECT_EQ (MeshTest::Summarize (aBack).myTotal, 3u);
    ModelData_Box aBox;
    ModelAlgo_BoundingBox::Compute (aBack, aBox, true);
    // The right bolt reaches from 5000 to 5000 + 1000 = 6000 in X. The triangles are flat in Z, so
    // the nut's shift alone gives the 2000 below. Had both bolts come back at one place, X would
    // end at 1000.
    EXPECT_NEAR (aBox.MaxCorner().X(), 6000., 1e-9);
    EXPECT_NEAR (aBox.MaxCorner().Z(), 2000., 1e-9);
    EXPECT_EQ (VRML_WriterTest_Colours (aBack), std::vector<std::string> (3, "1.00000 0.00000 0.00000"));
    EXPECT_EQ (KernelTriangles (anOutput), 3u);
}

// Lengths are written in the writer's unit (metres by default) and read
// back at their size by a reader told the same unit; the kernel's reader,
// which takes the numbers as they stand, sees the written unit.
TEST (VRML_WriterTest, LengthUnits)
{
    // myPoint is the corner at x = 1000 mm as the file spells it, and myPerMm the number of units
    // in a millimetre. For inches, 1000 / 25.4 = 39.3700787402 with twelve significant digits.
    const struct { Base_LengthUnit myUnit; bool myDefault; const char* myPoint; double myPerMm; } THE_UNITS[] = {
        { Base_LU_Meter, true, "1 0 0,", 0.001 },
        { Base_LU_Millimeter, false, "1000 0 0,", 1. },
        { Base_LU_Inch, false, "39.3700787402 0 0,", 1. / 25.4 },
    };
    ModelData_Model aModel;
    aModel.AddRoot (VRML_WriterTest_Triangle ("tri", ModelData_Appearance()));
    for (const auto& aCase : THE_UNITS) {
        SCOPED_TRACE (aCase.myPoint);
        const std::string anOutput = (std::filesystem::path (VeltoTest::TempDir()) / "unit.wrl").string();
        VRML_Writer       aWriter;
        // For metres neither the writer nor the reader below is told a unit, so this case also
        // checks that their defaults agree.
        if (!aCase.myDefault) {
            aWriter.Parameters().LengthUnit() = aCase.myUnit;
        }
        ASSERT_TRUE (aWriter.Transfer (aModel));
        ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (anOutput.c_str())));
        EXPECT_TRUE (Has (MeshTest::FileText (anOutput), aCase.myPoint)) << MeshTest::FileText (anOutput);

        VRML_Reader aReader;
        if (!aCase.myDefault) {
            aReader.Parameters().SetLengthUnit (aCase.myUnit);
        }
        ModelData_Model aBack;
        ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (anOutput.c_str())));
        ASSERT_TRUE (aReader.Transfer (aBack));
        ModelData_Box aBox;
        ModelAlgo_BoundingBox::Compute (aBack, aBox, true);
        EXPECT_NEAR (aBox.MaxCorner().X(), 1000., 1e-6 * 1000.); // the unit factor is single precision
        EXPECT_NEAR (aBox.MaxCorner().Y(), 1000., 1e-6 * 1000.);

        VrmlData_Scene aScene;
        std::ifstream  aStream (anOutput);
        aScene << aStream;
        ASSERT_EQ (aScene.Status(), VrmlData_StatusOK);
        VrmlData_DataMapOfShapeAppearance aMap;
        Bnd_Box                           aKernelBox;
        BRepBndLib::Add (aScene.GetShape (aMap), aKernelBox);
        double x0, y0, z0, x1, y1, z1;
        aKernelBox.Get (x0, y0, z0, x1, y1, z1);
        // The kernel knows nothing of the unit, so 1000 mm appear to it as 1, 1000 or 39.37.
        // Bnd_Box::Get returns the box widened by its gap, which therefore has to be added to the
        // tolerance.
        EXPECT_NEAR (x1, 1000. * aCase.myPerMm, 1e-6 * 1000. * aCase.myPerMm + aKernelBox.GetGap());
    }
}

// Writing that fails gives false: a path that cannot be opened, a disk that
// fills up part way (no document and a failed stream: FilesReadBackAsWritten).
// The same document written twice gives the same text.
TEST (VRML_WriterTest, StreamErrorsAreFailures)
{
    ModelData_Model aModel;
    aModel.AddRoot (VRML_WriterTest_Triangle ("tri", ModelData_Appearance()));
    VRML_Writer aWriter;
    ASSERT_TRUE (aWriter.Transfer (aModel));

    std::ostringstream aFirst, aSecond;
    ASSERT_TRUE (aWriter.WriteFile (aFirst));
    // Writing must not use up or change the transferred document: names, numbers and references
    // have to start afresh for the second text to equal the first. The size taken from it also
    // sets the limits used further down.
    ASSERT_TRUE (aWriter.WriteFile (aSecond));
    EXPECT_EQ (aFirst.str(), aSecond.str());
    const size_t aSize = aFirst.str().size();

    const std::string aFolder = VeltoTest::TempDir();
    // The first path cannot be opened. /dev/full does open, but writing to it fails for lack of
    // space, so there the error shows up later, when the data are written out.
    const struct { const char* myPath; } THE_PATHS[] = {
        { "/nonexistent/folder/out.wrl" },
        { "/dev/full" },
        { "" },
    };
    for (const auto& aCase : THE_PATHS) {
        const std::string aPath = *aCase.myPath ? aCase.myPath : aFolder; // a folder is no file
        // The device does not exist on every system. Where it is missing, opening the path would
        // create or refuse an ordinary file and say nothing about a full disk.
        if (aPath == "/dev/full" && !std::filesystem::exists (aPath)) {
            continue;
        }
        EXPECT_FALSE (aWriter.WriteFile (Base_UTF16String (aPath.c_str()))) << aPath;
    }
    // A stream that takes nothing, half, all but the last byte, and all.
    for (const size_t aLimit : { size_t (0), aSize / 2, aSize - 1, aSize }) {
        VRML_WriterTest_FullBuffer aBuffer (aLimit);
        std::ostream               aStream (&aBuffer);
        EXPECT_EQ (aWriter.WriteFile (aStream), aLimit == aSize) << aLimit;
    }
}

// A disk that fills up while a file is written (a file size limit stands
// in for it): the writer fails with an ERROR and no partial file stays, for
// VRML, X3D and the native XML, binary and JSON forms. Without the limit the
// same files are written.
TEST (VRML_WriterTest, FullDiskLeavesNoPartialFile)
{
    // 3000 separate triangles make 9000 points, far more than the limit of 8192 bytes can hold in
    // any of the five forms. The fractions such as 1 / (i + 1) give the coordinates many different
    // values.
    std::vector<ModelData_Point> aPoints;
    for (int i = 0; i < 3000; ++i) {
        aPoints.emplace_back (i * 1.5, 0.25 * i, 1. / (i + 1));
        aPoints.emplace_back (i * 1.5 + 1., 0.5, 2. / (i + 1));
        aPoints.emplace_back (i * 1.5, 1., 3. / (i + 1));
    }
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints.data(), aPoints.size());
    velto::ModelData_PolyRepresentation aRep ((velto::ModelData_BaseObject::initialized()));
    aRep.Add (aSet);
    ModelData_Model aModel;
    aModel.AddRoot (velto::ModelData_Part (aRep, Base_UTF16String ("many")));

    const std::string aFolder = VeltoTest::TempDir();
    // The entries go with THE_NAMES by position, so a new form needs a line in both lists and a
    // higher bound in the loop. Each call makes its own writer or saves the model directly, so no
    // state is left over from the failed attempt.
    const std::function<bool (const std::string&)> THE_WRITERS[] = {
        [&aModel] (const std::string& thePath) {
            VRML_Writer aWriter;
            return aWriter.Transfer (aModel) && aWriter.WriteFile (Base_UTF16String (thePath.c_str()));
        },
        [&aModel] (const std::string& thePath) {
            velto::X3D_Writer aWriter;
            return aWriter.Transfer (aModel) && aWriter.WriteFile (Base_UTF16String (thePath.c_str()));
        },
        [&aModel] (const std::string& thePath) { return aModel.Save (Base_UTF16String (thePath.c_str()), ModelData_Model::XML); },
        [&aModel] (const std::string& thePath) { return aModel.Save (Base_UTF16String (thePath.c_str()), ModelData_Model::Binary); },
        [&aModel] (const std::string& thePath) { return aModel.Save (Base_UTF16String (thePath.c_str()), ModelData_Model::JSON); },
    };
    const char* const THE_NAMES[] = { "full.wrl", "full.x3d", "full.xml", "full.vnr", "full.json" };
    for (size_t i = 0; i < 5; ++i) {
        const std::string aPath = aFolder + "/" + THE_NAMES[i];
        // A file left by an earlier run would make the check that no file stays behind fail for
        // the wrong reason.
        std::filesystem::remove (aPath);
        bool isWritten = true;
        // Stands outside the inner block, so the messages are still there to be counted after the
        // limit has ended.
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        {
            // The braces end the limit right after the one write. It must not last longer, since
            // the same writer is expected to succeed a few lines below.
            const VeltoTest::FileSizeLimit aFull (8192);
            isWritten = THE_WRITERS[i] (aPath);
        }
        EXPECT_FALSE (isWritten) << THE_NAMES[i];
        EXPECT_FALSE (std::filesystem::exists (aPath)) << THE_NAMES[i];
        // The text is the system's message for a write beyond the size limit. Finding it in the
        // log shows that the writer failed for the intended reason and passed the cause on.
        EXPECT_GE (aLog.Count ("(File too large)"), 1u) << THE_NAMES[i] << "\n" << aLog.All();
        ASSERT_TRUE (THE_WRITERS[i] (aPath)) << THE_NAMES[i];
        // Confirms that the complete file is larger than the limit. Without this, a form that
        // fitted into 8192 bytes would leave the test without a meaning.
        EXPECT_GT (std::filesystem::file_size (aPath), 8192u) << THE_NAMES[i];
    }
}

// Fields at their defaults are left out, others written as single values;
// textures only when asked for.
TEST (VRML_WriterTest, DriverEdgeCases)
{
    typedef opencascade::handle<X3DCore_X3DChildNode> Child;
    // Either handle may be null: the materials are tested without a geometry and the coloured
    // faces without an appearance. The cast to the base handle lets all results go into one type
    // of table field.
    const auto aShapeOf = [] (const opencascade::handle<X3DShape_Appearance>& theAppearance,
                              const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry) -> Child {
        const opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
        aShape->SetAppearance (theAppearance);
        aShape->SetGeometry (theGeometry);
        return Child (aShape);
    };
    const auto aMaterial = [&] (const ModelData_Color& theColor) {
        const opencascade::handle<X3DShape_Material> aMaterialNode = new X3DShape_Material();
        aMaterialNode->SetDiffuseColor (theColor);
        const opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
        anAppearance->SetMaterial (aMaterialNode);
        return aShapeOf (anAppearance, opencascade::handle<X3DRendering_X3DGeometryNode>());
    };
    const auto aTextured = [&] (const char* thePath) {
        const opencascade::handle<X3DTexturing_ImageTexture> aTexture = new X3DTexturing_ImageTexture();
        aTexture->SetUrl (Base_String (thePath));
        const opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
        anAppearance->SetTexture (aTexture);
        const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSet = new X3DGeometry3D_IndexedFaceSet();
        const ModelData_Point aPoints[3] = { ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.) };
        aSet->AddCoordinates (aPoints, 3, true);
        // The coordinate node starts with an empty array, which AddTexCoords then fills. The index
        // names one coordinate for each of the three corners.
        aSet->SetTexCoordNode (new X3DRendering_TextureCoordinate (new X3DBase_MFVec2f()));
        const ModelData_Point2d aUvs[3] = { ModelData_Point2d (0., 0.), ModelData_Point2d (1., 0.), ModelData_Point2d (0., 1.) };
        aSet->AddTexCoords (aUvs, 3);
        aSet->SetTexCoordIndex (VRML_WriterTest_Indices ({ 0, 1, 2 }));
        return aShapeOf (anAppearance, aSet);
    };
    const auto aViewpoint = [] (float theFieldOfView) -> Child {
        const opencascade::handle<X3DNavigation_Viewpoint> aNode = new X3DNavigation_Viewpoint();
        // The origin is not VRML's default position, which is 0 0 10, so "position 0 0 0" has to
        // be written although all its numbers are zero.
        aNode->SetPosition (0., 0., 0.);
        aNode->SetFieldOfView (theFieldOfView);
        return Child (aNode);
    };
    const auto aColouredFaces = [&] () {
        const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSet = new X3DGeometry3D_IndexedFaceSet();
        const ModelData_Point aPoints[6] = { ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.),
                                             ModelData_Point (0., 0., 1.), ModelData_Point (1., 0., 1.), ModelData_Point (0., 1., 1.) };
        aSet->AddCoordinates (aPoints, 6, true);
        aSet->SetColorNode (new X3DRendering_Color (new X3DBase_MFColor()));
        const ModelData_Color aColours[2] = { ModelData_Color (1.f, 0.f, 0.f, 1.f), ModelData_Color (0.f, 0.f, 1.f, 1.f) };
        aSet->AddColors (aColours, 2);
        // With colours per face, the index holds one entry for each triangle and no -1: "0 1"
        // gives the first triangle red and the second blue. The coordinate index still lists the
        // corners in groups closed by -1.
        aSet->SetColorPerVertex (false);
        aSet->SetColorIndex (VRML_WriterTest_Indices ({ 0, 1 }));
        return aShapeOf (opencascade::handle<X3DShape_Appearance>(), aSet);
    };
    // Two rows mark the limit for grey. Opaque values within 0.0001 of 0.8, such as 0.80005, count
    // as the default and write no diffuseColor. The same grey at half transparency does write it,
    // with the single-precision value 0.8f spelled 0.800000011921. The field of view 0.7853982 is
    // a quarter of pi, VRML's default, and is left out in the same way.
    const struct
    {
        const char*              myName;
        Child                    myNode;
        bool                     myTextures;
        std::vector<const char*> myPresent;
        std::vector<const char*> myAbsent;
    } THE_CASES[] = {
        { "grey, half transparent", aMaterial (ModelData_Color (0.8f, 0.8f, 0.8f, 0.5f)), false,
          { "diffuseColor 0.800000011921 0.800000011921 0.800000011921\n" }, {} },
        { "grey within 0.0001", aMaterial (ModelData_Color (0.80005f, 0.8f, 0.79995f, 1.f)), false, {}, { "diffuseColor" } },
        { "viewpoint at the origin", aViewpoint (0.7853982f), false, { "position 0 0 0\n" }, { "fieldOfView", "orientation" } },
        { "viewpoint, wider", aViewpoint (1.f), false, { "fieldOfView 1\n" }, {} },
        { "colours per face", aColouredFaces(), false,
          { "colorPerVertex FALSE\n", "colorIndex [\n", "  0 1 \n", "0 1 2 -1 \n", "3 4 5 -1 \n", "color Color {\n", "1 0 0,\n" }, {} },
        { "textures off", aTextured ("/maps/wood.png"), false, {}, { "texture", "texCoord", "url" } },
        { "textures on", aTextured ("/maps/wood.png"), true,
          { "texture DEF", "url [ \"wood.png\" \"/maps/wood.png\" ]\n", "texCoord TextureCoordinate {\n", "texCoordIndex [\n" }, {} },
        { "texture path without a folder", aTextured ("wood.png"), true, { "ImageTexture {\n" }, { "url" } },
        { "box geometry", aShapeOf (new X3DShape_Appearance(), new X3DGeometry3D_Box()), false, { "appearance DEF" }, { "geometry" } },
    };
    for (const auto& aCase : THE_CASES) {
        const std::string aText = Written ({ aCase.myNode }, 1., aCase.myTextures);
        for (const char* aLine : aCase.myPresent) {
            EXPECT_TRUE (Has (aText, aLine)) << aCase.myName << ": " << aLine << "\n" << aText;
        }
        // The words are searched for in the whole text, not just in the tested node, so a word
        // listed here must not occur in the header or the enclosing nodes either.
        for (const char* aWord : aCase.myAbsent) {
            EXPECT_FALSE (Has (aText, aWord)) << aCase.myName << ": " << aWord << "\n" << aText;
        }
    }
}

// VRML and X3D have no spelling for a value that is no number: a corner at
// NaN or infinity is written as 0, with one WARNING that counts them.
TEST (VRML_WriterTest, NonFiniteNumbersAreNeverWritten)
{
    const double          aNaN      = std::numeric_limits<double>::quiet_NaN();
    const double          anInf     = std::numeric_limits<double>::infinity();
    // The first triangle is sound. The second has one NaN and one infinity in different corners,
    // which makes exactly the two values the warning has to count.
    const ModelData_Point aPoints[] = { { 0., 0., 0. }, { 1., 0., 0. }, { 0., 1., 0. }, { aNaN, 0., 0. }, { 1., anInf, 0. }, { 0., 1., 0. } };
    ModelData_IndexedTriangleSet aSet ((ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints, 6);
    ModelData_Model aModel;
    aModel.AddRoot (ModelData_Part (ModelData_PolyRepresentation (aSet), Base_UTF16String ("part")));
    const std::string aDir = VeltoTest::TempDir();
    for (const char* aFormat : { "VRML", "X3D" }) {
        SCOPED_TRACE (aFormat);
        const bool        isVrml = std::string (aFormat) == "VRML";
        const std::string aPath  = aDir + (isVrml ? "/nonfinite.wrl" : "/nonfinite.x3d");
        // Created anew for each format, so the message of the VRML pass cannot be counted in the
        // X3D pass.
        VeltoTest::LogCapture aLog (Base_Logger::WARNING);
        if (isVrml) {
            VRML_Writer aWriter;
            ASSERT_TRUE (aWriter.Transfer (aModel) && aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
        } else {
            X3D_Writer aWriter;
            ASSERT_TRUE (aWriter.Transfer (aModel) && aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
        }
        std::ifstream aFile (aPath);
        std::string   aText ((std::istreambuf_iterator<char> (aFile)), std::istreambuf_iterator<char>());
        // In lower case, one search covers spellings such as "NaN", "nan", "INF" and "Infinity".
        // The part's name must not contain these letters either, as it may be written to the file.
        std::transform (aText.begin(), aText.end(), aText.begin(), [] (unsigned char c) { return static_cast<char> (std::tolower (c)); });
        EXPECT_EQ (aText.find ("nan"), std::string::npos) << aText;
        EXPECT_EQ (aText.find ("inf"), std::string::npos) << aText;
        // The two values give one message with their total, not one message each. The format's
        // name is part of the text, so both writers must word it alike.
        EXPECT_EQ (aLog.Count (std::string (aFormat) + " writer: 2 values that are no numbers (NaN or infinite) are written as 0"), 1u)
            << aLog.All();
    }
}

namespace {

//! The box Coin3D reads in a VRML file (in the file's units) and its
//! triangles, through the oracle built beside the tests; false when Coin
//! cannot read the file.
bool VRML_WriterTest_Coin (const std::string& thePath, double theBox[6], int& theTriangles)
{
    // The oracle is found from the running test program: /build/tests/run leads to
    // /build/bin/vrml_coin_oracle. The link under /proc makes this specific to Linux, and the
    // working directory plays no part.
    const std::filesystem::path anOracle = std::filesystem::read_symlink ("/proc/self/exe").parent_path().parent_path() / "bin" / "vrml_coin_oracle";
    const std::string           aCommand = "'" + anOracle.string() + "' '" + thePath + "'";
    FILE*                       aPipe    = popen (aCommand.c_str(), "r");
    if (!aPipe) {
        return false;
    }
    std::string aText;
    char        aBuffer[4096];
    // Reads until the program closes its output. The exit status is asked for after that, so the
    // program is not cut off while it is still writing.
    for (size_t n; (n = fread (aBuffer, 1, sizeof (aBuffer), aPipe)) > 0;) {
        aText.append (aBuffer, n);
    }
    if (pclose (aPipe) != 0) {
        return false;
    }
    // The totals follow the list of shapes.
    const size_t aTotals = aText.find ("\"count\"");
    // Both searches start at the totals, because the listed shapes before them may use the same
    // keys. sscanf returns how many numbers it converted, so 1 and 6 mean complete values. The box
    // holds the three minima first and then the three maxima, and the outputs count only when the
    // result is true.
    return aTotals != std::string::npos
        && std::sscanf (aText.c_str() + aText.find ("\"triangles\":", aTotals), "\"triangles\": %d", &theTriangles) == 1
        && std::sscanf (aText.c_str() + aText.find ("\"box\":", aTotals), "\"box\": [%lf,%lf,%lf,%lf,%lf,%lf]", &theBox[0], &theBox[1],
                        &theBox[2], &theBox[3], &theBox[4], &theBox[5])
               == 6;
}

} // namespace

// A chain of 300 assemblies, each turned, scaled and moved, holding a
// triangle part at level 100 and the same part and another at the bottom:
// the writer keeps 255 levels of groups (our reader refuses a text nested
// deeper than 512 nodes) and writes what lies deeper as children of the
// last, each placed from there, with a WARNING. Our reader, the kernel's and
// Coin3D find the three triangles where the model places them; the part
// written at level 100 is used again at the bottom.
TEST (VRML_WriterTest, DeepGroupsAreFlattenedInPlace)
{
    const ModelData_Appearance aRed (ModelData_Color (1.f, 0.f, 0.f, 1.f));
    const ModelData_Part       aPart  = VRML_WriterTest_Triangle ("part", aRed);
    const ModelData_Part       aOther = VRML_WriterTest_Triangle ("other", aRed);
    gp_Trsf                    aTurn, aMove, aScale;
    aTurn.SetRotation (gp_Ax1 (gp_Pnt (0., 0., 0.), gp_Dir (0.3, 0.2, 1.)), 0.02);
    aMove.SetTranslation (gp_Vec (100., 0., 10.));
    aScale.SetScale (gp_Pnt (0., 0., 0.), 1.001);
    // The product applies from right to left: scale, then turn, then move. Turn and move do not
    // commute, so composing the levels in the wrong order shows in the box. The scale stays
    // moderate over the whole chain, as 1.001 to the power of 300 is about 1.35.
    const ModelData_Transformation aStep (aMove * aTurn * aScale);
    ModelData_Assembly             aBelow (Base_UTF16String ("a299"));
    aBelow.AddInstance (aPart, aStep, Base_UTF16String ("deep"));
    aBelow.AddInstance (aOther, ModelData_Transformation (ModelData_Vector (0., 0., 3000.)), Base_UTF16String ("beside"));
    // The chain grows from the inside out: a299 exists already, and each pass wraps what has been
    // built so far, down to a0, which makes 300 assemblies. The model's root is therefore the last
    // one made.
    for (int i = 298; i >= 0; --i) {
        ModelData_Assembly anAssembly (Base_UTF16String (("a" + std::to_string (i)).c_str()));
        anAssembly.AddInstance (aBelow, aStep, Base_UTF16String (("i" + std::to_string (i)).c_str()));
        if (i == 100) {
            // This placement lies well within the levels kept as groups, while the other use of
            // the part lies below them. The file must still hold the part's mesh once, so sharing
            // has to work across the flattened border.
            anAssembly.AddInstance (aPart, ModelData_Transformation (ModelData_Vector (0., -500., 0.)), Base_UTF16String ("shallow"));
        }
        // From here on aBelow is the new outer assembly, which the next pass or the model's root
        // takes up.
        aBelow = anAssembly;
    }
    ModelData_Model aModel;
    aModel.AddRoot (aBelow);
    ModelData_Box aBox;
    ModelAlgo_BoundingBox::Compute (aModel, aBox, true);

    const std::string     anOutput = (std::filesystem::path (VeltoTest::TempDir()) / "deep.wrl").string();
    // Has to exist before Transfer and WriteFile for it to see the warning whichever of them gives
    // it.
    VeltoTest::LogCapture aLog;
    VRML_Writer           aWriter;
    aWriter.Parameters().SaveViewpoint() = false;
    ASSERT_TRUE (aWriter.Transfer (aModel));
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (anOutput.c_str())));
    // 300 assemblies come to 602 levels, so each takes about two. The limit of 255 is therefore
    // reached less than halfway down the chain.
    EXPECT_EQ (aLog.Count ("VRML writer: the scene nests 602 levels of groups; those below level 255"), 1u) << aLog.All();
    const std::string aText = MeshTest::FileText (anOutput);
    EXPECT_EQ (VRML_WriterTest_Count (aText, "IndexedFaceSet {"), 2u) << "the part once, the other once";

    VRML_Reader     aReader;
    ModelData_Model aBack;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (anOutput.c_str())));
    ASSERT_TRUE (aReader.Transfer (aBack));
    EXPECT_EQ (MeshTest::Summarize (aBack).myTotal, 3u);
    ModelData_Box aBackBox;
    ModelAlgo_BoundingBox::Compute (aBack, aBackBox, true);
    EXPECT_EQ (KernelTriangles (anOutput), 3u);
    double aCoinBox[6] = {};
    int    aCoinTriangles = 0;
    // Unlike tovrmlx3d in SharedFilesRoundTrip, this program is required: the test fails when it
    // is missing or cannot read the file.
    ASSERT_TRUE (VRML_WriterTest_Coin (anOutput, aCoinBox, aCoinTriangles));
    EXPECT_EQ (aCoinTriangles, 3);
    const double* aMin = aBox.MinCorner().Coord();
    const double* aMax = aBox.MaxCorner().Coord();
    // Coin3D sees the file's own +Y up.
    const ModelData_Box aFileBox = MeshTest::InYUpFile (aBox);
    // Relative to the largest extent of the model, and the same for all three axes, so an axis
    // with a small extent is not held to a stricter limit.
    const double  aTolerance = 1e-5 * std::max ({ aMax[0] - aMin[0], aMax[1] - aMin[1], aMax[2] - aMin[2] });
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE (k);
        EXPECT_NEAR (aBackBox.MinCorner().Coord()[k], aMin[k], aTolerance);
        EXPECT_NEAR (aBackBox.MaxCorner().Coord()[k], aMax[k], aTolerance);
        // The file is in metres, the writer's default, and the model in millimetres, hence the
        // factor of 1000. Index k takes the minimum and k + 3 the maximum along the same axis.
        EXPECT_NEAR (1000. * aCoinBox[k], aFileBox.MinCorner().Coord()[k], aTolerance);
        EXPECT_NEAR (1000. * aCoinBox[k + 3], aFileBox.MaxCorner().Coord()[k], aTolerance);
    }
}
