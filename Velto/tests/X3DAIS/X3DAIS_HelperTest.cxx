// Appearance conversion: materials, colours, line and fill properties and
// textures become kernel aspects, never changing the drawer's own aspects.

#include "X3DAISTestTools.hxx"

#include <VeltoLogCapture.hxx>
#include <VeltoTest.hxx>

#include <ModelPrs_NamedColor.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_FillProperties.hxx>
#include <X3DShape_LineProperties.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_TwoSidedMaterial.hxx>
#include <X3DTexturing_ImageTexture.hxx>
#include <X3DTexturing_MultiTexture.hxx>
#include <X3DTexturing_PixelTexture.hxx>
#include <X3DTexturing_TextureProperties.hxx>
#include <X3DTexturing_TextureTransform.hxx>

#include <Graphic3d_HatchStyle.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>
#include <Graphic3d_TextureParams.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>

using namespace velto::internal;
using velto::ModelData_Color;
using velto::ModelPrs_DisplayMode;

namespace {

// The components are read as sRGB, the way the expected values below are written, and
// Quantity_Color keeps them as linear RGB inside. Built with Quantity_TOC_RGB instead, 0 and 1
// would still match, but values such as 0.5 or 0.2 would not.
Quantity_Color X3DAISHelperTest_Color (double theR, double theG, double theB)
{
    return Quantity_Color (theR, theG, theB, Quantity_TOC_sRGB);
}

::testing::AssertionResult X3DAISHelperTest_Same (const Quantity_Color& theActual, const Quantity_Color& theExpected)
{
    // IsEqual compares within the kernel's small colour tolerance, so the float to double and sRGB
    // to linear conversions do not cause false failures.
    if (theActual.IsEqual (theExpected)) {
        return ::testing::AssertionSuccess();
    }
    // Both colours are read back as sRGB, so that a failure message shows the same numbers as the
    // tests were written with and not their linear values.
    double aR, aG, aB, eR, eG, eB;
    theActual.Values (aR, aG, aB, Quantity_TOC_sRGB);
    theExpected.Values (eR, eG, eB, Quantity_TOC_sRGB);
    return ::testing::AssertionFailure() << "(" << aR << ", " << aG << ", " << aB << ") instead of (" << eR << ", "
                                         << eG << ", " << eB << ")";
}

// Starting point of a conversion: a fresh drawer and handles to its own fill and line aspects. The
// order of the fields matters, because members are initialised in the order they are declared and
// the two aspects are read from myDrawer. Since each instance makes its own drawer, the outcome of
// one case cannot reach the next.
struct X3DAISHelperTest_Aspects
{
    opencascade::handle<Prs3d_Drawer>               myDrawer = X3DAISTest::NewDrawer();
    opencascade::handle<Graphic3d_AspectFillArea3d> myFill   = myDrawer->ShadingAspect()->Aspect();
    opencascade::handle<Graphic3d_AspectLine3d>     myLine   = myDrawer->LineAspect()->Aspect();

    // The mode comes as an int so that the tables and loops can use plain numbers. The helper
    // takes the two handles by reference and may replace them, so after the call myFill and myLine
    // are the result, while the drawer still holds the aspects it began with. Note the order of
    // the flags: here theIgnoreMaterial and then theSolid, as in the helper itself.
    void Convert (const opencascade::handle<X3DShape_Appearance>& theAppearance, int theMode,
                  bool theIgnoreMaterial = false, bool theSolid = false)
    {
        X3DAIS_Helper::Convert (theAppearance, theIgnoreMaterial, theSolid, static_cast<ModelPrs_DisplayMode> (theMode),
                                myFill, myLine);
    }
};

// Takes the base material node, so one-sided and two-sided materials go through the same path. The
// appearance has nothing else set, which keeps line, fill and texture settings out of the material
// tests.
opencascade::handle<X3DShape_Appearance> X3DAISHelperTest_WithMaterial (
    const opencascade::handle<X3DShape_X3DMaterialNode>& theMaterial)
{
    opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    anAppearance->SetMaterial (theMaterial);
    return anAppearance;
}

} // namespace

