#include <P21Base_RecordNumbers.hxx>
#include <P21TestSchema.hxx>
#include <P21WM_Formatter.hxx>
#include <VeltoLogCapture.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace P21_ModelTestTools {

inline velto::internal::P21Schema_EntityPtr NewItem()
{
    return velto::internal::P21Schema_EntityPtr (new P21TestSchema::RepresentationItem());
}

} // namespace P21_ModelTestTools

TEST (P21_ModelTest, TwoWayTable)
{
    velto::internal::P21Base_Model aModel;
    const velto::internal::P21Schema_EntityPtr anA = P21_ModelTestTools::NewItem();
    const velto::internal::P21Schema_EntityPtr aB = P21_ModelTestTools::NewItem();
    EXPECT_TRUE (aModel.Insert (5, anA));
    EXPECT_FALSE (aModel.Insert (5, aB));  // number taken
    EXPECT_FALSE (aModel.Insert (6, anA)); // entity taken
    EXPECT_FALSE (aModel.Insert (7, nullptr));
    EXPECT_EQ (aModel.Size(), 1u);
    EXPECT_EQ (aModel.Find (5), anA);
    EXPECT_FALSE (aModel.Find (6));
    EXPECT_EQ (aModel.FindNumber (anA.get()), 5u);
    EXPECT_EQ (aModel.FindNumber (aB.get()), 0u);
    EXPECT_EQ (anA->RefCount(), 2); // the test and the table

    // A new entity handed over without its memory being touched: found by
    // number at once, by address once bound; a number taken leaves it to
    // the caller.
    velto::internal::P21Schema_EntityPtr aC = P21_ModelTestTools::NewItem();
    velto::internal::P21Schema_BaseEntity* const aTaken = aC.get();
    EXPECT_EQ (aModel.InsertNew (5, aC), velto::internal::P21Base_Model::NotFound);
    EXPECT_EQ (aC.get(), aTaken);
    const size_t anIndex = aModel.InsertNew (8, aC);
    ASSERT_EQ (anIndex, 1u);
    EXPECT_FALSE (aC);
    EXPECT_EQ (aModel.Seek (8), aTaken);
    EXPECT_EQ (aModel.FindNumber (aTaken), 0u);
    aModel.Bind (anIndex);
    EXPECT_EQ (aModel.FindNumber (aTaken), 8u);
    EXPECT_EQ (aTaken->RefCount(), 1); // the table alone
    aModel.Clear();
    EXPECT_EQ (anA->RefCount(), 1);
}

// Iteration runs in ascending numbers whatever the order of registration;
// lookups stay right through growth.
TEST (P21_ModelTest, OrderAndGrowth)
{
    velto::internal::P21Base_Model aModel;
    std::vector<uint64_t> aNumbers;
    for (uint64_t i = 0; i < 5000; ++i) {
        aNumbers.push_back ((i * 7919) % 5003 + 1);
        aNumbers.push_back (uint64_t (1) << 40 | i); // far apart
    }
    std::vector<velto::internal::P21Schema_EntityPtr> anEntities;
    for (uint64_t aNumber : aNumbers) {
        anEntities.push_back (P21_ModelTestTools::NewItem());
        ASSERT_TRUE (aModel.Insert (aNumber, anEntities.back()));
    }
    ASSERT_EQ (aModel.Size(), aNumbers.size());
    for (size_t i = 0; i < aNumbers.size(); ++i) {
        EXPECT_EQ (aModel.Seek (aNumbers[i]), anEntities[i].get());
        EXPECT_EQ (aModel.FindNumber (anEntities[i].get()), aNumbers[i]);
    }
    uint64_t aPrevious = 0;
    size_t aCount = 0;
    for (const velto::internal::P21Base_Model::Entry& anEntry : aModel) {
        EXPECT_GT (anEntry.Number, aPrevious);
        aPrevious = anEntry.Number;
        ++aCount;
    }
    EXPECT_EQ (aCount, aNumbers.size());

    // Numbers 5, 2, 9 iterate as 2, 5, 9.
    velto::internal::P21Base_Model aSmall;
    for (uint64_t aNumber : { 5, 2, 9 }) {
        aSmall.Insert (aNumber, P21_ModelTestTools::NewItem());
    }
    std::vector<uint64_t> anOrder;
    for (const velto::internal::P21Base_Model::Entry& anEntry : aSmall) {
        anOrder.push_back (anEntry.Number);
    }
    EXPECT_EQ (anOrder, (std::vector<uint64_t> { 2, 5, 9 }));
}

