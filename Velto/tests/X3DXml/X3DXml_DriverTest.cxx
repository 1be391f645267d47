// The per-node drivers: attributes left out at their defaults, number
// formats, children and their kinds, and the drivers that the mappers do
// not register.

#include "X3DXmlTestTools.hxx"

#include <Base_String.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Point2d.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFString.hxx>
#include <X3DBase_MFVec2f.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DBase_MFVec3f.hxx>
#include <X3DCore_MetadataFloat.hxx>
#include <X3DCore_MetadataInteger.hxx>
#include <X3DCore_MetadataSet.hxx>
#include <X3DCore_MetadataString.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DNavigation_Viewpoint.hxx>
#include <X3DRendering_Normal.hxx>
#include <X3DRendering_TextureCoordinate.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_LineProperties.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_Shape.hxx>
#include <X3DShape_TwoSidedMaterial.hxx>
#include <X3DTexturing_ImageTexture.hxx>
#include <X3DTexturing_MultiTextureTransform.hxx>
#include <X3DTexturing_PixelTexture.hxx>
#include <X3DTexturing_TextureProperties.hxx>
#include <X3DTexturing_TextureTransform.hxx>
#include <X3DXml_MultiTextureTransformRMDriver.hxx>
#include <X3DXml_PixelTextureRMDriver.hxx>
#include <X3DXml_TexturePropertiesRMDriver.hxx>
#include <X3DXml_TextureTransformRMDriver.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace velto {
namespace internal {

namespace {

//! The element written for theNode (the first child of the fragment's root).
LDOM_Element X3DXmlDriverTest_Write (const opencascade::handle<X3DCore_X3DNode>& theNode, LDOM_Document& theDom,
                                     double theUnitCoef = 1000.0, bool theWriteTextures = false)
{
    // The node goes through text and back, so the tests see what a reader of the file would get
    // and not the mapper's own DOM. Each call puts a newly parsed document into theDom, and the
    // returned element belongs to that document.
    theDom = X3DXmlTest::Parse (X3DXmlTest::WriteFragment (theNode, theUnitCoef, theWriteTextures));
    // The walk takes the first child of element type and skips text and other nodes. The type
    // check has to come before the cast, because the cast itself verifies nothing.
    for (LDOM_Node aChild = theDom.getDocumentElement().getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        if (aChild.getNodeType() == LDOM_Node::ELEMENT_NODE) {
            return static_cast<const LDOM_Element&> (aChild);
        }
    }
    // A null element means that nothing was written under the root. Attribute() answers "<absent>"
    // for it, just as it does for a missing attribute.
    return LDOM_Element();
}

//! A reader mapper that also reads the texture drivers the standard tables leave out.
class X3DXmlDriverTest_TextureRMapper : public X3DXml_RMapper
{
public:
    // The standard table is filled first and the four texture drivers are added to it. The
    // standard drivers must stay, because the texts read through this mapper also hold ordinary
    // elements such as MetadataString and Material.
    void InitDriverTable() override
    {
        X3DXml_RMapper::InitDriverTable();
        AddDriver (new X3DXml_TextureTransformRMDriver());
        AddDriver (new X3DXml_TexturePropertiesRMDriver());
        AddDriver (new X3DXml_MultiTextureTransformRMDriver());
        AddDriver (new X3DXml_PixelTextureRMDriver());
    }
};

// Reads one node from the root element of the text itself. ReadFragment instead reads the children
// of a wrapping root, so the texts passed here have no "<r>" around them. The text must be
// well-formed, as the parse result is used without a check. The unit coefficient is left as the
// mapper sets it.
opencascade::handle<X3DCore_X3DNode> X3DXmlDriverTest_ReadTextures (const std::string& theText)
{
    const LDOM_Document aDom = X3DXmlTest::Parse (theText);
    opencascade::handle<X3DXml_RMapper> aMapper = new X3DXmlDriverTest_TextureRMapper();
    // There is no X3D document to fill, so the mapper is initialised with null, as in
    // ReadFragment, before the first Paste.
    aMapper->Init (nullptr);
    opencascade::handle<X3DCore_X3DNode> aNode;
    aMapper->Paste (aDom.getDocumentElement(), aNode);
    return aNode;
}

} // namespace

// Checks when a Material field counts as default and is left out. One node is changed step by step
// and written again after each change, so the later expectations build on the earlier setters.
TEST (X3DXml_DriverTest, MaterialOmission)
{
    LDOM_Document aDom;
    opencascade::handle<X3DShape_Material> aMaterial = new X3DShape_Material();
    EXPECT_EQ (X3DXmlTest::AttributeCount (X3DXmlDriverTest_Write (aMaterial, aDom)), 0);
    // Red is 0.00005 away from the default 0.8, which is less than the 0.0001 allowed for colours,
    // so the attribute is still left out.
    aMaterial->SetDiffuseColor (ModelData_Color (0.80005f, 0.8f, 0.8f, 1.f));
    EXPECT_EQ (X3DXmlTest::AttributeCount (X3DXmlDriverTest_Write (aMaterial, aDom)), 0) << "within 1e-4";
    aMaterial->SetDiffuseColor (ModelData_Color (1.f, 0.f, 0.f, 1.f));
    // The comparison with the default includes alpha, but the text has three components. The
    // attribute is therefore written although "0 0 0" looks like the default black.
    aMaterial->SetEmissiveColor (ModelData_Color (0.f, 0.f, 0.f, 0.5f));   // alpha only
    // The value lies a few float steps above 0.2f. That is enough to fail an exact comparison, yet
    // it vanishes in six significant digits, so the attribute appears with the text "0.2".
    aMaterial->SetShininess (0.2000001f);
    const LDOM_Element anElement = X3DXmlDriverTest_Write (aMaterial, aDom);
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "diffuseColor"), "1 0 0");
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "emissiveColor"), "0 0 0");
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "shininess"), "0.2") << "compared exactly, printed with %.6g";

    opencascade::handle<X3DShape_Material> aGrey = new X3DShape_Material();
    aGrey->SetSpecularColor (ModelData_Color (0.8f, 0.8f, 0.8f, 1.f));
    // The float nearest to 0.8 is 0.800000011920929 as a double, and twelve significant digits of
    // it give 0.800000011921. Colours are thus printed with more digits than shininess, and a
    // change of either format breaks a comparison here.
    EXPECT_EQ (X3DXmlTest::Attribute (X3DXmlDriverTest_Write (aGrey, aDom), "specularColor"),
               "0.800000011921 0.800000011921 0.800000011921") << "single precision widened";

    // a node that differs in nothing reads back equal to a new node
    const auto aRead = opencascade::handle<X3DShape_Material>::DownCast (X3DXmlTest::ReadFragment ("<r><Material/></r>"));
    // DownCast gives null for a node of another class as well as for a null handle, so this one
    // check covers both a failed read and a wrong type.
    ASSERT_FALSE (aRead.IsNull());
    EXPECT_FLOAT_EQ (aRead->AmbientIntensity(), 0.2f);
    EXPECT_FLOAT_EQ (aRead->DiffuseColor().G(), 0.8f);
    EXPECT_FLOAT_EQ (aRead->SpecularColor().A(), 1.f);
}