// Later tests lean on these defaults: the width of 1 is why an expected line width equals its
// scale factor, and the grey diffuse colour is what remains when a material is ignored.
TEST (X3DAIS_Helper, SetupGivesTheX3DDefaults)
{
    const opencascade::handle<Prs3d_Drawer> aDrawer = X3DAISTest::NewDrawer();
    const Quantity_Color                    aGrey   = ModelPrs_NamedColor::Get (ModelPrs_NamedColor::Gray75);
    EXPECT_TRUE (aDrawer->PointAspect()->Aspect()->Color().IsEqual (aGrey));
    EXPECT_EQ (aDrawer->PointAspect()->Aspect()->Type(), Aspect_TOM_POINT);
    EXPECT_TRUE (aDrawer->LineAspect()->Aspect()->Color().IsEqual (aGrey));
    EXPECT_FLOAT_EQ (aDrawer->LineAspect()->Aspect()->Width(), 1.f);
    const opencascade::handle<Graphic3d_AspectFillArea3d>& aFill = aDrawer->ShadingAspect()->Aspect();
    // With Distinguish off the kernel draws both sides with the front material. The back material
    // is filled all the same, which is why its ambient colour is checked below.
    EXPECT_FALSE (aFill->Distinguish());
    // 0xcd is 205, so each channel is 205 / 255, about 0.804.
    EXPECT_TRUE (X3DAISHelperTest_Same (aFill->FrontMaterial().DiffuseColor(), X3DAISHelperTest_Color (0xcd / 255., 0xcd / 255., 0xcd / 255.)));
    EXPECT_TRUE (X3DAISHelperTest_Same (aFill->BackMaterial().AmbientColor(), X3DAISHelperTest_Color (0.2, 0.2, 0.2)));
    EXPECT_TRUE (aFill->EdgeColor().IsEqual (Quantity_Color (Quantity_NOC_BLACK)));
    EXPECT_DOUBLE_EQ (X3DAIS_Helper::UnitCoef(), 1.0);
}

// A one-sided material must fill both sides alike and leave Distinguish off. A two-sided one turns
// it on only when its separate back colour is asked for.
TEST (X3DAIS_Helper, MaterialsGiveFrontAndBack)
{
    opencascade::handle<X3DShape_Material> aMaterial = new X3DShape_Material();
    aMaterial->SetDiffuseColor (ModelData_Color (1.f, 0.f, 0.f));
    // The ambient colour is the diffuse colour times this intensity: red (1, 0, 0) times 0.5 gives
    // the (0.5, 0, 0) expected below.
    aMaterial->SetAmbientIntensity (0.5f);
    X3DAISHelperTest_Aspects anAspects;
    anAspects.Convert (X3DAISHelperTest_WithMaterial (aMaterial), 1);
    EXPECT_FALSE (anAspects.myFill->Distinguish());
    for (const Graphic3d_MaterialAspect& aSide : { anAspects.myFill->FrontMaterial(), anAspects.myFill->BackMaterial() }) {
        EXPECT_TRUE (X3DAISHelperTest_Same (aSide.DiffuseColor(), X3DAISHelperTest_Color (1., 0., 0.)));
        EXPECT_TRUE (X3DAISHelperTest_Same (aSide.AmbientColor(), X3DAISHelperTest_Color (0.5, 0., 0.)));
        // A physic material is drawn with its own colours. With the other type,
        // Graphic3d_MATERIAL_ASPECT, the kernel would take the interior colour of the fill aspect
        // instead.
        EXPECT_EQ (aSide.MaterialType(), Graphic3d_MATERIAL_PHYSIC);
    }

    opencascade::handle<X3DShape_TwoSidedMaterial> aTwoSided = new X3DShape_TwoSidedMaterial();
    aTwoSided->SetDiffuseColor (ModelData_Color (0.f, 1.f, 0.f));
    aTwoSided->SetBackDiffuseColor (ModelData_Color (0.f, 0.f, 1.f));
    // The same node is converted with the flag on and then off. Its blue back colour stays set in
    // both rounds, so the second round shows that the flag decides and not the presence of a back
    // colour: the back then turns green like the front.
    for (const bool isSeparate : { true, false }) {
        aTwoSided->SetSeparateBackColor (isSeparate);
        X3DAISHelperTest_Aspects aTwo;
        aTwo.Convert (X3DAISHelperTest_WithMaterial (aTwoSided), 2);
        EXPECT_EQ (aTwo.myFill->Distinguish(), isSeparate);
        EXPECT_TRUE (X3DAISHelperTest_Same (aTwo.myFill->FrontMaterial().DiffuseColor(), X3DAISHelperTest_Color (0., 1., 0.)));
        EXPECT_TRUE (X3DAISHelperTest_Same (aTwo.myFill->BackMaterial().DiffuseColor(),
                                            isSeparate ? X3DAISHelperTest_Color (0., 0., 1.) : X3DAISHelperTest_Color (0., 1., 0.)));
    }
}

