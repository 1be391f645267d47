// The VRML 2.0 parser: statements, DEF and USE, the node drivers, hostile
// text, and the face sets of real files against the kernel's VRML reader.

#include <VRMLRM_Parser.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFFloat.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DGeometry3D_Box.hxx>
#include <X3DGeometry3D_Cone.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGeometry3D_Sphere.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DGrouping_Switch.hxx>
#include <X3DNavigation_LOD.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DRendering_IndexedLineSet.hxx>
#include <X3DRendering_PointSet.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_Shape.hxx>
#include <X3DTexturing_ImageTexture.hxx>

#include <VeltoLogCapture.hxx>
#include <VeltoTest.hxx>

#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <VrmlData_Scene.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace velto;
using namespace velto::internal;

namespace {

typedef VRMLRM_Parser::RootType Root;

// Parses a text held in memory. The path only says where the text is taken to come from, which
// matters for file names inside it; the default folder does not exist, so nothing is found beside
// it.
Root ParseText (const std::string& theText, const std::string& thePath = "/nonexistent/in.wrl", bool* theFailed = nullptr)
{
    VRMLRM_Parser            aParser (thePath);
    VRMLRM_Parser::ViewType aView (theText);
    const Root               aRoot = aParser.Parse (aView);
    // The parser ends with this function, so its failure state has to be fetched now. The root is
    // a handle and lives on for the caller.
    if (theFailed) {
        *theFailed = aParser.HasFailed();
    }
    return aRoot;
}

// Copies the children so that tests can count and index them. An entry can be null, for example
// for a USE whose name is unknown.
std::vector<opencascade::handle<X3DCore_X3DChildNode>> Children (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theGroup)
{
    return std::vector<opencascade::handle<X3DCore_X3DChildNode>> (theGroup->Children().begin(), theGroup->Children().end());
}

template <typename T>
opencascade::handle<T> As (const opencascade::handle<Standard_Transient>& theObject)
{
    // DownCast gives a null handle for an object of another type and for a null one. A test can
    // thus check type and presence at once, but has to do so before it uses the result.
    return opencascade::handle<T>::DownCast (theObject);
}

//! Triangles of the face sets below theNode: a face of n corners makes n - 2.
size_t Triangles (const opencascade::handle<X3DCore_X3DChildNode>& theNode)
{
    size_t aCount = 0;
    // The children of a group are summed by recursion. A null child passes both casts as null and
    // counts 0, and a node placed twice by USE counts each time.
    if (const auto aGroup = As<X3DGrouping_X3DGroupingNode> (theNode)) {
        for (const auto& aChild : aGroup->Children()) {
            aCount += Triangles (aChild);
        }
    } else if (const auto aShape = As<X3DShape_Shape> (theNode)) {
        const auto aSet = As<X3DGeometry3D_IndexedFaceSet> (aShape->Geometry());
        if (aSet && aSet->CoordIndex()) {
            size_t aCorners = 0;
            // A negative index ends a face: 0 1 2 3 -1 has four corners and makes two triangles.
            for (const int anIndex : aSet->CoordIndex()->Array()) {
                if (anIndex >= 0) {
                    ++aCorners;
                    continue;
                }
                // The count is unsigned, so the test for three corners is needed: with one corner,
                // aCorners - 2 would wrap to a huge number instead of going below zero.
                aCount += aCorners >= 3 ? aCorners - 2 : 0;
                aCorners = 0;
            }
            // The last face may lack its -1. For 0 1 2 -1 0 2 3 the loop adds one triangle, and
            // this line adds the second.
            aCount += aCorners >= 3 ? aCorners - 2 : 0;
        }
    }
    return aCount;
}

} // namespace

