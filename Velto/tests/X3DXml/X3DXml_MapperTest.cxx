// The X3D XML writer and reader mappers: the document skeleton, DEF/USE
// sharing, unique names, the driver tables, and whole documents that
// round-trip, stay well-formed and convert with an independent X3D reader.

#include "X3DXmlTestTools.hxx"

#include <Base_String.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Point2d.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFDouble.hxx>
#include <X3DBase_MFFloat.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFString.hxx>
#include <X3DBase_MFVec2f.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DBase_MFVec3f.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DCore_MetadataDouble.hxx>
#include <X3DCore_MetadataFloat.hxx>
#include <X3DCore_MetadataInteger.hxx>
#include <X3DCore_MetadataSet.hxx>
#include <X3DCore_MetadataString.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DNavigation_Viewpoint.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DRendering_X3DComposedGeometryNode.hxx>
#include <X3DRendering_IndexedTriangleSet.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DRendering_Normal.hxx>
#include <X3DRendering_PointSet.hxx>
#include <X3DRendering_TextureCoordinate.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_FillProperties.hxx>
#include <X3DShape_LineProperties.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_Shape.hxx>
#include <X3DShape_TwoSidedMaterial.hxx>
#include <X3DTexturing_ImageTexture.hxx>
#include <X3DTexturing_MultiTexture.hxx>
#include <X3DTexturing_PixelTexture.hxx>
#include <X3DTexturing_TextureProperties.hxx>
#include <X3DTexturing_TextureTransform.hxx>

#include <VeltoTest.hxx>

#include <gtest/gtest.h>

#include <map>
#include <thread>