TEST (X3DXml_DriverTest, TwoSidedAndLineProperties)
{
    LDOM_Document aDom;
    opencascade::handle<X3DShape_TwoSidedMaterial> aMaterial = new X3DShape_TwoSidedMaterial();
    // SeparateBackColor is not set, so it keeps its initial false, and the red back colour never
    // reaches the text.
    aMaterial->SetBackDiffuseColor (ModelData_Color (1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ (X3DXmlTest::AttributeCount (X3DXmlDriverTest_Write (aMaterial, aDom)), 0)
        << "back fields are written only with a separate back colour";

    const auto aRead = opencascade::handle<X3DShape_TwoSidedMaterial>::DownCast (
        X3DXmlTest::ReadFragment ("<r><TwoSidedMaterial backDiffuseColor='0 1 0' backShininess='0.5'/></r>"));
    ASSERT_FALSE (aRead.IsNull());
    // Reading does not depend on the flag: both back values are taken over while it stays false.
    // Writing this node again would drop them, because the writer does look at the flag.
    EXPECT_FALSE (aRead->SeparateBackColor());
    EXPECT_FLOAT_EQ (aRead->BackDiffuseColor().G(), 1.f);
    EXPECT_FLOAT_EQ (aRead->BackShininess(), 0.5f);

    struct Case { const char* myText; int myType; float myWidth; bool myApplied; };
    // The first row gives the values of an element without attributes: type 1, width 0, applied.
    // The last row shows that a linetype that is not a number leaves type 1 in place and does not
    // make the read fail.
    const Case THE_CASES[] = {
        { "<r><LineProperties/></r>", 1, 0.f, true },
        { "<r><LineProperties linetype='3' linewidthScaleFactor='2' applied='false'/></r>", 3, 2.f, false },
        { "<r><LineProperties linetype='x'/></r>", 1, 0.f, true },
    };
    for (const Case& aCase : THE_CASES) {
        const auto aLine = opencascade::handle<X3DShape_LineProperties>::DownCast (X3DXmlTest::ReadFragment (aCase.myText));
        // The aCase text is added to the messages because all rows run in one loop. A failed
        // ASSERT leaves the whole test, so the rows after it are not tried, while a failed EXPECT
        // lets them go on.
        ASSERT_FALSE (aLine.IsNull()) << aCase.myText;
        EXPECT_EQ (static_cast<int> (aLine->Value().Type()), aCase.myType) << aCase.myText;
        EXPECT_FLOAT_EQ (aLine->Value().WidthScaleFactor(), aCase.myWidth) << aCase.myText;
        EXPECT_EQ (aLine->Applied(), aCase.myApplied) << aCase.myText;
    }
}

TEST (X3DXml_DriverTest, AppearanceChildren)
{
    const char* THE_TEXT =
        "<r><Appearance>"
        "<Material DEF='first'/><MetadataString name='m'/><Material DEF='second'/>"
        "<ImageTexture url='a.png'><TextureProperties boundaryModeS='CLAMP'/></ImageTexture>"
        "</Appearance></r>";
    const auto anAppearance = opencascade::handle<X3DShape_Appearance>::DownCast (X3DXmlTest::ReadFragment (THE_TEXT));
    ASSERT_FALSE (anAppearance.IsNull());
    ASSERT_FALSE (anAppearance->Material().IsNull());
    // The two materials differ in nothing but their DEF, so the DEF is what tells which of them
    // was kept.
    EXPECT_STREQ (anAppearance->Material()->DEF().Data(), "second") << "a later child of a kind replaces the earlier";
    ASSERT_FALSE (anAppearance->Metadata().IsNull());
    const auto aTexture = opencascade::handle<X3DTexturing_ImageTexture>::DownCast (anAppearance->Texture());
    ASSERT_FALSE (aTexture.IsNull());
    EXPECT_STREQ (aTexture->Url().Data(), "a.png");
    EXPECT_TRUE (aTexture->TextureProperties().IsNull()) << "texture properties are not read by the standard tables";

    // the metadata element comes first, before the node's own children
    opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
    // The setters run in another order than the expected output: geometry is set before appearance
    // but written after it. The order of the children comes from the writer and not from the calls
    // made here.
    aShape->SetMetadata (new X3DCore_MetadataFloat());
    aShape->SetGeometry (new X3DGeometry3D_IndexedFaceSet());
    aShape->SetAppearance (new X3DShape_Appearance());
    LDOM_Document aDom;
    EXPECT_EQ (X3DXmlTest::ChildNames (X3DXmlDriverTest_Write (aShape, aDom)), "MetadataFloat Appearance IndexedFaceSet");
}

TEST (X3DXml_DriverTest, TransformAndViewpoint)
{
    // The translation is in model units and is divided by myCoef when written. The rotation is an
    // axis followed by an angle, and neither of these is scaled.
    struct Case { double myT[3]; double myR[4]; double myCoef; const char* myTranslation; const char* myRotation; };
    // The last two rows enclose the tolerance of the angle: about the default axis, 1e-13 counts
    // as no rotation and 1e-11 is written. In the second row 1000 divided by 1000 gives "1 0 0",
    // while with a coefficient of 1 the 1500 stays as it is.
    const Case THE_CASES[] = {
        { { 0.00005, 0, 0 }, { 0, 0, 1, 0 }, 1000.0, "<absent>", "<absent>" },      // 5e-8 after division
        { { 1000, 0, 0 }, { 1, 0, 0, 0 }, 1000.0, "1 0 0", "1 0 0 0" },            // another axis, even at angle 0
        { { 0, 1500, 0 }, { 0, 0, 1, 1e-13 }, 1.0, "0 1500 0", "<absent>" },
        { { 0, 0, 2 }, { 0, 0, 1, 1e-11 }, 1.0, "0 0 2", "0 0 1 1e-11" },
    };
    for (const Case& aCase : THE_CASES) {
        opencascade::handle<X3DGrouping_Transform> aTransform = new X3DGrouping_Transform();
        aTransform->SetTranslation (aCase.myT[0], aCase.myT[1], aCase.myT[2]);
        aTransform->SetRotation (aCase.myR[0], aCase.myR[1], aCase.myR[2], aCase.myR[3]);
        LDOM_Document aDom;
        const LDOM_Element anElement = X3DXmlDriverTest_Write (aTransform, aDom, aCase.myCoef);
        EXPECT_EQ (X3DXmlTest::Attribute (anElement, "translation"), aCase.myTranslation);
        EXPECT_EQ (X3DXmlTest::Attribute (anElement, "rotation"), aCase.myRotation);
        // The scale is never set, so it must stay out of the text whatever the other two fields
        // and the coefficient are.
        EXPECT_EQ (X3DXmlTest::Attribute (anElement, "scale"), "<absent>");
    }
    const auto aRead = opencascade::handle<X3DGrouping_Transform>::DownCast (
        X3DXmlTest::ReadFragment ("<r><Transform translation='1 0 0' center='0 0 0.5' scale='2 3 4'/></r>", 1000.0));
    ASSERT_FALSE (aRead.IsNull());
    // Reading multiplies by the coefficient where writing divides: 1 becomes 1000 and the centre's
    // 0.5 becomes 500. Both directions need the same coefficient for a round trip to keep the
    // size.
    EXPECT_DOUBLE_EQ (aRead->Translation()[0], 1000.0);
    EXPECT_DOUBLE_EQ (aRead->Center()[2], 500.0);
    EXPECT_DOUBLE_EQ (aRead->Scale()[2], 4.0) << "scale has no unit";

    opencascade::handle<X3DNavigation_Viewpoint> aView = new X3DNavigation_Viewpoint();
    aView->SetDEF (Base_String ("V"));
    LDOM_Document aDom;
    LDOM_Element  anElement = X3DXmlDriverTest_Write (aView, aDom);
    // A DEF is written as an ordinary attribute and is counted with the others, so 1 means that no
    // field of the viewpoint was written.
    EXPECT_EQ (X3DXmlTest::AttributeCount (anElement), 1) << "only the DEF of a default viewpoint";
    // Divided by the default coefficient of 1000 this becomes "0 0 10", which is written although
    // it equals the default position of X3D. The field of view below is an angle and stays 1.
    aView->SetPosition (0.0, 0.0, 10000.0);
    aView->SetFieldOfView (1.f);
    aView->SetDescription (Base_String ("top view"));
    anElement = X3DXmlDriverTest_Write (aView, aDom);
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "position"), "0 0 10");
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "fieldOfView"), "1");
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "description"), "top view");
}

