// The VRML 1.0 parser and its node drivers: DEF and USE, top-level
// statements, the fields of each node kind, keywords, and hostile text.

#include <VRMLV1RM_Parser.hxx>
#include <VRMLV1RM_SFEnumRecognizer.hxx>
#include <VRMLV1Schema_Cone.hxx>
#include <VRMLV1Schema_Coordinate3.hxx>
#include <VRMLV1Schema_Cube.hxx>
#include <VRMLV1Schema_LOD.hxx>
#include <VRMLV1Schema_Material.hxx>
#include <VRMLV1Schema_MaterialBinding.hxx>
#include <VRMLV1Schema_MatrixTransform.hxx>
#include <VRMLV1Schema_Separator.hxx>
#include <VRMLV1Schema_ShapeHints.hxx>
#include <VRMLV1Schema_Sphere.hxx>
#include <VRMLV1Schema_Switch.hxx>
#include <VRMLV1Schema_Texture2.hxx>
#include <VRMLV1Schema_Texture2Transform.hxx>
#include <VRMLV1Schema_WWWAnchor.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFFloat.hxx>
#include <X3DBase_MFVec3d.hxx>

#include <VeltoLogCapture.hxx>
#include <VeltoTest.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace velto;
using namespace velto::internal;

namespace {

// Ties the helpers to whatever root type the parser declares, so they need no edit if that type
// changes. The tests reach the nodes through it with `->Children`.
typedef VRMLV1RM_Parser::RootType VRMLV1RM_ParserTest_Root;

// Parses text held in memory, so the file named by thePath need not exist. The path still matters,
// because texture names are resolved against its folder. The returned root outlives the parser,
// which is destroyed on return. theFailed is optional and is written once, after the parse.
VRMLV1RM_ParserTest_Root VRMLV1RM_ParserTest_Parse (const std::string& theText,
                                                    const std::string& thePath   = "/nonexistent/in.wrl",
                                                    bool*              theFailed = nullptr)
{
    VRMLV1RM_Parser           aParser (thePath);
    // The view is built on theText, which stays alive for the whole call, so the parser can read
    // from it throughout Parse.
    VRMLV1RM_Parser::ViewType aView (theText);
    const auto                aRoot = aParser.Parse (aView);
    if (theFailed) {
        *theFailed = aParser.HasFailed();
    }
    return aRoot;
}

// Gives null when the entity is empty or of another kind, so the result is also a test of the
// node's type. A cast to a base class succeeds too: HostileText reads a Separator through
// VRMLV1Schema_Group.
template <typename T>
const T* VRMLV1RM_ParserTest_As (const VRMLV1Schema_EntityPtr& theEntity)
{
    return dynamic_cast<const T*> (theEntity.get());
}

// Derives a short type name from the run-time type, so that tables can state expected nodes as
// plain words. An empty entry gives "-", which lets a table expect an unresolved USE.
std::string VRMLV1RM_ParserTest_Type (const VRMLV1Schema_EntityPtr& theEntity)
{
    if (!theEntity) {
        return "-";
    }
    const std::string aName = typeid (*theEntity).name();
    const size_t      aPos  = aName.find ("VRMLV1Schema_");
    // The prefix "VRMLV1Schema_" is 13 characters long, so this keeps what follows it:
    // "VRMLV1Schema_MaterialE" gives "MaterialE", and the loop below then gives "Material".
    std::string       aType = aName.substr (aPos + 13);
    // Digits go as well as the closing 'E', so a kind whose own name ends in a digit loses it:
    // "Texture2E" ends as "Texture". A table that expects such a node has to use the shortened
    // word. The lower-case e of "Cube" is left alone.
    while (!aType.empty() && (aType.back() == 'E' || std::isdigit (static_cast<unsigned char> (aType.back())))) {
        aType.pop_back(); // the mangled name's tail
    }
    return aType;
}

} // namespace

