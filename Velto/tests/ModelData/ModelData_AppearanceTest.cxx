// Appearances: parts, conversions, copies, equality and the repository.

#include <ModelData_Appearance.hxx>
#include <ModelData_AppearanceImpl.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_LineProperties.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_TextureSet.hxx>

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace ModelData_AppearanceTest {

using velto::Base_UTF16String;
using velto::ModelData_Appearance;
using velto::ModelData_AppearanceHash;
using velto::ModelData_BaseObject;
using velto::ModelData_Color;
using velto::ModelData_ColorObject;
using velto::ModelData_LineProperties;
using velto::ModelData_Material;
using velto::ModelData_MaterialObject;
using velto::ModelData_TextureSet;

// Pins how appearances convert, compare, share their parts and are stored. An appearance acts as a
// handle, so the tests use two kinds of comparison: == for equal values and Impl() for the very
// same object. The copy tests rely on the second to show that a change to one handle leaves former
// sharers alone. The repository tests combine both, since Insert returns the stored object, which
// may be that of an earlier equal appearance.
const ModelData_Color THE_RED (1.f, 0.f, 0.f, 1.f);
const ModelData_Color THE_BLUE (0.f, 0.f, 1.f, 1.f);

TEST (ModelData_AppearanceTest, MaterialWinsOverTheGenericColour)
{
    // Both parts are present, so the result shows precedence: ToColor takes the material's colour,
    // blue, and ignores the generic red.
    ModelData_Appearance anAppearance (THE_RED);
    anAppearance.Set (ModelData_Material (THE_BLUE));
    ModelData_Color aColor;
    ASSERT_TRUE (anAppearance.ToColor (aColor));
    EXPECT_TRUE (aColor == THE_BLUE);
}

TEST (ModelData_AppearanceTest, MaterialFromTheGenericColour)
{
    const ModelData_Color aGrey (0.5f, 0.5f, 0.5f, 1.f);
    ModelData_Appearance anAppearance (aGrey);
    // The target starts out red so that any field the conversion leaves alone would show. Only the
    // diffuse colour comes from the appearance; the ambient, specular and emission colours and the
    // shininess get fixed values.
    ModelData_Material aMaterial (THE_RED);
    ASSERT_TRUE (anAppearance.ToMaterial (aMaterial));
    EXPECT_TRUE (aMaterial.DiffuseColor() == aGrey);
    EXPECT_TRUE (aMaterial.AmbientColor() == ModelData_Color (0.2f, 0.2f, 0.2f, 1.f));
    EXPECT_TRUE (aMaterial.SpecularColor() == ModelData_Color (0.f, 0.f, 0.f, 1.f));
    EXPECT_TRUE (aMaterial.EmissionColor() == ModelData_Color (0.f, 0.f, 0.f, 1.f));
    EXPECT_EQ (aMaterial.Shininess(), 0.f);
}

TEST (ModelData_AppearanceTest, NothingToConvert)
{
    ModelData_Appearance aLinesOnly;
    aLinesOnly.Set (ModelData_LineProperties());
    // The colour starts as red to prove that a failed conversion leaves the caller's variable
    // untouched.
    ModelData_Color aColor (THE_RED);
    ModelData_Material aMaterial;
    EXPECT_FALSE (aLinesOnly.ToColor (aColor));
    EXPECT_FALSE (aLinesOnly.ToMaterial (aMaterial));
    EXPECT_TRUE (aColor == THE_RED);
    EXPECT_FALSE (ModelData_Appearance().ToColor (aColor));
}

TEST (ModelData_AppearanceTest, EqualityByValueNotByNameOrIdentity)
{
    ModelData_Appearance anA (THE_RED);
    ModelData_Appearance aB (THE_RED);
    // The name takes no part in equality, so it must stay out of the hash too: equal appearances
    // with different hashes would be missed in a hashed set.
    aB.SetName ("other name");
    EXPECT_TRUE (anA == aB);
    EXPECT_EQ (ModelData_AppearanceHash() (anA), ModelData_AppearanceHash() (aB));

    ModelData_Appearance aWithLines (THE_RED);
    aWithLines.Set (ModelData_LineProperties());
    EXPECT_FALSE (anA == aWithLines);

    EXPECT_FALSE (anA == ModelData_Appearance (THE_BLUE));

    // A null appearance has no part.
    const ModelData_Appearance anEmpty ((ModelData_BaseObject::initialized()));
    EXPECT_TRUE (ModelData_Appearance() == anEmpty);
    EXPECT_EQ (ModelData_AppearanceHash() (ModelData_Appearance()), ModelData_AppearanceHash() (anEmpty));
}

TEST (ModelData_AppearanceTest, SettersShareOrReplaceObjects)
{
    ModelData_ColorObject aShared (THE_RED);
    ModelData_Appearance anA (aShared);
    ModelData_Appearance aB (aShared);
    EXPECT_TRUE (anA.GenericColor().Impl() == aShared.Impl());

    // Setting a colour value installs a new object: the other sharer keeps red.
    anA.Set (THE_BLUE);
    EXPECT_TRUE (aB.GenericColor().Value() == THE_RED);

    // A null colour object removes the part, whereas a colour value installs one.
    anA.Set (ModelData_ColorObject());
    EXPECT_TRUE (anA.GenericColor().IsNull());

    ModelData_Appearance aNull;
    // Setting a null texture set on a null appearance has nothing to store, so it must not bring
    // the appearance into being. Add below does the opposite: it creates both the appearance and
    // its texture set on demand.
    aNull.SetTextureSet (ModelData_TextureSet());
    EXPECT_TRUE (aNull.IsNull());

    ModelData_Appearance aTextured;
    velto::ModelData_FileTexture aTexture (Base_UTF16String ("wood.png"));
    aTextured.Add (aTexture);
    ASSERT_FALSE (aTextured.TextureSet().IsNull());
    EXPECT_EQ (aTextured.TextureSet().NumberOfTextures(), 1u);
}

TEST (ModelData_AppearanceTest, CombineTakesWhatTheOtherHas)
{
    ModelData_Appearance aBase (THE_RED);
    aBase.SetName ("base");
    ModelData_LineProperties aLines;
    aLines.WidthScaleFactor() = 2.f;
    aBase.Set (aLines);
    // This copy shares its object with aBase. It is the witness that combining works on a fresh
    // object: it must still have no material afterwards.
    const ModelData_Appearance aFormer = aBase;

    const ModelData_Appearance aMaterialOnly ((ModelData_Material (THE_BLUE)));
    // Only the material is present in the other appearance, so only that is taken over, as the
    // same shared object. Colour, lines and name of the base survive.
    aBase.CopyAndCombineWith (aMaterialOnly);

    EXPECT_FALSE (aBase.Impl() == aFormer.Impl());
    EXPECT_TRUE (aBase.GenericColor().Value() == THE_RED);
    EXPECT_TRUE (aBase.Material().Impl() == aMaterialOnly.Material().Impl());
    ASSERT_TRUE (aBase.HasLineProperties());
    EXPECT_EQ (aBase.LineProperties().WidthScaleFactor(), 2.f);
    EXPECT_TRUE (aBase.Name() == Base_UTF16String ("base"));
    EXPECT_TRUE (aFormer.Material().IsNull());
}

TEST (ModelData_AppearanceTest, OverrideLooksExactlyLikeTheOther)
{
    ModelData_Appearance aBase (THE_RED);
    aBase.Set (ModelData_LineProperties());
    // Unlike combining, this also drops what the other appearance lacks, here the generic colour
    // and the line properties.
    aBase.CopyAndOverrideWith (ModelData_Appearance (ModelData_Material (THE_BLUE)));
    EXPECT_TRUE (aBase.GenericColor().IsNull());
    EXPECT_FALSE (aBase.HasLineProperties());
    EXPECT_FALSE (aBase.Material().IsNull());

    ModelData_Appearance aNullBased;
    // Even null overridden with null gives an existing, empty appearance, because the call always
    // ends with an object of its own.
    aNullBased.CopyAndOverrideWith (ModelData_Appearance());
    EXPECT_FALSE (aNullBased.IsNull());
    EXPECT_TRUE (aNullBased.GenericColor().IsNull());
    EXPECT_TRUE (aNullBased.Name().IsEmpty());
}

TEST (ModelData_AppearanceTest, SetAppearanceAttributeRule)
{
    ModelData_Appearance aRed (THE_RED);
    ModelData_Appearance anObject ((ModelData_BaseObject::initialized()));
    velto::internal::ModelData_BaseObjectImpl* anImpl = anObject.Impl();

    anImpl->SetAppearance (aRed);
    // The second call must replace the attribute and not append another, so the list still has
    // size 1. A null appearance then removes the attribute altogether instead of storing an empty
    // one.
    anImpl->SetAppearance (aRed);
    EXPECT_EQ (anImpl->Attributes().size(), 1u);
    EXPECT_TRUE (anImpl->Appearance() == aRed);

    anImpl->SetAppearance (ModelData_Appearance());
    EXPECT_TRUE (anImpl->Appearance().IsNull());
    EXPECT_TRUE (anImpl->Attributes().empty());
}

TEST (ModelData_AppearanceTest, RepositoryKeepsOneOfEqualAppearances)
{
    velto::internal::ModelData_AppearanceRepository aRepository;
    const ModelData_Appearance aFirst (THE_RED);
    EXPECT_TRUE (aRepository.Insert (aFirst).Impl() == aFirst.Impl());
    EXPECT_TRUE (aRepository.Insert (ModelData_Appearance (THE_RED)).Impl() == aFirst.Impl());
    // A bare colour is accepted as well and finds the same stored object as an appearance made
    // from it.
    EXPECT_TRUE (aRepository.Insert (THE_RED).Impl() == aFirst.Impl());
    EXPECT_FALSE (aRepository.Insert (THE_BLUE).Impl() == aFirst.Impl());
    EXPECT_EQ (aRepository.AppearanceSet().size(), 2u);
}

// Two appearances equal within the tolerance but with other values (a white
// 1.0 next to 0.99998474 in one file) must each keep their own values, in
// whichever order they come: threads insert them in any order.
TEST (ModelData_AppearanceTest, RepositoryKeepsNearlyEqualValuesApart)
{
    const ModelData_Color aWhite (1.f, 1.f, 1.f, 1.f);
    const ModelData_Color aNearWhite (1.f, 0.99998474f, 0.99998474f, 1.f);
    ModelData_Material aShiny (aWhite);
    aShiny.Shininess() = 0.5f;
    ModelData_Material aNearShiny (aShiny);
    aNearShiny.Shininess() = 0.5001f;
    struct Case
    {
        const char*          myName;
        ModelData_Appearance myFirst;
        ModelData_Appearance mySecond;
    };
    const Case THE_CASES[] = {
        { "generic colour", ModelData_Appearance (aWhite), ModelData_Appearance (aNearWhite) },
        { "material colour", ModelData_Appearance (ModelData_Material (aWhite)), ModelData_Appearance (ModelData_Material (aNearWhite)) },
        { "shininess", ModelData_Appearance (aShiny), ModelData_Appearance (aNearShiny) },
    };
    for (const Case& aCase : THE_CASES) {
        // Guards the premise of the test: if the tolerance of == became tighter, the pair would be
        // plainly different and the checks below would prove nothing.
        ASSERT_TRUE (aCase.myFirst == aCase.mySecond) << aCase.myName << ": not a near pair";
        for (bool isSwapped : { false, true }) {
            const ModelData_Appearance& anA = isSwapped ? aCase.mySecond : aCase.myFirst;
            const ModelData_Appearance& aB = isSwapped ? aCase.myFirst : aCase.mySecond;
            // A new repository for each order, so that nothing stored by the former round can be
            // found.
            velto::internal::ModelData_AppearanceRepository aRepository;
            EXPECT_TRUE (aRepository.Insert (anA).Impl() == anA.Impl()) << aCase.myName;
            // The second appearance equals the first by ==, yet Insert must return its own object.
            // The repository's lookup therefore has to be stricter than ==.
            EXPECT_TRUE (aRepository.Insert (aB).Impl() == aB.Impl()) << aCase.myName << (isSwapped ? ", swapped" : "");
        }
    }
}

TEST (ModelData_AppearanceTest, ConcurrentInsertsAgreeOnOneWinner)
{
    velto::internal::ModelData_AppearanceRepository aRepository;
    const int aNbThreads = 8;
    // Sized before the threads start, so each thread appends only to its own inner vector and no
    // lock is needed for the results.
    std::vector<std::vector<const void*> > aResults (aNbThreads);
    std::vector<std::thread> aThreads;
    for (int t = 0; t < aNbThreads; ++t) {
        aThreads.emplace_back ([&aRepository, &aResults, t] {
            for (int i = 0; i < 200; ++i) {
                // i % 50 gives 50 shades from 0 to 0.98 in steps of 0.02. With 200 rounds each
                // thread inserts every shade 4 times, so the 8 threads make 32 attempts per shade
                // and 1600 in all.
                const float aShade = static_cast<float> (i % 50) / 50.f;
                const ModelData_Appearance& aStored = aRepository.Insert (ModelData_Color (aShade, 0.f, 0.f, 1.f));
                aResults[t].push_back (aStored.Impl());
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        // All threads have to end before the set and the results are read, since those reads are
        // not synchronised.
        aThread.join();
    }
    EXPECT_EQ (aRepository.AppearanceSet().size(), 50u);
    for (int t = 1; t < aNbThreads; ++t) {
        // Compares the stored addresses position by position. Equal lists mean that every thread
        // got the same object for the same shade, whichever thread inserted it first.
        EXPECT_EQ (aResults[t], aResults[0]);
    }
}

} // namespace ModelData_AppearanceTest
