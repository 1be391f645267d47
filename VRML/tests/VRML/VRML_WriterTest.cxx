// The VRML writer: names, field defaults, units, sharing, and files that
// our reader and the kernel's read back as they were written.

#include <ModelAlgo_BoundingBox.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Model.hxx>
#include <VRMLBase_Formatter.hxx>
#include <VRMLWM_Drivers.hxx>
#include <VRML_Reader.hxx>
#include <VRML_Writer.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_Shape.hxx>

#include <MeshTestSummary.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <VeltoTest.hxx>

#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <VrmlData_Scene.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using namespace velto;
using namespace velto::internal;

namespace {

//! The text of a document whose root holds theChildren.
std::string Written (const std::vector<opencascade::handle<X3DCore_X3DChildNode>>& theChildren, double theUnit = 1.)
{
    const opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
    for (const auto& aChild : theChildren) {
        aRoot->AddChildren (aChild);
    }
    const auto aScene = std::make_shared<X3DBase_SceneGraph>();
    aScene->SetRoot (aRoot);
    const opencascade::handle<X3DBase_Document> aDocument = new X3DBase_Document (aScene);
    aDocument->ClearMetaItems();
    std::ostringstream aStream;
    VRMLBase_Formatter aFormatter (aStream);
    VRMLWM_Drivers::AddDrivers (aFormatter.Drivers());
    aFormatter.UnitCoef = theUnit;
    aFormatter.Format (aDocument);
    return aStream.str();
}

bool Has (const std::string& theText, const std::string& theLine)
{
    return theText.find (theLine) != std::string::npos;
}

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
    for (TopExp_Explorer anExp (aScene.GetShape (aMap), TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLoc;
        const auto      aMesh = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
        aCount += aMesh.IsNull() ? 0 : static_cast<size_t> (aMesh->NbTriangles());
    }
    return aCount;
}

//! The diffuse colours of the triangle sets' appearances, sorted, as text
//! rounded to what the written "%.8g" keeps; a set without one counts as
//! the default grey the writer gives it.
std::vector<std::string> VRML_WriterTest_Colours (const ModelData_Model& theModel)
{
    struct Visitor : ModelData_Model::VoidElementVisitor
    {
        void operator() (const ModelData_Part& thePart) override
        {
            const ModelData_PolyRepresentation aRep = thePart.PolyRepresentation (ModelData_RM_Any);
            if (aRep.IsNull()) {
                return;
            }
            for (size_t i = 0; i < aRep.Get().Size(); ++i) {
                const ModelData_Appearance anAppearance = aRep.Get().Element (i).Appearance();
                ModelData_Material         aMaterial;
                if (anAppearance.IsNull() || !anAppearance.ToMaterial (aMaterial)) {
                    myColours.push_back ("0.80000 0.80000 0.80000");
                    continue;
                }
                char aText[64];
                std::snprintf (aText, sizeof (aText), "%.5f %.5f %.5f", aMaterial.DiffuseColor().R(), aMaterial.DiffuseColor().G(),
                               aMaterial.DiffuseColor().B());
                myColours.push_back (aText);
            }
        }
        std::vector<std::string> myColours;
    } aVisitor;
    theModel.Accept (aVisitor);
    std::sort (aVisitor.myColours.begin(), aVisitor.myColours.end());
    return aVisitor.myColours;
}

} // namespace