TEST (X3DXml_DriverTest, ComposedGeometry)
{
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaces = new X3DGeometry3D_IndexedFaceSet();
    LDOM_Document aDom;
    LDOM_Element  anElement = X3DXmlDriverTest_Write (aFaces, aDom);
    // An absent solid reads back as true, as the end of this test shows, so the false of a new
    // node has to be written or it would be lost in a round trip.
    EXPECT_EQ (X3DXmlTest::AttributeCount (anElement), 1);
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "solid"), "false") << "a new node writes only its non-solid flag";

    aFaces->SetCoord (new X3DBase_MFVec3d (3, ModelData_Point (1000.0, 0.0, 0.0)));
    aFaces->SetNormalNode (new X3DRendering_Normal (new X3DBase_MFVec3f (1, ModelData_BaseVector<float> (0.f, 0.f, 1.f))));
    // The texture coordinates and their indices are set on the node, but X3DXmlDriverTest_Write
    // leaves theWriteTextures at false. Neither the TextureCoordinate child nor texCoordIndex may
    // then appear.
    aFaces->SetTexCoordNode (new X3DRendering_TextureCoordinate (new X3DBase_MFVec2f (3, ModelData_Point2d (0.0, 1.0))));
    aFaces->SetTexCoordIndex (new X3DBase_MFInt32 (3, 0));
    // With one colour per face the index list has one entry for each face, so it is written
    // without the -1 that separates polygons in a list by corner. The blank after the last number
    // is part of the format.
    aFaces->SetColorPerVertex (false);
    aFaces->SetColorIndex (new X3DBase_MFInt32 (2, 1));
    anElement = X3DXmlDriverTest_Write (aFaces, aDom);
    EXPECT_EQ (X3DXmlTest::ChildNames (anElement), "Coordinate Normal");
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "texCoordIndex"), "<absent>");
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "colorIndex"), "1 1 ") << "one colour per face: a plain list";

    // an element without flags or children: the X3D defaults, and solid
    const auto aRead = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (
        X3DXmlTest::ReadFragment ("<r><IndexedFaceSet texCoordIndex='0 1 2 -1'/></r>"));
    ASSERT_FALSE (aRead.IsNull());
    EXPECT_TRUE (aRead->Ccw());
    EXPECT_TRUE (aRead->Solid());
    EXPECT_TRUE (aRead->ColorPerVertex());
    EXPECT_TRUE (aRead->NormalPerVertex());
    EXPECT_TRUE (aRead->Coord().IsNull()) << "no Coordinate child keeps the coordinates of a new node";
    ASSERT_FALSE (aRead->TexCoordIndex().IsNull());
    // The text holds four numbers, but the -1 just closes the polygon and is not stored. The list
    // is read even though the element has no coordIndex and no Coordinate child.
    EXPECT_EQ (aRead->TexCoordIndex()->size(), 3u);
}