TEST (VRMLV1RM_ParserTest, DefAndUseAtTheTopLevel)
{
    // A header with no nodes still gives a root, which is dereferenced here, with an empty child
    // list.
    EXPECT_TRUE (VRMLV1RM_ParserTest_Parse ("#VRML V1.0 ascii\n")->Children.empty());

    const struct
    {
        const char*              myText;
        // A USE counts as a child of its own, and a name that is defined nowhere still takes up an
        // entry, shown as "-". Nodes that are dropped take up none, so the types after them move
        // down.
        std::vector<const char*> myTypes; // the root's children
        // { 0, 0, 2, 2 } says that child 1 is the node of child 0 and child 3 that of child 2:
        // after a second DEF of A, USE A means the newer node. In the row where USE comes before
        // DEF, { 0, 0 } says that the early USE is bound to the later definition.
        std::vector<int>         mySame;  // for each, the first child it is the same node as
    } THE_CASES[] = {
        { "DEF A Material { }\nUSE A\n", { "Material", "Material" }, { 0, 0 } },
        { "USE A\nDEF A Cube { }\n", { "Cube", "Cube" }, { 0, 0 } },
        { "DEF A Cube { }\nUSE A\nDEF A Sphere { }\nUSE A\n", { "Cube", "Cube", "Sphere", "Sphere" }, { 0, 0, 2, 2 } },
        { "USE Nowhere\nCube { }\n", { "-", "Cube" }, { 0, 1 } },
        // A top-level Separator keeps its name, so its USE is not lost.
        { "DEF R Separator { Cube { } }\nUSE R\n", { "Separator", "Separator" }, { 0, 0 } },
        { "Group { DEF R Separator { } }\nUSE R\n", { "Group", "Separator" }, { 0, 1 } },
        // Cameras and lights have no driver: dropped, the rest read.
        { "PerspectiveCamera { position 0 0 1 }\nSeparator { Cube { } DirectionalLight { } }\nSphere { }\n",
          { "Separator", "Sphere" }, { 0, 1 } },
        { "TransformSeparator { Cube { } }\nLevelOfDetail { Cube { } }\n", { "Separator", "LOD" }, { 0, 1 } },
    };
    for (const auto& aCase : THE_CASES) {
        const auto aRoot = VRMLV1RM_ParserTest_Parse (aCase.myText);
        // Stops the test on a wrong count, since the loop below indexes both tables by the number
        // of children.
        ASSERT_EQ (aRoot->Children.size(), aCase.myTypes.size()) << aCase.myText;
        for (size_t i = 0; i < aRoot->Children.size(); ++i) {
            EXPECT_EQ (VRMLV1RM_ParserTest_Type (aRoot->Children[i]), aCase.myTypes[i]) << aCase.myText << " #" << i;
            // Compares the handles, so equality means one shared node and not two alike. A child
            // listed with its own index is compared with itself, so such an entry claims nothing.
            EXPECT_EQ (aRoot->Children[i], aRoot->Children[aCase.mySame[i]]) << aCase.myText << " #" << i;
        }
    }
    EXPECT_EQ (VRMLV1RM_ParserTest_Parse ("DEF A Material { }\nUSE A\n")->Children[0]->Name, Base_String ("A"));

    // renderCulling by keyword, case and all.
    const auto aCulled = VRMLV1RM_ParserTest_Parse ("Separator { renderCulling OFF Cube { } }\nSeparator { renderCulling off }\n");
    ASSERT_EQ (aCulled->Children.size(), 2u);
    EXPECT_EQ (VRMLV1RM_ParserTest_As<VRMLV1Schema_Separator> (aCulled->Children[0])->renderCulling, VRMLV1RM_Culling_OFF);
    // The Cube after the keyword is still read, so the field takes one word and leaves the rest of
    // the body.
    EXPECT_EQ (VRMLV1RM_ParserTest_As<VRMLV1Schema_Separator> (aCulled->Children[0])->Children.size(), 1u);
    // Lower-case "off" does not match, so the field stays at AUTO, and the Separator itself is
    // kept.
    EXPECT_EQ (VRMLV1RM_ParserTest_As<VRMLV1Schema_Separator> (aCulled->Children[1])->renderCulling, VRMLV1RM_Culling_AUTO);
}