// Mode 0 is chosen because there a material that is read would also recolour the lines, as
// EdgesByDisplayMode shows. With the material ignored, the fill keeps the default grey and the
// lines keep the drawer's colour, so no red may appear in either aspect.
TEST (X3DAIS_Helper, IgnoredMaterialIsNotRead)
{
    opencascade::handle<X3DShape_Material> aMaterial = new X3DShape_Material();
    aMaterial->SetDiffuseColor (ModelData_Color (1.f, 0.f, 0.f));
    X3DAISHelperTest_Aspects anAspects;
    // Taken as a value before the conversion, since myLine may point to another aspect afterwards.
    const Quantity_Color     aDrawerLine = anAspects.myLine->Color();
    anAspects.Convert (X3DAISHelperTest_WithMaterial (aMaterial), 0, true);
    EXPECT_TRUE (X3DAISHelperTest_Same (anAspects.myFill->FrontMaterial().DiffuseColor(),
                                        X3DAISHelperTest_Color (0xcd / 255., 0xcd / 255., 0xcd / 255.)));
    EXPECT_TRUE (anAspects.myLine->Color().IsEqual (aDrawerLine));
}

// Colours outside [0, 1] made the kernel raise and lost the whole object.
TEST (X3DAIS_Helper, OutOfRangeColoursAreClamped)
{
    // NaN fails every ordered comparison, so a clamp that only asks "below 0" or "above 1" would
    // let it through. The expected result for it is 0.
    const float aNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case { ModelData_Color myColor; double myR, myG, myB; };
    // Traced through: (2, -1, 0.5) becomes (1, 0, 0.5), and (NaN, 1e30, -0) becomes (0, 1, 0). The
    // last row shows that the upper limit itself is kept.
    const Case THE_CASES[] = {
        { ModelData_Color (2.f, -1.f, 0.5f), 1., 0., 0.5 },
        { ModelData_Color (aNaN, 1e30f, -0.f), 0., 1., 0. },
        { ModelData_Color (1.f, 1.f, 1.f), 1., 1., 1. },
    };
    for (const Case& aCase : THE_CASES) {
        // A new colour for each case, so that a conversion that writes nothing cannot pass with
        // the result of the case before.
        Quantity_Color aColor;
        EXPECT_NO_THROW (X3DAIS_Helper::Convert (aCase.myColor, aColor));
        EXPECT_TRUE (X3DAISHelperTest_Same (aColor, X3DAISHelperTest_Color (aCase.myR, aCase.myG, aCase.myB)));
        const Graphic3d_Vec4ub aBytes = X3DAIS_Helper::ToBytes (aCase.myColor);
        // Red is 0 or 1 in each row, giving byte 0 or 255, so rounding plays no part here. How 0.5
        // becomes a byte is checked by the vertex colours of the face set.
        EXPECT_EQ (aBytes.r(), static_cast<Standard_Byte> (aCase.myR * 255.));
        EXPECT_EQ (aBytes.a(), 255);
    }

    // Through a whole material, shininess and transparency included.
    opencascade::handle<X3DShape_Material> aMaterial = new X3DShape_Material();
    aMaterial->SetDiffuseColor (ModelData_Color (3.f, 0.5f, -2.f));
    // The product is what gets clamped, not the intensity. Green is 0.5 times 4, which is 2 and is
    // held at 1, hence the ambient (1, 1, 0) below. Were the intensity limited to 1 first, green
    // would come out as 0.5.
    aMaterial->SetAmbientIntensity (4.f);
    // The specular colour is not compared afterwards. It is here because a NaN in any one field
    // must not make the whole conversion raise.
    aMaterial->SetSpecularColor (ModelData_Color (aNaN, 0.f, 0.f));
    aMaterial->SetShininess (7.f);
    aMaterial->SetTransparency (-1.f);
    X3DAISHelperTest_Aspects anAspects;
    EXPECT_NO_THROW (anAspects.Convert (X3DAISHelperTest_WithMaterial (aMaterial), 2));
    EXPECT_TRUE (X3DAISHelperTest_Same (anAspects.myFill->FrontMaterial().DiffuseColor(), X3DAISHelperTest_Color (1., 0.5, 0.)));
    EXPECT_TRUE (X3DAISHelperTest_Same (anAspects.myFill->FrontMaterial().AmbientColor(), X3DAISHelperTest_Color (1., 1., 0.)));
    EXPECT_FLOAT_EQ (anAspects.myFill->FrontMaterial().Shininess(), 1.f);
    EXPECT_FLOAT_EQ (anAspects.myFill->FrontMaterial().Transparency(), 0.f);
}

