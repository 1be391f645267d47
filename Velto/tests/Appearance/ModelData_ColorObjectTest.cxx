#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_MaterialObject.hxx>

#include <Standard_Failure.hxx>

#include <unordered_set>

#include <gtest/gtest.h>

TEST (ModelData_ColorObjectTest, SharedValueAndTypeIds)
{
    using velto::ModelData_ColorObject;
    EXPECT_EQ (ModelData_ColorObject::GetTypeId(), 410);
    EXPECT_EQ (velto::ModelData_MaterialObject::GetTypeId(), 310);

    ModelData_ColorObject anInit ((velto::ModelData_BaseObject::initialized()));
    ASSERT_FALSE (anInit.IsNull());
    EXPECT_EQ (anInit.TypeId(), 410);
    EXPECT_TRUE (anInit.Value() == velto::ModelData_Color (0.f, 0.f, 0.f, 1.f));

    ModelData_ColorObject aFirst (velto::ModelData_Color (1.f, 0.f, 0.f));
    ModelData_ColorObject aShared = aFirst;
    aShared.Set (velto::ModelData_Color (0.f, 1.f, 0.f));
    EXPECT_FLOAT_EQ (aFirst.Get().G(), 1.f);
    aShared.Value().B() = 0.5f;
    EXPECT_FLOAT_EQ (aFirst.Value().B(), 0.5f);

    // The object can be rebuilt from its implementation as a handle of its class.
    velto::ModelData_BaseObject aConstructed = aFirst.Impl()->Construct();
    EXPECT_TRUE (aConstructed == aFirst);
}

TEST (ModelData_ColorObjectTest, NullHandleRules)
{
    velto::ModelData_ColorObject aNull;
    EXPECT_THROW (aNull.Set (velto::ModelData_Color()), Standard_Failure);
    EXPECT_TRUE (aNull.IsNull());

    velto::ModelData_MaterialObject aMaterial;
    EXPECT_THROW (aMaterial.Shininess(), Standard_Failure);
    aMaterial.SetShininess (0.5f);
    ASSERT_FALSE (aMaterial.IsNull());
    EXPECT_EQ (aMaterial.Shininess(), 0.5f);
    EXPECT_TRUE (aMaterial.DiffuseColor() == velto::ModelData_Color (0.8f, 0.8f, 0.8f));
    EXPECT_TRUE (aMaterial.AmbientColor() == velto::ModelData_Color (0.2f, 0.2f, 0.2f));
}

TEST (ModelData_ColorObjectTest, ValueEqualityAndHash)
{
    using velto::ModelData_Color;
    using velto::ModelData_ColorObject;
    const velto::ModelData_ColorObjectHash aHash;

    ModelData_ColorObject aNull1, aNull2;
    EXPECT_TRUE (aNull1 == aNull2);
    EXPECT_EQ (aHash (aNull1), 0u);
    EXPECT_EQ (aHash (aNull2), 0u);

    const ModelData_ColorObject aBase (ModelData_Color (0.5f, 0.5f, 0.5f, 1.f));
    const ModelData_ColorObject aClose (ModelData_Color (0.50009f, 0.5f, 0.5f, 1.f));
    const ModelData_ColorObject aFar (ModelData_Color (0.5002f, 0.5f, 0.5f, 1.f));
    EXPECT_FALSE (aBase == aNull1);
    EXPECT_FALSE (aNull1 == aBase);
    EXPECT_TRUE (aBase == aClose);   // two objects, equal values
    EXPECT_EQ (aHash (aBase), aHash (aClose));
    EXPECT_FALSE (aBase == aFar);

    std::unordered_set<ModelData_ColorObject, velto::ModelData_ColorObjectHash> aSet;
    aSet.insert (aBase);
    EXPECT_FALSE (aSet.insert (aClose).second);
    EXPECT_TRUE (aSet.insert (aFar).second);
}

TEST (ModelData_MaterialObjectTest, ValueEqualityAndHash)
{
    using velto::ModelData_MaterialObject;
    const velto::ModelData_MaterialObjectHash aHash;
    EXPECT_EQ (aHash (ModelData_MaterialObject()), 0u);
    EXPECT_TRUE (ModelData_MaterialObject() == ModelData_MaterialObject());

    ModelData_MaterialObject aM1 ((velto::ModelData_BaseObject::initialized()));
    ModelData_MaterialObject aM2 ((velto::ModelData_BaseObject::initialized()));
    EXPECT_TRUE (aM1 == aM2);
    aM1.SetShininess (0.2f);
    aM2.SetShininess (0.2009f);
    EXPECT_TRUE (aM1 == aM2);
    EXPECT_EQ (aHash (aM1), aHash (aM2));
    aM2.SetShininess (0.2015f);
    EXPECT_FALSE (aM1 == aM2);
    aM2.SetShininess (0.2f);
    aM2.SetSpecularColor (velto::ModelData_Color (0.f, 0.f, 1.f));
    EXPECT_FALSE (aM1 == aM2);
    EXPECT_FALSE (aM1 == ModelData_MaterialObject());
}