TEST (VRMLRM_ParserTest, DefAndUseAtTheTopLevel)
{
    // Text without nodes gives a root without children, not a null root, so both lines can use the
    // result directly.
    EXPECT_TRUE (ParseText ("")->Children().empty());
    EXPECT_TRUE (ParseText ("# only a comment\n")->Children().empty());

    // A name refers to its latest definition: in the third text the second USE follows the
    // Transform, so the indices are 0 0 2 2. An unknown name still takes a place among the
    // children, as a null entry.
    const struct { const char* myText; std::vector<const char*> myTypes; std::vector<int> mySame; } THE_CASES[] = {
        // Each child's type and, for each, the index of the first child it is the same node as.
        { "DEF A Group {} USE A\n", { "X3DGrouping_Group", "X3DGrouping_Group" }, { 0, 0 } },
        { "USE A\nDEF A Group {}", { "X3DGrouping_Group", "X3DGrouping_Group" }, { 0, 0 } }, // forward reference
        { "DEF A Group {}\nUSE A\nDEF A Transform {}\nUSE A\n",
          { "X3DGrouping_Group", "X3DGrouping_Group", "X3DGrouping_Transform", "X3DGrouping_Transform" }, { 0, 0, 2, 2 } },
        { "USE Nowhere\n", { "" }, { 0 } },
        { "Viewpoint { position 0 0 10 } Group {}", { "X3DGrouping_Group" }, { 0 } },
        { "DEF M Material {} Group {}", { "X3DGrouping_Group" }, { 0 } }, // not a child node
    };
    for (const auto& aCase : THE_CASES) {
        const auto aChildren = Children (ParseText (aCase.myText));
        ASSERT_EQ (aChildren.size(), aCase.myTypes.size()) << aCase.myText;
        for (size_t i = 0; i < aChildren.size(); ++i) {
            // A null child is compared as the empty string, which is how the row with USE Nowhere
            // states what it expects.
            EXPECT_EQ (aChildren[i].IsNull() ? std::string() : std::string (aChildren[i]->DynamicType()->Name()), aCase.myTypes[i])
                << aCase.myText << " #" << i;
            // Handles are equal only when they refer to the same object. A copy of the Group with
            // the same content would fail here.
            EXPECT_EQ (aChildren[i], aChildren[aCase.mySame[i]]) << aCase.myText << " #" << i;
        }
    }
    // The node keeps the name it was defined with.
    EXPECT_EQ (Children (ParseText ("DEF A Group {} USE A\n"))[0]->DEF(), Base_String ("A"));
}

TEST (VRMLRM_ParserTest, ShapesAppearancesAndGeometry)
{
    // The text has five statements at the top level, but only the three Shapes become children of
    // the root. The Material and the Sphere are not child nodes and serve only as targets for USE.
    const Root aRoot = ParseText ("DEF M Material { diffuseColor 1 0 0 }\n"
                                  "DEF Ball Sphere { radius 2.5 solid FALSE }\n"
                                  "Shape {\n"
                                  "  geometry USE Ball\n"
                                  "  appearance DEF Paint Appearance {\n"
                                  "    material USE M\n"
                                  "    textureTransform TextureTransform { scale 2 2 }\n"
                                  "  }\n"
                                  "}\n"
                                  "Shape { appearance Box { } }\n"
                                  "Shape { appearance Appearance { material USE Ball\n } }\n");
    const auto aChildren = Children (aRoot);
    ASSERT_EQ (aChildren.size(), 3u);
    const auto aShape = As<X3DShape_Shape> (aChildren[0]);
    ASSERT_TRUE (aShape);
    const auto aSphere = As<X3DGeometry3D_Sphere> (aShape->Geometry());
    ASSERT_TRUE (aSphere);
    // The radius stands in the DEF outside the Shape, so 2.5 proves that the geometry is the named
    // Sphere and not a new one with default values.
    EXPECT_EQ (aSphere->Radius(), 2.5f);
    const auto anAppearance = As<X3DShape_Appearance> (aShape->Appearance());
    ASSERT_TRUE (anAppearance);
    const auto aMaterial = As<X3DShape_Material> (anAppearance->Material());
    ASSERT_TRUE (aMaterial);
    EXPECT_EQ (aMaterial->DiffuseColor().R(), 1.f);
    // The text does not set the ambient intensity, so this is the default. As 0.2 has no exact
    // float, the check allows for rounding.
    EXPECT_FLOAT_EQ (aMaterial->AmbientIntensity(), 0.2f);
    // The text gives the Appearance a TextureTransform, and yet the handle stays null while the
    // material beside it is read.
    EXPECT_TRUE (anAppearance->TextureTransform().IsNull());

    // A node is placed by its kind: a Box under "appearance" is the geometry.
    EXPECT_TRUE (As<X3DGeometry3D_Box> (As<X3DShape_Shape> (aChildren[1])->Geometry()));
    // A USE of a sphere as material leaves the material empty.
    EXPECT_TRUE (As<X3DShape_Appearance> (As<X3DShape_Shape> (aChildren[2])->Appearance())->Material().IsNull());
}