// Faces of more than three corners are split as the other mesh readers
// split polygons, the concave ones within themselves, and every attribute
// follows the triangles: corner lists by corner, face lists by face.
TEST (X3DXml_DriverTest, FacesOfMoreCornersAreSplitIntoTriangles)
{
    // An L of area 3 that starts at its corner (2, 1), from which a fan
    // leaves the L; then a quad of area 1 from (3, 0).
    const std::string THE_POINTS = "<Coordinate point='2 1 0, 1 1 0, 1 2 0, 0 2 0, 0 0 0, 2 0 0, 3 0 0, 4 0 0, 4 1 0, 3 1 0'/>";
    // One row is an element's attributes and children together with what must come out of them.
    // Points 0 to 5 of THE_POINTS form the L and points 6 to 9 the quad.
    struct Case
    {
        const char*      myAttributes;
        const char*      myChildren;
        double           myArea;      //!< of the triangles read, by hand
        // An empty list here means that the colours are not checked. This differs from myTexSums,
        // where an empty list demands that no texture index list was read.
        std::vector<int> myColors;    //!< the colour index list read (per face)
        std::vector<int> myTexSums;   //!< coordinate + texture index at every corner
        const char*      myMessage;   //!< a part of what is logged, or "" for nothing
    };
    // A polygon of n corners gives n - 2 triangles, so the L gives 4 and the quad 2. A list per
    // face therefore grows from 2 entries to 6, as in { 0, 0, 0, 0, 1, 1 }. In the last row the
    // middle face is left out together with its colour: 1 0 1 becomes { 1, 1 }, while a shifted
    // list would give { 1, 0 }.
    const Case THE_CASES[] = {
        { "coordIndex='0 1 2 3 4 5 -1 6 7 8 9'", "", 4., {}, {}, "" },
        // texture indices run backwards, so each corner's sum is 5 (L) or 15 (quad)
        { "coordIndex='0 1 2 3 4 5 -1 6 7 8 9 -1' texCoordIndex='5 4 3 2 1 0 -1 9 8 7 6 -1'",
          "<TextureCoordinate point='0 0, 0 0, 0 0, 0 0, 0 0, 0 0, 0 0, 0 0, 0 0, 0 0'/>", 4., {}, { 5, 15 }, "" },
        // one colour per face, without and with an index list
        { "colorPerVertex='false' coordIndex='0 1 2 3 4 5 -1 6 7 8 9 -1'", "<Color color='1 0 0, 0 1 0'/>", 4.,
          { 0, 0, 0, 0, 1, 1 }, {}, "" },
        { "colorPerVertex='false' colorIndex='1 0' coordIndex='0 1 2 3 4 5 -1 6 7 8 9 -1'", "<Color color='1 0 0, 0 1 0'/>", 4.,
          { 1, 1, 1, 1, 0, 0 }, {}, "" },
        // faces of fewer corners are left out, told; a colour per face still names its face
        { "colorPerVertex='false' coordIndex='0 1 -1 6 7 8 9 -1'", "<Color color='1 0 0, 0 1 0'/>", 1., { 1, 1 }, {},
          "1 polygon(s) of fewer than 3 corners left out" },
        { "coordIndex='4 -1 6 7 8 9'", "", 1., {}, {}, "of a single point: the polygon list is damaged" },
        // triangles only: the lists as the file gives them
        { "colorPerVertex='false' colorIndex='1 0' coordIndex='4 5 0 -1 6 7 8 -1'", "<Color color='1 0 0, 0 1 0'/>", 1.5,
          { 1, 0 }, {}, "" },
        // a face naming a point, texture coordinate or colour that is not
        // there is left out, told; the lists of the others stay theirs
        { "colorPerVertex='false' colorIndex='1 0' coordIndex='0 1 2 3 4 5 -1 6 7 8 20 -1'", "<Color color='1 0 0, 0 1 0'/>", 3.,
          { 1, 1, 1, 1 }, {}, "IndexedFaceSet of 2 faces: 1 faces naming values that do not exist are left out" },
        { "coordIndex='0 1 2 3 4 5 -1 6 7 8 9 -1' texCoordIndex='5 4 3 2 1 12 -1 9 8 7 6 -1'",
          "<TextureCoordinate point='0 0, 0 0, 0 0, 0 0, 0 0, 0 0, 0 0, 0 0, 0 0, 0 0'/>", 1., {}, { 15 },
          "IndexedFaceSet of 2 faces: 1 faces naming values that do not exist are left out" },
        { "colorPerVertex='false' colorIndex='2 0' coordIndex='0 1 2 3 4 5 -1 6 7 8 9 -1'", "<Color color='1 0 0, 0 1 0'/>", 1.,
          { 0, 0 }, {}, "IndexedFaceSet of 2 faces: 1 faces naming values that do not exist are left out" },
        { "colorPerVertex='false' colorIndex='1 0 1' coordIndex='4 5 0 -1 6 7 20 -1 6 7 8 -1'", "<Color color='1 0 0, 0 1 0'/>", 1.5,
          { 1, 1 }, {}, "IndexedFaceSet of 3 faces: 1 faces naming values that do not exist are left out" },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myAttributes);
        // The collector has to exist before the read to catch its warnings. As it lives for one
        // pass of the loop, the messages of one row cannot satisfy or spoil the check of the next.
        X3DXmlTest::LogCollector aLog;
        // A unit coefficient of 1 keeps the points as they stand in the text, so the areas can be
        // compared with those worked out by hand. A coefficient of 1000 would make them a million
        // times larger.
        const auto aFaces = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (X3DXmlTest::ReadFragment (
            std::string ("<r><IndexedFaceSet ") + aCase.myAttributes + ">" + THE_POINTS + aCase.myChildren + "</IndexedFaceSet></r>", 1.0));
        ASSERT_FALSE (aFaces.IsNull());
        // The loops below look up points through the indices, so the indices must be known to be
        // in range first. ASSERT stops the test before an invalid one is followed.
        ASSERT_TRUE (aFaces->HasValidIndices());
        // Signed areas in the plane z = 0: a triangle turned over, or one
        // outside the polygon, makes the sum differ from the polygons' area.
        double aSigned = 0., anUnsigned = 0.;
        std::set<int> aSums;
        for (int f = 0; f < aFaces->NumberOfFaces(); ++f) {
            const ModelData_Point &a = aFaces->Coordinate (f, 0), &b = aFaces->Coordinate (f, 1), &c = aFaces->Coordinate (f, 2);
            const double anArea = 0.5 * ((b.X() - a.X()) * (c.Y() - a.Y()) - (b.Y() - a.Y()) * (c.X() - a.X()));
            // Both sums are needed. A fan from the first corner of the L has triangles of area
            // -0.5, 0.5, 2 and 1: their signed sum is still 3, but the sum of their absolute
            // values is 4. The signed sum in turn turns negative when all triangles are reversed.
            aSigned += anArea;
            anUnsigned += std::abs (anArea);
            // Without a texture index list the loop does not run and aSums stays empty, which is
            // what a row with empty myTexSums expects.
            for (int k = 0; k < 3 && !aFaces->TexCoordIndex().IsNull(); ++k) {
                // A corner that kept its own texture index adds 5 or 15. Point 0 paired with the
                // texture index 4 of its neighbour would add 4 and make the set differ. As a set
                // drops duplicates, the number of triangles does not matter.
                aSums.insert (aFaces->CoordinateIndex (f, k) + aFaces->TexCoordIndex (f, k));
            }
        }
        EXPECT_NEAR (aSigned, aCase.myArea, 1e-12);
        EXPECT_NEAR (anUnsigned, aCase.myArea, 1e-12);
        if (!aCase.myColors.empty()) {
            ASSERT_FALSE (aFaces->ColorIndex().IsNull());
            // The order counts here, unlike for the sums: entry f has to be the colour of triangle
            // f, so the triangles must follow the order of the faces they come from.
            EXPECT_EQ (std::vector<int> (aFaces->ColorIndex()->begin(), aFaces->ColorIndex()->end()), aCase.myColors);
        }
        EXPECT_EQ (aSums, std::set<int> (aCase.myTexSums.begin(), aCase.myTexSums.end()));
        // An empty message demands a silent read, with no warning at all. Otherwise it is enough
        // that the expected part occurs somewhere in the collected text.
        if (*aCase.myMessage == '\0') {
            EXPECT_EQ (aLog.All(), "");
        } else {
            EXPECT_TRUE (aLog.Has (aCase.myMessage)) << aLog.All();
        }
    }
}