// The line aspect depends on what the mode draws. Where edges stand alone (0 and 3) they take the
// material's diffuse red, where they lie over faces (2 and 4) they are black, and where only faces
// are drawn (1) the line aspect is left as it was. The blue emissive colour is set to show that
// none of these modes takes it for the lines.
TEST (X3DAIS_Helper, EdgesByDisplayMode)
{
    opencascade::handle<X3DShape_Material> aMaterial = new X3DShape_Material();
    aMaterial->SetDiffuseColor (ModelData_Color (1.f, 0.f, 0.f));
    aMaterial->SetEmissiveColor (ModelData_Color (0.f, 0.f, 1.f));
    const opencascade::handle<X3DShape_Appearance> anAppearance = X3DAISHelperTest_WithMaterial (aMaterial);
    const Quantity_Color aBlack (Quantity_NOC_BLACK);
    const Quantity_Color aRed = X3DAISHelperTest_Color (1., 0., 0.);
    struct Case { int myMode; bool myIsLineTouched; Quantity_Color myColor; };
    // The colour in the row of mode 1 is not read, since that row expects the line aspect to stay
    // untouched.
    const Case THE_CASES[] = {
        { 0, true, aRed }, { 1, false, aRed }, { 2, true, aBlack }, { 3, true, aRed }, { 4, true, aBlack },
    };
    for (const Case& aCase : THE_CASES) {
        X3DAISHelperTest_Aspects anAspects;
        // Keeps the drawer's aspect for a comparison by handle. A changed line must arrive as
        // another object, so recolouring the shared aspect in place would fail here even if the
        // colour were right.
        const opencascade::handle<Graphic3d_AspectLine3d> aBefore = anAspects.myLine;
        anAspects.Convert (anAppearance, aCase.myMode);
        EXPECT_EQ (anAspects.myLine != aBefore, aCase.myIsLineTouched) << "mode " << aCase.myMode;
        if (aCase.myIsLineTouched) {
            EXPECT_TRUE (X3DAISHelperTest_Same (anAspects.myLine->Color(), aCase.myColor)) << "mode " << aCase.myMode;
        }
    }
    // Points and lines read the emissive colour when asked to.
    opencascade::handle<Graphic3d_AspectLine3d> aLine = X3DAISTest::NewDrawer()->LineAspect()->Aspect();
    // This overload converts a line aspect alone. Its last argument chooses the emissive colour,
    // here blue, in place of the diffuse red.
    X3DAIS_Helper::Convert (anAppearance, false, aLine, true);
    EXPECT_TRUE (X3DAISHelperTest_Same (aLine->Color(), X3DAISHelperTest_Color (0., 0., 1.)));
}