// Numbers that are not finite in a material: each such field keeps its
// default, with a warning that names it; the finite fields are read.
TEST (VRMLRM_ParserTest, MaterialFieldsThatAreNotFiniteKeepTheirDefaults)
{
    // The field name is listed apart from its text because it is needed again for the expected
    // warning.
    const struct
    {
        const char* myField;
        const char* myText;
    } THE_CASES[] = {
        { "diffuseColor", "diffuseColor NaN NaN NaN" },  { "diffuseColor", "diffuseColor 0.5 inf 0.5" },
        { "emissiveColor", "emissiveColor -inf 0 0" },   { "specularColor", "specularColor 1 1 nan" },
        { "transparency", "transparency NaN" },          { "shininess", "shininess inf" },
        { "ambientIntensity", "ambientIntensity -inf" },
    };
    // The expected defaults are taken from a fresh node, so the test holds whatever numbers the
    // class chooses for them.
    const opencascade::handle<X3DShape_Material> aDefault = new X3DShape_Material();
    for (const auto& aCase : THE_CASES) {
        // A new capture for each row keeps the count below to the warnings of this one text.
        VeltoTest::LogCapture aLog;
        // The tested field stands between two valid ones, so a reader that stopped at the bad
        // number would miss the blue emissive color. In the shininess row the same field comes
        // twice, and the refused second one must leave the 0.5 in place.
        const Root aRoot = ParseText (std::string ("Shape { appearance Appearance { material Material { shininess 0.5 ") + aCase.myText
                                      + " emissiveColor 0 0 1 } } geometry Box { } }\n");
        const auto aMaterial = As<X3DShape_Material> (As<X3DShape_Appearance> (As<X3DShape_Shape> (Children (aRoot).at (0))->Appearance())->Material());
        ASSERT_TRUE (aMaterial) << aCase.myText;
        // One warning is due for a field, not for a number: the row with three NaN components also
        // has to count 1.
        EXPECT_EQ (aLog.Count (std::string ("VRML: a Material's ") + aCase.myField
                               + " holds a number that is not finite; the field keeps its default"),
                   1u)
            << aCase.myText << ": " << aLog.All();
        const ModelData_Color aColors[] = { aMaterial->DiffuseColor(), aMaterial->SpecularColor() };
        for (const ModelData_Color& aColor : aColors) {
            EXPECT_TRUE (std::isfinite (aColor.R()) && std::isfinite (aColor.G()) && std::isfinite (aColor.B())) << aCase.myText;
        }
        EXPECT_TRUE (std::isfinite (aMaterial->Transparency()) && std::isfinite (aMaterial->AmbientIntensity())) << aCase.myText;
        // The fields before and after are read.
        EXPECT_EQ (aMaterial->Shininess(), 0.5f) << aCase.myText;
        EXPECT_EQ (aMaterial->EmissiveColor().B(), 1.f) << aCase.myText;
        // A color is taken whole or not at all. In "0.5 inf 0.5" the first component is valid, yet
        // red has to equal the default and not 0.5.
        EXPECT_EQ (aMaterial->DiffuseColor().R(), aDefault->DiffuseColor().R()) << aCase.myText;
    }
}

