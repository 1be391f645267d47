#include <P21TestSchema.hxx>

#include <gtest/gtest.h>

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
