/*
 * Checks the texture classes of the model data: parameters, file and pixmap textures, the pixmap
 * itself and the set that holds textures. The classes are handles, and the tests pin down two
 * sides of that: a null handle answers many reads with defaults and gets an object from a setter,
 * while copies of a handle share one object. Equality goes by value for parameters, pixmaps and
 * textures, but by the identity of the held textures for sets. Where a handle does not expose a
 * result, a test casts Impl() to the internal class and reads it there.
 */
#include <ModelData_FileTexture.hxx>
#include <ModelData_PixMap.hxx>
#include <ModelData_PixMapImpl.hxx>
#include <ModelData_PixMapTexture.hxx>
#include <ModelData_TextureParameters.hxx>
#include <ModelData_TextureParametersImpl.hxx>
#include <ModelData_TextureSet.hxx>
#include <ModelData_TextureSetImpl.hxx>
#include <ModelData_TextureVisitor.hxx>

#include <Standard_Failure.hxx>

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using velto::ModelData_FileTexture;
using velto::ModelData_PixMap;
using velto::ModelData_PixMapTexture;
using velto::ModelData_PixelFormat;
using velto::ModelData_TextureParameters;
using velto::ModelData_TextureSet;
using velto::ModelData_TextureType;

namespace {

// Turns a walk over a set into one string that shows both the order and the overload chosen: F for
// a file texture, P for a pixmap texture, then the number of its type. A diffuse file texture adds
// "F1". The string only grows, so a second walk needs a recorder of its own.
struct TextureTest_KindRecorder : public velto::ModelData_TextureVisitor
{
    std::string myKinds;
    void operator() (const ModelData_FileTexture& theTexture) override
    {
        myKinds += "F" + std::to_string (static_cast<int> (theTexture.Type()));
    }
    void operator() (const ModelData_PixMapTexture& theTexture) override
    {
        myKinds += "P" + std::to_string (static_cast<int> (theTexture.Type()));
    }
};

} // namespace

TEST (ModelData_TextureParametersTest, NullHandleReadsDefaultsAndSetterCreates)
{
    // No object exists behind this handle yet, so the getters have to supply these defaults
    // without one.
    ModelData_TextureParameters aParams;
    EXPECT_TRUE (aParams.GenerateMipmaps());
    EXPECT_EQ (aParams.MagnificationFilter(), velto::ModelData_TextureMagnificationFilter::Linear);
    EXPECT_EQ (aParams.MinificationFilter(), velto::ModelData_TextureMinificationFilter::LinearMipmapLinear);
    EXPECT_EQ (aParams.WrapModeU(), velto::ModelData_TextureWrapMode::Repeat);
    EXPECT_EQ (aParams.WrapModeV(), velto::ModelData_TextureWrapMode::Repeat);
    EXPECT_EQ (aParams.BlendMode(), velto::ModelData_TextureBlendMode::Modulate);
    EXPECT_EQ (aParams.MappingMode(), velto::ModelData_TextureMappingMode::UV);
    EXPECT_EQ (aParams.Rotation(), 0.f);
    EXPECT_EQ (aParams.ScaleU(), 1.0);
    EXPECT_EQ (aParams.ScaleV(), 1.0);
    EXPECT_EQ (aParams.TranslationU(), 0.0);
    EXPECT_EQ (aParams.TranslationV(), 0.0);

    // The setter creates the missing object with its other fields at the same defaults, so the
    // scale and the filter read below must still match what the null handle gave.
    aParams.SetRotation (0.5f);
    ASSERT_FALSE (aParams.IsNull());
    EXPECT_EQ (aParams.TypeId(), 460);
    EXPECT_EQ (aParams.Rotation(), 0.5f);
    EXPECT_EQ (aParams.ScaleU(), 1.0);
    EXPECT_EQ (aParams.MinificationFilter(), velto::ModelData_TextureMinificationFilter::LinearMipmapLinear);
}