TEST (X3DXml_DriverTest, TextureNodes)
{
    struct PixelCase { std::vector<unsigned char> myBytes; int myComponents; const char* myImage; };
    // The first byte of a pixel is the lowest: 0x10 0x20 0x30 prints as 0x302010, and 0xff 0x00
    // 0x00 as 0xff. In the last row five bytes of two components make two whole pixels, and the
    // fifth byte is not written.
    const PixelCase THE_PIXELS[] = {
        { { 0x10, 0x20, 0x30, 0xff, 0x00, 0x00 }, 3, "2 1 3 0x302010 0xff " },
        { { 0, 0, 0, 0, 0, 0 }, 3, "2 1 3 0 0 " },     // a zero pixel prints without prefix
        { {}, 3, "0 0 0" },
        { { 1, 2, 3 }, 0, "0 0 0" },                   // no usable component count
        { { 1, 2, 3, 4, 5 }, 2, "2 1 2 0x201 0x403 " }, // the pixel count follows the bytes
    };
    for (const PixelCase& aCase : THE_PIXELS) {
        opencascade::handle<X3DTexturing_PixelTexture> aTexture = new X3DTexturing_PixelTexture();
        // The size passed is 2 by 1 in all rows, so a "0 0 0" comes from the missing bytes or the
        // component count and not from the size. An empty byte list is passed as a null pointer.
        aTexture->SetImage (2, 1, aCase.myComponents,
                            aCase.myBytes.empty() ? nullptr
                                                  : std::make_shared<X3DTexturing_PixelTexture::ByteArray> (
                                                        aCase.myBytes.begin(), aCase.myBytes.end()));
        LDOM_Document aDom;
        EXPECT_EQ (X3DXmlTest::Attribute (X3DXmlDriverTest_Write (aTexture, aDom), "image"), aCase.myImage);
    }

    opencascade::handle<X3DTexturing_TextureTransform> aTransform = new X3DTexturing_TextureTransform();
    // The difference of 1e-10 is within the tolerance and the scale is left out, while the 1.001
    // set further down is written. When one coordinate differs, both are printed.
    aTransform->SetScale (ModelData_Point2d (1.0, 1.0000000001));
    LDOM_Document aDom;
    EXPECT_EQ (X3DXmlTest::AttributeCount (X3DXmlDriverTest_Write (aTransform, aDom)), 0);
    aTransform->SetScale (ModelData_Point2d (1.0, 1.001));
    aTransform->SetCenter (ModelData_Point2d (0.5, 0.0));
    const LDOM_Element aTransformElement = X3DXmlDriverTest_Write (aTransform, aDom);
    EXPECT_EQ (X3DXmlTest::Attribute (aTransformElement, "scale"), "1 1.001");
    // The centre is in texture space and has no unit: 0.5 stays 0.5 although the fragment is
    // written with the coefficient 1000.
    EXPECT_EQ (X3DXmlTest::Attribute (aTransformElement, "center"), "0.5 0");
    const auto aReadTransform = opencascade::handle<X3DTexturing_TextureTransform>::DownCast (
        X3DXmlDriverTest_ReadTextures ("<TextureTransform rotation='0.5'/>"));
    ASSERT_FALSE (aReadTransform.IsNull());
    EXPECT_DOUBLE_EQ (aReadTransform->Scale().Y(), 1.0) << "an absent scale reads as 1 1";
    EXPECT_FLOAT_EQ (aReadTransform->Rotation(), 0.5f);

    opencascade::handle<X3DTexturing_TextureProperties> aProperties = new X3DTexturing_TextureProperties();
    aProperties->SetBoundaryModeS (0);
    // The fields hold numbers that are written as names, and the setter takes a number that has no
    // name. Since 20 is not the default, the attribute is present but empty, which differs from
    // the "<absent>" of the untouched boundaryModeR.
    aProperties->SetBoundaryModeT (20);
    aProperties->SetMinificationFilter (14);
    const LDOM_Element aPropertiesElement = X3DXmlDriverTest_Write (aProperties, aDom);
    EXPECT_EQ (X3DXmlTest::Attribute (aPropertiesElement, "boundaryModeS"), "CLAMP");
    EXPECT_EQ (X3DXmlTest::Attribute (aPropertiesElement, "boundaryModeT"), "") << "out of range: the empty name";
    EXPECT_EQ (X3DXmlTest::Attribute (aPropertiesElement, "boundaryModeR"), "<absent>");
    EXPECT_EQ (X3DXmlTest::Attribute (aPropertiesElement, "minificationFilter"), "NEAREST_PIXEL_NEAREST_MIPMAP");
    EXPECT_EQ (X3DXmlTest::Attribute (aPropertiesElement, "magnificationFilter"), "<absent>");

    // The numbers expected after reading. A filter of 7 and a boundary mode of 4 are the values of
    // a new node, so they show that a name was not accepted. Names are matched by case: NEAREST
    // gives 8, while nearest leaves 7.
    struct NameCase { const char* myText; int myMagnification; int myBoundaryS; };
    const NameCase THE_NAMES[] = {
        { "<TextureProperties magnificationFilter='NEAREST_PIXEL'/>", 7, 4 },   // outside 5 to 9
        { "<TextureProperties magnificationFilter='NEAREST' boundaryModeS='MIRRORED_REPEAT'/>", 8, 3 },
        { "<TextureProperties magnificationFilter='nearest' boundaryModeS='AVG_PIXEL'/>", 7, 4 },
        { "<TextureProperties boundaryModeS='1'/>", 7, 4 },                      // integer form matches no name
    };
    for (const NameCase& aCase : THE_NAMES) {
        const auto aRead = opencascade::handle<X3DTexturing_TextureProperties>::DownCast (
            X3DXmlDriverTest_ReadTextures (aCase.myText));
        ASSERT_FALSE (aRead.IsNull()) << aCase.myText;
        EXPECT_EQ (aRead->MagnificationFilter(), aCase.myMagnification) << aCase.myText;
        EXPECT_EQ (aRead->BoundaryModeS(), aCase.myBoundaryS) << aCase.myText;
    }

    const auto aMulti = opencascade::handle<X3DTexturing_MultiTextureTransform>::DownCast (X3DXmlDriverTest_ReadTextures (
        "<MultiTextureTransform><MetadataString/><TextureTransform/><TextureTransform rotation='1'/></MultiTextureTransform>"));
    ASSERT_FALSE (aMulti.IsNull());
    ASSERT_FALSE (aMulti->TextureTransform().IsNull());
    // Three children give two entries, because the metadata child is not a texture transform and
    // does not go into the list.
    EXPECT_EQ (aMulti->TextureTransform()->size(), 2u);
    const auto anEmpty = opencascade::handle<X3DTexturing_MultiTextureTransform>::DownCast (
        X3DXmlDriverTest_ReadTextures ("<MultiTextureTransform><Material/></MultiTextureTransform>"));
    ASSERT_FALSE (anEmpty.IsNull());
    // With no transform among the children the list stays null and is not created empty, so code
    // that uses it has to test for null first.
    EXPECT_TRUE (anEmpty->TextureTransform().IsNull());
}

