// Shape and appearance nodes: equality and hashes, material and appearance
// conversions; texturing nodes and their conversions; the default viewpoint.

#include <ModelData_Appearance.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_LineProperties.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PixMap.hxx>
#include <ModelData_PixMapTexture.hxx>
#include <ModelData_TextureParameters.hxx>
#include <ModelData_TextureSet.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DNavigation_Viewpoint.hxx>
#include <X3DShape_AppearanceHash.hxx>
#include <X3DShape_AppearanceHelper.hxx>
#include <X3DShape_MaterialHelper.hxx>
#include <X3DShape_Shape.hxx>
#include <X3DShape_X3DMaterialNodeHash.hxx>
#include <X3DTexturing_ImageTexture.hxx>
#include <X3DTexturing_MultiTexture.hxx>
#include <X3DTexturing_MultiTextureTransform.hxx>
#include <X3DTexturing_PixelTexture.hxx>
#include <X3DTexturing_TextureHelper.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

namespace velto {
namespace internal {

namespace {

// Pushes hand-made values through the Convert overloads of the material, appearance and texture
// helpers, looks at the node that comes out and, in several tests, converts it back to see what
// survives. The tests share no fixture, so each one builds its own nodes and can run alone. Inside
// a test the order does count: the texture test extends the same set and reuses the same output
// handles, and the pixel test refills one node with different sizes. ASSERT stops a test where
// later lines would build on a failed result.
ModelData_FileTexture X3DAppearanceTest_File (const char* thePath, ModelData_TextureType theType,
                                              ModelData_TextureWrapMode theU, ModelData_TextureWrapMode theV)
{
    // The inner parentheses make the argument an expression, so the compiler cannot take the line
    // for a function declaration.
    ModelData_TextureParameters aParams ((ModelData_BaseObject::initialized()));
    aParams.SetWrapMode (theU, theV);
    return ModelData_FileTexture (Base_UTF16String (thePath), theType, aParams);
}

} // namespace

// Goes from model to node for a grey and a black material, then takes the black one back to the
// model to check that alpha and shininess are recovered.
TEST (X3D_AppearanceTest, MaterialConversion)
{
    // a generic grey: ambient intensity 0.4 = default ambient grey 0.2 over the diffuse luminance
    X3DShape_Appearance aNode;
    ASSERT_TRUE (X3DShape_AppearanceHelper::Convert (ModelData_Appearance (ModelData_Color (0.5f, 0.5f, 0.5f, 1.f)), aNode));
    // Material() hands out the base node type, which can also be a two-sided material; the cast
    // gives null for anything but X3DShape_Material. The raw pointer is borrowed, and aNode must
    // outlive it because it holds the handle.
    const X3DShape_Material* aMat = dynamic_cast<const X3DShape_Material*> (aNode.Material().get());
    ASSERT_NE (aMat, nullptr);
    // With all channels at 0.5 the luminance is 0.5, and 0.2 / 0.5 = 0.4. The quotient is rounded
    // in float, hence the tolerance where the lines below compare more tightly.
    EXPECT_NEAR (aMat->AmbientIntensity(), 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ (aMat->DiffuseColor().G(), 0.5f);
    EXPECT_FLOAT_EQ (aMat->Transparency(), 0.f);
    EXPECT_FLOAT_EQ (aMat->Shininess(), 0.f);

    // black diffuse keeps the intensity; alpha and shininess round trip
    ModelData_Material aModel (ModelData_Color (0.f, 0.f, 0.f, 0.25f));
    // Shininess is scaled by 128 between the two sides: 64 / 128 = 0.5 in the node, and 0.5 * 128
    // = 64 on the way back. Transparency is the complement of alpha, 1 - 0.25 = 0.75.
    aModel.Shininess() = 64.f;
    X3DShape_Material aBlack;
    X3DShape_MaterialHelper::Convert (aModel, aBlack);
    // A luminance of zero leaves nothing to divide by, so the node has to end up with 0.2 rather
    // than an infinity or NaN.
    EXPECT_FLOAT_EQ (aBlack.AmbientIntensity(), 0.2f);
    EXPECT_FLOAT_EQ (aBlack.Transparency(), 0.75f);
    EXPECT_FLOAT_EQ (aBlack.Shininess(), 0.5f);
    ModelData_Material aBack;
    X3DShape_MaterialHelper::Convert (aBlack, aBack);
    EXPECT_FLOAT_EQ (aBack.DiffuseColor().A(), 0.25f);
    EXPECT_FLOAT_EQ (aBack.Shininess(), 64.f);
}

TEST (X3D_AppearanceTest, MaterialEqualityAndHash)
{
    X3DShape_Material aA, aB;
    // aA keeps its default transparency, so the two values bracket the comparison tolerance: a
    // difference of 5e-5 counts as equal, 2e-4 does not.
    aB.SetTransparency (5e-5f);
    EXPECT_TRUE (aA == aB);
    aB.SetTransparency (2e-4f);
    EXPECT_FALSE (aA == aB);
    X3DShape_TwoSidedMaterial aTwoA, aTwoB;
    // The cast selects the comparison of the base node type, which has to tell concrete types
    // apart before it compares any values.
    EXPECT_FALSE (static_cast<const X3DShape_X3DMaterialNode&> (aA) == aTwoA);
    aTwoB.SetBackDiffuseColor (ModelData_Color (1.f, 0.f, 0.f));
    EXPECT_TRUE (aTwoA == aTwoB); // back values ignored unless separated
    // Whatever equality ignores, the hash must ignore too; otherwise two equal materials could
    // land in different buckets of a hashed container.
    EXPECT_EQ (X3DShape_X3DMaterialNodeHash() (aTwoA), X3DShape_X3DMaterialNodeHash() (aTwoB));
    // The flag is set on both sides so that the back colour is the one remaining difference.
    aTwoA.SetSeparateBackColor (true);
    aTwoB.SetSeparateBackColor (true);
    EXPECT_FALSE (aTwoA == aTwoB);

    X3DShape_Appearance anApp1, anApp2;
    // Two separate but equal materials: the appearances have to compare them by value, not by
    // handle.
    anApp1.SetMaterial (new X3DShape_Material());
    anApp2.SetMaterial (new X3DShape_Material());
    anApp2.SetFillProperties (new X3DShape_FillProperties());
    // Only anApp2 has fill properties, yet the two are equal and hash alike. Fill properties take
    // no part in either operation, and a change to one of the two has to be made in the other.
    EXPECT_TRUE (anApp1 == anApp2);
    EXPECT_EQ (X3DShape_AppearanceHash() (anApp1), X3DShape_AppearanceHash() (anApp2));
}

TEST (X3D_AppearanceTest, AppearanceBackToModel)
{
    X3DShape_Appearance aNode;
    opencascade::handle<X3DShape_LineProperties> aLines = new X3DShape_LineProperties();
    // Line properties that are present but not applied count as absent. With no material either,
    // the appearance has nothing to convey and the first conversion returns false.
    aLines->SetApplied (false);
    aNode.SetLineProperties (aLines);
    ModelData_Appearance anApp;
    EXPECT_FALSE (X3DShape_AppearanceHelper::Convert (aNode, anApp));
    aNode.SetMaterial (new X3DShape_TwoSidedMaterial());
    // The material alone makes the conversion succeed, and the unapplied line properties still
    // must not show up in the result.
    ASSERT_TRUE (X3DShape_AppearanceHelper::Convert (aNode, anApp));
    EXPECT_FALSE (anApp.HasLineProperties());
    EXPECT_FALSE (anApp.Material().IsNull());

    // a material with a texture set whose texture does not convert still counts
    ModelData_Appearance aModel (ModelData_Color (1.f, 0.f, 0.f));
    aModel.Add (X3DAppearanceTest_File ("a.png", ModelData_TextureType::Bump, ModelData_TextureWrapMode::Repeat, ModelData_TextureWrapMode::Repeat));
    X3DShape_Appearance aConverted;
    EXPECT_TRUE (X3DShape_AppearanceHelper::Convert (aModel, aConverted));
    EXPECT_FALSE (aConverted.Material().IsNull());
    EXPECT_TRUE (aConverted.Texture().IsNull());
}

TEST (X3D_AppearanceTest, ApplyAppearance)
{
    opencascade::handle<X3DGrouping_Group> aGroup = X3DGrouping_Group::Create();
    opencascade::handle<X3DShape_Shape> aWith = new X3DShape_Shape(), aWithout = new X3DShape_Shape();
    opencascade::handle<X3DShape_Appearance> anOwn = new X3DShape_Appearance(), aNew = new X3DShape_Appearance();
    aWith->SetAppearance (anOwn);
    aGroup->AddChildren (aWith);
    aGroup->AddChildren (aWithout);
    // Fills in the appearance only where a shape has none. Handles are compared below, so aWith
    // must keep its very own object and aWithout must share aNew rather than receive an equal
    // copy.
    X3DShape_AppearanceHelper::ApplyAppearance (aGroup, aNew);
    EXPECT_EQ (aWith->Appearance(), anOwn);
    EXPECT_EQ (aWithout->Appearance(), aNew);

    X3DShape_Appearance aTarget;
    aTarget.SetFillProperties (new X3DShape_FillProperties());
    X3DShape_Appearance aSource;
    aSource.SetMaterial (new X3DShape_Material());
    // Argument order is source, then target. What the source has replaces the target's value, here
    // by sharing the material handle; what the source lacks, here the fill properties, stays as it
    // was in the target.
    X3DShape_AppearanceHelper::Override (aSource, aTarget);
    EXPECT_EQ (aTarget.Material(), aSource.Material());
    EXPECT_FALSE (aTarget.FillProperties().IsNull());
}

TEST (X3D_AppearanceTest, TextureConversion)
{
    ModelData_TextureSet aSet ((ModelData_BaseObject::initialized()));
    // The two directions get different wrap modes so that a mix-up of S and T would show.
    aSet.Add (X3DAppearanceTest_File ("wood.png", ModelData_TextureType::Diffuse, ModelData_TextureWrapMode::Clamp,
                                      ModelData_TextureWrapMode::MirroredRepeat));
    opencascade::handle<X3DTexturing_X3DTextureNode> aNode;
    opencascade::handle<X3DTexturing_X3DTextureTransformNode> aTransform;
    ASSERT_TRUE (X3DTexturing_TextureHelper::Convert (aSet, aNode, aTransform));
    const opencascade::handle<X3DTexturing_ImageTexture> anImage = opencascade::handle<X3DTexturing_ImageTexture>::DownCast (aNode);
    ASSERT_FALSE (anImage.IsNull());
    EXPECT_TRUE (anImage->Url() == "wood.png");
    // The repeat flags only say whether the image repeats, so mirrored repeat reads as true just
    // like plain repeat. The exact modes are carried by the texture properties checked next.
    EXPECT_FALSE (anImage->RepeatS());
    EXPECT_TRUE (anImage->RepeatT());
    EXPECT_EQ (anImage->TextureProperties()->BoundaryModeS(), X3DTexturing_TextureProperties::Mode_CLAMP_TO_EDGE);
    EXPECT_EQ (anImage->TextureProperties()->BoundaryModeT(), X3DTexturing_TextureProperties::Mode_MIRRORED_REPEAT);
    EXPECT_FALSE (aTransform.IsNull());

    // only another type: nothing
    ModelData_TextureSet aBump ((ModelData_BaseObject::initialized()));
    aBump.Add (X3DAppearanceTest_File ("b.png", ModelData_TextureType::Bump, ModelData_TextureWrapMode::Repeat, ModelData_TextureWrapMode::Repeat));
    opencascade::handle<X3DTexturing_X3DTextureNode> aNone;
    EXPECT_FALSE (X3DTexturing_TextureHelper::Convert (aBump, aNone, aTransform));

    // two textures: parallel lists
    aSet.Add (X3DAppearanceTest_File ("second.png", ModelData_TextureType::Diffuse, ModelData_TextureWrapMode::Repeat, ModelData_TextureWrapMode::Repeat));
    ASSERT_TRUE (X3DTexturing_TextureHelper::Convert (aSet, aNode, aTransform));
    const opencascade::handle<X3DTexturing_MultiTexture> aMulti = opencascade::handle<X3DTexturing_MultiTexture>::DownCast (aNode);
    ASSERT_FALSE (aMulti.IsNull());
    // Entry i of each list belongs to texture i, so the mode, source, texture and transform lists
    // must have the same length.
    EXPECT_EQ (aMulti->Mode()->size(), 2u);
    EXPECT_EQ (aMulti->Source()->size(), 2u);
    EXPECT_EQ (aMulti->Texture()->size(), 2u);
    EXPECT_EQ (opencascade::handle<X3DTexturing_MultiTextureTransform>::DownCast (aTransform)->TextureTransform()->size(), 2u);
    ModelData_TextureSet aBack;
    EXPECT_TRUE (X3DTexturing_TextureHelper::Convert (*aNode, aTransform, aBack));
    EXPECT_EQ (aBack.NumberOfTextures(), 2u);

    // an image without properties: wrap modes from the repeat flags
    X3DTexturing_ImageTexture aBare (Base_String ("c.png"));
    // T is left at its default, which is to repeat. The expected pair is therefore Clamp for U and
    // Repeat for V.
    aBare.SetRepeatS (false);
    ModelData_Texture aTexture;
    // A null transform handle is accepted and stands for an image without a transform.
    ASSERT_TRUE (X3DTexturing_TextureHelper::Convert (aBare, opencascade::handle<X3DTexturing_TextureTransform>(), aTexture));
    EXPECT_EQ (aTexture.Parameters().WrapModeU(), ModelData_TextureWrapMode::Clamp);
    EXPECT_EQ (aTexture.Parameters().WrapModeV(), ModelData_TextureWrapMode::Repeat);
}

TEST (X3D_AppearanceTest, PixelTextures)
{
    // Twelve bytes are exactly 2 x 2 pixels of 3 components; the one-component case needs just the
    // first four.
    const unsigned char aPixels[12] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
    // myBack is the format after the round trip. The node stores a component count and no format,
    // so a single alpha channel cannot be told from grey and comes back as Gray.
    struct Case { ModelData_PixelFormat myFormat; int myComponents; ModelData_PixelFormat myBack; };
    const Case THE_CASES[] = {
        { ModelData_PixelFormat::RGB,   3, ModelData_PixelFormat::RGB },
        { ModelData_PixelFormat::Alpha, 1, ModelData_PixelFormat::Gray },
    };
    for (const Case& aCase : THE_CASES) {
        const ModelData_PixMapTexture aModel (ModelData_PixMap (aPixels, 2, 2, aCase.myFormat), ModelData_TextureType::Diffuse);
        opencascade::handle<X3DTexturing_X3DTexture2DNode> aNode;
        ASSERT_TRUE (X3DTexturing_TextureHelper::Convert (aModel, aNode));
        const opencascade::handle<X3DTexturing_PixelTexture> aPixelNode = opencascade::handle<X3DTexturing_PixelTexture>::DownCast (aNode);
        ASSERT_FALSE (aPixelNode.IsNull());
        EXPECT_EQ (aPixelNode->Components(), aCase.myComponents);
        ModelData_Texture aBack;
        ASSERT_TRUE (X3DTexturing_TextureHelper::Convert (*aPixelNode, opencascade::handle<X3DTexturing_TextureTransform>(), aBack));
        // The static_cast below is valid only for a pixmap texture, so the type is asserted first.
        ASSERT_EQ (aBack.TypeId(), ModelData_PixMapTexture::GetTypeId());
        EXPECT_EQ (static_cast<const ModelData_PixMapTexture&> (aBack).PixMap().PixelFormat(), aCase.myBack);
    }

    // a zero-width pixmap does not convert
    opencascade::handle<X3DTexturing_X3DTexture2DNode> aNode;
    EXPECT_FALSE (X3DTexturing_TextureHelper::Convert (ModelData_PixMapTexture (ModelData_PixMap (aPixels, 0, 2, ModelData_PixelFormat::RGB),
                                                                                ModelData_TextureType::Diffuse), aNode));

    // bytes shorter than width x height x components are refused
    X3DTexturing_PixelTexture aShort;
    // 4 x 4 x 3 asks for 48 bytes and the array has 12; converting it would read past the end.
    aShort.SetImage (4, 4, 3, std::make_shared<X3DTexturing_PixelTexture::ByteArray> (aPixels, aPixels + 12));
    ModelData_Texture aTexture;
    EXPECT_FALSE (X3DTexturing_TextureHelper::Convert (aShort, opencascade::handle<X3DTexturing_TextureTransform>(), aTexture));
    EXPECT_TRUE (aTexture.IsNull());
    // 65536 x 65536 x 4 is 2^34, which wraps to 0 in 32 bits. A check done in that width would
    // find the 12 bytes sufficient.
    aShort.SetImage (65536, 65536, 4, aShort.Pixels()); // the product overflows 32 bits
    EXPECT_FALSE (aShort.IsValidImage());
    // The same bytes with a fitting size, 2 x 2 x 3 = 12, do convert, so the refusals above came
    // from the sizes and not from the data.
    aShort.SetImage (2, 2, 3, aShort.Pixels());
    EXPECT_TRUE (X3DTexturing_TextureHelper::Convert (aShort, opencascade::handle<X3DTexturing_TextureTransform>(), aTexture));
}

TEST (X3D_AppearanceTest, DefaultViewpoint)
{
    X3DNavigation_Viewpoint aViewpoint;
    // A model without content gives no box to look at. The call reports false and must leave the
    // description and the orientation untouched.
    EXPECT_FALSE (aViewpoint.SetDefaultSettings (ModelData_Model()));
    EXPECT_TRUE (aViewpoint.Description().IsEmpty());
    EXPECT_DOUBLE_EQ (aViewpoint.Orientation()[3], 0.);

    ModelData_Model aModel;
    aModel.AddRoot (ModelData_Part (ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (10., 20., 30.).Shape()), Base_UTF16String ("box")));
    ASSERT_TRUE (aViewpoint.SetDefaultSettings (aModel));
    EXPECT_TRUE (aViewpoint.Description() == "Custom Camera");
    // Element 3 is the rotation angle in radians. The comparison allows only a few units in the
    // last place, so an angle recomputed with more digits would fail here.
    EXPECT_DOUBLE_EQ (aViewpoint.Orientation()[3], 1.096057);
    // It is enough for the camera to be off the Z axis in one direction; the exact position is
    // left open.
    EXPECT_GT (std::abs (aViewpoint.Position()[0]) + std::abs (aViewpoint.Position()[1]), 0.);
}

} // namespace internal
} // namespace velto