namespace velto {
namespace internal {

namespace {

// Builds node trees in memory or small XML texts by hand, sends them through X3DXml_WMapper and
// X3DXml_RMapper, and checks the text, the DOM or the nodes that come out. One scene builder feeds
// the larger tests, which write the scene, read it, write it again and compare the two texts
// through a canonical form. Those tests find shapes by position, so the order in which the builder
// adds children is part of what they rely on. Lengths pass through a unit coefficient that writing
// and reading must share, or the values would not return to their originals.
typedef opencascade::handle<X3DCore_X3DNode> X3DXmlMapperTest_Node;

//! An element with its attributes sorted and its child elements in order,
//! so that two trees with equal content compare equal as text whatever
//! order the attributes were set in.
std::string X3DXmlMapperTest_Canonical (const LDOM_Element& theElement)
{
    // The map orders attributes by name, which is what makes the result independent of the order
    // in the DOM.
    std::map<std::string, std::string> anAttributes;
    const LDOM_NodeList aList = theElement.GetAttributesList();
    for (int i = 0; i < aList.getLength(); ++i) {
        const LDOM_Node anAttr = aList.item (i);
        const std::string aName = anAttr.getNodeName().GetString();
        anAttributes[aName] = X3DXmlTest::Attribute (theElement, aName.c_str());
    }
    std::string aText = std::string ("<") + theElement.getTagName().GetString();
    for (const auto& anAttr : anAttributes) {
        aText += " " + anAttr.first + "='" + anAttr.second + "'";
    }
    // For a Shape named S that holds an empty PointSet the result is <Shape
    // DEF='S'><PointSet></></>. The closing mark after each element keeps a child apart from a
    // sibling: without it, nested and adjacent elements would give the same text.
    aText += ">";
    for (LDOM_Node aChild = theElement.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        // Text and comment nodes are passed over, so differences in them do not show in a
        // comparison. The type check is also what makes the cast to LDOM_Element below valid.
        if (aChild.getNodeType() == LDOM_Node::ELEMENT_NODE) {
            aText += X3DXmlMapperTest_Canonical (static_cast<const LDOM_Element&> (aChild));
        }
    }
    return aText + "</>";
}

// L is named by the caller while T is deduced from the braces, so all values in one call must have
// the same type. L needs a default constructor and push_back; the values keep their order, and an
// empty list would leave T without a type to deduce.
template <typename L, typename T>
opencascade::handle<L> X3DXmlMapperTest_List (std::initializer_list<T> theValues)
{
    opencascade::handle<L> aList = new L();
    for (const T& aValue : theValues) {
        aList->push_back (aValue);
    }
    return aList;
}

// Takes a flat run of coordinates, three to a point: { 0, 0, 0, 1000, 0, 0 } gives the two points
// (0, 0, 0) and (1000, 0, 0).
opencascade::handle<X3DBase_MFVec3d> X3DXmlMapperTest_Points (std::initializer_list<double> theCoords)
{
    opencascade::handle<X3DBase_MFVec3d> aList = new X3DBase_MFVec3d();
    const std::vector<double> aCoords (theCoords);
    // Writing the test as i + 2 < size, not i < size - 2, keeps the unsigned arithmetic from
    // wrapping on an empty list. One or two numbers left over at the end make no point.
    for (size_t i = 0; i + 2 < aCoords.size(); i += 3) {
        aList->push_back (ModelData_Point (aCoords[i], aCoords[i + 1], aCoords[i + 2]));
    }
    return aList;
}

// Three colours, enough for the highest index used with them, 2. In the face set the colour index
// { 2, 0 } makes the first triangle blue and the second red; the line set has three points and so
// takes one colour for each.
opencascade::handle<X3DRendering_Color> X3DXmlMapperTest_Colors()
{
    return new X3DRendering_Color (X3DXmlMapperTest_List<X3DBase_MFColor> (
        { ModelData_Color (1.f, 0.f, 0.f, 1.f), ModelData_Color (0.f, 0.5f, 0.25f, 1.f), ModelData_Color (0.f, 0.f, 1.f, 1.f) }));
}

//! A scene that uses every node type the reader reads, with non-default
//! fields, a shared appearance without DEF, a shared metadata value and
//! metadata on several nodes.
opencascade::handle<X3DBase_Document> X3DXmlMapperTest_Scene (opencascade::handle<X3DShape_Appearance>* theShared = nullptr)
{
    opencascade::handle<X3DBase_Document> aDocument = new X3DBase_Document();
    // Drops whatever items a new document starts with, so that the count of two checked after the
    // round trip comes from the two added here.
    aDocument->ClearMetaItems();
    aDocument->AddMetaItem (Base_String ("generator"), Base_String ("velto tests"));
    // The title holds the characters that XML has to escape, both in markup and inside a quoted
    // attribute value; RoundTrip checks that it comes back unchanged.
    aDocument->AddMetaItem (Base_String ("title"), Base_String ("round trip <&> \"quoted\""));

    opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
    aRoot->SetDEF (Base_String ("Root"));
    // The scene's lengths are in model units. With a coefficient of 1000 they get smaller in the
    // text and are multiplied back on reading, while the rotation and the scale have no unit.
    aRoot->SetTranslation (1000.0, -2500.0, 500.0);
    aRoot->SetRotation (1.0, 0.0, 0.0, 0.5);
    aRoot->SetScale (2.0, 2.0, 2.0);
    aRoot->SetScaleOrientation (0.0, 1.0, 0.0, 0.25);
    aRoot->SetCenter (250.0, 0.0, 0.0);

    // This node is referenced twice, as the first member of the set on the root and as the
    // metadata of the inner group. RoundTrip relies on both places when it compares the two
    // pointers after reading.
    opencascade::handle<X3DCore_MetadataInteger> aShared = new X3DCore_MetadataInteger();
    aShared->SetName (Base_String ("one"));
    aShared->SetValue (X3DXmlMapperTest_List<X3DBase_MFInt32> ({ 7 }));   // a one-value list
    opencascade::handle<X3DCore_MetadataSet> aSet = new X3DCore_MetadataSet();
    aSet->SetName (Base_String ("set"));
    aSet->SetReference (Base_String ("ref"));
    // Building a handle from the raw pointer is valid because the reference count lives in the
    // object itself, so this handle and aShared count together.
    aSet->Add (X3DCore_MetadataSet::MemberType (aShared.get()));
    opencascade::handle<X3DCore_MetadataDouble> aDouble = new X3DCore_MetadataDouble();
    // Neither 0.1 nor 1e-7 has an exact binary form, so the list exercises how doubles are turned
    // into decimal text, with a negative value and a very small one. The floats below are exact in
    // binary.
    aDouble->SetValue (X3DXmlMapperTest_List<X3DBase_MFDouble> ({ 0.1, -2.5, 1e-7 }));
    aSet->Add (X3DCore_MetadataSet::MemberType (aDouble.get()));
    opencascade::handle<X3DCore_MetadataFloat> aFloat = new X3DCore_MetadataFloat();
    aFloat->SetName (Base_String ("f"));
    aFloat->SetValue (X3DXmlMapperTest_List<X3DBase_MFFloat> ({ 0.5f, 3.25f }));
    aSet->Add (X3DCore_MetadataSet::MemberType (aFloat.get()));
    opencascade::handle<X3DCore_MetadataString> aString = new X3DCore_MetadataString();
    // This member has a reference and no name, the opposite of the integer and float members,
    // which have a name and no reference.
    aString->SetReference (Base_String ("only a reference"));
    aString->SetValue (X3DXmlMapperTest_List<X3DBase_MFString> ({ Base_String ("one string") }));
    aSet->Add (X3DCore_MetadataSet::MemberType (aString.get()));
    aRoot->SetMetadata (aSet);

    opencascade::handle<X3DShape_Material> aMaterial = new X3DShape_Material();
    // The colour parts and factors here are sums of powers of two, so a float holds them exactly
    // and a difference after the trip cannot come from rounding in this setup.
    aMaterial->SetDiffuseColor (ModelData_Color (1.f, 0.f, 0.f, 1.f));
    aMaterial->SetAmbientIntensity (0.5f);
    aMaterial->SetShininess (0.75f);
    aMaterial->SetTransparency (0.25f);
    aMaterial->SetEmissiveColor (ModelData_Color (0.f, 0.125f, 0.f, 1.f));
    aMaterial->SetSpecularColor (ModelData_Color (0.5f, 0.5f, 0.5f, 1.f));
    opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    anAppearance->SetMaterial (aMaterial);
    opencascade::handle<X3DShape_LineProperties> aLine = new X3DShape_LineProperties();
    // Applied, filled and hatched are all set to false here, so the flags have to be carried in
    // the file along with the values beside them.
    aLine->SetApplied (false);
    ModelData_LineProperties aLineValue;
    aLineValue.Type()             = static_cast<ModelData_LineProperties::LineType> (3);
    // The accessors of the value return references, so the fields are assigned through them; the
    // filled value is then handed to the node as a whole.
    aLineValue.WidthScaleFactor() = 2.5f;
    aLine->SetValue (aLineValue);
    anAppearance->SetLineProperties (aLine);
    opencascade::handle<X3DShape_FillProperties> aFill = new X3DShape_FillProperties();
    aFill->SetFilled (false);
    aFill->SetHatched (false);
    aFill->SetHatchStyle (4);
    aFill->SetHatchColor (ModelData_Color (0.f, 0.f, 1.f, 1.f));
    anAppearance->SetFillProperties (aFill);
    // The texture and the texture coordinates below reach the text only when a caller asks for
    // textures; WriteTexturesSetting checks both cases.
    opencascade::handle<X3DTexturing_ImageTexture> aTexture = new X3DTexturing_ImageTexture();
    aTexture->SetUrl (Base_String ("textures/wood.png"));
    aTexture->SetRepeatS (false);
    anAppearance->SetTexture (aTexture);
    if (theShared != nullptr) {
        *theShared = anAppearance;
    }

    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaces = new X3DGeometry3D_IndexedFaceSet();
    aFaces->SetCoord (X3DXmlMapperTest_Points ({ 0, 0, 0, 1000, 0, 0, 0, 1000, 0, 1000, 1000, 0 }));
    // Two triangles over four points, (0, 1, 2) and (2, 1, 3), which share the edge between points
    // 1 and 2. In memory the indices form a plain run of three per triangle, without the -1 that
    // ends each face in the written text.
    aFaces->SetCoordIndex (X3DXmlMapperTest_List<X3DBase_MFInt32> ({ 0, 1, 2, 2, 1, 3 }));
    aFaces->SetColorNode (X3DXmlMapperTest_Colors());
    // With colours per face the index list has one entry per triangle, two here, whereas the
    // normal and texture indices below have one per corner, six each.
    aFaces->SetColorPerVertex (false);
    aFaces->SetColorIndex (X3DXmlMapperTest_List<X3DBase_MFInt32> ({ 2, 0 }));
    aFaces->SetNormalNode (new X3DRendering_Normal (X3DXmlMapperTest_List<X3DBase_MFVec3f> (
        { ModelData_BaseVector<float> (0.f, 0.f, 1.f) })));
    // All six corners use the single normal, so the index list is longer than the list it points
    // into.
    aFaces->SetNormalIndex (X3DXmlMapperTest_List<X3DBase_MFInt32> ({ 0, 0, 0, 0, 0, 0 }));
    aFaces->SetTexCoordNode (new X3DRendering_TextureCoordinate (X3DXmlMapperTest_List<X3DBase_MFVec2f> (
        { ModelData_Point2d (0.0, 0.0), ModelData_Point2d (1.0, 0.5) })));
    aFaces->SetTexCoordIndex (X3DXmlMapperTest_List<X3DBase_MFInt32> ({ 0, 1, 1, 1, 0, 0 }));
    aFaces->SetSolid (true);
    aFaces->SetCcw (false);
    opencascade::handle<X3DShape_Shape> aShape1 = new X3DShape_Shape();
    aShape1->SetDEF (Base_String ("Body"));
    aShape1->SetAppearance (anAppearance);
    aShape1->SetGeometry (aFaces);
    // Added before the group, so this shape is written first. It therefore carries the full
    // appearance and gets the plain name Body, and it is the first shape that the tests find in
    // the read scene.
    aRoot->AddChildren (aShape1);

    opencascade::handle<X3DRendering_IndexedTriangleSet> aTriangles = new X3DRendering_IndexedTriangleSet();
    aTriangles->SetCoord (X3DXmlMapperTest_Points ({ 0, 0, 0, 1500, 0, 0, 0, 250, 125 }));
    aTriangles->SetIndex (X3DXmlMapperTest_List<X3DBase_MFInt32> ({ 0, 1, 2 }));
    // This set leaves solid unset, in contrast to the face set above; RoundTrip checks that the
    // two come back different.
    aTriangles->SetNormalPerVertex (false);
    opencascade::handle<X3DShape_Shape> aShape2 = new X3DShape_Shape();
    aShape2->SetDEF (Base_String ("Body"));   // a second node with the same name
    aShape2->SetAppearance (anAppearance);     // shared: USE
    aShape2->SetGeometry (aTriangles);

    opencascade::handle<X3DRendering_LineSet> aLines = new X3DRendering_LineSet();
    aLines->SetCoord (X3DXmlMapperTest_Points ({ 0, 0, 0, 1000, 0, 0, 1000, 1000, 0 }));
    aLines->SetVertexCount (X3DXmlMapperTest_List<X3DBase_MFInt32> ({ 3 }));   // a one-value list
    aLines->SetColorNode (X3DXmlMapperTest_Colors());
    opencascade::handle<X3DShape_Shape> aShape3 = new X3DShape_Shape();
    aShape3->SetGeometry (aLines);
    // Back colours are given alongside a front colour, with the separate back colour switched on,
    // so that the two sides differ and a mix-up between them would show in the second text.
    opencascade::handle<X3DShape_TwoSidedMaterial> aTwoSided = new X3DShape_TwoSidedMaterial();
    aTwoSided->SetSeparateBackColor (true);
    aTwoSided->SetBackDiffuseColor (ModelData_Color (0.f, 1.f, 0.f, 1.f));
    aTwoSided->SetDiffuseColor (ModelData_Color (0.25f, 0.25f, 0.25f, 1.f));
    aTwoSided->SetBackTransparency (0.5f);
    opencascade::handle<X3DShape_Appearance> aBackAppearance = new X3DShape_Appearance();
    aBackAppearance->SetMaterial (aTwoSided);
    aShape3->SetAppearance (aBackAppearance);

    opencascade::handle<X3DRendering_PointSet> aPoints = new X3DRendering_PointSet();
    aPoints->SetCoord (X3DXmlMapperTest_Points ({ 1000, 2000, 3000 }));
    opencascade::handle<X3DShape_Shape> aShape4 = new X3DShape_Shape();
    aShape4->SetGeometry (aPoints);

    opencascade::handle<X3DGrouping_Group> aGroup = new X3DGrouping_Group();
    aGroup->SetDEF (Base_String ("Inner"));
    aGroup->SetMetadata (aShared);   // the second reference: USE
    // Shapes two, three and four follow in this order, which gives them the positions 1, 2 and 3
    // in the list gathered after reading. Changing the order breaks the tests that look up a shape
    // by its number.
    aGroup->AddChildren (aShape2);
    aGroup->AddChildren (aShape3);
    aGroup->AddChildren (aShape4);
    // The group must stay the last child of the root, since RoundTrip fetches it with
    // Children().back().
    aRoot->AddChildren (aGroup);
    aDocument->SceneGraph()->SetRoot (aRoot);
    return aDocument;
}

//! The shapes of the scene in order of writing, gathered from the read root.
void X3DXmlMapperTest_Shapes (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theGroup,
                              std::vector<opencascade::handle<X3DShape_Shape>>& theShapes)
{
    // Walks depth first and appends to the caller's list without clearing it, so a group's shapes
    // land at the place where the group stands among its siblings. A child that is neither a shape
    // nor a group, such as a viewpoint, is passed over. DownCast gives a null handle when the type
    // does not fit, which is what selects the branch.
    for (const auto& aChild : theGroup->Children()) {
        if (auto aShape = opencascade::handle<X3DShape_Shape>::DownCast (aChild)) {
            theShapes.push_back (aShape);
        } else if (auto aGroup = opencascade::handle<X3DGrouping_X3DGroupingNode>::DownCast (aChild)) {
            X3DXmlMapperTest_Shapes (aGroup, theShapes);
        }
    }
}

} // namespace

// Starts from the emptiest document, without meta items and with a null root, and checks the frame
// that is written around the content. The same document then gets two meta items and goes through
// a read as well.
TEST (X3DXml_MapperTest, DocumentSkeleton)
{
    opencascade::handle<X3DBase_Document> aDocument = new X3DBase_Document();
    aDocument->ClearMetaItems();
    aDocument->SceneGraph()->SetRoot (nullptr);
    const std::string aText = X3DXmlTest::WriteDocument (aDocument);
    const LDOM_Document aDom = X3DXmlTest::Parse (aText);
    // Later calls go into the parsed tree, so the test stops here if the text could not be parsed,
    // and prints that text.
    ASSERT_FALSE (aDom.isNull()) << aText;
    const LDOM_Element aRoot = aDom.getDocumentElement();
    EXPECT_STREQ (aRoot.getTagName().GetString(), "X3D");
    EXPECT_EQ (X3DXmlTest::Attribute (aRoot, "profile"), "Immersive");
    EXPECT_EQ (X3DXmlTest::Attribute (aRoot, "version"), "3.2");
    EXPECT_EQ (X3DXmlTest::Attribute (aRoot, "xmlns:xsd"), "http://www.w3.org/2001/XMLSchema-instance");
    EXPECT_EQ (X3DXmlTest::Attribute (aRoot, "xsd:noNamespaceSchemaLocation"),
               "http://www.web3d.org/specifications/x3d-3.2.xsd");
    EXPECT_EQ (X3DXmlTest::ChildNames (aRoot), "head Scene") << "an empty meta list still gives an empty head";
    EXPECT_EQ (X3DXmlTest::ChildNames (X3DXmlTest::Find (aRoot, "Scene")), "") << "a null root leaves Scene empty";

    // the meta items in order; the reader keeps only those of the file
    aDocument->AddMetaItem (Base_String ("a"), Base_String ("1"));
    // The ampersand has to be escaped in the file and turned back on reading; the value is
    // expected to be x&y again, not the escaped form.
    aDocument->AddMetaItem (Base_String ("b"), Base_String ("x&y"));
    opencascade::handle<X3DBase_Document> aRead = X3DXmlTest::ReadDocument (X3DXmlTest::WriteDocument (aDocument));
    ASSERT_FALSE (aRead.IsNull());
    ASSERT_EQ (aRead->MetaItems().size(), 2u);
    EXPECT_STREQ (aRead->MetaItems().front().Content.Data(), "1") << "an integer-form value as its text";
    EXPECT_STREQ (aRead->MetaItems().back().Content.Data(), "x&y");
    EXPECT_TRUE (aRead->SceneGraph()->Root().IsNull());

    // a null document writes nothing
    opencascade::handle<X3DXml_WMapper> aMapper = new X3DXml_WMapper();
    // The handle is typed explicitly because a bare nullptr would not say which Paste is meant if
    // there are several. Afterwards the mapper must hold no DOM document at all, not an empty X3D
    // element.
    aMapper->Paste (opencascade::handle<X3DBase_Document>());
    EXPECT_TRUE (aMapper->Document().isNull());
}

// A writer and a reader used for a second document start afresh: the
// second text equals the first (no "_1" names), and the second read gives
// the same result as the first.
TEST (X3DXml_MapperTest, MappersUsedAgain)
{
    opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    anAppearance->SetDEF (Base_String ("Look"));
    opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
    // Two shapes refer to one appearance, so the text has both a definition and a use. Names or
    // node tables left over from an earlier run would then change the second result.
    for (int i = 0; i < 2; ++i) {
        opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
        aShape->SetAppearance (anAppearance);
        aRoot->AddChildren (aShape);
    }
    opencascade::handle<X3DBase_Document> aDocument = new X3DBase_Document();
    aDocument->SceneGraph()->SetRoot (aRoot);

    opencascade::handle<X3DXml_WMapper> aWriter = new X3DXml_WMapper();
    aWriter->Paste (aDocument);
    const std::string aFirst = X3DXmlTest::Serialize (aWriter->Document());
    aWriter->Paste (aDocument);
    const std::string aSecond = X3DXmlTest::Serialize (aWriter->Document());
    EXPECT_NE (aFirst.find ("DEF=\"Look\""), std::string::npos) << aFirst;
    // The whole texts are compared here, not the canonical forms, so the attribute order has to be
    // repeatable too. Had the name Look still been taken from the first run, the appearance would
    // come out as Look_1.
    EXPECT_EQ (aSecond, aFirst);

    opencascade::handle<X3DXml_RMapper> aReader = new X3DXml_RMapper();
    // One parsed tree serves both reads, so this also checks that reading leaves the DOM fit to be
    // read again.
    const LDOM_Document aDom = X3DXmlTest::Parse (aFirst);
    std::string aReads[2];
    for (std::string& aRead : aReads) {
        ASSERT_TRUE (aReader->Paste (aDom));
        // Each result is compared as text written by a new writer, which brings the nodes, their
        // names and the sharing into one comparison.
        aRead = X3DXmlTest::WriteDocument (aReader->Document());
    }
    EXPECT_EQ (aReads[0], aFirst);
    EXPECT_EQ (aReads[1], aFirst);
}

// Follows one appearance shared by three shapes, first without a name and then with one that
// another node also has, and ends with the name registry called directly.
TEST (X3DXml_MapperTest, SharingAndNames)
{
    opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    anAppearance->SetMaterial (new X3DShape_Material());
    opencascade::handle<X3DGrouping_Transform> aRoot = new X3DGrouping_Transform();
    for (int i = 0; i < 3; ++i) {
        opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
        aShape->SetAppearance (anAppearance);
        aRoot->AddChildren (aShape);
    }
    const LDOM_Document aDom = X3DXmlTest::Parse (X3DXmlTest::WriteFragment (aRoot));
    const LDOM_Element aTransform = X3DXmlTest::Find (aDom.getDocumentElement(), "Transform");
    std::vector<LDOM_Element> anAppearances;
    // Every child of the Transform is a Shape here, which is what allows the cast without a check
    // of the node type.
    for (LDOM_Node aShape = aTransform.getFirstChild(); !aShape.isNull(); aShape = aShape.getNextSibling()) {
        anAppearances.push_back (X3DXmlTest::Find (static_cast<const LDOM_Element&> (aShape), "Appearance"));
    }
    ASSERT_EQ (anAppearances.size(), 3u);
    // written in order of completion: the Material (1), then the Appearance (2)
    EXPECT_EQ (X3DXmlTest::Attribute (anAppearances[0], "DEF"), "2");
    EXPECT_EQ (X3DXmlTest::ChildNames (anAppearances[0]), "Material");
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ (X3DXmlTest::Attribute (anAppearances[i], "USE"), "2");
        // A use must hold nothing but the USE attribute: the fields and children belong to the
        // definition alone.
        EXPECT_EQ (X3DXmlTest::AttributeCount (anAppearances[i]), 1);
        EXPECT_EQ (X3DXmlTest::ChildNames (anAppearances[i]), "");
    }

