// Model appearances into kernel aspects: material and colour values, the
// default look, shared aspects left untouched, and textures of every pixel
// format (including pixmaps whose sizes promise more bytes than they hold).

#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_PixMap.hxx>
#include <ModelData_PixMapImpl.hxx>
#include <ModelData_PixMapTexture.hxx>
#include <ModelData_TextureParameters.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelPrs_AppearanceHelper.hxx>
#include <ModelPrs_BRepRepresentationInteractiveObject.hxx>
#include <ModelPrs_NamedColor.hxx>

#include <VeltoLogCapture.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_MultipleConnectedInteractive.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>
#include <Graphic3d_TextureParams.hxx>
#include <Graphic3d_TextureSet.hxx>
#include <Image_PixMap.hxx>
#include <Image_SupportedFormats.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_DimensionAspect.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>

#include <gtest/gtest.h>

#include <vector>

using velto::ModelData_Appearance;
using velto::ModelData_Color;
using velto::ModelData_ColorObject;
using velto::ModelData_Material;
using velto::ModelData_MaterialObject;
using velto::ModelData_PixelFormat;
using velto::ModelData_PixMap;
using velto::ModelData_PixMapTexture;
using velto::ModelData_Texture;
using velto::internal::ModelPrs_AppearanceHelper;
using velto::internal::ModelPrs_NamedColor;

