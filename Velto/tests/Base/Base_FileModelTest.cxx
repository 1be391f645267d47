/*
 * Checks references that hold a file key, an entity or both, and the model that maps file numbers
 * to entities and back. The model is tried through a small subclass that supplies the root
 * computation and counts how often it is asked for. Two ways of keeping the entity-to-number index
 * are covered: updated by Bind, or built on demand.
 */
#include <Base_EntityRef.hxx>
#include <Base_FileModel.hxx>

#include <gtest/gtest.h>

namespace Base_FileModelTestTools {

using velto::internal::Base_EntityRef;
using velto::internal::Base_FileModel;

class FileModelTestEntity : public Standard_Transient
{
public:
    explicit FileModelTestEntity (int theValue = 0) : myValue (theValue) {}
    int myValue;
};

class FileModelTestModel
    : public Base_FileModel<opencascade::handle<FileModelTestEntity>, opencascade::handle<Standard_Transient> >
{
public:
    explicit FileModelTestModel (int theFirst) : Base_FileModel (opencascade::handle<Standard_Transient>(), theFirst) {}
    void ComputeRoots() override
    {
        ++myComputeCalls;
        // Starts at 1 because slot 0 belongs to the number that stands for "no entity"; even an
        // unfilled model has a length of 1. Numbers never bound leave null slots, which are
        // skipped.
        for (int i = 1; i < myEntities.Length(); ++i) {
            if (!myEntities.Value (i).IsNull()) {
                myRoots.Append (myEntities.Value (i));
            }
        }
    }
    int myComputeCalls = 0;
};

} // namespace Base_FileModelTestTools

using Base_FileModelTestTools::FileModelTestEntity;
using Base_FileModelTestTools::FileModelTestModel;
using velto::internal::Base_EntityRef;

TEST (Base_EntityRef, StatesOfAReference)
{
    typedef Base_EntityRef<FileModelTestEntity, int> Ref;
    Ref anEmpty;
    EXPECT_TRUE (anEmpty.IsEmpty());
    // A reference made from a key is not empty, yet has no entity until SetEntity supplies one.
    Ref aRead = Ref::FromKey (7);
    EXPECT_FALSE (aRead.IsEmpty());
    EXPECT_FALSE (aRead.HasEntity());
    EXPECT_EQ (7, aRead.KeyValue());

    opencascade::handle<FileModelTestEntity> anEntity = new FileModelTestEntity (3);
    aRead.SetEntity (anEntity);
    aRead.SetKey (0);
    EXPECT_EQ (2, anEntity->GetRefCount()); // the reference owns one count
    {
        // A copy takes its own count, 2 to 3, and gives it back at the end of the block.
        Ref aCopy = aRead;
        EXPECT_EQ (3, anEntity->GetRefCount());
        EXPECT_EQ (3, aCopy->myValue);
    }
    EXPECT_EQ (2, anEntity->GetRefCount());
    aRead.Nullify();
    EXPECT_TRUE (aRead.IsEmpty());
    EXPECT_EQ (1, anEntity->GetRefCount());
}

// The first number stands for "no entity" whatever it is (0 for tags, -1 for
// record numbers), and rebinding a number drops the old entity from the map.
TEST (Base_FileModel, BindFindAndRebind)
{
    for (int aFirst : { 0, -1 }) {
        FileModelTestModel aModel (aFirst);
        EXPECT_EQ (1, aModel.Entities().Length());
        EXPECT_TRUE (aModel.Find (aFirst).IsNull());
        // Numbers below the first one and past the end of the table give a null handle rather than
        // an error.
        EXPECT_TRUE (aModel.Find (aFirst - 1).IsNull());
        EXPECT_TRUE (aModel.Find (1000).IsNull());

        opencascade::handle<FileModelTestEntity> anA = new FileModelTestEntity (1);
        opencascade::handle<FileModelTestEntity> aB = new FileModelTestEntity (2);
        EXPECT_TRUE (aModel.Bind (600, anA)); // beyond the first block of 256
        EXPECT_EQ (anA, aModel.Find (600));
        EXPECT_TRUE (aModel.Find (599).IsNull());
        int aNumber = 0;
        ASSERT_TRUE (aModel.FindNumber (anA, aNumber));
        EXPECT_EQ (600, aNumber);

        EXPECT_TRUE (aModel.Bind (600, aB));
        EXPECT_EQ (aB, aModel.Find (600));
        EXPECT_FALSE (aModel.FindNumber (anA, aNumber));
        // A number below the first has no slot, so Bind refuses it and returns false.
        EXPECT_FALSE (aModel.Bind (aFirst - 1, anA));

        // Only aB is left in the model, hence one root. Asking twice must run ComputeRoots once,
        // as the counter shows.
        EXPECT_EQ (1, aModel.Roots().Length());
        EXPECT_EQ (1, aModel.Roots().Length());
        EXPECT_EQ (1, aModel.myComputeCalls);
    }
}

TEST (Base_FileModel, DeferredIndexIsMadeWhenAskedFor)
{
    // With -1 as the first number, 0 is an ordinary number and -2 is out of range.
    FileModelTestModel aModel (-1);
    aModel.SetIndexDeferred (true);
    opencascade::handle<FileModelTestEntity> aFirst  = new FileModelTestEntity (1);
    opencascade::handle<FileModelTestEntity> aSecond = new FileModelTestEntity (2);
    EXPECT_TRUE (aModel.Bind (4, aFirst));
    EXPECT_TRUE (aModel.Bind (0, aSecond));
    EXPECT_FALSE (aModel.Bind (-2, aSecond));
    // A later entity under a number replaces the earlier in both tables.
    EXPECT_TRUE (aModel.Bind (4, aSecond));
    int aNumber = 0;
    EXPECT_FALSE (aModel.FindNumber (aFirst, aNumber));
    // aSecond is bound under both 0 and 4; the index answers with 4.
    EXPECT_TRUE (aModel.FindNumber (aSecond, aNumber));
    EXPECT_EQ (aNumber, 4);
    // The null entity is found as well, under the first number.
    EXPECT_TRUE (aModel.FindNumber (opencascade::handle<FileModelTestEntity>(), aNumber));
    EXPECT_EQ (aNumber, -1);
    // Two keys: the null entity and aSecond, which counts once despite its two numbers. aFirst
    // lost its only number to aSecond.
    EXPECT_EQ (aModel.EntityIndexMap().Extent(), 2);
    // Back to an index kept by Bind.
    aModel.SetIndexDeferred (false);
    EXPECT_TRUE (aModel.Bind (1, aFirst));
    EXPECT_TRUE (aModel.FindNumber (aFirst, aNumber));
    EXPECT_EQ (aNumber, 1);
}