TEST (ModelData_TextureParametersTest, TolerantEquality)
{
    // The inner parentheses keep this a variable: if initialized names a type, a single pair would
    // declare a function.
    ModelData_TextureParameters aBase ((velto::ModelData_BaseObject::initialized()));
    aBase.SetRotation (0.2f);
    struct Case { const char* myName; void (*myChange) (ModelData_TextureParameters&); bool myEqual; };
    // The cases bracket each tolerance from both sides. A rotation may differ by 0.0009 but not by
    // 0.0015, and a scale by 5e-10 but not by 2e-9; a translation already differs at 1e-8. Wrap
    // mode, mipmap flag and mapping mode must match exactly.
    const Case THE_CASES[] = {
        { "same values",       [] (ModelData_TextureParameters&) {},                                     true  },
        { "rotation 0.2009",   [] (ModelData_TextureParameters& p) { p.SetRotation (0.2009f); },          true  },
        { "rotation 0.2015",   [] (ModelData_TextureParameters& p) { p.SetRotation (0.2015f); },          false },
        { "scale 1 + 2e-9",    [] (ModelData_TextureParameters& p) { p.SetScale (1.0 + 2e-9, 1.0); },     false },
        { "scale 1 + 5e-10",   [] (ModelData_TextureParameters& p) { p.SetScale (1.0 + 5e-10, 1.0); },    true  },
        { "translation 1e-8",  [] (ModelData_TextureParameters& p) { p.SetTranslation (0.0, 1e-8); },     false },
        { "wrap clamp",        [] (ModelData_TextureParameters& p) {
              p.SetWrapMode (velto::ModelData_TextureWrapMode::Clamp, velto::ModelData_TextureWrapMode::Repeat); }, false },
        { "no mipmaps",        [] (ModelData_TextureParameters& p) { p.SetGenerateMipmaps (false); },     false },
        { "sphere mapping",    [] (ModelData_TextureParameters& p) {
              p.SetMappingMode (velto::ModelData_TextureMappingMode::Sphere); },                          false },
    };
    for (const Case& aCase : THE_CASES) {
        // A new object for each case keeps one change from leaking into the next; the rotation is
        // set to that of aBase, so only myChange can make the two differ.
        ModelData_TextureParameters anOther ((velto::ModelData_BaseObject::initialized()));
        anOther.SetRotation (0.2f);
        aCase.myChange (anOther);
        EXPECT_EQ (aBase == anOther, aCase.myEqual) << aCase.myName;
    }
    // A null handle differs from an object holding the defaults.
    EXPECT_FALSE (ModelData_TextureParameters() == ModelData_TextureParameters (velto::ModelData_BaseObject::initialized()));
    EXPECT_TRUE (ModelData_TextureParameters() == ModelData_TextureParameters());
}

TEST (ModelData_TextureParametersTest, SetupFromTransformationMatrix)
{
    velto::internal::ModelData_TextureParametersImpl anImpl;
    // The first row (0, 2, 0) has length 2 and the second (-3, 0, 0) length 3, which give the two
    // scales. The first row points along the second axis, hence the quarter turn. The nines in the
    // last row must leave no trace: the translation stays 0.
    anImpl.SetupFromTransformationMatrix (0, 2, 0, 0,
                                          -3, 0, 0, 0,
                                          0, 0, 1, 0,
                                          9, 9, 9, 9);
    EXPECT_DOUBLE_EQ (anImpl.myScaleU, 2.0);
    EXPECT_DOUBLE_EQ (anImpl.myScaleV, 3.0);
    EXPECT_FLOAT_EQ (anImpl.myRotation, static_cast<float> (M_PI / 2));
    EXPECT_DOUBLE_EQ (anImpl.myTranslationU, 0.0);
    EXPECT_DOUBLE_EQ (anImpl.myTranslationV, 0.0);

    // The translation comes from the third column divided by the third row's norm.
    anImpl.SetupFromTransformationMatrix (1, 0, 4, 0,
                                          0, 1, 6, 0,
                                          0, 0, 2, 0,
                                          0, 0, 0, 1);
    // The third row (0, 0, 2) has norm 2, so the translation is 4 / 2 = 2 and 6 / 2 = 3. The
    // object is reused, so the second call must overwrite what the first one stored.
    EXPECT_DOUBLE_EQ (anImpl.myTranslationU, 2.0);
    EXPECT_DOUBLE_EQ (anImpl.myTranslationV, 3.0);
}