TEST (VRMLV1RM_ParserTest, DriversReadTheirFields)
{
    // The checks below find nodes by position, 0 to 15 in the order of this text. A node added in
    // the middle shifts each index after it.
    const auto aRoot = VRMLV1RM_ParserTest_Parse (
        "Material { diffuseColor [ 1 0 0, 0 1 0 ] diffuseColor 0 0 1 }\n"
        "Cube { width 3 width 4 }\n"
        "Cone { parts BOTTOM }\n"
        "Coordinate3 { }\n"
        "Coordinate3 { point [ ] }\n"
        "Sphere { radius 2 color 1 0 0 }\n"
        "MaterialBinding { value PER_NOTHING }\n"
        "MaterialBinding { value PER_VERTEX_INDEXED }\n"
        "Switch { whichChild 1 Cube { } Sphere { } }\n"
        "LOD { range [ 10, 20 ] center 1 2 3 Cube { } }\n"
        "WWWAnchor { name \"http://x/y.wrl\" description \"a link\" map POINT Cube { } }\n"
        "Texture2 { wrapS FALSE wrapT CLAMP }\n"
        "Texture2Transform { rotation 0.5 }\n"
        "Separator { Cube { } Unknown { Cube { } } Sphere { } }\n"
        "ShapeHints { vertexOrdering CLOCKWISE faceType UNKNOWN_FACE_TYPE creaseAngle 1 }\n"
        "MatrixTransform { matrix 1 0 0 0 0 1 0 0 0 0 1 0 5 6 7 1 }\n");
    const auto& aNodes = aRoot->Children;
    // Sixteen nodes also show that fields or keywords not known to a driver, such as the Sphere's
    // color, do not swallow the nodes that follow.
    ASSERT_EQ (aNodes.size(), 16u);

    const auto* aMaterial = VRMLV1RM_ParserTest_As<VRMLV1Schema_Material> (aNodes[0]);
    // Two colours from the bracketed list and one from the second diffuseColor make three: a list
    // field appends when it is repeated.
    ASSERT_EQ (aMaterial->diffuseColor.size(), 3u); // a field given twice is read twice
    EXPECT_EQ (aMaterial->diffuseColor.Array()[2].B(), 1.f);
    EXPECT_TRUE (aMaterial->ambientColor.empty());

    const auto* aCube = VRMLV1RM_ParserTest_As<VRMLV1Schema_Cube> (aNodes[1]);
    // A single-valued field is overwritten instead, so the last width, 4, stands. The height is
    // not given and keeps its default of 2.
    EXPECT_EQ (aCube->width, 4.f);
    EXPECT_EQ (aCube->height, 2.f);
    // A given part replaces the default set and is not added to it: the result is BOTTOM alone,
    // while an untouched Cone holds ALL.
    EXPECT_EQ (VRMLV1RM_ParserTest_As<VRMLV1Schema_Cone> (aNodes[2])->parts.Names(), VRMLV1RM_SFBitMask::NameList ({ "BOTTOM" }));
    EXPECT_EQ (VRMLV1Schema_Cone().parts.Names(), VRMLV1RM_SFBitMask::NameList ({ "ALL" }));
    // A missing point field leaves the handle null, whereas `point [ ]` makes an empty array. Code
    // that reads the field has to allow for both.
    EXPECT_TRUE (VRMLV1RM_ParserTest_As<VRMLV1Schema_Coordinate3> (aNodes[3])->point.IsNull());
    ASSERT_FALSE (VRMLV1RM_ParserTest_As<VRMLV1Schema_Coordinate3> (aNodes[4])->point.IsNull());
    EXPECT_TRUE (VRMLV1RM_ParserTest_As<VRMLV1Schema_Coordinate3> (aNodes[4])->point->empty());
    EXPECT_EQ (VRMLV1RM_ParserTest_As<VRMLV1Schema_Sphere> (aNodes[5])->radius, 2.f);
    // PER_NOTHING is no known binding, so the value stays at OVERALL and the node is kept.
    EXPECT_EQ (VRMLV1RM_ParserTest_As<VRMLV1Schema_MaterialBinding> (aNodes[6])->value, VRMLV1RM_Binding_OVERALL);
    EXPECT_EQ (VRMLV1RM_ParserTest_As<VRMLV1Schema_MaterialBinding> (aNodes[7])->value, VRMLV1RM_Binding_PER_VERTEX_INDEXED);

    const auto* aSwitch = VRMLV1RM_ParserTest_As<VRMLV1Schema_Switch> (aNodes[8]);
    EXPECT_EQ (aSwitch->whichChild, 1);
    // whichChild selects nothing while reading: both children are stored, whichever one is chosen.
    EXPECT_EQ (aSwitch->Children.size(), 2u);
    const auto* aLOD = VRMLV1RM_ParserTest_As<VRMLV1Schema_LOD> (aNodes[9]);
    ASSERT_FALSE (aLOD->range.IsNull());
    EXPECT_EQ (aLOD->range->size(), 2u);
    EXPECT_EQ (aLOD->center.Z(), 3.f);
    EXPECT_EQ (aLOD->Children.size(), 1u);
    const auto* anAnchor = VRMLV1RM_ParserTest_As<VRMLV1Schema_WWWAnchor> (aNodes[10]);
    EXPECT_EQ (std::string (anAnchor->name.c_str()), "http://x/y.wrl");
    EXPECT_EQ (std::string (anAnchor->description.c_str()), "a link");
    EXPECT_EQ (anAnchor->map, VRMLV1RM_Map_POINT);
    EXPECT_EQ (anAnchor->Children.size(), 1u);
    const auto* aTexture = VRMLV1RM_ParserTest_As<VRMLV1Schema_Texture2> (aNodes[11]);
    EXPECT_FALSE (aTexture->wrapS);
    EXPECT_TRUE (aTexture->wrapT);
    EXPECT_EQ (VRMLV1RM_ParserTest_As<VRMLV1Schema_Texture2Transform> (aNodes[12])->rotation, 0.5f);
    const auto* aSeparator = VRMLV1RM_ParserTest_As<VRMLV1Schema_Separator> (aNodes[13]);
    ASSERT_EQ (aSeparator->Children.size(), 2u); // the unknown node and its body are passed over
    // The Cube inside the unknown node is not lifted into the Separator; the Sphere after the
    // matching closing brace comes next.
    EXPECT_EQ (VRMLV1RM_ParserTest_Type (aSeparator->Children[1]), "Sphere");
    const auto* aHints = VRMLV1RM_ParserTest_As<VRMLV1Schema_ShapeHints> (aNodes[14]);
    EXPECT_EQ (aHints->vertexOrdering, VRMLV1RM_VertexOrdering_CLOCKWISE);
    EXPECT_EQ (aHints->faceType, VRMLV1RM_FaceType_UNKNOWN_FACE_TYPE);
    EXPECT_EQ (aHints->creaseAngle, 1.f);
    EXPECT_EQ (VRMLV1RM_ParserTest_As<VRMLV1Schema_MatrixTransform> (aNodes[15])->matrix.size(), 16u);

    // Keywords: exact and case-sensitive.
    const struct
    {
        const char* myWord;
        // Pins the numeric value of the enumerators. A word that matches nothing, such as
        // "per_vertex", must leave 1, the value of OVERALL.
        int         myValue;
    } THE_BINDINGS[] = { { "DEFAULT", 0 }, { "PER_PART_INDEXED", 3 }, { "PER_VERTEX_INDEXED", 7 }, { "per_vertex", 1 }, { "", 1 } };
    for (const auto& aCase : THE_BINDINGS) {
        // Set anew for each word, so that a match from the row before cannot pass for the result
        // of this one.
        VRMLV1RM_Binding aBinding = VRMLV1RM_Binding_OVERALL;
        VRMLV1RM_SFEnumRecognizer::Recognize (aCase.myWord, aBinding);
        EXPECT_EQ (static_cast<int> (aBinding), aCase.myValue) << aCase.myWord;
    }
}