// Nodes that carry content the reader has no driver for went without a
// word: each type is told once with its number, wherever the node stands;
// settings that change no shape are not told, and the shapes beside are read.
TEST (VRMLRM_ParserTest, ContentNodesNotReadAreTold)
{
    const struct
    {
        const char*              myText;
        // The complete list for the text. An empty one means that nothing may be logged at all, as
        // for the first row with its settings and animation nodes.
        std::vector<std::string> myWarnings;
    } THE_CASES[] = {
        { "WorldInfo { title \"t\" } NavigationInfo { type \"EXAMINE\" } Background { skyColor 0 0 1 }\n"
          "DEF T TimeSensor { } PositionInterpolator { key [ 0 1 ] keyValue [ 0 0 0 1 1 1 ] }\n",
          {} },
        { "Shape { geometry Text { string \"Hello\" fontStyle FontStyle { size 2 } } }\n",
          { "VRML: 1 Text node(s) are not read: the geometry they hold is lost" } },
        { "Transform { children [ PointLight { } Viewpoint { position 0 0 10 } Shape { geometry Box { } } PointLight { } ] }\n",
          { "VRML: 2 PointLight node(s) are not read", "VRML: 1 Viewpoint node(s) are not read" } },
        { "Group { children [ Shape { geometry ElevationGrid { xDimension 2 zDimension 2 height [ 0 0 0 0 ] } }\n"
          "Shape { geometry Extrusion { } } Inline { url \"other.wrl\" } DirectionalLight { } SpotLight { } ] }\n",
          // the grid is read; "other.wrl" is not there
          { "VRML: 1 Extrusion node(s) are not read: the geometry they hold is lost",
            "VRML: 1 Inline node(s) are not read: no file they name is in the model's folder (the first: \"other.wrl\")",
            "VRML: 1 DirectionalLight node(s) are not read", "VRML: 1 SpotLight node(s) are not read" } },
        { "PROTO Lamp [ ] { PointLight { } }\nLamp { } Lamp { }\n", { "VRML: 2 PointLight node(s) are not read" } },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myText);
        VeltoTest::LogCapture aLog;
        // A Sphere is added behind each text. Finding it as the last child shows that the reader
        // left the unread nodes at the right place and went on.
        const Root            aRoot = ParseText (std::string (aCase.myText) + "Shape { geometry Sphere { } }\n");
        // Comparing the number of lines catches extra warnings, and the loop below catches missing
        // ones. Two PointLights are to give one line with the number 2; for the PROTO each of the
        // two instances counts and the declaration does not.
        EXPECT_EQ (aLog.Lines().size(), aCase.myWarnings.size()) << aLog.All();
        for (const std::string& aWarning : aCase.myWarnings) {
            EXPECT_EQ (aLog.Count (aWarning), 1u) << aLog.All();
        }
        ASSERT_FALSE (Children (aRoot).empty());
        const auto aLast = As<X3DShape_Shape> (Children (aRoot).back());
        ASSERT_TRUE (aLast);
        EXPECT_TRUE (As<X3DGeometry3D_Sphere> (aLast->Geometry()));
    }
}

TEST (VRMLRM_ParserTest, NodeDrivers)
{
    // Each statement tests one way to write children: a single node without brackets, an empty
    // list, and the fields "level" and "choice" where LOD and Switch keep theirs.
    const Root aRoot = ParseText ("Group { children Shape { geometry Box {} } }\n"
                                  "Group { bboxCenter 1 2 3 children [] }\n"
                                  "Collision { proxy Shape {} children [ Group {} Group {} ] }\n"
                                  "Anchor { url \"a.wrl\" description \"d\" children [ Group {} ] }\n"
                                  "LOD { center 1 1 1 range [ 10, 20 ] level [ Group {} Group {} Group {} ] }\n"
                                  "Switch { whichChoice 1 choice [ Shape { } Shape { } ] }\n"
                                  "Switch { choice Group {} }\n"
                                  "Transform { translation 1 2 3 scaleOrientation 0 0 1 0.5 children [ Shape { geometry Cone { side FALSE } } ] }\n");
    const auto aChildren = Children (aRoot);
    ASSERT_EQ (aChildren.size(), 8u);
    EXPECT_EQ (As<X3DGrouping_Group> (aChildren[0])->ChildrenSize(), 1u);
    EXPECT_EQ (As<X3DGrouping_Group> (aChildren[1])->ChildrenSize(), 0u);
    // The Shape under "proxy" is passed over. Only the two Groups count, so the proxy must not end
    // up among the visible children.
    EXPECT_EQ (As<X3DGrouping_Group> (aChildren[2])->ChildrenSize(), 2u);
    EXPECT_EQ (As<X3DGrouping_Group> (aChildren[3])->ChildrenSize(), 1u);
    const auto aLod = As<X3DNavigation_LOD> (aChildren[4]);
    ASSERT_TRUE (aLod && aLod->Range());
    EXPECT_EQ (aLod->Range()->size(), 2u);
    // The nodes under "level" are the LOD's children. Two distances separate three levels, and the
    // comma in the range is an ordinary separator.
    EXPECT_EQ (aLod->ChildrenSize(), 3u);
    const auto aSwitch = As<X3DGrouping_Switch> (aChildren[5]);
    EXPECT_EQ (aSwitch->WhichChoice(), 1);
    EXPECT_EQ (aSwitch->ChildrenSize(), 2u);
    // Without whichChoice the Switch has the default -1, which in VRML means that no child is
    // shown, although the one choice is still read.
    EXPECT_EQ (As<X3DGrouping_Switch> (aChildren[6])->WhichChoice(), -1);
    const auto aTransform = As<X3DGrouping_Transform> (aChildren[7]);
    // The translation and the four numbers of scaleOrientation come before the children, so this
    // also shows that both fields were taken with the right number of values.
    ASSERT_EQ (aTransform->ChildrenSize(), 1u);
    const auto aCone = As<X3DGeometry3D_Cone> (As<X3DShape_Shape> (aTransform->Children().front())->Geometry());
    ASSERT_TRUE (aCone);
    EXPECT_FALSE (aCone->Side());
    EXPECT_TRUE (aCone->Bottom());
    // Only "side" is written in the text. The bottom and the height must keep the defaults of the
    // class.
    EXPECT_EQ (aCone->Height(), 2.f);
}