TEST (X3DXml_DriverTest, MetadataNodes)
{
    LDOM_Document aDom;
    // A new metadata node writes no attributes at all. Its empty name and reference are left out,
    // as the missing name below shows once more.
    EXPECT_EQ (X3DXmlTest::AttributeCount (X3DXmlDriverTest_Write (new X3DCore_MetadataFloat(), aDom)), 0);

    opencascade::handle<X3DCore_MetadataString> aString = new X3DCore_MetadataString();
    aString->SetReference (Base_String ("urn:x"));
    const LDOM_Element aStringElement = X3DXmlDriverTest_Write (aString, aDom);
    EXPECT_EQ (X3DXmlTest::Attribute (aStringElement, "reference"), "urn:x");
    EXPECT_EQ (X3DXmlTest::Attribute (aStringElement, "name"), "<absent>");

    // Characters XML reserves go out as entities and come back as they were.
    for (const char* aText : { "say \"hi\"", "it's", "a & b", "<tag>", "C:\\dir\\", "\"'&<>" }) {
        aString->SetReference (Base_String (aText));
        // The text is written and read in full, so escaping and its reversal are tested together.
        // The last string mixes all five reserved characters, and the backslashes check that a
        // character XML does not reserve passes unchanged.
        const std::string aWritten = X3DXmlTest::WriteFragment (aString);
        const auto aBack = opencascade::handle<X3DCore_MetadataString>::DownCast (X3DXmlTest::ReadFragment (aWritten));
        ASSERT_FALSE (aBack.IsNull()) << aWritten;
        EXPECT_STREQ (aBack->Reference().Data(), aText) << aWritten;
    }

    // a set with its own metadata: the metadata is written first and read back as the first value
    opencascade::handle<X3DCore_MetadataSet> aSet = new X3DCore_MetadataSet();
    aSet->SetMetadata (new X3DCore_MetadataString());
    for (int i = 0; i < 2; ++i) {
        opencascade::handle<X3DCore_MetadataInteger> aValue = new X3DCore_MetadataInteger();
        // The two values are 10 and 11, so the check at the end can tell which of them it found
        // and thereby that their order was kept.
        aValue->SetValue (new X3DBase_MFInt32 (1, 10 + i));
        aSet->Add (X3DCore_MetadataSet::MemberType (aValue.get()));
    }
    EXPECT_EQ (X3DXmlTest::ChildNames (X3DXmlDriverTest_Write (aSet, aDom)), "MetadataString MetadataInteger MetadataInteger");
    const auto aRead = opencascade::handle<X3DCore_MetadataSet>::DownCast (X3DXmlTest::ReadFragment (X3DXmlTest::WriteFragment (aSet)));
    ASSERT_FALSE (aRead.IsNull());
    // The string written as the set's metadata comes back as a value, so two values become three
    // and Metadata() is null. Such a set does not survive a round trip unchanged.
    ASSERT_EQ (aRead->Value().size(), 3u);
    EXPECT_TRUE (aRead->Metadata().IsNull());
    // The member's raw pointer is put into a handle of the base class so that DownCast can test
    // its type. An opencascade::handle keeps its count in the object, so this handle shares
    // ownership with the others.
    const auto aSecond = opencascade::handle<X3DCore_MetadataInteger>::DownCast (
        opencascade::handle<X3DCore_MetadataObjectNode> (aRead->Value()[2].get()));
    ASSERT_FALSE (aSecond.IsNull());
    // The string takes index 0 and the integers follow at 1 and 2, so index 2 holds the second
    // integer, 10 + 1 = 11.
    EXPECT_EQ ((*aSecond->Value())[0], 11);
}

} // namespace internal
} // namespace velto