    // a named shared node keeps its name; two nodes of one name get distinct ones
    anAppearance->SetDEF (Base_String ("Body"));
    opencascade::handle<X3DShape_Material> anOther = new X3DShape_Material();
    anOther->SetDEF (Base_String ("Body"));
    opencascade::handle<X3DShape_Shape> aFourth = new X3DShape_Shape();
    opencascade::handle<X3DShape_Appearance> aSecond = new X3DShape_Appearance();
    aSecond->SetMaterial (anOther);
    aFourth->SetAppearance (aSecond);
    aRoot->AddChildren (aFourth);
    const std::string aText = X3DXmlTest::WriteFragment (aRoot);
    EXPECT_NE (aText.find ("<Appearance DEF=\"Body\">"), std::string::npos) << aText;
    // The appearance is reached first, through the first shape, and takes Body. The material sits
    // under the fourth shape, finds the name taken and gets the suffix.
    EXPECT_NE (aText.find ("<Material DEF=\"Body_1\""), std::string::npos) << aText;
    size_t aUses = 0;
    // Three shapes share the appearance: the first one defines it and the other two use it, which
    // gives the count of two. The search moves on by one character after each hit so that it does
    // not find the same one again.
    for (size_t aPos = aText.find ("USE=\"Body\""); aPos != std::string::npos; aPos = aText.find ("USE=\"Body\"", aPos + 1)) {
        ++aUses;
    }
    EXPECT_EQ (aUses, 2u) << aText;