TEST (VRMLRM_ParserTest, FaceLineAndPointSetsShareArraysByName)
{
    // The first face set defines its coordinates inside the geometry, and two later shapes refer
    // to them. The names must therefore hold for the whole text, not just for the node in which
    // they stand.
    const Root aRoot = ParseText ("Shape { geometry IndexedFaceSet {\n"
                                  "  coord DEF C Coordinate { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0 ] }\n"
                                  "  coordIndex [ 0 1 2 3 -1 ]\n"
                                  "  color Color { color [ 1 0 0 ] }\n"
                                  "  ccw FALSE\n"
                                  "  solid FALSE\n"
                                  "  creaseAngle 0.5\n"
                                  "} }\n"
                                  "Shape { geometry IndexedFaceSet {\n"
                                  "  coord USE C\n"
                                  "  coordIndex [ 0 1 2 -1 ]\n"
                                  "} }\n"
                                  "Shape { geometry IndexedLineSet { coord USE C\n" // a USE name runs to its line end
                                  "  coordIndex [ 0 1 ] color Color { color [ 1 0 0 ] } } }\n"
                                  "Shape { geometry PointSet { color Color { color [ 1 0 0 ] } coord Coordinate { point [ 1 2 3 ] } } }\n");
    const auto aChildren = Children (aRoot);
    ASSERT_EQ (aChildren.size(), 4u);
    const auto aFirst  = As<X3DGeometry3D_IndexedFaceSet> (As<X3DShape_Shape> (aChildren[0])->Geometry());
    const auto aSecond = As<X3DGeometry3D_IndexedFaceSet> (As<X3DShape_Shape> (aChildren[1])->Geometry());
    ASSERT_TRUE (aFirst && aSecond);
    ASSERT_TRUE (aFirst->Coord());
    EXPECT_EQ (aFirst->Coord()->size(), 4u);
    // This compares handles, so the two sets have to share one array. Equal copies would fail, and
    // would cost memory in files with many sets.
    EXPECT_EQ (aFirst->Coord(), aSecond->Coord());
    EXPECT_EQ (aFirst->CoordIndex()->size(), 5u); // kept as written, -1 included
    EXPECT_FALSE (aFirst->Ccw());
    EXPECT_FALSE (aFirst->Solid());
    EXPECT_EQ (aFirst->NumberOfColors(), 1);
    const auto aLines = As<X3DRendering_IndexedLineSet> (As<X3DShape_Shape> (aChildren[2])->Geometry());
    EXPECT_EQ (aLines->Coord(), aFirst->Coord());
    // The line set has a color in its text, but none arrives in the node, while the shared
    // coordinates do. The same holds for the point set below.
    EXPECT_TRUE (aLines->ColorNode().IsNull());
    const auto aPoints = As<X3DRendering_PointSet> (As<X3DShape_Shape> (aChildren[3])->Geometry());
    ASSERT_TRUE (aPoints->Coord());
    // In this shape the color stands before the coordinates, so the points are found only if the
    // reader gets past the color node properly.
    EXPECT_EQ (aPoints->Coord()->size(), 1u);
    EXPECT_TRUE (aPoints->ColorNode().IsNull());
}