// Dense numbers are found through a table by number, the others through
// the hash: whichever side holds a number, a lookup finds exactly what was
// registered, misses between registered numbers stay misses, and a number
// taken twice is refused, before and after the table grows or is cleared.
TEST (P21_ModelTest, DenseAndSparseNumbers)
{
    // A name, the first number, the step between numbers, their count and,
    // when not 0, the modulus the numbers are taken by.
    struct Case { const char* Name; uint64_t First; int64_t Step; size_t Count; uint64_t Modulus; };
    const Case aCases[] = {
        { "ascending from 1", 1, 1, 20000, 0 },
        { "descending from past the first page", 400000, -7, 50000, 0 },
        { "from zero, every third", 0, 3, 20000, 0 },
        { "every hundredth: past the table's bound", 7, 100, 3000, 0 },
        { "from far away", uint64_t (1) << 33, 1, 3000, 0 },
        // Hashed at first, then taken over by the table as it grows.
        { "scattered over 0 to 200002", 1, 7919, 200003, 200003 },
        { "the last number first, then from zero", 99999, 1, 100000, 100000 },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        velto::internal::P21Base_Model aModel;
        for (int aRound = 0; aRound < 2; ++aRound) {
            aModel.Clear();
            std::vector<velto::internal::P21Schema_EntityPtr> anEntities;
            auto aNumberAt = [&aCase] (size_t i) {
                const uint64_t aNumber = aCase.First + static_cast<uint64_t> (aCase.Step * static_cast<int64_t> (i));
                return aCase.Modulus != 0 ? aNumber % aCase.Modulus : aNumber;
            };
            for (size_t i = 0; i < aCase.Count; ++i) {
                anEntities.push_back (P21_ModelTestTools::NewItem());
                ASSERT_TRUE (aModel.Insert (aNumberAt (i), anEntities.back()));
            }
            const velto::internal::P21Schema_EntityPtr anOther = P21_ModelTestTools::NewItem();
            EXPECT_FALSE (aModel.Insert (aNumberAt (aCase.Count / 2), anOther));
            EXPECT_EQ (aModel.FindNumber (anOther.get()), 0u);
            for (size_t i = 0; i < aCase.Count; ++i) {
                const uint64_t aNumber = aNumberAt (i);
                ASSERT_EQ (aModel.Seek (aNumber), anEntities[i].get()) << aNumber;
                ASSERT_EQ (aModel.FindNumber (anEntities[i].get()), aNumber);
                if (aCase.Step > 1 && aCase.Modulus == 0) {
                    ASSERT_EQ (aModel.Seek (aNumber + 1), nullptr) << aNumber + 1;
                }
            }
            const uint64_t aPast = aCase.Modulus != 0 ? aCase.Modulus : aCase.Step > 0 ? aNumberAt (aCase.Count) : aCase.First + 1;
            EXPECT_EQ (aModel.Seek (aPast), nullptr);
        }
    }
}

// Compact() lets the tables by number go only where the entries ascend:
// lookups either way give what they gave, misses stay misses, and a later
// Insert still refuses a number or an entity taken and finds what it adds.
TEST (P21_ModelTest, CompactKeepsLookups)
{
    struct Case { const char* Name; std::vector<uint64_t> Numbers; };
    const Case aCases[] = {
        { "ascending, sparse", { 3, 10, 11, 500, 70000, 70001, uint64_t (1) << 40 } },
        { "descending", { 90, 70, 50, 10 } },
        { "one entry", { 7 } },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        velto::internal::P21Base_Model aModel;
        std::vector<uint64_t> aNumbers = aCase.Numbers;
        std::vector<velto::internal::P21Schema_EntityPtr> anEntities;
        for (uint64_t aNumber : aNumbers) {
            anEntities.push_back (P21_ModelTestTools::NewItem());
            ASSERT_TRUE (aModel.Insert (aNumber, anEntities.back()));
        }
        aModel.Compact();
        auto aCheck = [&]() {
            for (size_t i = 0; i < aNumbers.size(); ++i) {
                EXPECT_EQ (aModel.Seek (aNumbers[i]), anEntities[i].get()) << aNumbers[i];
                EXPECT_EQ (aModel.FindNumber (anEntities[i].get()), aNumbers[i]);
                EXPECT_EQ (aModel.Seek (aNumbers[i] + 2), nullptr) << aNumbers[i] + 2;
            }
            EXPECT_EQ (aModel.Seek (0), nullptr);
        };
        aCheck();
        EXPECT_FALSE (aModel.Insert (aNumbers.front(), P21_ModelTestTools::NewItem()));
        EXPECT_FALSE (aModel.Insert (1000001, anEntities.front()));
        anEntities.push_back (P21_ModelTestTools::NewItem());
        aNumbers.push_back (1000003);
        ASSERT_TRUE (aModel.Insert (1000003, anEntities.back()));
        aCheck();
        EXPECT_EQ (aModel.Size(), aNumbers.size());
    }
}