// The width is multiplied only by a positive scale; 0 and -2 leave it at 1. Line type and width
// are handled apart from each other: scale 0 still gives a dotted line, and type 9 falls back to a
// solid line while its width still becomes 2.
TEST (X3DAIS_Helper, LineProperties)
{
    struct Case { bool myApplied; float myScale; int myType; float myWidth; Aspect_TypeOfLine myLineType; };
    const Case THE_CASES[] = {
        { false, 5.f, 2, 1.f, Aspect_TOL_SOLID },   // not applied: ignored
        { true, 0.f, 3, 1.f, Aspect_TOL_DOT },
        { true, 3.f, 2, 3.f, Aspect_TOL_DASH },
        { true, -2.f, 4, 1.f, Aspect_TOL_DOTDASH }, // negative scale keeps the width
        { true, 2.f, 9, 2.f, Aspect_TOL_SOLID },
    };
    for (const Case& aCase : THE_CASES) {
        opencascade::handle<X3DShape_LineProperties> aProperties = new X3DShape_LineProperties();
        aProperties->SetApplied (aCase.myApplied);
        velto::ModelData_LineProperties aValue;
        aValue.WidthScaleFactor() = aCase.myScale;
        // The cast lets the table hold plain numbers, 9 included, so the conversion has to cope
        // with whatever integer reaches it as a line type.
        aValue.Type()             = static_cast<velto::ModelData_LineProperties::LineType> (aCase.myType);
        aProperties->SetValue (aValue);
        opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
        anAppearance->SetLineProperties (aProperties);
        // The drawer is a temporary that is gone after this statement; the handle keeps its line
        // aspect alive. Each row thus starts again from width 1, and scales cannot multiply up
        // from row to row.
        opencascade::handle<Graphic3d_AspectLine3d> aLine = X3DAISTest::NewDrawer()->LineAspect()->Aspect();
        X3DAIS_Helper::Convert (anAppearance, false, aLine, false);
        EXPECT_FLOAT_EQ (aLine->Width(), aCase.myWidth) << aCase.myScale;
        EXPECT_EQ (aLine->Type(), aCase.myLineType) << aCase.myType;
    }
}

// Hatching is an interior style, so it may be set only in modes that draw faces. SetHatched is not
// called before the loop, which makes the loop also a check that new fill properties are hatched
// by default.
TEST (X3DAIS_Helper, HatchingOnlyWhereFacesAreDrawn)
{
    opencascade::handle<X3DShape_FillProperties> aProperties = new X3DShape_FillProperties();
    aProperties->SetHatchStyle (3);
    opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    anAppearance->SetFillProperties (aProperties);
    for (const int aMode : { 0, 1, 2, 3, 4 }) {
        X3DAISHelperTest_Aspects anAspects;
        anAspects.Convert (anAppearance, aMode);
        // The expected result comes from the helper's own DrawsFaces, so this checks that Convert
        // and DrawsFaces agree. A mode added to one of them must be added to the other.
        const bool isHatched = X3DAIS_Helper::DrawsFaces (aMode);
        EXPECT_EQ (anAspects.myFill->InteriorStyle() == Aspect_IS_HATCH, isHatched) << aMode;
        if (isHatched) {
            // Hatch style 3 becomes the kernel's 45 degree diagonal. The style handle is followed
            // only once the interior is known to be hatched.
            EXPECT_EQ (anAspects.myFill->HatchStyle()->HatchType(), Aspect_HS_DIAGONAL_45);
        }
    }
    // The style number stays at 3, so the flag alone must be enough to turn hatching off in a mode
    // with faces.
    aProperties->SetHatched (false);
    X3DAISHelperTest_Aspects anAspects;
    anAspects.Convert (anAppearance, 1);
    EXPECT_NE (anAspects.myFill->InteriorStyle(), Aspect_IS_HATCH);
}

// A null appearance is accepted, and culling is still set, since it depends on the solid flag
// alone. Auto lets the kernel drop back faces of closed shapes, while DoubleSided keeps them, as
// an open surface needs to be seen from behind.
TEST (X3DAIS_Helper, BackFacesFollowTheSolidFlag)
{
    for (const bool isSolid : { true, false }) {
        X3DAISHelperTest_Aspects anAspects;
        anAspects.Convert (nullptr, 1, false, isSolid);
        EXPECT_EQ (anAspects.myFill->FaceCulling(), isSolid ? Graphic3d_TypeOfBackfacingModel_Auto
                                                            : Graphic3d_TypeOfBackfacingModel_DoubleSided);
        // Edges are not left to the fill aspect, as the face set object brings them as segments of
        // their own. Turned on here, they would be drawn over the shaded mode too.
        EXPECT_FALSE (anAspects.myFill->ToDrawEdges());
    }
}