TEST (ModelData_TextureTest, FileTextureConstructionAndSharedParameters)
{
    const ModelData_FileTexture aPathOnly ("wood.png");
    EXPECT_EQ (aPathOnly.Type(), ModelData_TextureType::Undefined);
    EXPECT_TRUE (aPathOnly.Parameters().IsNull());
    EXPECT_TRUE (aPathOnly.FilePath() == velto::Base_UTF16String ("wood.png"));
    EXPECT_EQ (aPathOnly.TypeId(), 450);

    ModelData_TextureParameters aParams;
    // This first setter creates the parameters object, and it has to run before the textures take
    // the handle: with aParams still null there would be no object for them to share.
    aParams.SetBlendMode (velto::ModelData_TextureBlendMode::Over);
    ModelData_FileTexture aT1 ("a.png", ModelData_TextureType::Diffuse, aParams);
    ModelData_FileTexture aT2 ("b.png", ModelData_TextureType::Bump);
    aT2.SetParameters (aParams);
    // One parameters object, seen by both textures.
    aParams.SetRotation (1.0f);
    EXPECT_EQ (aT1.Parameters().Rotation(), 1.0f);
    EXPECT_EQ (aT2.Parameters().Rotation(), 1.0f);

    ModelData_FileTexture aNull;
    EXPECT_TRUE (aNull.FilePath().IsEmpty());
    // A null texture has no type to fall back on, so Type() throws, while FilePath() just gives an
    // empty string. Once SetFilePath has created the object, the type reads as Undefined.
    EXPECT_THROW (aNull.Type(), Standard_Failure);
    aNull.SetFilePath ("c.png");
    ASSERT_FALSE (aNull.IsNull());
    EXPECT_EQ (aNull.Type(), ModelData_TextureType::Undefined);
}

TEST (ModelData_TextureTest, TextureEquality)
{
    ModelData_TextureParameters aP1, aP2;
    aP1.SetRotation (0.3f);
    // The rotations differ by 0.0005, within the tolerance, so aT1 and aT2 are equal although they
    // hold two separate parameter objects.
    aP2.SetRotation (0.3005f);
    const ModelData_FileTexture aT1 ("/x/a.png", ModelData_TextureType::Diffuse, aP1);
    const ModelData_FileTexture aT2 ("/x/a.png", ModelData_TextureType::Diffuse, aP2);
    const ModelData_FileTexture aT3 ("/x/A.png", ModelData_TextureType::Diffuse, aP1);
    const ModelData_FileTexture aT4 ("/x/a.png", ModelData_TextureType::Specular, aP1);
    const ModelData_FileTexture aT5 ("/x/a.png", ModelData_TextureType::Diffuse);
    EXPECT_TRUE (aT1 == aT2);
    EXPECT_FALSE (aT1 == aT3);
    EXPECT_FALSE (aT1 == aT4);
    EXPECT_FALSE (aT1 == aT5); // null parameters against an object
    EXPECT_TRUE (ModelData_FileTexture() == ModelData_FileTexture());
    EXPECT_FALSE (aT1 == ModelData_FileTexture());

    // Six bytes fill 2 x 1 as well as 1 x 2 pixels of three bytes. aPT3 thus has the same data and
    // the same size as aPT1, and only its width and height make it unequal.
    const unsigned char THE_BYTES[] = { 1, 2, 3, 4, 5, 6 };
    const ModelData_PixMapTexture aPT1 (ModelData_PixMap (THE_BYTES, 2, 1, ModelData_PixelFormat::RGB));
    const ModelData_PixMapTexture aPT2 (ModelData_PixMap (THE_BYTES, 2, 1, ModelData_PixelFormat::RGB));
    const ModelData_PixMapTexture aPT3 (ModelData_PixMap (THE_BYTES, 1, 2, ModelData_PixelFormat::RGB));
    EXPECT_TRUE (aPT1 == aPT2);
    EXPECT_FALSE (aPT1 == aPT3);
    EXPECT_EQ (aPT1.TypeId(), 455);
}

