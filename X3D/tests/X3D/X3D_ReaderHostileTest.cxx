// The X3D reader on files that name what they should not: texture URLs
// outside the file's folder.

#include <MeshTestSummary.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_UTF16String.hxx>
#include <ModelAlgo_BoundingBox.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Model.hxx>
#include <X3DBase_Document.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DGrouping_X3DGroupingNode.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_Shape.hxx>
#include <X3DTexturing_ImageTexture.hxx>
#include <X3D_Reader.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace X3D_ReaderHostileTest {

namespace fs = std::filesystem;

//! The URL of the image texture of the first shape of theFile, as read.
std::string TextureUrl (const std::string& theFile)
{
    velto::internal::X3D_Reader aReader;
    if (!aReader.ReadFile (velto::Base_UTF16String (theFile))) {
        return "(not read)";
    }
    opencascade::handle<velto::internal::X3DBase_Document> aDocument;
    if (!aReader.Transfer (aDocument) || aDocument.IsNull() || !aDocument->SceneGraph()) {
        return "(no document)";
    }
    const velto::internal::X3DCore_X3DNode* aNode = aDocument->SceneGraph()->Root().get();
    while (const auto aGroup = dynamic_cast<const velto::internal::X3DGrouping_X3DGroupingNode*> (aNode)) {
        if (aGroup->Children().empty()) {
            return "(no shape)";
        }
        aNode = aGroup->Children().front().get();
    }
    const auto aShape = opencascade::handle<velto::internal::X3DShape_Shape> (dynamic_cast<velto::internal::X3DShape_Shape*> (const_cast<velto::internal::X3DCore_X3DNode*> (aNode)));
    const auto anAppearance =
        aShape.IsNull() ? nullptr : opencascade::handle<velto::internal::X3DShape_Appearance>::DownCast (aShape->Appearance());
    const auto anImage = anAppearance.IsNull()
                             ? nullptr
                             : opencascade::handle<velto::internal::X3DTexturing_ImageTexture>::DownCast (anAppearance->Texture());
    return anImage.IsNull() ? "(no texture)" : std::string (anImage->Url().Data());
}

// A URL is resolved against the file's folder (not the working directory),
// MFString quotes are taken off, the first URL found there wins, and a URL
// that climbs out, names an absolute place elsewhere, or reaches a link to
// a file outside, is left out with a warning.
TEST (X3D_ReaderHostileTest, TextureUrlsStayInTheFilesFolder)
{
    const fs::path aRoot   = fs::path (VeltoTest::TempDir()) / "x3d-textures";
    const fs::path aFolder = aRoot / "model";
    fs::remove_all (aRoot);
    fs::create_directories (aFolder / "Textures");
    std::ofstream ((aFolder / "Textures" / "a.png").string()) << "png";
    std::ofstream ((aFolder / "b.png").string()) << "png";
    std::ofstream ((aRoot / "secret.png").string()) << "secret";
    fs::create_symlink (aRoot / "secret.png", aFolder / "link.png");
    const std::string aFile = (aFolder / "scene.x3d").string();
    const struct { const char* myUrl; std::string myExpected; size_t myWarnings; } THE_CASES[] = {
        { "Textures/a.png", (aFolder / "Textures" / "a.png").string(), 0 },
        { "&quot;Textures/a.png&quot;", (aFolder / "Textures" / "a.png").string(), 0 },
        { "&quot;missing.png&quot; &quot;b.png&quot;", (aFolder / "b.png").string(), 0 },
        { "Textures\\a.png", (aFolder / "Textures" / "a.png").string(), 0 },
        { "../secret.png", "", 1 },
        { "&quot;../../../../../../etc/hostname&quot;", "", 1 },
        { "link.png", "", 1 },
        { "/etc/hostname", "", 1 },
        { "/elsewhere/b.png", (aFolder / "b.png").string(), 0 }, // an absolute name: its file name beside the model
    };
    // Read from another working directory: the URLs follow the file.
    const fs::path aWorking = fs::current_path();
    fs::current_path (aRoot);
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myUrl);
        std::ofstream (aFile) << "<?xml version=\"1.0\"?>\n<X3D><Scene><Transform><Shape><Appearance><ImageTexture url=\""
                              << aCase.myUrl << "\"/></Appearance><IndexedFaceSet coordIndex=\"0 1 2\">"
                              << "<Coordinate point=\"0 0 0 1 0 0 0 1 0\"/></IndexedFaceSet></Shape></Transform></Scene></X3D>\n";
        VeltoTest::LogCapture aLog;
        EXPECT_EQ (TextureUrl (aFile), aCase.myExpected);
        EXPECT_EQ (aLog.Count ("names no file inside the model's folder"), aCase.myWarnings);
    }
    fs::current_path (aWorking);
}

} // namespace X3D_ReaderHostileTest