TEST (VRML_WriterTest, NamesAreVrmlNamesAndUnique)
{
    const struct { const char* myName; const char* myExpected; } THE_NAMES[] = {
        { "my part.1", "my_part_1" },
        { "1st", "_st" },
        { "a\"b#c'd,e[f\\g]h{i}j", "a_b_c_d_e_f_g_h_i_j" },
        { "T\xC3\xA0l", "T\xC3\xA0l" },          // UTF-8 kept
        { "bad\xA0" "byte", "bad_byte" },         // no valid UTF-8: replaced
        { "lead\xC3", "lead_" },                   // cut sequence
    };
    for (const auto& aCase : THE_NAMES) {
        EXPECT_EQ (VRMLBase_Formatter::SanitizeName (aCase.myName), aCase.myExpected) << aCase.myName;
    }

    std::vector<opencascade::handle<X3DCore_X3DChildNode>> aGroups;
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

TEST (VRML_WriterTest, FieldsAndSharing)
{
    const opencascade::handle<X3DShape_Material> aDefault = new X3DShape_Material();
    const opencascade::handle<X3DShape_Material> aRed     = new X3DShape_Material();
    aRed->SetDiffuseColor (ModelData_Color (1.f, 0.f, 0.f, 1.f));
    aRed->SetAmbientIntensity (0.2000001f);
    const opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    anAppearance->SetMaterial (aRed);
    const opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
    aShape->SetAppearance (anAppearance);
    const opencascade::handle<X3DShape_Shape> aSecond = new X3DShape_Shape();
    aSecond->SetAppearance (anAppearance);
    const opencascade::handle<X3DShape_Appearance> aPlain = new X3DShape_Appearance();
    aPlain->SetMaterial (aDefault);
    const opencascade::handle<X3DShape_Shape> aThird = new X3DShape_Shape();
    aThird->SetAppearance (aPlain);

    const opencascade::handle<X3DGrouping_Transform> aTransform = new X3DGrouping_Transform();
    aTransform->SetTranslation (1000., 0., 0.);
    aTransform->SetRotation (1., 0., 0., 0.);
    const opencascade::handle<X3DGrouping_Transform> aTiny = new X3DGrouping_Transform();
    aTiny->SetTranslation (5e-5, 0., 0.);
    aTiny->SetRotation (0., 0., 1., 1e-13);

    const opencascade::handle<X3DRendering_LineSet> aLines = new X3DRendering_LineSet();
    const ModelData_Point                          aPoints[3] = { ModelData_Point (0., 0., 0.), ModelData_Point (1000., 0., 0.),
                                                                  ModelData_Point (1500., 0., 0.) };
    aLines->AddPolyline (aPoints, 3);
    aLines->AddPolyline (aPoints, 0);
    aLines->AddPolyline (aPoints, 2);
    const opencascade::handle<X3DShape_Shape> aLineShape = new X3DShape_Shape();
    aLineShape->SetGeometry (aLines);

    std::vector<opencascade::handle<X3DCore_X3DChildNode>> aChildren;
    for (const opencascade::handle<X3DCore_X3DChildNode> aChild :
         { opencascade::handle<X3DCore_X3DChildNode> (aShape), opencascade::handle<X3DCore_X3DChildNode> (aSecond),
           opencascade::handle<X3DCore_X3DChildNode> (aThird), opencascade::handle<X3DCore_X3DChildNode> (aTransform),
           opencascade::handle<X3DCore_X3DChildNode> (aTiny), opencascade::handle<X3DCore_X3DChildNode> (aLineShape) }) {
        aChildren.push_back (aChild);
    }
    const std::string aText = Written (aChildren, 1000.);
    EXPECT_TRUE (Has (aText, "#VRML V2.0 utf8\n"));
    EXPECT_TRUE (Has (aText, "diffuseColor 1 0 0\n"));
    EXPECT_TRUE (Has (aText, "ambientIntensity 0.200000107288\n"));
    EXPECT_TRUE (Has (aText, "appearance USE __3\n")) << aText; // written once, then referred to
    EXPECT_TRUE (Has (aText, "translation 1 0 0\n"));
    EXPECT_TRUE (Has (aText, "rotation 1 0 0 0\n"));
    EXPECT_EQ (aText.find ("translation 5e-08"), std::string::npos); // below the threshold once in metres
    EXPECT_TRUE (Has (aText, "0 1 2 -1 -1 3 4 \n"));
    EXPECT_TRUE (Has (aText, "1.5 0 0,\n")); // points in metres
    // The default material writes no field: its braces enclose nothing.
    const size_t aDefaultAt = aText.find ("Material {", aText.find ("DEF __8"));
    ASSERT_NE (aDefaultAt, std::string::npos) << aText;
    EXPECT_EQ (aText.substr (aText.find ('\n', aDefaultAt) + 1, 9), "        }");
}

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
    EXPECT_NEAR (aBackBox.MaxCorner().X(), aBox.MaxCorner().X(), 1e-6 * (aBox.MaxCorner().X() - aBox.MinCorner().X()));
    EXPECT_NEAR (aBackBox.MinCorner().Z(), aBox.MinCorner().Z(), 1e-6 * (aBox.MaxCorner().Z() - aBox.MinCorner().Z()));

    // The kernel's reader reads the file too, with the same triangles.
    EXPECT_EQ (KernelTriangles (anOutput), aRead.myTotal);

    // Nothing to write before a transfer; a failed stream is a failure.
    VRML_Writer        anEmpty;
    std::ostringstream aStream;
    EXPECT_FALSE (anEmpty.WriteFile (aStream));
    std::ostringstream aFailed;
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
        const double aSize = std::max ({ aBox.MaxCorner().X() - aBox.MinCorner().X(), aBox.MaxCorner().Y() - aBox.MinCorner().Y(),
                                         aBox.MaxCorner().Z() - aBox.MinCorner().Z(), 1e-9 });
        EXPECT_NEAR (aBackBox.MinCorner().X(), aBox.MinCorner().X(), 1e-6 * aSize);
        EXPECT_NEAR (aBackBox.MinCorner().Y(), aBox.MinCorner().Y(), 1e-6 * aSize);
        EXPECT_NEAR (aBackBox.MinCorner().Z(), aBox.MinCorner().Z(), 1e-6 * aSize);
        EXPECT_NEAR (aBackBox.MaxCorner().X(), aBox.MaxCorner().X(), 1e-6 * aSize);
        EXPECT_NEAR (aBackBox.MaxCorner().Y(), aBox.MaxCorner().Y(), 1e-6 * aSize);
        EXPECT_NEAR (aBackBox.MaxCorner().Z(), aBox.MaxCorner().Z(), 1e-6 * aSize);
        EXPECT_EQ (VRML_WriterTest_Colours (aBackModel), VRML_WriterTest_Colours (aModel));

        // (The largest file takes tovrmlx3d seconds: its reading is left out.)
        if (hasTovrmlx3d && std::string (aName) != "Infineon_EasyPIM-2B.wrl") {
            const std::string aCommand = "tovrmlx3d '" + anOutput + "' --encoding xml > /dev/null 2> '" + anOutput + ".err'";
            EXPECT_EQ (std::system (aCommand.c_str()), 0);
            EXPECT_EQ (MeshTest::FileText (anOutput + ".err").find ("rror"), std::string::npos) << MeshTest::FileText (anOutput + ".err");
        }
    }
}