// An entity held by two models at once, or by a model after the one that
// read it went: each model finds the number it gave, and none finds an
// entity it does not hold.
TEST (P21_ModelTest, EntityInSeveralModels)
{
    const velto::internal::P21Schema_EntityPtr anA = P21_ModelTestTools::NewItem();
    const velto::internal::P21Schema_EntityPtr aB = P21_ModelTestTools::NewItem();
    velto::internal::P21Base_Model aSecond;
    {
        velto::internal::P21Base_Model aFirst;
        ASSERT_TRUE (aFirst.Insert (1, anA));
        ASSERT_TRUE (aFirst.Insert (2, aB));
        // The second model registers them at the same entry positions, and
        // in the other order.
        ASSERT_TRUE (aSecond.Insert (20, aB));
        ASSERT_TRUE (aSecond.Insert (10, anA));
        EXPECT_FALSE (aSecond.Insert (30, anA)); // entity taken there too
        EXPECT_EQ (aFirst.FindNumber (anA.get()), 1u);
        EXPECT_EQ (aFirst.FindNumber (aB.get()), 2u);
        EXPECT_EQ (aSecond.FindNumber (anA.get()), 10u);
        EXPECT_EQ (aSecond.FindNumber (aB.get()), 20u);
        EXPECT_EQ (aSecond.IndexOf (aB.get()), 0u);
    }
    EXPECT_EQ (aSecond.FindNumber (anA.get()), 10u);
    EXPECT_EQ (aSecond.FindNumber (aB.get()), 20u);
    velto::internal::P21Base_Model aThird;
    ASSERT_TRUE (aThird.Insert (5, anA));
    EXPECT_EQ (aThird.FindNumber (anA.get()), 5u);
    EXPECT_EQ (aThird.FindNumber (aB.get()), 0u);
    EXPECT_EQ (aThird.IndexOf (aB.get()), velto::internal::P21Base_Model::NotFound);
    aThird.Clear();
    EXPECT_EQ (aThird.FindNumber (anA.get()), 0u);
    EXPECT_EQ (aSecond.FindNumber (anA.get()), 10u);
    EXPECT_EQ (anA->RefCount(), 2); // the test and the second model
}

// The numbers a read model keeps for those who read its entities after it
// is gone: each entity's own, also for one that another model holds first
// and for numbers past 32 bits; none for an entity of no model. A model
// that registers one of them later finds it by its own number, and the
// numbering in runs gives way for it.
TEST (P21_ModelTest, NumbersKeptPastTheModel)
{
    using velto::internal::P21Base_Model;
    const velto::internal::P21Schema_EntityPtr anA = P21_ModelTestTools::NewItem();
    const velto::internal::P21Schema_EntityPtr aB = P21_ModelTestTools::NewItem();
    const velto::internal::P21Schema_EntityPtr aForeign = P21_ModelTestTools::NewItem();
    const velto::internal::P21Schema_EntityPtr anOther = P21_ModelTestTools::NewItem();
    for (const uint64_t aHigh : { uint64_t (40), uint64_t (1) << 40 }) {
        SCOPED_TRACE (aHigh);
        P21Base_Model anOwner;
        ASSERT_TRUE (anOwner.Insert (3, aForeign));
        std::shared_ptr<const velto::internal::P21Base_RecordNumbers> aNumbers;
        {
            P21Base_Model aRead;
            ASSERT_TRUE (aRead.Insert (7, anA));
            ASSERT_TRUE (aRead.Insert (aHigh, aB));
            ASSERT_TRUE (aRead.Insert (9, aForeign));
            aNumbers = aRead.KeepNumbers();
        }
        EXPECT_EQ (aNumbers->Find (*anA), 7u);
        EXPECT_EQ (aNumbers->Find (*aB), aHigh);
        EXPECT_EQ (aNumbers->Find (*aForeign), 9u);
        EXPECT_EQ (aNumbers->Find (*anOther), 0u);
        P21Base_Model aLater;
        ASSERT_TRUE (aLater.Insert (1, aB));
        EXPECT_EQ (aLater.FindNumber (aB.get()), 1u);
        EXPECT_EQ (aNumbers->Find (*aB), aHigh);
        EXPECT_FALSE (P21Base_Model::MarkRun (*anA, 0));
    }
}