// A url leads from the file's folder, out of it (by ".." or a link) to an
// image only, as VRML browsers read textures shared by several models.
TEST (VRMLRM_ParserTest, TexturesStayInsideTheFilesFolder)
{
    const std::filesystem::path aFolder = std::filesystem::path (VeltoTest::TempDir()) / "textures";
    std::filesystem::create_directories (aFolder / "sub");
    // The files inside and directly outside hold just the letters "png". Their names end like an
    // image's, but their content is none, which is what sets outside.png apart from image.png.
    std::ofstream (aFolder / "sub" / "wood.png") << "png";
    std::ofstream (aFolder.parent_path() / "outside.png") << "png";
    // This file starts with the PNG signature, so by its content it is an image. Binary mode keeps
    // the \r\n in it as written on every platform.
    std::ofstream (aFolder.parent_path() / "image.png", std::ios::binary) << "\x89PNG\r\n\x1a\n";
    std::error_code anError;
    // The error code keeps the call from throwing, for instance when the link is still there from
    // an earlier run.
    std::filesystem::create_symlink (aFolder.parent_path() / "outside.png", aFolder / "link.png", anError);
    std::filesystem::create_symlink (aFolder.parent_path() / "image.png", aFolder / "image_link.png", anError);
    // The model file itself is never written. Its path alone tells the parser in which folder to
    // look.
    const std::string aVrml = (aFolder / "model.wrl").string();

    // In the second row the C++ text holds the VRML string "sub\\wood.png", which reads as
    // sub\wood.png and must be found as a folder and a file. In the list the missing name is
    // passed over and the next one is used.
    const struct { const char* myUrl; std::string myExpected; } THE_CASES[] = {
        { "\"sub/wood.png\"", (aFolder / "sub/wood.png").string() },
        { "\"sub\\\\wood.png\"", (aFolder / "sub/wood.png").string() },          // backslashes as folders
        { "[ \"missing.png\" \"sub/wood.png\" ]", (aFolder / "sub/wood.png").string() },
        { "\"../outside.png\"", "" },                                            // out of the folder: no image
        { "\"link.png\"", "" },                                                  // nor through a link
        { "\"../image.png\"", (aFolder.parent_path() / "image.png").string() },  // an image
        { "\"image_link.png\"", (aFolder / "image_link.png").string() },
        { "\"/etc/passwd\"", "" },                                               // an absolute name: its last part, beside the file
        { "\"missing.png\"", "" },
    };
    for (const auto& aCase : THE_CASES) {
        const std::string aText = std::string ("Shape { appearance Appearance { texture ImageTexture { url ") + aCase.myUrl + " repeatS FALSE } } }";
        const auto aShape   = As<X3DShape_Shape> (Children (ParseText (aText, aVrml))[0]);
        const auto aTexture = As<X3DTexturing_ImageTexture> (As<X3DShape_Appearance> (aShape->Appearance())->Texture());
        // The texture node exists even if no file was found. Only its url is then empty, so users
        // of the node have to check for that.
        ASSERT_TRUE (aTexture) << aCase.myUrl;
        EXPECT_EQ (std::string (aTexture->Url().Data()), aCase.myExpected) << aCase.myUrl;
        // This field follows the url in the text, so it shows that reading goes on after a url
        // that was refused. repeatT is not written and keeps its default.
        EXPECT_FALSE (aTexture->RepeatS());
        EXPECT_TRUE (aTexture->RepeatT());
    }
}