namespace X3D_ReaderHostileTest {

// A transform that places nothing is left out with its subtree and one
// warning; the shape beside it is read.
TEST (X3D_ReaderHostileTest, DegenerateTransformsSkipTheirSubtree)
{
    const std::string aShape = "<Shape><IndexedFaceSet coordIndex=\"0 1 2\"><Coordinate point=\"0 0 0 1 0 0 0 1 0\"/>"
                               "</IndexedFaceSet></Shape>";
    for (const char* aFields : { "scale=\"0 0 0\"", "scale=\"1 1 0\"", "translation=\"nan 0 0\"" }) {
        SCOPED_TRACE (aFields);
        const std::string aPath = VeltoTest::TempDir() + "/degenerate.x3d";
        std::ofstream (aPath) << "<?xml version=\"1.0\"?>\n<X3D><Scene><Transform><Transform " << aFields << ">" << aShape
                              << "</Transform><Transform translation=\"5 0 0\">" << aShape << "</Transform></Transform></Scene></X3D>\n";
        VeltoTest::LogCapture       aLog;
        velto::internal::X3D_Reader aReader;
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath)));
        velto::ModelData_Model aModel;
        ASSERT_TRUE (aReader.Transfer (aModel));
        EXPECT_EQ (MeshTest::Summarize (aModel).myTotal, 1u);
        EXPECT_EQ (aLog.Count ("1 transforms with a zero scale or a value that is no finite number are left out"), 1u);
    }
}

// A placement value of a transform that does not read leaves its numbers
// from there as they were: the shape is placed wrongly, a loss told as an
// error; the same value of a texture transform only maps a texture and is
// warned of. The text of the report is the same.
TEST (X3D_ReaderHostileTest, PlacementsThatDoNotReadAreErrors)
{
    const std::string aShape = "<Shape><IndexedFaceSet coordIndex=\"0 1 2\"><Coordinate point=\"0 0 0 1 0 0 0 1 0\"/></IndexedFaceSet></Shape>";
    const struct
    {
        const char* myNode;
        bool        myIsError;
    } THE_CASES[] = {
        { "<Transform translation=\"5 x 0\">", true },
        { "<Transform rotation=\"0 0 1 y\">", true },
        { "<Transform scale=\"2 2 z\">", true },
        { "<Transform center=\"1 c 0\">", true },
        { "<Transform scaleOrientation=\"0 0 1 o\">", true },
        { "<Transform>", false },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myNode);
        const std::string aPath = VeltoTest::TempDir() + "/placement.x3d";
        std::ofstream (aPath) << "<?xml version=\"1.0\"?>\n<X3D><Scene>" << aCase.myNode << aShape
                              << "<Shape><Appearance><TextureTransform translation=\"1 t\"/></Appearance></Shape></Transform></Scene></X3D>\n";
        VeltoTest::LogCapture       anErrors (velto::Base_Logger::ERROR);
        velto::internal::X3D_Reader aReader;
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath)));
        velto::ModelData_Model aModel;
        ASSERT_TRUE (aReader.Transfer (aModel));
        EXPECT_EQ (anErrors.Count ("X3D XML reader: attribute \""), aCase.myIsError ? 1u : 0u);
        EXPECT_EQ (anErrors.Count ("a number does not read"), aCase.myIsError ? 1u : 0u);
    }
}

} // namespace X3D_ReaderHostileTest

namespace X3D_ReaderHostileTest {

// Transforms whose scale differs by direction reach the meshes below: the
// read model has the scaled extents (once only the x factor was kept), also
// under a scale orientation and for a rotated transform below a scaled one.
TEST (X3D_ReaderHostileTest, NonUniformScalesReachTheMeshes)
{
    const std::string aCube = "<Shape><IndexedFaceSet coordIndex=\"0 3 2 1 -1 4 5 6 7 -1 0 1 5 4 -1 1 2 6 5 -1 2 3 7 6 -1 3 0 4 7 -1\">"
                              "<Coordinate point=\"0 0 0 1 0 0 1 1 0 0 1 0 0 0 1 1 0 1 1 1 1 0 1 1\"/></IndexedFaceSet></Shape>";
    // The X3D reader reads face sets, not primitives.
    const struct { std::string myScene; double myMin[3]; double myMax[3]; } THE_CASES[] = {
        { "<Transform scale=\"1 2 3\">" + aCube + "</Transform>", { 0., 0., 0. }, { 1., 2., 3. } },
        // SR S SR^-1 with SR a quarter turn in half: x maps to (1.5, -0.5), y to (-0.5, 1.5).
        { "<Transform scale=\"1 2 3\" scaleOrientation=\"0 0 1 0.78539816339744831\">" + aCube + "</Transform>",
          { -0.5, -0.5, 0. }, { 1.5, 1.5, 3. } },
        { "<Transform><Transform scale=\"1 2 3\"><Transform rotation=\"0 0 1 1.5707963267948966\" translation=\"1 0 0\">" + aCube
              + "</Transform></Transform></Transform>",
          { 0., 0., 0. }, { 1., 2., 3. } },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myScene.substr (0, 90));
        const std::string aPath = VeltoTest::TempDir() + "/scaled.x3d";
        std::ofstream (aPath) << "<?xml version=\"1.0\"?>\n<X3D><Scene>" << aCase.myScene << "</Scene></X3D>\n";
        velto::internal::X3D_Reader aReader;
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath)));
        velto::ModelData_Model aModel;
        ASSERT_TRUE (aReader.Transfer (aModel));
        velto::ModelData_Box aBox;
        velto::ModelAlgo_BoundingBox::Compute (aModel, aBox, true);
        aBox = MeshTest::InYUpFile (aBox); // in the file's own axes
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR (aBox.MinCorner().Coord (k), 1000. * aCase.myMin[k], 1e-6) << k;
            EXPECT_NEAR (aBox.MaxCorner().Coord (k), 1000. * aCase.myMax[k], 1e-6) << k;
        }
    }
}

} // namespace X3D_ReaderHostileTest