namespace {

// Quantity_Color stores linear RGB, while the model's numbers are expected to be read as sRGB.
// Converting the expected values the same way matters for the middle of the range; 0 and 1 are
// equal in both.
Quantity_Color AHT_SRGB (double theR, double theG, double theB)
{
    return Quantity_Color (theR, theG, theB, Quantity_TOC_sRGB);
}

// A failure is reported at this line and not at the caller's, so the actual components are printed
// to help tell the checks apart. They are linear values and will not match the sRGB numbers
// written in the tests.
void AHT_ExpectColor (const Quantity_Color& theActual, const Quantity_Color& theExpected)
{
    EXPECT_TRUE (theActual.IsEqual (theExpected)) << theActual.Red() << " " << theActual.Green() << " "
                                                  << theActual.Blue();
}

// Each call makes a separate drawer and runs Setup on it, so a test starts from the default look
// and shares aspects only when it does so itself.
Handle (Prs3d_Drawer) AHT_NewDrawer()
{
    Handle (Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
    ModelPrs_AppearanceHelper::Setup (aDrawer);
    return aDrawer;
}

// theWidth, theHeight and theFormat must agree with the size of thePixels, because only the bare
// data pointer is handed over. The pixmaps with sizes that do not agree are built another way, in
// PixMapsWithoutPixelsSwitchTexturingOff.
ModelData_Texture AHT_PixMapTexture (const std::vector<unsigned char>& thePixels, size_t theWidth, size_t theHeight,
                                 ModelData_PixelFormat theFormat)
{
    return ModelData_PixMapTexture (ModelData_PixMap (thePixels.data(), theWidth, theHeight, theFormat),
                                    velto::ModelData_TextureType::Diffuse);
}

// Returns a null handle when the aspect has no texture, so callers check the result before they
// look at pixels.
Handle (Image_PixMap) AHT_ImageOf (const Handle (Graphic3d_AspectFillArea3d) & theAspect)
{
    Handle (Graphic3d_TextureMap) aTexture = theAspect->TextureMap();
    return aTexture.IsNull() ? Handle (Image_PixMap)() : aTexture->GetImage (new Image_SupportedFormats());
}

} // namespace

// Each of the four colours has its own values, so two swapped channels would show up.
TEST (ModelPrs_AppearanceHelperTest, MaterialBecomesKernelMaterial)
{
    ModelData_Material aMaterial (ModelData_Color (0.1f, 0.2f, 0.3f, 1.0f), ModelData_Color (0.5f, 0.6f, 0.7f, 0.25f),
                                  ModelData_Color (0.9f, 0.8f, 0.7f, 1.0f), ModelData_Color (0.0f, 0.1f, 0.0f, 1.0f), 128.0f);
    Graphic3d_MaterialAspect aKernel;
    ModelPrs_AppearanceHelper::Convert (ModelData_MaterialObject (aMaterial), aKernel);
    AHT_ExpectColor (aKernel.AmbientColor(), AHT_SRGB (0.1, 0.2, 0.3));
    AHT_ExpectColor (aKernel.DiffuseColor(), AHT_SRGB (0.5, 0.6, 0.7));
    AHT_ExpectColor (aKernel.SpecularColor(), AHT_SRGB (0.9, 0.8, 0.7));
    AHT_ExpectColor (aKernel.EmissiveColor(), AHT_SRGB (0.0, 0.1, 0.0));
    // The model's shininess is divided by 128 for the kernel's 0 to 1 range: 128 / 128 = 1.
    EXPECT_FLOAT_EQ (aKernel.Shininess(), 1.0f);
    // Opacity comes from the alpha of the diffuse colour, the only one here that is not 1, and is
    // turned round: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ (aKernel.Transparency(), 0.75f);
    EXPECT_EQ (aKernel.MaterialType(), Graphic3d_MATERIAL_PHYSIC);
}

// A shininess beyond the model's 0-128 range (a 3dm material's 0-255) is
// drawn clamped, with a warning, where the kernel would refuse the part.
TEST (ModelPrs_AppearanceHelperTest, ShininessOutOfRangeIsClampedWithAWarning)
{
    // The cases sit on both sides of each limit. 51 gives 51 / 128, about 0.398. The limits 0 and
    // 128 are themselves legal and silent; 128.5 and 255 are cut to 1, and -3 is raised to 0, each
    // with a warning.
    const struct
    {
        float myModel;
        float myKernel;
        bool  myIsWarned;
    } aCases[] = { { 51.f, 51.f / 128.f, false }, { 0.f, 0.f, false }, { 128.f, 1.f, false },
                   { 255.f, 1.f, true },          { 128.5f, 1.f, true }, { -3.f, 0.f, true } };
    for (const auto& aCase : aCases) {
        // The capture is created inside the loop, so the count below belongs to one case only.
        VeltoTest::LogCapture aLog;
        ModelData_Material aMaterial (ModelData_Color (0.1f, 0.2f, 0.3f, 1.0f), ModelData_Color (0.5f, 0.6f, 0.7f, 1.f),
                                      ModelData_Color (0.9f, 0.8f, 0.7f, 1.0f), ModelData_Color (0.f, 0.f, 0.f, 1.0f),
                                      aCase.myModel);
        Graphic3d_MaterialAspect aKernel;
        // ASSERT, because after an exception the kernel material would be only partly filled and
        // the checks below would say nothing useful.
        ASSERT_NO_THROW (ModelPrs_AppearanceHelper::Convert (ModelData_MaterialObject (aMaterial), aKernel)) << aCase.myModel;
        EXPECT_FLOAT_EQ (aKernel.Shininess(), aCase.myKernel) << aCase.myModel;
        EXPECT_EQ (aLog.Count ("Bad value for Shininess"), aCase.myIsWarned ? 1u : 0u) << aCase.myModel << "\n" << aLog.All();
        // Clamping the shininess must not cost the rest of the material: the diffuse colour still
        // arrives.
        AHT_ExpectColor (aKernel.DiffuseColor(), AHT_SRGB (0.5, 0.6, 0.7));
    }
}

TEST (ModelPrs_AppearanceHelperTest, ColourAloneSetsDiffuseAmbientAndTransparencyOnly)
{
    Graphic3d_MaterialAspect aKernel;
    // Specular colour and shininess get recognisable values first; they must come through the
    // conversion unchanged, as a bare colour says nothing about them.
    aKernel.SetSpecularColor (AHT_SRGB (0.3, 0.3, 0.3));
    aKernel.SetShininess (0.4f);
    ModelPrs_AppearanceHelper::Convert (ModelData_ColorObject (ModelData_Color (1.0f, 0.0f, 0.0f, 1.0f)), aKernel, 0.2f);
    AHT_ExpectColor (aKernel.DiffuseColor(), AHT_SRGB (1.0, 0.0, 0.0));
    // The last argument of Convert scales the colour into the ambient one: 1.0 x 0.2 = 0.2. The
    // expected value is 0.2 in sRGB, so the scaling comes before the change to linear RGB.
    AHT_ExpectColor (aKernel.AmbientColor(), AHT_SRGB (0.2, 0.0, 0.0));
    AHT_ExpectColor (aKernel.SpecularColor(), AHT_SRGB (0.3, 0.3, 0.3));
    EXPECT_FLOAT_EQ (aKernel.Shininess(), 0.4f);
    // The colour's alpha is 1, which gives transparency 1 - 1 = 0.
    EXPECT_FLOAT_EQ (aKernel.Transparency(), 0.0f);
}

TEST (ModelPrs_AppearanceHelperTest, AppearanceOntoFillAspect)
{
    // myChanges tells whether the aspect may be touched; myDiffuse is read only when it is true.
    struct Case
    {
        const char*    myName;
        bool           myHasMaterial;
        bool           myHasColor;
        bool           myChanges;
        Quantity_Color myDiffuse;
    };
    const Case THE_CASES[] = {
        {"empty", false, false, false, Quantity_Color()},
        {"colour", false, true, true, AHT_SRGB (0.0, 1.0, 0.0)},
        {"material wins over colour", true, true, true, AHT_SRGB (0.0, 0.0, 1.0)},
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        ModelData_Appearance anAppearance (ModelData_Appearance::initialized{});
        if (aCase.myHasColor) {
            anAppearance.Set (ModelData_Color (0.0f, 1.0f, 0.0f, 1.0f));
        }
        if (aCase.myHasMaterial) {
            // The material is blue where the colour is green, so the resulting diffuse colour
            // tells which of the two was used.
            anAppearance.Set (ModelData_Material (ModelData_Color (0.0f, 0.0f, 1.0f, 1.0f)));
        }
        Handle (Graphic3d_AspectFillArea3d) anAspect = new Graphic3d_AspectFillArea3d();
        // Distinguishing is switched on beforehand, so the test can see whether the conversion
        // switches it off. While it is on, front and back faces may be drawn with different
        // materials.
        anAspect->SetDistinguishOn();
        // A copy of the material, so that it still holds the old state after the conversion.
        const Graphic3d_MaterialAspect aBefore = anAspect->FrontMaterial();
        ModelPrs_AppearanceHelper::Convert (anAppearance, anAspect);
        if (!aCase.myChanges) {
            // An appearance with neither colour nor material leaves the aspect exactly as it was,
            // including the distinguish flag.
            EXPECT_TRUE (anAspect->FrontMaterial().IsEqual (aBefore));
            EXPECT_TRUE (anAspect->Distinguish());
            continue;
        }
        AHT_ExpectColor (anAspect->FrontMaterial().DiffuseColor(), aCase.myDiffuse);
        // Front and back get the same material, which is why the flag below can be off.
        AHT_ExpectColor (anAspect->BackMaterial().DiffuseColor(), aCase.myDiffuse);
        EXPECT_FALSE (anAspect->Distinguish());
    }
}

// Later tests compare with these defaults, so a change in Setup shows up here first and may then
// break them too.
TEST (ModelPrs_AppearanceHelperTest, SetupGivesTheDefaultLook)
{
    Handle (Prs3d_Drawer) aDrawer = AHT_NewDrawer();
    const Quantity_Color  aGrey   = ModelPrs_NamedColor::Get (207);
    // Free boundaries, shared boundaries and wires have one common look; the face boundaries below
    // use a different colour.
    for (const Handle (Prs3d_LineAspect)& anAspect :
         {aDrawer->FreeBoundaryAspect(), aDrawer->UnFreeBoundaryAspect(), aDrawer->WireAspect()}) {
        AHT_ExpectColor (anAspect->Aspect()->Color(), aGrey);
        EXPECT_FLOAT_EQ (anAspect->Aspect()->Width(), 1.5f);
        EXPECT_EQ (anAspect->Aspect()->Type(), Aspect_TOL_SOLID);
    }
    AHT_ExpectColor (aDrawer->FaceBoundaryAspect()->Aspect()->Color(), ModelPrs_NamedColor::Get (179));
    for (const Handle (Prs3d_IsoAspect)& anIso : {aDrawer->UIsoAspect(), aDrawer->VIsoAspect()}) {
        // Zero isolines means that none are drawn on faces, although their width and colour are
        // set all the same.
        EXPECT_EQ (anIso->Number(), 0);
        EXPECT_FLOAT_EQ (anIso->Aspect()->Width(), 0.5f);
        AHT_ExpectColor (anIso->Aspect()->Color(), aGrey);
    }
    const Graphic3d_MaterialAspect& aMaterial = aDrawer->ShadingAspect()->Aspect()->FrontMaterial();
    AHT_ExpectColor (aMaterial.SpecularColor(), AHT_SRGB (0.4, 0.4, 0.4));
    EXPECT_FLOAT_EQ (aMaterial.Shininess(), 0.8f);
    // The back material must equal the front one, or a face seen from behind would look different.
    EXPECT_TRUE (aDrawer->ShadingAspect()->Aspect()->BackMaterial().IsEqual (aMaterial));
}

TEST (ModelPrs_AppearanceHelperTest, SharedAspectsAreNeverChangedInPlace)
{
    // Two drawers share every aspect; colouring one must leave the other's.
    Handle (Prs3d_Drawer) aFirst  = AHT_NewDrawer();
    // The second drawer is given the first one's aspect handles, not copies, so a write into one
    // of these aspects would be seen through both drawers.
    Handle (Prs3d_Drawer) aSecond = new Prs3d_Drawer();
    aSecond->SetShadingAspect (aFirst->ShadingAspect());
    aSecond->SetLineAspect (aFirst->LineAspect());
    aSecond->SetWireAspect (aFirst->WireAspect());
    aSecond->SetFreeBoundaryAspect (aFirst->FreeBoundaryAspect());
    // The two colours are copied before the update; reading them later through the shared aspects
    // could not reveal a change.
    const Quantity_Color aWireBefore    = aSecond->WireAspect()->Aspect()->Color();
    const Quantity_Color aDiffuseBefore = aSecond->ShadingAspect()->Aspect()->FrontMaterial().DiffuseColor();

    const ModelData_Appearance aRed (ModelData_Color (1.0f, 0.0f, 0.0f, 1.0f));
    // The update has to put new aspects into aFirst and leave the old objects alone. Setting the
    // colour on the existing wire aspect, for example, would turn the second drawer's wires red as
    // well.
    ModelPrs_AppearanceHelper::UpdateDrawer (aRed, aFirst);

    AHT_ExpectColor (aFirst->WireAspect()->Aspect()->Color(), AHT_SRGB (1.0, 0.0, 0.0));
    AHT_ExpectColor (aFirst->LineAspect()->Aspect()->Color(), AHT_SRGB (1.0, 0.0, 0.0));
    AHT_ExpectColor (aFirst->ShadingAspect()->Aspect()->FrontMaterial().DiffuseColor(), AHT_SRGB (1.0, 0.0, 0.0));
    // The second drawer still holds the old aspects, so its colours have to match the copies taken
    // above.
    AHT_ExpectColor (aSecond->WireAspect()->Aspect()->Color(), aWireBefore);
    AHT_ExpectColor (aSecond->ShadingAspect()->Aspect()->FrontMaterial().DiffuseColor(), aDiffuseBefore);
    // Face boundaries keep the default look.
    AHT_ExpectColor (aFirst->FaceBoundaryAspect()->Aspect()->Color(), ModelPrs_NamedColor::Get (179));
}

// UpdateDrawer replaces aspects instead of changing them, so it must also notice when there is
// nothing to replace. These checks compare handles, that is object identity, and not colours.
TEST (ModelPrs_AppearanceHelperTest, UpdateDrawerKeepsTheFillAspectWhenNothingChanges)
{
    Handle (Prs3d_Drawer)      aDrawer = AHT_NewDrawer();
    const ModelData_Appearance aGreen (ModelData_Color (0.0f, 1.0f, 0.0f, 1.0f));
    ModelPrs_AppearanceHelper::UpdateDrawer (aGreen, aDrawer);
    // Keeping a handle here also keeps the old aspect alive, so a new one could not turn up at the
    // same address and pass as unchanged.
    const Handle (Graphic3d_AspectFillArea3d) aFirst = aDrawer->ShadingAspect()->Aspect();
    ModelPrs_AppearanceHelper::UpdateDrawer (aGreen, aDrawer);
    EXPECT_EQ (aDrawer->ShadingAspect()->Aspect(), aFirst);

    // A line aspect already of the appearance's colour is kept as it is.
    const Handle (Prs3d_LineAspect) aWire = aDrawer->WireAspect();
    ModelPrs_AppearanceHelper::UpdateDrawer (aGreen, aDrawer);
    EXPECT_EQ (aDrawer->WireAspect(), aWire);

    // A diffuse texture makes a new kernel texture, so a new fill aspect, each time.
    const std::vector<unsigned char> aPixels (4 * 4 * 3, 200);
    ModelData_Appearance             aTextured (ModelData_Color (0.0f, 1.0f, 0.0f, 1.0f));
    aTextured.Add (AHT_PixMapTexture (aPixels, 4, 4, ModelData_PixelFormat::RGB));
    ModelPrs_AppearanceHelper::UpdateDrawer (aTextured, aDrawer);
    const Handle (Graphic3d_AspectFillArea3d) aTexturedFill = aDrawer->ShadingAspect()->Aspect();
    ModelPrs_AppearanceHelper::UpdateDrawer (aTextured, aDrawer);
    // Even with the same textured appearance the fill aspect is a new one. Code that calls
    // UpdateDrawer repeatedly with textures cannot count on a stable handle.
    EXPECT_NE (aDrawer->ShadingAspect()->Aspect(), aTexturedFill);
}

TEST (ModelPrs_AppearanceHelperTest, DimensionAspectTakesTheAppearanceColour)
{
    Handle (Prs3d_DimensionAspect)  anAspect = new Prs3d_DimensionAspect();
    // The old line aspect is held on its own, apart from the dimension aspect, so it can still be
    // examined after the update has replaced it.
    const Handle (Prs3d_LineAspect) aLine    = anAspect->LineAspect();
    const Quantity_Color            aBefore  = aLine->Aspect()->Color();
    ModelPrs_AppearanceHelper::UpdateAspect (ModelData_Appearance (ModelData_Color (0.0f, 0.0f, 1.0f, 1.0f)), anAspect);
    AHT_ExpectColor (anAspect->LineAspect()->Aspect()->Color(), AHT_SRGB (0.0, 0.0, 1.0));
    AHT_ExpectColor (anAspect->TextAspect()->Aspect()->Color(), AHT_SRGB (0.0, 0.0, 1.0));
    AHT_ExpectColor (anAspect->ArrowAspect()->Aspect()->Color(), AHT_SRGB (0.0, 0.0, 1.0));
    // The line aspect that was there before keeps its colour: as with the drawers, the update
    // swaps in a new object, so others holding the old one are not recoloured.
    AHT_ExpectColor (aLine->Aspect()->Color(), aBefore);
}

// Follows one pixel of a 5 x 3 image through the conversion for each format. The sides differ, so
// exchanged width and height would be noticed.
TEST (ModelPrs_AppearanceHelperTest, PixMapTexturesOfEveryFormatUpload)
{
    struct Case
    {
        ModelData_PixelFormat myFormat;
        // Bytes per pixel in the source; it sizes the buffer and gives the offset of the checked
        // pixel.
        size_t                myBytes;
        Image_Format          myKernel;
    };
    const Case THE_CASES[] = {
        {ModelData_PixelFormat::RGB, 3, Image_Format_RGB},
        {ModelData_PixelFormat::RGBA, 4, Image_Format_RGBA},
        {ModelData_PixelFormat::Alpha, 1, Image_Format_Alpha},
        {ModelData_PixelFormat::Gray, 1, Image_Format_Gray},
        // Grey with alpha has no kernel format that uploads: it becomes RGBA.
        {ModelData_PixelFormat::GrayAlpha, 2, Image_Format_RGBA},
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (static_cast<int> (aCase.myFormat));
        std::vector<unsigned char> aPixels (5 * 3 * aCase.myBytes);
        for (size_t anIndex = 0; anIndex < aPixels.size(); ++anIndex) {
            // Multiplying by 7 and wrapping at 256 gives no value twice within the at most 60
            // bytes used here, so a read at a wrong offset finds a wrong value.
            aPixels[anIndex] = static_cast<unsigned char> (anIndex * 7 + 1);
        }
        Handle (Graphic3d_AspectFillArea3d) anAspect = new Graphic3d_AspectFillArea3d();
        ModelPrs_AppearanceHelper::Convert (AHT_PixMapTexture (aPixels, 5, 3, aCase.myFormat), anAspect);
        ASSERT_TRUE (anAspect->ToMapTexture());
        const Handle (Image_PixMap) anImage = AHT_ImageOf (anAspect);
        // ASSERT, because the pixel address below is computed from this image.
        ASSERT_FALSE (anImage.IsNull());
        EXPECT_EQ (anImage->Format(), aCase.myKernel);
        EXPECT_EQ (anImage->SizeX(), 5u);
        EXPECT_EQ (anImage->SizeY(), 3u);
        // Pixel (4, 2) in memory order: pixel 14 of the source.
        const Standard_Byte* aPixel = anImage->Data() + 2 * anImage->SizeRowBytes() + 4 * anImage->SizePixelBytes();
        // The address is built from the image's own row size and pixel size, so it stays right if
        // rows are padded or, as for grey with alpha, the pixels have become wider than in the
        // source.
        if (aCase.myFormat == ModelData_PixelFormat::GrayAlpha) {
            // Source pixel 14 starts at byte 14 x 2 = 28. Its grey value, 28 x 7 + 1 = 197, fills
            // red, green and blue, and the alpha in byte 29, 204, becomes the fourth byte.
            EXPECT_EQ (aPixel[0], aPixels[28]);
            EXPECT_EQ (aPixel[1], aPixels[28]);
            EXPECT_EQ (aPixel[2], aPixels[28]);
            EXPECT_EQ (aPixel[3], aPixels[29]);
        } else {
            // The kernel image shows the model's pixels without a copy.
            EXPECT_EQ (aPixel[0], aPixels[(2 * 5 + 4) * aCase.myBytes]);
        }
    }
}

TEST (ModelPrs_AppearanceHelperTest, PixMapsWithoutPixelsSwitchTexturingOff)
{
    // Sizes come from files: a pixmap whose sizes promise more bytes than it
    // holds, or an unknown format, makes no texture instead of reading past
    // the buffer.
    auto aLying = [] (uint64_t theWidth, uint64_t theHeight, ModelData_PixelFormat theFormat) {
        // The implementation object is filled directly, because its sizes, format and data can
        // then be made to disagree.
        auto* anImpl     = new velto::internal::ModelData_PixMapImpl();
        anImpl->myFormat = theFormat;
        anImpl->myWidth  = theWidth;
        anImpl->myHeight = theHeight;
        // Twelve bytes, whatever the sizes say. A 4 x 4 RGB image would need 48. For 2 x 2 they
        // would be enough at three bytes per pixel, so that case has to fail because of its
        // format.
        anImpl->myData.assign (12, 0);
        return ModelData_Texture (ModelData_PixMapTexture (ModelData_PixMap (anImpl)));
    };
    const std::vector<unsigned char> aNone;
    // The third entry is about overflow: 2^62 x 4 pixels is 2^64, which wraps to 0 in 64 bits. A
    // plain product would then seem to fit into twelve bytes, so the size check has to cope with
    // the wrap. The first entry has no pixels at all.
    const ModelData_Texture          THE_TEXTURES[] = {
        AHT_PixMapTexture (aNone, 0, 10, ModelData_PixelFormat::RGB),
        aLying (4, 4, ModelData_PixelFormat::RGB),
        aLying (uint64_t (1) << 62, 4, ModelData_PixelFormat::RGBA),
        aLying (2, 2, ModelData_PixelFormat::Undefined),
    };
    for (const ModelData_Texture& aTexture : THE_TEXTURES) {
        VeltoTest::LogCapture               aLog;
        Handle (Graphic3d_AspectFillArea3d) anAspect = new Graphic3d_AspectFillArea3d();
        // Texturing is switched on first, so the check below sees it being switched off and not
        // merely left off.
        anAspect->SetTextureMapOn();
        ModelPrs_AppearanceHelper::Convert (aTexture, anAspect);
        EXPECT_FALSE (anAspect->ToMapTexture());
        // Exactly one message per texture; the capture is new in each round, so earlier ones are
        // not counted.
        EXPECT_EQ (aLog.Count ("Texture could not be applied or not supported"), 1u);
    }
}

// The table casts plain numbers to the model's enums. In its rows the filter follows the
// minification number, the repeat flag is set only for wrap number 1, and modulation only for
// blend numbers 1 and 2.
TEST (ModelPrs_AppearanceHelperTest, TextureParametersBecomeKernelParameters)
{
    using velto::ModelData_TextureBlendMode;
    using velto::ModelData_TextureMagnificationFilter;
    using velto::ModelData_TextureMinificationFilter;
    using velto::ModelData_TextureWrapMode;
    struct Case
    {
        int                           myMin;
        int                           myMag;
        int                           myWrapU;
        int                           myBlend;
        Graphic3d_TypeOfTextureFilter myFilter;
        bool                          myRepeat;
        bool                          myModulate;
    };
    const Case THE_CASES[] = {
        {5, 1, 1, 0, Graphic3d_TOTF_TRILINEAR, true, false}, // the defaults
        {4, 0, 0, 1, Graphic3d_TOTF_BILINEAR, false, true},
        {4, 1, 2, 2, Graphic3d_TOTF_BILINEAR, false, true},
        {5, 0, 1, 3, Graphic3d_TOTF_TRILINEAR, true, false},
        {0, 0, 1, 0, Graphic3d_TOTF_NEAREST, true, false},
        {3, 1, 1, 0, Graphic3d_TOTF_TRILINEAR, true, false},
    };
    // 2 x 2 pixels of 4 bytes. Their values play no part here; the texture only has to be
    // convertible so that a kernel texture exists to read parameters from.
    const std::vector<unsigned char> aPixels (2 * 2 * 4, 255);
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (testing::Message() << aCase.myMin << " " << aCase.myMag << " " << aCase.myWrapU << " " << aCase.myBlend);
        ModelData_Texture                   aTexture = AHT_PixMapTexture (aPixels, 2, 2, ModelData_PixelFormat::RGBA);
        velto::ModelData_TextureParameters aParameters (velto::ModelData_BaseObject::initialized{});
        aParameters.SetMinificationFilter (static_cast<ModelData_TextureMinificationFilter> (aCase.myMin));
        aParameters.SetMagnificationFilter (static_cast<ModelData_TextureMagnificationFilter> (aCase.myMag));
        // The V direction asks for Repeat in each case and U varies. The kernel has a single flag
        // for both directions, so a U that does not repeat is enough to turn it off.
        aParameters.SetWrapMode (static_cast<ModelData_TextureWrapMode> (aCase.myWrapU), ModelData_TextureWrapMode::Repeat);
        aParameters.SetBlendMode (static_cast<ModelData_TextureBlendMode> (aCase.myBlend));
        // Scale and translation differ between the two directions, so exchanged components would
        // be caught.
        aParameters.SetScale (2.0, 3.0);
        aParameters.SetTranslation (0.5, 0.25);
        aParameters.SetRotation (30.0f);
        // The parameters have to be on the texture before Convert, which is where they are carried
        // over to the kernel texture.
        aTexture.SetParameters (aParameters);
        Handle (Graphic3d_AspectFillArea3d) anAspect = new Graphic3d_AspectFillArea3d();
        ModelPrs_AppearanceHelper::Convert (aTexture, anAspect);
        // The reference points into the kernel texture and stays valid because anAspect goes on
        // holding that texture.
        const Handle (Graphic3d_TextureParams)& aKernel = anAspect->TextureMap()->GetParams();
        EXPECT_EQ (aKernel->Filter(), aCase.myFilter);
        EXPECT_EQ (aKernel->IsRepeat(), aCase.myRepeat);
        EXPECT_EQ (aKernel->IsModulate(), aCase.myModulate);
        EXPECT_FLOAT_EQ (aKernel->Scale().x(), 2.0f);
        EXPECT_FLOAT_EQ (aKernel->Scale().y(), 3.0f);
        EXPECT_FLOAT_EQ (aKernel->Translation().x(), 0.5f);
        EXPECT_FLOAT_EQ (aKernel->Translation().y(), 0.25f);
        EXPECT_FLOAT_EQ (aKernel->Rotation(), 30.0f);
    }
}