// Numbers that are not finite in a material: each such field keeps what it
// had, with a warning that names it; the finite fields around it are read.
TEST (VRMLV1RM_ParserTest, MaterialFieldsThatAreNotFiniteKeepTheirDefaults)
{
    const struct
    {
        // The field that the warning must name, given apart from the text that sets it.
        const char* myField;
        const char* myText;
    } THE_CASES[] = {
        { "diffuseColor", "diffuseColor [ NaN NaN NaN ]" },   { "diffuseColor", "diffuseColor [ 0.5 0.5 0.5, 0.5 inf 0.5 ]" },
        { "ambientColor", "ambientColor -inf 0 0" },          { "specularColor", "specularColor [ 1 1 nan ]" },
        { "emissiveColor", "emissiveColor 1e999 0 0" },       { "transparency", "transparency [ 0.5, NaN ]" },
        { "shininess", "shininess inf" },
    };
    for (const auto& aCase : THE_CASES) {
        // Made before the parse and anew for each case, so the count below covers the messages of
        // this text alone.
        VeltoTest::LogCapture aLog;
        // The tested field stands between two good ones. In the shininess row the field is thus
        // given twice, 0.5 and then inf, and in the emissiveColor row the bad value comes before
        // the good one.
        const auto aRoot = VRMLV1RM_ParserTest_Parse (std::string ("Material { shininess 0.5 ") + aCase.myText + " emissiveColor 0 0 1 }\n");
        ASSERT_EQ (aRoot->Children.size(), 1u) << aCase.myText;
        const auto* aMaterial = VRMLV1RM_ParserTest_As<VRMLV1Schema_Material> (aRoot->Children[0]);
        ASSERT_TRUE (aMaterial) << aCase.myText;
        // One warning for the field, not one for each number: `[ NaN NaN NaN ]` is told once.
        EXPECT_EQ (aLog.Count (std::string ("VRML: a Material's ") + aCase.myField + " holds a number that is not finite; the field keeps its default"), 1u)
            << aCase.myText << ": " << aLog.All();
        for (const X3DBase_MFColor* aField : { &aMaterial->ambientColor, &aMaterial->diffuseColor, &aMaterial->specularColor, &aMaterial->emissiveColor }) {
            for (const ModelData_Color& aColor : aField->Array()) {
                EXPECT_TRUE (std::isfinite (aColor.R()) && std::isfinite (aColor.G()) && std::isfinite (aColor.B())) << aCase.myText;
            }
        }
        // A list is refused whole: `[ 0.5, NaN ]` does not leave the 0.5 behind.
        EXPECT_TRUE (aMaterial->transparency.empty()) << aCase.myText;
        // The fields before and after are read.
        ASSERT_EQ (aMaterial->shininess.size(), 1u) << aCase.myText;
        // Holds for `shininess inf` too: the refused second value neither appends to the earlier
        // 0.5 nor clears it.
        EXPECT_EQ (aMaterial->shininess.Array()[0], 0.5f) << aCase.myText;
        ASSERT_FALSE (aMaterial->emissiveColor.empty()) << aCase.myText;
        // Looks at the last entry, because emissiveColor is a list to which the closing `0 0 1` is
        // appended.
        EXPECT_EQ (aMaterial->emissiveColor.Array().back().B(), 1.f) << aCase.myText;
    }
}