TEST (VRMLRM_ParserTest, HostileText)
{
    // Each ends, without a crash, with what could be read.
    const char* const THE_TEXTS[] = {
        "+ Group { + children [ + Group {} ( ] ~ }",
        "} ] ) Group {}",
        "Group { children [ Group { children [ ",
        "DEF A Group { children [ USE A ] }",   // a node inside itself
        "Shape { geometry IndexedFaceSet { coordIndex [ 99999999999 1 2 ] coord Coordinate { point [ nan inf 1 ] } } }",
    };
    for (const char* aText : THE_TEXTS) {
        VeltoTest::LogCapture aLog;
        const Root      aRoot = ParseText (aText);
        // Broken text still gives a root. A null root is kept for a file that cannot be read, as
        // the last test shows.
        EXPECT_FALSE (aRoot.IsNull()) << aText;
    }
    {
        VeltoTest::LogCapture aLog;
        const Root      aRoot  = ParseText ("DEF A Group { children [ USE A ] }");
        const auto      aGroup = As<X3DGrouping_Group> (Children (aRoot)[0]);
        ASSERT_EQ (aGroup->ChildrenSize(), 1u);
        // The refused USE keeps its place as a null child, so the size is 1. Code that walks the
        // children has to expect null entries.
        EXPECT_TRUE (aGroup->Children().front().IsNull()); // refused: the tree never contains itself
        EXPECT_TRUE (aLog.Count ("inside its own definition") == 1);
    }
    {
        // 100,000 nested groups: refused past the depth bound, no stack overflow.
        std::string aDeep;
        // None of the groups is ever closed, so the reader meets the full depth before it could
        // finish even one of them.
        for (int i = 0; i < 100000; ++i) {
            aDeep += "Group { children [ ";
        }
        VeltoTest::LogCapture aLog;
        // It starts as false, so a true can only come from the parser.
        bool            isFailed = false;
        ParseText (aDeep, "/nonexistent/in.wrl", &isFailed);
        EXPECT_TRUE (isFailed);
        // The refusal is logged once, not again for each of the levels that it unwinds.
        EXPECT_TRUE (aLog.Count ("nested deeper") == 1);
    }
}

TEST (VRMLRM_ParserTest, RealFilesAgainstTheKernelReader)
{
    // The kernel reads only these two of the shared VRML files.
    const struct { const char* myName; size_t myTriangles; } THE_FILES[] = {
        { "Wuson.wrl", 3732 },
        { "R_0603_1608Metric.wrl", 276 },
    };
    for (const auto& aFile : THE_FILES) {
        const std::string aPath = VeltoTest::DataPath (std::string ("vrml/") + aFile.myName);
        // Given only the path, the parser opens the file itself in Parse without arguments; the
        // other tests pass their text in.
        VRMLRM_Parser     aParser (aPath);
        const Root        aRoot = aParser.Parse();
        ASSERT_FALSE (aRoot.IsNull()) << aFile.myName;
        // The count from the node tree is compared with a fixed number, and so is the kernel's
        // below. A change in one reader then shows which of the two has moved.
        EXPECT_EQ (Triangles (aRoot), aFile.myTriangles) << aFile.myName;

        VrmlData_Scene aScene;
        std::ifstream  aStream (aPath);
        aScene << aStream;
        // The status is asserted first, because counting the shape of a scene that failed to load
        // would only give a misleading second failure.
        ASSERT_EQ (aScene.Status(), VrmlData_StatusOK) << aFile.myName;
        VrmlData_DataMapOfShapeAppearance aMap;
        size_t                            aKernel = 0;
        for (TopExp_Explorer anExp (aScene.GetShape (aMap), TopAbs_FACE); anExp.More(); anExp.Next()) {
            // The call needs a location to fill in. It is not used further, since placing a face
            // does not change its number of triangles.
            TopLoc_Location aLoc;
            const auto      aMesh = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
            // A face may have no triangulation, and its handle is then null and counts 0.
            aKernel += aMesh.IsNull() ? 0 : static_cast<size_t> (aMesh->NbTriangles());
        }
        EXPECT_EQ (aKernel, aFile.myTriangles) << aFile.myName;
    }
    // The others read too (the kernel's reader refuses them).
    for (const char* aName : { "HelloWorld.wrl", "MotionCaptureROM.WRL", "Infineon_EasyPIM-2B.wrl" }) {
        VRMLRM_Parser aParser (VeltoTest::DataPath (std::string ("vrml/") + aName));
        const Root    aRoot = aParser.Parse();
        // The root is checked for null before the next line uses it. A root without children would
        // also pass this line, hence the separate check below.
        ASSERT_FALSE (aRoot.IsNull()) << aName;
        EXPECT_FALSE (aRoot->Children().empty()) << aName;
        EXPECT_FALSE (aParser.HasFailed()) << aName;
    }
    // A file that cannot be opened gives a null root, in contrast to an empty text, so callers can
    // tell the two apart.
    EXPECT_TRUE (VRMLRM_Parser ("/nonexistent/file.wrl").Parse().IsNull());
}