// A pixmap's byte count is width x height x pixel size, and the product is checked before memory
// is taken. In the last case 2^62 x 8 x 4 = 2^67, which a 64-bit size_t would reduce to 0, so the
// constructor has to throw instead.
TEST (ModelData_TextureTest, PixMapStorage)
{
    // Without source bytes the buffer is filled with zeros: 4 x 2 pixels of 3 bytes make 24 bytes,
    // in rows of 4 x 3 = 12.
    const ModelData_PixMap aZeros (nullptr, 4, 2, ModelData_PixelFormat::RGB);
    ASSERT_EQ (aZeros.PixelDataSize(), 24u);
    for (size_t i = 0; i < 24; ++i) {
        EXPECT_EQ (aZeros.PixelData()[i], 0);
    }
    const auto* anImpl = static_cast<const velto::internal::ModelData_PixMapImpl*> (aZeros.Impl());
    EXPECT_EQ (anImpl->RowSize(), 12u);
    EXPECT_EQ (aZeros.TypeId(), 465);

    // A format number past those in the loop below has pixel size 0, so no data is held, yet the
    // width is kept as given.
    const ModelData_PixMap aBadFormat (nullptr, 4, 2, static_cast<ModelData_PixelFormat> (7));
    EXPECT_EQ (aBadFormat.PixelDataSize(), 0u);
    EXPECT_EQ (aBadFormat.Width(), 4u);

    // The pixel size of every format.
    const size_t THE_SIZES[] = { 0, 3, 4, 1, 1, 2, 0 };
    for (int f = 0; f <= 6; ++f) {
        EXPECT_EQ (velto::internal::ModelData_PixMapImpl::PixelSize (static_cast<ModelData_PixelFormat> (f)),
                   THE_SIZES[f]) << f;
    }

    std::vector<unsigned char> aBytes (16);
    for (size_t i = 0; i < aBytes.size(); ++i) {
        aBytes[i] = static_cast<unsigned char> (i);
    }
    const ModelData_PixMap aP1 (aBytes.data(), 2, 2, ModelData_PixelFormat::RGBA);
    aBytes[5] = 99; // the pixmap holds its own copy
    // Taken after the change, aP2 holds 99 at byte 5 where aP1 still holds 5; this one byte makes
    // them unequal.
    const ModelData_PixMap aP2 (aBytes.data(), 2, 2, ModelData_PixelFormat::RGBA);
    EXPECT_EQ (aP1.PixelData()[5], 5);
    EXPECT_FALSE (aP1 == aP2);
    aBytes[5] = 5;
    EXPECT_TRUE (aP1 == ModelData_PixMap (aBytes.data(), 2, 2, ModelData_PixelFormat::RGBA));

    const ModelData_PixMap aNull;
    EXPECT_EQ (aNull.PixelData(), nullptr);
    EXPECT_EQ (aNull.PixelFormat(), ModelData_PixelFormat::Undefined);
    EXPECT_EQ (aNull.Width(), 0u);
    // An object without pixels is not the same as no object: the two handles compare unequal even
    // though neither holds data.
    const ModelData_PixMap anEmpty ((velto::ModelData_BaseObject::initialized()));
    EXPECT_EQ (anEmpty.PixelDataSize(), 0u);
    EXPECT_FALSE (aNull == anEmpty);

    // Sizes from a hostile file must not wrap around into a small buffer.
    EXPECT_THROW (ModelData_PixMap (nullptr, size_t (1) << 62, 8, ModelData_PixelFormat::RGBA),
                  Standard_Failure);
}