    // the used names live as long as the mapper; a generated name that is taken gets a suffix
    opencascade::handle<X3DXml_WMapper> aMapper = new X3DXml_WMapper();
    LDOMString aName;
    aMapper->RegisterName (Base_String ("7"), aName);
    EXPECT_STREQ (aName.GetString(), "7");
    aMapper->RegisterName (Base_String ("7"), aName);
    EXPECT_STREQ (aName.GetString(), "7_1");
    // The suffix is counted from the requested name, not added to the last result: a third 7
    // becomes 7_2 and not 7_1_1.
    aMapper->RegisterName (Base_String ("7"), aName);
    EXPECT_STREQ (aName.GetString(), "7_2");
}

// Reads sibling elements in document order, so a USE can find just the names defined before it.
TEST (X3DXml_MapperTest, ReaderDefUse)
{
    const char* THE_TEXT =
        "<root>"
        "<Shape USE='S'/>"                                     // before any DEF: nothing
        "<Shape DEF='S'><PointSet/></Shape>"
        "<Shape USE='S'/>"
        "<Transform DEF='A'/><Transform DEF='A' translation='1 0 0'/>"
        "<Group USE='A'/>"                                     // another element name still yields the node
        "</root>";
    std::vector<X3DXmlMapperTest_Node> aNodes;
    X3DXmlTest::ReadFragment (THE_TEXT, 1.0, &aNodes);
    // Six elements stand under the root and five nodes come back, because the first USE yields
    // nothing. All later positions are therefore one less than in the text; the PointSet belongs
    // to its Shape and is not listed.
    ASSERT_EQ (aNodes.size(), 5u);
    // nodes: Shape S, Shape USE S, Transform A, Transform A (second), Group USE A
    EXPECT_TRUE (aNodes[0]->IsKind (STANDARD_TYPE (X3DShape_Shape)));
    EXPECT_EQ (aNodes[0].get(), aNodes[1].get()) << "USE yields the very node of the DEF";
    EXPECT_STREQ (aNodes[0]->DEF().Data(), "S");
    // The second Transform named A is still read as a node of its own, at position 3, but it does
    // not replace the first one under that name.
    EXPECT_EQ (aNodes[4].get(), aNodes[2].get()) << "the first DEF keeps the name";
    EXPECT_TRUE (aNodes[4]->IsKind (STANDARD_TYPE (X3DGrouping_Transform)));
}

// Mixes elements the reader knows with ones it does not, and checks that the unknown ones are
// logged and dropped while their neighbours are still read. Viewpoint, PixelTexture and
// TextureTransform are among the types that ExternalTools writes, so writing a type does not imply
// that it can be read.
TEST (X3DXml_MapperTest, ReaderSkipsWhatItDoesNotRead)
{
    const char* THE_TEXT =
        "<root><Transform>"
        "<Viewpoint position='0 0 10'/><PixelTexture image='0 0 0'/><Unknown a='1'><Shape/></Unknown>"
        "<!-- a comment -->"
        "<MetadataString name='m' value='v'/>"
        "<Shape><Material/><IndexedFaceSet/></Shape>"
        "<TextureTransform/>"
        "</Transform></root>";
    // The collector has to exist before the read, since it gathers the messages logged while it is
    // in place.
    X3DXmlTest::LogCollector aLog;
    const X3DXmlMapperTest_Node aNode = X3DXmlTest::ReadFragment (THE_TEXT);
    for (const char* aSkipped : { "\"Viewpoint\"", "\"PixelTexture\"", "\"Unknown\"", "\"TextureTransform\"" }) {
        EXPECT_TRUE (aLog.Has (aSkipped)) << aSkipped << "\n" << aLog.All();
    }
    const auto aTransform = opencascade::handle<X3DGrouping_Transform>::DownCast (aNode);
    ASSERT_FALSE (aTransform.IsNull());
    // One child remains: the Shape inside Unknown is dropped together with its parent, and the
    // MetadataString goes to the metadata field instead of the children.
    ASSERT_EQ (aTransform->ChildrenSize(), 1u);
    const auto aShape = opencascade::handle<X3DShape_Shape>::DownCast (aTransform->Children().front());
    ASSERT_FALSE (aShape.IsNull());
    EXPECT_TRUE (aShape->Appearance().IsNull()) << "a Material is not an appearance";
    EXPECT_TRUE (aShape->Geometry()->IsKind (STANDARD_TYPE (X3DGeometry3D_IndexedFaceSet)));
    const auto aMetadata = opencascade::handle<X3DCore_MetadataString>::DownCast (aTransform->Metadata());
    ASSERT_FALSE (aMetadata.IsNull());
    EXPECT_STREQ (aMetadata->Name().Data(), "m");
    // defaults of a Transform read with the unit coefficient
    EXPECT_DOUBLE_EQ (aTransform->Translation()[0], 0.0);
    EXPECT_DOUBLE_EQ (aTransform->Scale()[1], 1.0);
}

// Reads three forms of Scene: a single Transform, several nodes side by side, and no Scene at all.
TEST (X3DXml_MapperTest, SceneRoots)
{
    const std::string aHead = "<X3D><head><meta name='a'/><meta name='b' content='c'/></head><Scene>";
    // the writer's own form: one Transform
    opencascade::handle<X3DBase_Document> aRead = X3DXmlTest::ReadDocument (aHead + "<Transform DEF='T'/></Scene></X3D>");
    ASSERT_FALSE (aRead.IsNull());
    // The first meta has a name and no content, so the one item left must be b.
    ASSERT_EQ (aRead->MetaItems().size(), 1u) << "a meta lacking content is skipped";
    EXPECT_STREQ (aRead->MetaItems().front().Name.Data(), "b");
    ASSERT_FALSE (aRead->SceneGraph()->Root().IsNull());
    EXPECT_STREQ (aRead->SceneGraph()->Root()->DEF().Data(), "T");

    // other writers put any nodes under Scene: they are kept under a new root Transform
    aRead = X3DXmlTest::ReadDocument (aHead + "<WorldInfo/><Group DEF='G'/><Transform DEF='T'/></Scene></X3D>");
    ASSERT_FALSE (aRead.IsNull());
    const auto aRoot = opencascade::handle<X3DGrouping_Transform>::DownCast (aRead->SceneGraph()->Root());
    ASSERT_FALSE (aRoot.IsNull());
    // WorldInfo is not read, so the new root holds just the group and the transform, in file
    // order. Here T is a child, while in the case above the same element became the root itself.
    ASSERT_EQ (aRoot->ChildrenSize(), 2u);
    EXPECT_STREQ (aRoot->Children().front()->DEF().Data(), "G");
    EXPECT_STREQ (aRoot->Children().back()->DEF().Data(), "T");

    aRead = X3DXmlTest::ReadDocument ("<X3D><head/></X3D>");
    ASSERT_FALSE (aRead.IsNull());
    // A file without a Scene still gives a document; it is the root inside it that is null, so a
    // caller has to check the two separately.
    EXPECT_TRUE (aRead->SceneGraph()->Root().IsNull());
}

// Checks that a node the writer cannot handle is left out with a message while the rest of its
// parent is written, and that a cycle in the graph ends.
TEST (X3DXml_MapperTest, UnwritableNodes)
{
    opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    anAppearance->SetTexture (new X3DTexturing_MultiTexture());
    anAppearance->SetMaterial (new X3DShape_Material());
    opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
    aShape->SetAppearance (anAppearance);
    X3DXmlTest::LogCollector aLog;
    // Textures are switched on here because otherwise the writer leaves them out anyway and the
    // message about the MultiTexture would not be put to the test.
    const std::string aText = X3DXmlTest::WriteFragment (aShape, 1000.0, true);
    EXPECT_TRUE (aLog.Has ("X3DTexturing_MultiTexture cannot be written")) << aLog.All();
    const LDOM_Document aDom = X3DXmlTest::Parse (aText);
    EXPECT_EQ (X3DXmlTest::ChildNames (X3DXmlTest::Find (aDom.getDocumentElement(), "Appearance")), "Material") << aText;

    // a node holding itself ends in a logged refusal, not a stack overflow
    opencascade::handle<X3DGrouping_Group> aLoop = new X3DGrouping_Group();
    aLoop->AddChildren (aLoop);
    const std::string aLoopText = X3DXmlTest::WriteFragment (aLoop);
    // The group holds a handle to itself, so its reference count would never reach zero. Clearing
    // the children breaks the cycle and lets the node be freed.
    aLoop->ClearChildren();
    EXPECT_FALSE (X3DXmlTest::Parse (aLoopText).isNull());
    EXPECT_TRUE (aLog.Has ("nested deeper than")) << aLog.All();
}

// Writes one scene with and without textures and compares the parts that depend on the setting:
// the coordinates, their index list and the image node.
TEST (X3DXml_MapperTest, WriteTexturesSetting)
{
    opencascade::handle<X3DShape_Appearance> aShared;
    const opencascade::handle<X3DBase_Document> aDocument = X3DXmlMapperTest_Scene (&aShared);
    const std::string aWithout = X3DXmlTest::WriteDocument (aDocument, 1000.0, false);
    EXPECT_EQ (aWithout.find ("TextureCoordinate"), std::string::npos);
    EXPECT_EQ (aWithout.find ("texCoordIndex"), std::string::npos);
    EXPECT_EQ (aWithout.find ("ImageTexture"), std::string::npos);
    const std::string aWith = X3DXmlTest::WriteDocument (aDocument, 1000.0, true);
    EXPECT_NE (aWith.find ("<TextureCoordinate point=\"0 0, 1 0.5, \""), std::string::npos) << aWith;
    // The six indices { 0, 1, 1, 1, 0, 0 } are written as two faces, each closed by -1, so eight
    // numbers stand in the text. The check at the end expects six again, which means that the
    // reader takes the -1 marks out.
    EXPECT_NE (aWith.find ("texCoordIndex=\"0 1 1 -1 1 0 0 -1 \""), std::string::npos) << aWith;
    EXPECT_NE (aWith.find ("<ImageTexture repeatS=\"false\" url=\"textures/wood.png\""), std::string::npos) << aWith;

    // what is read does not depend on the setting: texture coordinates are read when present
    const opencascade::handle<X3DBase_Document> aRead = X3DXmlTest::ReadDocument (aWith);
    ASSERT_FALSE (aRead.IsNull());
    std::vector<opencascade::handle<X3DShape_Shape>> aShapes;
    X3DXmlMapperTest_Shapes (aRead->SceneGraph()->Root(), aShapes);
    ASSERT_EQ (aShapes.size(), 4u);
    const auto aFaces = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (aShapes[0]->Geometry());
    ASSERT_FALSE (aFaces.IsNull());
    ASSERT_FALSE (aFaces->TexCoordNode().IsNull());
    ASSERT_FALSE (aFaces->TexCoordIndex().IsNull());
    EXPECT_EQ (aFaces->TexCoordIndex()->size(), 6u);
}

// Every node type that is both written and read: the read nodes, written
// again, give the same tree; shared nodes come back as one object.
TEST (X3DXml_MapperTest, RoundTrip)
{
    // The two coefficients cover a text in converted units and one in which lengths stand as they
    // are in memory. Each pass builds a new scene and a new log collector, so the passes do not
    // affect each other.
    for (const double aCoef : { 1000.0, 1.0 }) {
        const opencascade::handle<X3DBase_Document> aDocument = X3DXmlMapperTest_Scene();
        X3DXmlTest::LogCollector aLog;
        const std::string aFirst = X3DXmlTest::WriteDocument (aDocument, aCoef, true);
        const opencascade::handle<X3DBase_Document> aRead = X3DXmlTest::ReadDocument (aFirst, aCoef);
        EXPECT_EQ (aLog.All(), "") << "nothing to warn about in the writer's own output";
        ASSERT_FALSE (aRead.IsNull()) << aFirst;
        const std::string aSecond = X3DXmlTest::WriteDocument (aRead, aCoef, true);
        // The canonical form is used here since the question is whether the trees have equal
        // content, not whether the attributes come in the same order.
        EXPECT_EQ (X3DXmlMapperTest_Canonical (X3DXmlTest::Parse (aFirst).getDocumentElement()),
                   X3DXmlMapperTest_Canonical (X3DXmlTest::Parse (aSecond).getDocumentElement()))
            << aFirst << "\n----\n" << aSecond;

        ASSERT_EQ (aRead->MetaItems().size(), 2u);
        EXPECT_STREQ (aRead->MetaItems().back().Content.Data(), "round trip <&> \"quoted\"");
        const auto aRoot = opencascade::handle<X3DGrouping_Transform>::DownCast (aRead->SceneGraph()->Root());
        ASSERT_FALSE (aRoot.IsNull());
        // A small tolerance is allowed because a length is divided by the coefficient and
        // multiplied again: -2500 turns into -2.5 and back. The rotation angle below is not
        // scaled, so it is compared more tightly.
        EXPECT_NEAR (aRoot->Translation()[1], -2500.0, 1e-9);
        EXPECT_NEAR (aRoot->Center()[0], 250.0, 1e-9);
        EXPECT_DOUBLE_EQ (aRoot->Rotation()[3], 0.5);

        std::vector<opencascade::handle<X3DShape_Shape>> aShapes;
        X3DXmlMapperTest_Shapes (aRoot, aShapes);
        ASSERT_EQ (aShapes.size(), 4u);
        EXPECT_EQ (aShapes[0]->Appearance().get(), aShapes[1]->Appearance().get()) << "shared appearance";
        EXPECT_STREQ (aShapes[0]->DEF().Data(), "Body");
        // The writer gave this shape a new name since Body was taken, and the read node keeps the
        // name found in the file.
        EXPECT_STREQ (aShapes[1]->DEF().Data(), "Body_1");

        const auto aFaces = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (aShapes[0]->Geometry());
        ASSERT_FALSE (aFaces.IsNull());
        ASSERT_EQ (aFaces->Coord()->size(), 4u);
        // The fourth point was (1000, 1000, 0); its Y must be back in model units, not the 1 that
        // stands in the text when the coefficient is 1000.
        EXPECT_DOUBLE_EQ ((*aFaces->Coord())[3].Y(), 1000.0);
        EXPECT_FALSE (aFaces->ColorPerVertex());
        EXPECT_EQ (aFaces->ColorIndex()->size(), 2u) << "one colour per face, a plain list";
        EXPECT_FALSE (aFaces->Ccw());
        EXPECT_TRUE (aFaces->Solid()) << "solid, written by leaving it out, reads back as solid";
        // The triangle set was never made solid, so it must not become so on the way. A missing
        // attribute reads as solid, as the line above shows for the face set, so this value cannot
        // be carried by leaving it out.
        EXPECT_FALSE (aShapes[1]->Geometry()->IsKind (STANDARD_TYPE (X3DRendering_X3DComposedGeometryNode))
                      && opencascade::handle<X3DRendering_X3DComposedGeometryNode>::DownCast (aShapes[1]->Geometry())->Solid());

        // a one-value list survives the trip
        const auto aLines = opencascade::handle<X3DRendering_LineSet>::DownCast (aShapes[2]->Geometry());
        ASSERT_FALSE (aLines.IsNull());
        ASSERT_FALSE (aLines->VertexCount().IsNull());
        // A list with a single number looks just like a plain number in the text, so this checks
        // that the value 3 is still read as a list.
        ASSERT_EQ (aLines->VertexCount()->size(), 1u);
        EXPECT_EQ ((*aLines->VertexCount())[0], 3);

        // the metadata value shared by the set and the inner group is one node
        const auto aSet = opencascade::handle<X3DCore_MetadataSet>::DownCast (aRoot->Metadata());
        ASSERT_FALSE (aSet.IsNull());
        ASSERT_EQ (aSet->Value().size(), 4u);
        const X3DGrouping_X3DGroupingNode::ChildType aGroup = aRoot->Children().back();
        // Compares addresses, not values: two separate nodes that both hold 7 would fail here.
        EXPECT_EQ (aSet->Value()[0].get(), aGroup->Metadata().get());
        const auto anInteger = opencascade::handle<X3DCore_MetadataInteger>::DownCast (aGroup->Metadata());
        ASSERT_FALSE (anInteger.IsNull());
        ASSERT_FALSE (anInteger->Value().IsNull());
        ASSERT_EQ (anInteger->Value()->size(), 1u);
        EXPECT_EQ ((*anInteger->Value())[0], 7);
    }
}

// The written text is well-formed XML and an independent X3D reader
// converts it without error; so are the nodes that are written only.
TEST (X3DXml_MapperTest, ExternalTools)
{
    // Starts from the common scene and adds the node types that the round trip cannot cover
    // because the reader skips them.
    opencascade::handle<X3DBase_Document> aDocument = X3DXmlMapperTest_Scene();
    const auto aRoot = opencascade::handle<X3DGrouping_Transform>::DownCast (aDocument->SceneGraph()->Root());
    opencascade::handle<X3DNavigation_Viewpoint> aView = new X3DNavigation_Viewpoint();
    aView->SetDescription (Base_String ("front"));
    aView->SetPosition (0.0, -5000.0, 1000.0);
    aView->SetOrientation (1.0, 0.0, 0.0, 1.5707963);
    aView->SetFieldOfView (0.5f);
    aView->SetCenterOfRotation (0.f, 0.f, 500.f);
    aRoot->AddChildren (aView);
    opencascade::handle<X3DTexturing_PixelTexture> aPixels = new X3DTexturing_PixelTexture();
    // The six bytes are width times height times components, 2 * 1 * 3, as passed to SetImage
    // below.
    auto aBytes = std::make_shared<X3DTexturing_PixelTexture::ByteArray> (
        std::initializer_list<unsigned char> { 0x10, 0x20, 0x30, 0xff, 0x00, 0x00 });
    aPixels->SetImage (2, 1, 3, aBytes);
    opencascade::handle<X3DTexturing_TextureProperties> aProperties = new X3DTexturing_TextureProperties();
    aProperties->SetBoundaryModeS (0);
    aProperties->SetMagnificationFilter (8);
    aProperties->SetGenerateMipMaps (true);
    aPixels->SetTextureProperties (aProperties);
    opencascade::handle<X3DTexturing_TextureTransform> aTransform = new X3DTexturing_TextureTransform();
    // The factor 1.001 is so close to 1 that output with few digits would lose it; the text must
    // show 1.001 in full. It also shows that the coefficient of 1000 is not applied to a texture
    // scale.
    aTransform->SetScale (ModelData_Point2d (1.0, 1.001));
    aTransform->SetRotation (0.5f);
    opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    anAppearance->SetTexture (aPixels);
    anAppearance->SetTextureTransform (aTransform);
    opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
    aShape->SetAppearance (anAppearance);
    opencascade::handle<X3DRendering_PointSet> aPointSet = new X3DRendering_PointSet();
    aPointSet->SetCoord (X3DXmlMapperTest_Points ({ 0, 0, 0 }));
    aShape->SetGeometry (aPointSet);
    aRoot->AddChildren (aShape);

    const std::string aText = X3DXmlTest::WriteDocument (aDocument, 1000.0, true);
    // Each pixel becomes one hexadecimal number with its first byte in the lowest place: 0x10,
    // 0x20, 0x30 gives 0x302010, and 0xff, 0x00, 0x00 gives 0xff without leading zeros.
    EXPECT_NE (aText.find ("image=\"2 1 3 0x302010 0xff \""), std::string::npos) << aText;
    EXPECT_NE (aText.find ("boundaryModeS=\"CLAMP\""), std::string::npos) << aText;
    EXPECT_NE (aText.find ("magnificationFilter=\"NEAREST\""), std::string::npos) << aText;
    EXPECT_NE (aText.find ("scale=\"1 1.001\""), std::string::npos) << aText;
    // The camera position is a length and is divided by the coefficient of 1000: (0, -5000, 1000)
    // becomes 0 -5 1.
    EXPECT_NE (aText.find ("position=\"0 -5 1\""), std::string::npos) << aText;

    const std::string aPath = VeltoTest::TempDir() + "/scene.x3d";
    // The checks on the text above have run by now, so they count even on a machine without the
    // tools. GTEST_SKIP leaves the test at once, so without xmllint the second tool is not tried
    // either.
    if (!X3DXmlTest::HasTool ("xmllint")) {
        GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
    }
    EXPECT_EQ (X3DXmlTest::RunOnFile (aText, aPath, "xmllint --noout"), 0) << aText;
    if (!X3DXmlTest::HasTool ("tovrmlx3d")) {
        GTEST_SKIP() << "tovrmlx3d (view3dscene) is not installed";
    }
    // Its warnings (unquoted string lists, metadata set members without a
    // container field) are about the text forms this format has always used.
    EXPECT_EQ (X3DXmlTest::RunOnFile (aText, aPath, "tovrmlx3d --encoding=xml"), 0) << aText;
}

// Mappers on several threads at once share the reader drivers and nothing
// else; each reads back exactly what it wrote.
TEST (X3DXml_MapperTest, ConcurrentMappers)
{
    const int THE_THREADS = 4;
    // One counter for each thread, with the size fixed before any thread starts. No two threads
    // write the same element, so the counters need no lock.
    std::vector<int> aMismatches (THE_THREADS, 0);
    std::vector<std::thread> aThreads;
    for (int t = 0; t < THE_THREADS; ++t) {
        // The number t is captured by value because the loop goes on changing it while the threads
        // run; the vector is captured by reference so that the counts reach the checks at the end.
        aThreads.emplace_back ([t, &aMismatches]() {
            for (int i = 0; i < 25; ++i) {
                // A new scene is built on every turn, so no node is shared between threads and a
                // mismatch points to the mappers or to what they share.
                const std::string aFirst = X3DXmlTest::WriteDocument (X3DXmlMapperTest_Scene(), 1000.0, true);
                const opencascade::handle<X3DBase_Document> aRead = X3DXmlTest::ReadDocument (aFirst);
                // A failed read gives an empty string, which counts as a mismatch below instead of
                // handing a null document to the writer.
                const std::string aSecond = aRead.IsNull() ? std::string() : X3DXmlTest::WriteDocument (aRead, 1000.0, true);
                if (aSecond.empty()
                    || X3DXmlMapperTest_Canonical (X3DXmlTest::Parse (aFirst).getDocumentElement())
                           != X3DXmlMapperTest_Canonical (X3DXmlTest::Parse (aSecond).getDocumentElement())) {
                    ++aMismatches[t];
                }
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        // All threads must have ended before the counters are read, and a std::thread destroyed
        // while still joinable would end the program.
        aThread.join();
    }
    for (int t = 0; t < THE_THREADS; ++t) {
        // The results are checked on the main thread, with one line per thread, so a failure tells
        // which one had mismatches and how many of its 25 turns were affected.
        EXPECT_EQ (aMismatches[t], 0) << "thread " << t;
    }
}

} // namespace internal
} // namespace velto