// Lights, cameras and inlined files went without a word: each type is
// told once with its number, wherever the node stands; nodes that change no
// shape are not told, and the shapes beside are read.
TEST (VRMLV1RM_ParserTest, ContentNodesNotReadAreTold)
{
    const struct
    {
        const char*              myText;
        // The full set of messages expected. The count in each one is a total over all depths: the
        // two DirectionalLight nodes stand in different Separators and share one line.
        std::vector<std::string> myWarnings;
    } THE_CASES[] = {
        { "Info { string \"made here\" }\n", {} },
        { "Separator { PerspectiveCamera { position 0 0 10 } DirectionalLight { } Separator { DirectionalLight { } } }\n",
          { "VRML: 2 DirectionalLight node(s) are not read", "VRML: 1 PerspectiveCamera node(s) are not read" } },
        { "OrthographicCamera { } PointLight { } SpotLight { } WWWInline { name \"other.wrl\" }\n",
          { "VRML: 1 OrthographicCamera node(s) are not read", "VRML: 1 PointLight node(s) are not read", "VRML: 1 SpotLight node(s) are not read",
            "VRML: 1 WWWInline node(s) are not read: the geometry they hold is lost" } },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myText);
        VeltoTest::LogCapture aLog;
        // The Sphere at the end shows that reading goes on after the nodes that were passed over.
        const auto            aRoot = VRMLV1RM_ParserTest_Parse (std::string (aCase.myText) + "Sphere { }\n");
        // Comparing the number of lines catches surplus messages too, so Info, which has an empty
        // list, must log nothing.
        EXPECT_EQ (aLog.Lines().size(), aCase.myWarnings.size()) << aLog.All();
        for (const std::string& aWarning : aCase.myWarnings) {
            EXPECT_EQ (aLog.Count (aWarning), 1u) << aLog.All();
        }
        ASSERT_FALSE (aRoot->Children.empty());
        EXPECT_TRUE (VRMLV1RM_ParserTest_As<VRMLV1Schema_Sphere> (aRoot->Children.back()));
    }
}