// An entity the model forgets: its reference goes, its number finds
// nothing, the others are found as before, and the model goes without
// touching it. One another model's slot holds, or whose parameter text is
// kept, is not forgotten.
TEST (P21_ModelTest, ForgetLetsTheEntityGo)
{
    velto::internal::P21Base_Model aModel;
    std::vector<velto::internal::P21Schema_EntityPtr> anEntities;
    for (uint64_t i = 1; i <= 4; ++i) {
        anEntities.push_back (P21_ModelTestTools::NewItem());
        ASSERT_TRUE (aModel.Insert (i, anEntities.back()));
    }
    velto::internal::P21Base_Model aFirst;
    const velto::internal::P21Schema_EntityPtr aForeign = P21_ModelTestTools::NewItem();
    ASSERT_TRUE (aFirst.Insert (1, aForeign));
    ASSERT_TRUE (aModel.Insert (5, aForeign));
    aModel.KeepParameters (anEntities[3].get(), "#99", 3);

    const velto::internal::P21Schema_BaseEntity* aGone = anEntities[1].get();
    EXPECT_TRUE (aModel.Forget (aGone));
    EXPECT_EQ (aGone->RefCount(), 1); // the test's
    EXPECT_FALSE (aModel.Forget (aGone));
    EXPECT_FALSE (aModel.Find (2));
    EXPECT_EQ (aModel.FindNumber (aGone), 0u);
    EXPECT_FALSE (aModel.Forget (aForeign.get()));
    EXPECT_FALSE (aModel.Forget (anEntities[3].get()));
    EXPECT_FALSE (aModel.Forget (nullptr));
    for (uint64_t aNumber : { 1u, 3u, 4u }) {
        EXPECT_EQ (aModel.Seek (aNumber), anEntities[aNumber - 1].get()) << aNumber;
        EXPECT_EQ (aModel.FindNumber (anEntities[aNumber - 1].get()), aNumber);
    }
    EXPECT_EQ (aModel.FindNumber (aForeign.get()), 5u);
    size_t aHeld = 0;
    for (const velto::internal::P21Base_Model::Entry& anEntry : aModel) {
        aHeld += anEntry.Entity ? 1 : 0;
    }
    EXPECT_EQ (aHeld, 4u);
    // Another model may register the forgotten entity with its own slot.
    velto::internal::P21Base_Model aNext;
    ASSERT_TRUE (aNext.Insert (7, anEntities[1]));
    EXPECT_EQ (aNext.FindNumber (aGone), 7u);
    aModel.Clear();
    EXPECT_EQ (anEntities[0]->RefCount(), 1);
}

// A model with a forgotten entity is not written: the records referring
// to it would lose the reference and read as another model. The error
// says so, the stream stays empty and no file is left; a model without
// forgotten entries is written as before, also after Clear.
TEST (P21_ModelTest, WritingAfterForgetFails)
{
    velto::internal::P21Base_Model aModel;
    boost::intrusive_ptr<P21TestSchema::Vector> aVector (new P21TestSchema::Vector());
    aVector->orientation = new P21TestSchema::Direction();
    ASSERT_TRUE (aModel.Insert (1, aVector->orientation));
    ASSERT_TRUE (aModel.Insert (2, aVector));
    ASSERT_TRUE (aModel.Forget (aVector->orientation.get()));
    EXPECT_EQ (aModel.NbForgotten(), 1u);
    const std::string aPath = ::testing::TempDir() + "P21_ModelTest_forgotten.stp";
    std::remove (aPath.c_str());
    for (bool isConcurrent : { false, true }) {
        const std::unique_ptr<velto::internal::P21WM_Formatter> aFormatter =
            P21TestSchema::NewFormatter (P21TestSchema::WriterParameters (isConcurrent, true));
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        std::ostringstream    aStream;
        EXPECT_FALSE (aFormatter->Format (aModel, aStream));
        EXPECT_EQ (aStream.str(), "");
        EXPECT_FALSE (aFormatter->Format (aModel, velto::Base_UTF16String (aPath.c_str())));
        EXPECT_FALSE (std::ifstream (aPath).good());
        EXPECT_EQ (aLog.Count ("1 of the model's entities were let go after its conversion"), 2u) << aLog.All();
    }
    aModel.Clear();
    EXPECT_EQ (aModel.NbForgotten(), 0u);
    ASSERT_TRUE (aModel.Insert (2, aVector));
    ASSERT_TRUE (aModel.Insert (1, aVector->orientation));
    std::ostringstream aStream;
    EXPECT_TRUE (P21TestSchema::NewFormatter (P21TestSchema::WriterParameters (false, true))->Format (aModel, aStream));
    EXPECT_NE (aStream.str().find ("#2=VECTOR('',#1,0.0);"), std::string::npos) << aStream.str();
}
