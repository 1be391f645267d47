// Input the reader did not write: X3D files of other programs, and hostile
// or broken XML, which must end in a logged failure or skipped parts,
// never a crash.

#include "X3DXmlTestTools.hxx"

#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_Shape.hxx>

#include <VeltoTest.hxx>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace velto {
namespace internal {

namespace {

// Reads the whole file in binary mode, so line ends reach the XML parser unchanged. A file that
// cannot be opened raises no error here and is passed on as empty text.
opencascade::handle<X3DBase_Document> X3DXmlInputTest_ReadFile (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string aText ((std::istreambuf_iterator<char> (aFile)), std::istreambuf_iterator<char>());
    return X3DXmlTest::ReadDocument (aText);
}

// Visits a node before its children and enters grouping nodes only, so appearances and geometry
// below a shape are not visited. A node that hangs in several places of the scene is visited once
// for each of them.
void X3DXmlInputTest_Visit (const opencascade::handle<X3DCore_X3DNode>& theNode,
                            const std::function<void (const opencascade::handle<X3DCore_X3DNode>&)>& theVisitor)
{
    theVisitor (theNode);
    if (const auto aGroup = opencascade::handle<X3DGrouping_X3DGroupingNode>::DownCast (theNode)) {
        for (const auto& aChild : aGroup->Children()) {
            X3DXmlInputTest_Visit (aChild, theVisitor);
        }
    }
}

} // namespace

TEST (X3DXml_InputTest, HelloWorld)
{
    const std::string aPath = VeltoTest::DataPath ("x3d/HelloWorld.x3d");
    VELTO_REQUIRE_DATA (aPath);
    const opencascade::handle<X3DBase_Document> aDocument = X3DXmlInputTest_ReadFile (aPath);
    ASSERT_FALSE (aDocument.IsNull());
    EXPECT_GT (aDocument->MetaItems().size(), 5u);
    ASSERT_FALSE (aDocument->SceneGraph()->Root().IsNull());

    // the sphere and the text are not read; the shapes and their shared material are
    std::vector<opencascade::handle<X3DShape_Shape>> aShapes;
    // The root was checked for null just before, because the walk hands it to the visitor without
    // looking.
    X3DXmlInputTest_Visit (aDocument->SceneGraph()->Root(), [&aShapes] (const opencascade::handle<X3DCore_X3DNode>& theNode) {
        if (const auto aShape = opencascade::handle<X3DShape_Shape>::DownCast (theNode)) {
            aShapes.push_back (aShape);
        }
    });
    ASSERT_EQ (aShapes.size(), 2u);
    for (const auto& aShape : aShapes) {
        EXPECT_TRUE (aShape->Geometry().IsNull());
    }
    const auto aFirst  = opencascade::handle<X3DShape_Appearance>::DownCast (aShapes[0]->Appearance());
    const auto aSecond = opencascade::handle<X3DShape_Appearance>::DownCast (aShapes[1]->Appearance());
    ASSERT_FALSE (aFirst.IsNull());
    ASSERT_FALSE (aSecond.IsNull());
    ASSERT_FALSE (aFirst->Material().IsNull());
    // The handles are compared by address: USE must give the very node that DEF named, not an
    // equal copy.
    EXPECT_EQ (aFirst->Material().get(), aSecond->Material().get()) << "USE='MaterialOffWhite'";
    EXPECT_STREQ (aFirst->Material()->DEF().Data(), "MaterialOffWhite");
    EXPECT_FALSE (aFirst->Texture().IsNull());
}

TEST (X3DXml_InputTest, OtherFiles)
{
    const std::string aKeyboard = VeltoTest::DataPath ("x3d/ComputerKeyboard.x3d");
    VELTO_REQUIRE_DATA (aKeyboard);
    const opencascade::handle<X3DBase_Document> aDocument = X3DXmlInputTest_ReadFile (aKeyboard);
    ASSERT_FALSE (aDocument.IsNull());
    ASSERT_FALSE (aDocument->SceneGraph()->Root().IsNull());
    size_t aTransforms = 0;
    X3DXmlInputTest_Visit (aDocument->SceneGraph()->Root(), [&aTransforms] (const opencascade::handle<X3DCore_X3DNode>& theNode) {
        // IsKind also accepts types derived from Transform. The total is only compared with a
        // lower bound, so the test does not depend on the exact content of the scene.
        aTransforms += theNode->IsKind (STANDARD_TYPE (X3DGrouping_Transform)) ? 1 : 0;
    });
    EXPECT_GT (aTransforms, 100u);

    // the classic VRML encoding is not XML: the DOM refuses it before the mapper sees it
    const std::string aClassic = VeltoTest::DataPath ("x3d/HelloWorld.x3dv");
    VELTO_REQUIRE_DATA (aClassic);
    // The result is a null document, the same sign of failure that callers get for any text the
    // helper cannot read.
    EXPECT_TRUE (X3DXmlInputTest_ReadFile (aClassic).IsNull());
}

TEST (X3DXml_InputTest, DeepNesting)
{
    // far deeper than any scene, nested through elements the reader reads
    const int THE_DEPTH = 20000;
    // Builds 20000 Transforms, each inside the one before, by writing all the start tags and then
    // as many end tags.
    std::string aText = "<X3D><Scene>";
    for (int i = 0; i < THE_DEPTH; ++i) {
        aText += "<Transform>";
    }
    for (int i = 0; i < THE_DEPTH; ++i) {
        aText += "</Transform>";
    }
    aText += "</Scene></X3D>";
    // The DOM is built separately and must succeed. This shows that the parser copes with the
    // depth and that the refusal below comes from the mapper.
    const LDOM_Document aDom = X3DXmlTest::Parse (aText);
    ASSERT_FALSE (aDom.isNull());
    opencascade::handle<X3DXml_RMapper> aMapper = new X3DXml_RMapper();
    X3DXmlTest::LogCollector aLog;
    // Going too deep fails the whole read: Paste returns false, HasFailed() is set, and no partly
    // filled document is handed out.
    EXPECT_FALSE (aMapper->Paste (aDom));
    EXPECT_TRUE (aLog.Has ("nested deeper than")) << aLog.All();
    EXPECT_TRUE (aMapper->HasFailed());
    EXPECT_TRUE (aMapper->Document().IsNull());

    // a fragment fails alike, and the same mapper reads the next one
    aMapper->Init (nullptr);
    opencascade::handle<X3DCore_X3DNode> aNode;
    const LDOM_Element aScene = aDom.getDocumentElement().GetChildByTagName (LDOMString ("Scene"));
    // The document read above is used again. Its outermost Transform has the same depth without
    // the scene around it, so the limit must hold for fragments too.
    aMapper->Paste (aScene.GetChildByTagName (LDOMString ("Transform")), aNode);
    EXPECT_TRUE (aNode.IsNull());
    const LDOM_Document aSmall = X3DXmlTest::Parse ("<r><Transform><Group/></Transform></r>");
    // There is no Init between the two fragments. The node is still null from the refused one, so
    // a non-null result must come from this call, and the old failure must no longer be reported.
    aMapper->Paste (aSmall.getDocumentElement().GetChildByTagName (LDOMString ("Transform")), aNode);
    EXPECT_FALSE (aNode.IsNull());
    EXPECT_FALSE (aMapper->HasFailed());

    // nesting within the limit reads whole
    std::string anInside = "<X3D><Scene>";
    // 200 levels must pass where 20000 are refused, so the mapper's limit has to lie between the
    // two for this test to hold.
    for (int i = 0; i < 200; ++i) {
        anInside += "<Transform>";
    }
    for (int i = 0; i < 200; ++i) {
        anInside += "</Transform>";
    }
    anInside += "</Scene></X3D>";
    const opencascade::handle<X3DBase_Document> aRead = X3DXmlTest::ReadDocument (anInside);
    ASSERT_FALSE (aRead.IsNull());
    int aDepth = 0;
    // Follows the first child down from the root. The innermost Transform has no children, which
    // gives a null handle and ends the loop. The count is exactly 200, so the root itself is the
    // outermost Transform and no extra group is put above it.
    for (opencascade::handle<X3DGrouping_X3DGroupingNode> aGroup = aRead->SceneGraph()->Root(); !aGroup.IsNull();
         aGroup = aGroup->Children().empty() ? nullptr
                                             : opencascade::handle<X3DGrouping_X3DGroupingNode>::DownCast (aGroup->Children().front())) {
        ++aDepth;
    }
    EXPECT_EQ (aDepth, 200);
}

TEST (X3DXml_InputTest, HugeAndBrokenAttributes)
{
    // a long coordinate list with a broken number in the middle
    std::string aPoints;
    std::string anIndices;
    const int THE_COUNT = 200000;
    for (int i = 0; i < THE_COUNT; ++i) {
        // Tuple number 100000 is the broken one; all the others are 1 2 3. Every round also adds
        // one triangle with its terminator to the index text.
        aPoints += (i == THE_COUNT / 2 ? "1e999 0 0, " : "1 2 3, ");
        anIndices += "0 1 2 -1 ";
    }
    const std::string aText = "<r><IndexedFaceSet coordIndex='" + anIndices + "'><Coordinate point='" + aPoints
                            + "'/></IndexedFaceSet></r>";
    const auto aFaces = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (X3DXmlTest::ReadFragment (aText, 1.0));
    ASSERT_FALSE (aFaces.IsNull());
    ASSERT_FALSE (aFaces->Coord().IsNull());
    // The size comes from counting the tokens, so the broken tuple and those after it still have
    // their places.
    ASSERT_EQ (aFaces->Coord()->size(), static_cast<size_t> (THE_COUNT));
    // Entry 99999 is the last before the broken number and is complete. With 1.0 passed to the
    // helper its Z comes back unscaled as 3.
    EXPECT_DOUBLE_EQ ((*aFaces->Coord())[THE_COUNT / 2 - 1].Z(), 3.0);
    EXPECT_DOUBLE_EQ ((*aFaces->Coord())[THE_COUNT - 1].Z(), 0.0) << "reading stops at the number that does not read";
    // The text holds four numbers per face, but the face set keeps only the three indices: 600000
    // values from 800000 tokens.
    EXPECT_EQ (aFaces->CoordIndex()->size(), static_cast<size_t> (3 * THE_COUNT));

    // each row: text that must neither crash nor hang, whatever it gives
    const char* THE_TEXTS[] = {
        "<r><IndexedFaceSet coordIndex='-' colorIndex='--1 -' normalIndex='- - -1'/></r>",
        "<r><IndexedFaceSet coordIndex='99999999999999999999 1 2 -1'/></r>",
        "<r><Transform translation='nan inf -inf' rotation='1e-400 0x1p3 , ,' scale='' center='-'/></r>",
        "<r><Material diffuseColor='1e999 1e999 1e999' ambientIntensity='-1e-999' shininess='0x'/></r>",
        "<r><LineSet vertexCount='1,,,,,2,,,-3'><Coordinate point=',,,,'/><Color color='1 2'/></LineSet></r>",
        "<r><MetadataInteger value='2147483648 -2147483649 12'/><MetadataFloat value='1e40 -1e40'/></r>",
        "<r><Shape USE=''/><Shape DEF=''/><Shape USE='nothing'/></r>",
        "<r><Unknown><Unknown2><Shape/></Unknown2></Unknown><Scene/><X3D/></r>",
        "<r><Appearance><Appearance><Appearance/></Appearance></Appearance></r>",
        "<r><TwoSidedMaterial separateBackColor='maybe' backAmbientIntensity='1 2 3'/></r>",
        "<r><ImageTexture repeatS='' repeatT='0' url=''/></r>",
    };
    // Only the absence of an exception is checked, and the returned node is dropped on purpose. A
    // row added here needs no expected result.
    for (const char* aBroken : THE_TEXTS) {
        EXPECT_NO_THROW (X3DXmlTest::ReadFragment (aBroken)) << aBroken;
    }

    // a huge number of attributes on one element
    std::string aMany = "<r><Material";
    // The names a0 to a19999 mean nothing to the reader. Their values are whole integers, so they
    // also fill the element with attributes in integer form.
    for (int i = 0; i < 20000; ++i) {
        aMany += " a" + std::to_string (i) + "='" + std::to_string (i) + "'";
    }
    // The one attribute that matters comes last, behind all the others, so finding it means
    // getting past the 20000 before it.
    aMany += " diffuseColor='1 0 0'/></r>";
    const auto aMaterial = opencascade::handle<X3DShape_Material>::DownCast (X3DXmlTest::ReadFragment (aMany));
    ASSERT_FALSE (aMaterial.IsNull());
    EXPECT_FLOAT_EQ (aMaterial->DiffuseColor().R(), 1.f);
}

} // namespace internal
} // namespace velto
