#include <Base_VisitedAddresses.hxx>

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace velto {
namespace internal {
namespace {

//! As small as the objects a walk may meet: no two share a 16-byte unit.
struct alignas (16) Base_VisitedAddressesTest_Object
{
    char myBytes[16];
};

// Objects on one page, on neighbouring pages and on pages far apart, enough
// of them for the table to grow several times between the first and last:
// each is added once, met again as known, and none that was never added is
// taken as known (the neighbours in the same unit of a page, too).
TEST (Base_VisitedAddressesTest, EachObjectOnceAcrossPagesAndGrowth)
{
    struct Case
    {
        const char* myName;
        size_t      myCount;
        size_t      myStride; // in objects: 1 fills pages densely, 256 is one object a page
    };
    const Case aCases[] = {{"dense", 5000, 1}, {"one a page", 5000, 256}, {"sparse", 3000, 1031}};
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        std::vector<Base_VisitedAddressesTest_Object> aPool (aCase.myCount * aCase.myStride + 1);
        Base_VisitedAddresses                         aSet;
        for (size_t i = 0; i < aCase.myCount; i += 2) {
            ASSERT_TRUE (aSet.Add (&aPool[i * aCase.myStride])) << i;
        }
        for (size_t i = 0; i < aCase.myCount; ++i) {
            const bool isAdded = i % 2 == 0;
            EXPECT_EQ (aSet.Contains (&aPool[i * aCase.myStride]), isAdded) << i;
            EXPECT_EQ (aSet.Add (&aPool[i * aCase.myStride]), !isAdded) << i;
            EXPECT_TRUE (aSet.Contains (&aPool[i * aCase.myStride])) << i;
        }
        EXPECT_FALSE (aSet.Contains (&aPool[aCase.myCount * aCase.myStride]));
    }
}

} // namespace
} // namespace internal
} // namespace velto