TEST (VRMLV1RM_ParserTest, TexturesStayInsideTheFilesFolder)
{
    // A folder below the temporary one, so that its parent can hold the files that lie outside the
    // scene's folder.
    const std::filesystem::path aDir = std::filesystem::path (VeltoTest::TempDir()) / "textures";
    std::filesystem::create_directories (aDir / "maps");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the parser looks for it.
    std::ofstream (aDir / "maps" / "wood.png") << "png";
    std::ofstream (aDir.parent_path() / "outside.png") << "png";
    // Differs from outside.png in its content, not in where it lies, and that decides between the
    // two "../" cases. Binary mode writes the bytes unchanged.
    std::ofstream (aDir.parent_path() / "image.png", std::ios::binary) << "\xFF\xD8\xFF\xE0";
    // in.wrl is never created; its path just sets the folder that texture names start from.
    const std::string aPath = (aDir / "in.wrl").string();
    const struct
    {
        // The name as it stands between the quotes in the scene. The four backslashes in the C++
        // literal put two into the text, and the result must still be maps/wood.png.
        const char* myName;
        // The resolved full path, or empty when the texture is refused or missing. The Texture2
        // node is kept either way.
        std::string myResult;
    } THE_CASES[] = {
        { "maps/wood.png", (aDir / "maps" / "wood.png").string() },
        { "maps\\\\wood.png", (aDir / "maps" / "wood.png").string() },
        { "../outside.png", "" }, // out of the folder to no image
        { "../image.png", (aDir.parent_path() / "image.png").string() },
        { "missing.png", "" },
    };
    for (const auto& aCase : THE_CASES) {
        const auto aRoot = VRMLV1RM_ParserTest_Parse (std::string ("Texture2 { filename \"") + aCase.myName + "\" }", aPath);
        ASSERT_EQ (aRoot->Children.size(), 1u);
        EXPECT_EQ (std::string (VRMLV1RM_ParserTest_As<VRMLV1Schema_Texture2> (aRoot->Children[0])->filename.Data()),
                   aCase.myResult)
            << aCase.myName;
    }
}

TEST (VRMLV1RM_ParserTest, HostileText)
{
    const char* const THE_TEXTS[] = {
        "+ Separator { + Cube { ( } ) ~ }",
        "} ] ) Separator { }",
        "Separator { Group { Separator { ",
        "Switch { whichChild 99999999999 Cube { } }",
        "Coordinate3 { point [ nan inf 1, 1e400 2 3 ] } IndexedFaceSet { coordIndex [ 99999999999 -5 2 ] }",
    };
    for (const char* aText : THE_TEXTS) {
        VeltoTest::LogCapture aLog;
        // Asks for a root and no more: neither the failure flag nor the messages are checked for
        // these texts. Several numbers in them do not fit: 99999999999 is beyond a 32-bit int, and
        // 1e400 beyond a double.
        EXPECT_TRUE (VRMLV1RM_ParserTest_Parse (aText)) << aText;
    }
    {
        // A group inside itself is refused: its entry stays empty.
        VeltoTest::LogCapture aLog;
        // A is still open when USE A is met. Were the reference accepted, the node would be its
        // own child, and a recursive walk over the tree would never end.
        const auto            aRoot  = VRMLV1RM_ParserTest_Parse ("Group { DEF A Separator { Cube { } USE A\n} }");
        const auto*           aGroup = VRMLV1RM_ParserTest_As<VRMLV1Schema_Group> (aRoot->Children[0]);
        const auto*           anA    = VRMLV1RM_ParserTest_As<VRMLV1Schema_Group> (aGroup->Children[0]);
        // The Cube and the refused USE: the entry is kept as null, as for a USE of an unknown
        // name, so walks over Children have to allow for null.
        ASSERT_EQ (anA->Children.size(), 2u);
        EXPECT_FALSE (anA->Children[1]);
        EXPECT_EQ (aLog.Count ("inside its own definition"), 1u);
    }
    // Three kinds of group, each of which must keep to the depth limit; the Switch also reads a
    // field before it goes deeper.
    for (const char* anOpen : { "Separator { ", "Group { ", "Switch { whichChild -3 " }) {
        // Deep nesting fails the read without running out of stack.
        std::string aDeep;
        for (int i = 0; i < 100000; ++i) {
            aDeep += anOpen;
        }
        VeltoTest::LogCapture aLog;
        bool                  isFailed = false;
        // The braces are never closed. The message checked below shows that depth, and not the
        // missing braces, was reported.
        VRMLV1RM_ParserTest_Parse (aDeep, "/nonexistent/in.wrl", &isFailed);
        EXPECT_TRUE (isFailed) << anOpen;
        // Told once for the whole read, not again for each of the levels left open.
        EXPECT_EQ (aLog.Count ("nested deeper"), 1u) << anOpen;
    }
}