TEST (X3DAIS_Helper, Textures)
{
    // The byte count is passed apart from the size so that a case can make the two disagree. An
    // RGB image of 2 by 2 needs 2 * 2 * 3 = 12 bytes; the case with 11 must be refused, as reading
    // it in full would run past the end of the array.
    const auto aPixels = [] (int theWidth, int theHeight, int theComponents, size_t theBytes) {
        opencascade::handle<X3DTexturing_PixelTexture> aNode = new X3DTexturing_PixelTexture();
        aNode->SetImage (theWidth, theHeight, theComponents,
                         std::make_shared<X3DTexturing_PixelTexture::ByteArray> (theBytes, static_cast<unsigned char> (200)));
        return aNode;
    };
    struct Case { opencascade::handle<X3DTexturing_X3DTextureNode> myNode; bool myIsMade; const char* myWhat; };
    // Grey comes first and RGB second. Alone, the grey one gives no texture and the RGB one does,
    // so getting none for the pair shows that the second is not taken as a replacement for the
    // first.
    opencascade::handle<X3DTexturing_MultiTexture> aMulti = new X3DTexturing_MultiTexture();
    aMulti->AddTexture (X3DTexturing_MultiTexture::BlendMode_Modulate, X3DTexturing_MultiTexture::SourceType_Default,
                        aPixels (2, 2, 1, 4));
    aMulti->AddTexture (X3DTexturing_MultiTexture::BlendMode_Modulate, X3DTexturing_MultiTexture::SourceType_Default,
                        aPixels (2, 2, 3, 12));
    // Only three and four components give a texture. For an image node a url is enough at this
    // stage; whether the file can be loaded is found out later, so earth.png does not have to
    // exist.
    const Case THE_CASES[] = {
        { aPixels (2, 2, 3, 12), true, "RGB pixels" },
        { aPixels (2, 2, 4, 16), true, "RGBA pixels" },
        { aPixels (2, 2, 1, 4), false, "grey pixels" },
        { aPixels (2, 2, 2, 8), false, "grey and alpha pixels" },
        { aPixels (2, 2, 3, 11), false, "fewer bytes than the size says" },
        { aPixels (0, 2, 3, 12), false, "no width" },
        { new X3DTexturing_ImageTexture(), false, "image without url" },
        { new X3DTexturing_ImageTexture ("earth.png"), true, "image with url" },
        { aMulti, false, "multi-texture whose first texture makes none" },
    };
    for (const Case& aCase : THE_CASES) {
        // Begins as null, so a node that cannot be converted is recognised by the handle still
        // being null.
        opencascade::handle<Graphic3d_TextureRoot> aTexture;
        X3DAIS_Helper::Convert (*aCase.myNode, aTexture);
        EXPECT_EQ (!aTexture.IsNull(), aCase.myIsMade) << aCase.myWhat;
    }
}

TEST (X3DAIS_Helper, TexturePropertiesAndTransform)
{
    opencascade::handle<X3DTexturing_TextureProperties> aProperties = new X3DTexturing_TextureProperties();
    aProperties->SetGenerateMipMaps (true);
    // Only the S direction is clamped. The kernel has a single repeat flag for both directions,
    // and one clamped direction is enough to turn it off.
    aProperties->SetBoundaryModeS (X3DTexturing_TextureProperties::Mode_CLAMP);
    aProperties->SetMagnificationFilter (X3DTexturing_TextureProperties::Mode_NEAREST);
    // The kernel has one filter for enlarging and shrinking, while X3D has two. The expected
    // bilinear filter is not the NEAREST of the magnification setting, so that one does not
    // decide.
    aProperties->SetMinificationFilter (X3DTexturing_TextureProperties::Mode_AVG_PIXEL_NEAREST_MIPMAP);
    opencascade::handle<X3DTexturing_ImageTexture> anImage = new X3DTexturing_ImageTexture ("earth.png");
    anImage->SetTextureProperties (aProperties);
    opencascade::handle<X3DTexturing_TextureTransform> aTransform = new X3DTexturing_TextureTransform();
    // X3D gives the angle in radians: pi / 2 here has to arrive as 90 degrees. It passes through
    // float on the way, hence the tolerance of 1e-4 below.
    aTransform->SetRotation (static_cast<float> (M_PI / 2.));
    aTransform->SetScale (velto::ModelData_Point2d (2., 3.));
    opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    anAppearance->SetTexture (anImage);
    anAppearance->SetTextureTransform (aTransform);

    // Must exist before the conversion, or the message about the image would be gone by the time
    // it is counted. The level is lowered to INFO to catch it.
    VeltoTest::LogCapture aLog (velto::Base_Logger::INFO);
    X3DAISHelperTest_Aspects anAspects;
    anAspects.Convert (anAppearance, 1);
    // ASSERT and not EXPECT, here and for the two handles, because the lines after them follow the
    // texture and would crash on a null one.
    ASSERT_TRUE (anAspects.myFill->ToMapTexture());
    const opencascade::handle<Graphic3d_TextureMap> aTexture = anAspects.myFill->TextureMap();
    ASSERT_FALSE (aTexture.IsNull());
    // HasMipMaps belongs to the two-dimensional texture class, so the general texture map has to
    // be cast first.
    const opencascade::handle<Graphic3d_Texture2D> a2D = opencascade::handle<Graphic3d_Texture2D>::DownCast (aTexture);
    ASSERT_FALSE (a2D.IsNull());
    EXPECT_TRUE (a2D->HasMipMaps());
    EXPECT_FALSE (aTexture->GetParams()->IsRepeat());
    EXPECT_EQ (aTexture->GetParams()->Filter(), Graphic3d_TOTF_BILINEAR);
    // X3D radians shown as the kernel's degrees.
    EXPECT_NEAR (aTexture->GetParams()->Rotation(), 90.f, 1e-4);
    EXPECT_FLOAT_EQ (aTexture->GetParams()->Scale().y(), 3.f);
    // The texture object is made although earth.png cannot be loaded. That is logged exactly once
    // and is no reason to leave the texture out of the aspect.
    EXPECT_EQ (aLog.Count ("Texture successfully created, but image is failed to load"), 1u) << aLog.All();

    // Where faces are not drawn the texture is not even made.
    X3DAISHelperTest_Aspects aWire;
    aWire.Convert (anAppearance, 0);
    EXPECT_FALSE (aWire.myFill->ToMapTexture());
}

