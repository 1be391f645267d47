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