TEST (ModelData_TextureSetTest, SortedByTypeAndIdentity)
{
    ModelData_TextureSet aSet;
    // Adding a null texture is refused before the set creates its object, so the set handle itself
    // stays null.
    EXPECT_FALSE (aSet.Add (ModelData_FileTexture()));
    EXPECT_TRUE (aSet.IsNull());

    const ModelData_FileTexture aSpec1 ("s1.png", ModelData_TextureType::Specular);
    const ModelData_FileTexture aDiff ("d.png", ModelData_TextureType::Diffuse);
    const ModelData_FileTexture aSpec2 ("s2.png", ModelData_TextureType::Specular);
    // This texture gets no type and so counts as Undefined, number 0. It is added last but has to
    // come out first.
    const ModelData_PixMapTexture aNone (ModelData_PixMap (nullptr, 1, 1, ModelData_PixelFormat::Gray));
    EXPECT_TRUE (aSet.Add (aSpec1));
    EXPECT_TRUE (aSet.Add (aDiff));
    EXPECT_TRUE (aSet.Add (aSpec2));
    EXPECT_TRUE (aSet.Add (aNone));
    // The same texture object is held once; a second Add reports false and leaves the count at 4.
    EXPECT_FALSE (aSet.Add (aSpec1));
    EXPECT_EQ (aSet.NumberOfTextures(), 4u);
    EXPECT_EQ (aSet.TypeId(), 415);

    TextureTest_KindRecorder aRecorder;
    aSet.Accept (aRecorder);
    EXPECT_EQ (aRecorder.myKinds, "P0F1F2F2");
    ModelData_TextureSet::TextureIterator anIt (aSet);
    // The first two steps pass the untyped pixmap texture and the diffuse one, which leaves the
    // two specular textures.
    anIt.Next();
    anIt.Next();
    EXPECT_TRUE (anIt.Next() == aSpec1); // equal types keep the order of addition
    EXPECT_TRUE (anIt.Next() == aSpec2);
    EXPECT_FALSE (anIt.HasNext());

    // Equal but distinct textures are both held; Contains is by identity.
    const ModelData_FileTexture aDiffCopy ("d.png", ModelData_TextureType::Diffuse);
    EXPECT_TRUE (aDiffCopy == aDiff);
    EXPECT_FALSE (aSet.Contains (aDiffCopy));
    EXPECT_TRUE (aSet.Add (aDiffCopy));
    EXPECT_TRUE (aSet.Contains (aDiff));

    const auto* anImpl = static_cast<const velto::internal::ModelData_TextureSetImpl*> (aSet.Impl());
    // DiffuseTexture() searches the set by type. The comparison goes by value, so it tells that a
    // diffuse texture with this path was found, not which of the two equal ones.
    EXPECT_TRUE (anImpl->DiffuseTexture() == aDiff);

    EXPECT_TRUE (aSet.Remove (aDiff));
    // Removal goes by identity too: the equal copy is still held, yet a second removal of aDiff
    // finds nothing.
    EXPECT_FALSE (aSet.Remove (aDiff));
    EXPECT_TRUE (anImpl->DiffuseTexture() == aDiffCopy);
    TextureTest_KindRecorder aAfter;
    aSet.Accept (aAfter);
    // Five textures less one leave four, and the copy takes the diffuse place in the order, so the
    // string reads as before.
    EXPECT_EQ (aAfter.myKinds, "P0F1F2F2");
}

TEST (ModelData_TextureSetTest, EqualityAndHashFollowIdentity)
{
    const velto::ModelData_TextureSetHash aHash;
    const ModelData_FileTexture aT1 ("a.png", ModelData_TextureType::Diffuse);
    const ModelData_FileTexture aT2 ("a.png", ModelData_TextureType::Diffuse);
    ModelData_TextureSet aS1, aS2, aS3;
    aS1.Add (aT1);
    aS2.Add (aT1);
    // aT2 equals aT1 by value but is another object, which is enough to make aS3 differ from aS1.
    // aS1 and aS2 hold the same object, so they are equal and must hash alike.
    aS3.Add (aT2);
    EXPECT_TRUE (aS1 == aS2);
    EXPECT_EQ (aHash (aS1), aHash (aS2));
    EXPECT_FALSE (aS1 == aS3);
    EXPECT_EQ (aHash (ModelData_TextureSet()), 0u);
    EXPECT_TRUE (ModelData_TextureSet() == ModelData_TextureSet());
    EXPECT_FALSE (aS1 == ModelData_TextureSet());

    // A copy of the implementation shares the textures and copies the name.
    aS1.SetName ("set");
    velto::internal::ModelData_TextureSetImpl* aCopy = new velto::internal::ModelData_TextureSetImpl (
        *static_cast<velto::internal::ModelData_TextureSetImpl*> (aS1.Impl()));
    const ModelData_TextureSet aCopied (aCopy);
    // The two sets are separate objects and still equal, since the copy holds the very same
    // textures.
    EXPECT_TRUE (aCopied == aS1);
    EXPECT_TRUE (aCopied.Name() == velto::Base_UTF16String ("set"));
    aS1.SetName ("renamed");
    EXPECT_TRUE (aCopied.Name() == velto::Base_UTF16String ("set"));
}

TEST (ModelData_TextureTest, TypeDoesNotMakeUndefinedDiffuse)
{
    ModelData_TextureSet aSet;
    // A texture given only a path has type Undefined. The set holds it, but the search for a
    // diffuse texture must not take it as a substitute.
    aSet.Add (ModelData_FileTexture ("plain.png"));
    const auto* anImpl = static_cast<const velto::internal::ModelData_TextureSetImpl*> (aSet.Impl());
    EXPECT_TRUE (anImpl->DiffuseTexture().IsNull());
}