// A texture that cannot be drawn is told once, naming why, as the object
// is made for the display (where its notice gathers what is told), and no
// longer at each redraw; one that can be drawn is not told.
TEST (X3DAIS_Helper, TextureThatCannotBeDrawnIsToldOnceAsTheObjectIsMade)
{
    // A real file for the case that tells nothing. It holds plain text and no image, so only its
    // being readable can count for the notice.
    const std::string anImage = VeltoTest::TempDir() + "/x3dais_texture.png";
    {
        // The inner block closes the stream, so the file is complete on disk before any case looks
        // at it.
        std::ofstream aFile (anImage, std::ios::binary);
        aFile << "not read here";
    }
    // The last row points into anImage, so that string must stay alive and unchanged while the
    // table is used.
    const struct
    {
        const char* myUrl;
        const char* myTold; //!< null: nothing told
    } THE_CASES[] = {
        { "", "Texture could not be created or not supported: an ImageTexture names no image file that was found" },
        { "/nonexistent/folder/x3dais_texture.png",
          "Texture could not be created or not supported: the image file /nonexistent/folder/x3dais_texture.png cannot be read" },
        { anImage.c_str(), nullptr },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myUrl);
        opencascade::handle<X3DShape_Appearance>       anAppearance = new X3DShape_Appearance();
        opencascade::handle<X3DTexturing_ImageTexture> aTexture     = new X3DTexturing_ImageTexture();
        aTexture->SetUrl (velto::Base_String (aCase.myUrl));
        anAppearance->SetTexture (aTexture);
        // One capture for each case, kept over both the notice and the conversions, so the second
        // count below also includes whatever the conversions log.
        VeltoTest::LogCapture aLog;
        X3DAIS_Helper::TellUndrawnTexture (anAppearance);
        EXPECT_EQ (aLog.Count ("Texture could not be created or not supported"), aCase.myTold ? 1u : 0u) << aLog.All();
        if (aCase.myTold) {
            EXPECT_EQ (aLog.Count (aCase.myTold), 1u) << aLog.All();
        }
        // Stands in for redraws in every mode. The conversions must add no message, so the count
        // after the loop has to equal the one before it.
        for (const int aMode : { 0, 1, 2, 3, 4 }) {
            X3DAISHelperTest_Aspects anAspects;
            anAspects.Convert (anAppearance, aMode);
            // True when the url has no characters, the case where no texture can be made at all.
            // For the named files the mapping is left unchecked.
            if (!*aCase.myUrl) {
                EXPECT_FALSE (anAspects.myFill->ToMapTexture()) << aMode;
            }
        }
        EXPECT_EQ (aLog.Count ("Texture could not be created or not supported"), aCase.myTold ? 1u : 0u) << "told again as drawn: " << aLog.All();
    }
    // Always reached after failed checks, since the loop uses only EXPECT, which does not leave
    // the test.
    std::remove (anImage.c_str());
}