TEST (ModelPrs_AppearanceHelperTest, FileTextureKeepsItsPath)
{
    Handle (Graphic3d_AspectFillArea3d) anAspect = new Graphic3d_AspectFillArea3d();
    // The test creates no such file. What it checks is the path carried by the kernel texture, not
    // an image.
    ModelPrs_AppearanceHelper::Convert (velto::ModelData_FileTexture (velto::Base_UTF16String ("/textures/wood.png")), anAspect);
    ASSERT_TRUE (anAspect->ToMapTexture());
    TCollection_AsciiString aPath;
    anAspect->TextureMap()->Path().SystemName (aPath);
    EXPECT_EQ (aPath, TCollection_AsciiString ("/textures/wood.png"));
}

// Starts at connecting objects and checks which of the objects behind them get the appearance, and
// with which subshape priority.
TEST (ModelPrs_AppearanceHelperTest, AppearanceReachesObjectsBehindConnections)
{
    using velto::internal::ModelPrs_BRepRepresentationInteractiveObject;
    const velto::ModelData_BRepRepresentation aRep (BRepPrimAPI_MakeBox (1, 1, 1).Shape());
    const ModelData_Appearance                aRed (ModelData_Color (1.0f, 0.0f, 0.0f, 1.0f));
    // Each call makes a new object on the same box with a null appearance, so an object that
    // compares equal to red must have been reached by the update.
    auto aNew = [&] { return Handle (ModelPrs_BRepRepresentationInteractiveObject) (new ModelPrs_BRepRepresentationInteractiveObject (aRep, ModelData_Appearance())); };

    // One child of a multiple connection by index; all for an index out of range.
    for (int anIndex : {1, -1, 3}) {
        SCOPED_TRACE (anIndex);
        // A new connection with new children for each index, so that one round's colours cannot be
        // mistaken for the next one's.
        Handle (AIS_MultipleConnectedInteractive) aMultiple = new AIS_MultipleConnectedInteractive();
        std::vector<Handle (ModelPrs_BRepRepresentationInteractiveObject)> aChildren;
        for (int aChild = 0; aChild < 3; ++aChild) {
            aChildren.push_back (aNew());
            // The priority is switched off first, otherwise the later check could not tell a
            // visited child from one that had it from the start.
            aChildren.back()->SetPriorityOfSubshapesAppearance (false);
            aMultiple->Connect (aChildren.back());
        }
        ModelPrs_AppearanceHelper::UpdateAppearance (aMultiple, aRed, anIndex, false);
        for (int aChild = 0; aChild < 3; ++aChild) {
            // With children 0 to 2, index 1 picks the middle child alone, while -1 and 3 lie
            // outside and therefore reach all three.
            const bool isUpdated = anIndex < 0 || anIndex > 2 || aChild == anIndex;
            EXPECT_EQ (aChildren[aChild]->Appearance() == aRed, isUpdated) << aChild;
            // The visited children of a multiple connection always get the priority.
            EXPECT_EQ (aChildren[aChild]->PriorityOfSubshapesAppearance(), isUpdated);
        }
    }

    // A plain connection passes the priority on, to the object it shows.
    Handle (ModelPrs_BRepRepresentationInteractiveObject) anObject = aNew();
    Handle (AIS_ConnectedInteractive) aConnected = new AIS_ConnectedInteractive();
    aConnected->Connect (anObject);
    ModelPrs_AppearanceHelper::UpdateAppearance (aConnected, aRed, -1, false);
    EXPECT_TRUE (anObject->Appearance() == aRed);
    // Here the false given to UpdateAppearance does arrive, in contrast to the children of a
    // multiple connection.
    EXPECT_FALSE (anObject->PriorityOfSubshapesAppearance());

    // An equal appearance keeps the stored handle.
    const ModelData_Appearance aStored = anObject->Appearance();
    // This appearance is equal in value but built separately, so it has an implementation object
    // of its own. Comparing the implementation pointers shows that the stored one was not
    // exchanged.
    anObject->SetAppearance (ModelData_Appearance (ModelData_Color (1.0f, 0.0f, 0.0f, 1.0f)));
    EXPECT_EQ (anObject->Appearance().Impl(), aStored.Impl());
    // A null object has to be tolerated. There is nothing to compare afterwards; returning
    // normally is the whole check.
    ModelPrs_AppearanceHelper::UpdateAppearance (Handle (AIS_InteractiveObject)(), aRed, -1, true);
}