// The drawer's aspects may be shared, so Convert has to put its changes into copies. Material,
// line and fill properties are all set here, to go through each branch that could write to an
// aspect.
TEST (X3DAIS_Helper, DrawerAspectsAreNeverChanged)
{
    opencascade::handle<X3DShape_Material> aMaterial = new X3DShape_Material();
    aMaterial->SetDiffuseColor (ModelData_Color (1.f, 0.f, 0.f));
    opencascade::handle<X3DShape_LineProperties> aLineProperties = new X3DShape_LineProperties();
    velto::ModelData_LineProperties aValue;
    aValue.WidthScaleFactor() = 4.f;
    aLineProperties->SetValue (aValue);
    opencascade::handle<X3DShape_Appearance> anAppearance = X3DAISHelperTest_WithMaterial (aMaterial);
    anAppearance->SetLineProperties (aLineProperties);
    anAppearance->SetFillProperties (new X3DShape_FillProperties());

    const opencascade::handle<Prs3d_Drawer>               aDrawer = X3DAISTest::NewDrawer();
    const opencascade::handle<Graphic3d_AspectFillArea3d> aFill   = aDrawer->ShadingAspect()->Aspect();
    const opencascade::handle<Graphic3d_AspectLine3d>     aLine   = aDrawer->LineAspect()->Aspect();
    // Copies of the values, not of the handles. A second handle would point to the same object and
    // follow any change, so nothing could be compared.
    const Graphic3d_AspectFillArea3d aFillBefore = *aFill;
    const Graphic3d_AspectLine3d     aLineBefore = *aLine;
    // Repeated passes let a small leak add up: if the scale of 4 were written to the drawer's
    // line, its width would go from 1 to 4, then to 16.
    for (int i = 0; i < 3; ++i) {
        for (const int aMode : { 0, 1, 2, 3, 4 }) {
            for (const bool isIgnored : { false, true }) {
                // Fresh handles to the drawer's own aspects for each call. Convert may point them
                // elsewhere, but a write made before it copies would show up in aFill or aLine.
                opencascade::handle<Graphic3d_AspectFillArea3d> aFillCopy = aFill;
                opencascade::handle<Graphic3d_AspectLine3d>     aLineCopy = aLine;
                X3DAIS_Helper::Convert (anAppearance, isIgnored, true, static_cast<ModelPrs_DisplayMode> (aMode), aFillCopy,
                                        aLineCopy);
            }
        }
    }
    // Two separate checks: the drawer still holds the same object, and the values of that object
    // are as they were.
    EXPECT_EQ (aDrawer->ShadingAspect()->Aspect(), aFill);
    EXPECT_TRUE (aFill->IsEqual (aFillBefore));
    EXPECT_TRUE (aLine->IsEqual (aLineBefore));
    EXPECT_FALSE (aFill->Distinguish());
    EXPECT_FLOAT_EQ (aLine->Width(), 1.f);
}

// The result tells whether a colour was found. For a null or a two-sided material it is false and
// the colour passed in keeps its value, so a caller can put its default there first.
TEST (X3DAIS_Helper, MaterialColoursOfOneSidedMaterialsOnly)
{
    ModelData_Color aColor (0.1f, 0.2f, 0.3f);
    EXPECT_FALSE (X3DAIS_Helper::DiffuseColor (nullptr, aColor));
    EXPECT_FALSE (X3DAIS_Helper::EmissiveColor (new X3DShape_TwoSidedMaterial(), aColor));
    EXPECT_FLOAT_EQ (aColor.R(), 0.1f) << "left unchanged";
    opencascade::handle<X3DShape_Material> aMaterial = new X3DShape_Material();
    aMaterial->SetEmissiveColor (ModelData_Color (0.f, 1.f, 0.f));
    // For a one-sided material the colour is overwritten: green goes from 0.2 to 1.
    EXPECT_TRUE (X3DAIS_Helper::EmissiveColor (aMaterial, aColor));
    EXPECT_FLOAT_EQ (aColor.G(), 1.f);
}
