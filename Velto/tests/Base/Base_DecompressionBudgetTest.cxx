// The decompression budget of one file: its size from the file's size or
// the setting, what streams take from it, on one thread or several, and
// the message that refuses a stream.

#include <Base_DecompressionBudget.hxx>
#include <Base_Settings.hxx>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using velto::Base_Settings;
using velto::internal::Base_DecompressionBudget;

namespace {

void Base_DecompressionBudgetTest_SetLimit (int theMiB)
{
    Base_Settings::Default()->SetValue (static_cast<Base_Settings::Id> (Base_DecompressionBudget::SettingId), theMiB);
}

} // namespace

TEST (Base_DecompressionBudgetTest, SizeFollowsTheFile)
{
    const uint64_t MiB = uint64_t (1) << 20;
    struct Case
    {
        uint64_t FileSize;
        int      Setting; //!< MiB, 0: none
        uint64_t Limit;
    } THE_CASES[] = {
        {0, 0, 256 * MiB},                    // the floor
        {7000, 0, 256 * MiB},                 // a small part
        {2684354, 0, 256 * MiB},              // just under the floor's file
        {10 * MiB, 0, 1000 * MiB},            // a hundred times the file
        {UINT64_MAX / 2, 0, UINT64_MAX},      // no overflow
        {7000, 16, 16 * MiB},                 // the setting replaces both
        {10 * MiB, 4096, 4096 * MiB},
    };
    for (const Case& aCase : THE_CASES) {
        Base_DecompressionBudgetTest_SetLimit (aCase.Setting);
        EXPECT_EQ (aCase.Limit, Base_DecompressionBudget (aCase.FileSize).Limit()) << aCase.FileSize << " " << aCase.Setting;
    }
    Base_DecompressionBudgetTest_SetLimit (0);
    EXPECT_EQ (1000 * MiB, Base_DecompressionBudget::DefaultLimit (10 * MiB));
}

TEST (Base_DecompressionBudgetTest, StreamsTakeFromOneBudget)
{
    Base_DecompressionBudgetTest_SetLimit (1);
    Base_DecompressionBudget aBudget (100);
    Base_DecompressionBudgetTest_SetLimit (0);
    ASSERT_EQ (uint64_t (1) << 20, aBudget.Limit());
    EXPECT_TRUE (aBudget.Take (600000));
    EXPECT_EQ (1048576u - 600000u, aBudget.Left());
    EXPECT_FALSE (aBudget.Take (500000)); // the sum passes it: nothing taken
    EXPECT_EQ (600000u, aBudget.Used());
    aBudget.GiveBack (100000);
    EXPECT_TRUE (aBudget.Take (500000));
    EXPECT_EQ (48576u, aBudget.Left());
    EXPECT_FALSE (aBudget.Take (48577));
    EXPECT_TRUE (aBudget.Take (48576));
    EXPECT_EQ (0u, aBudget.Left());
    EXPECT_FALSE (aBudget.Take (1));
    EXPECT_TRUE (aBudget.Take (0));
    EXPECT_EQ ("FBX: the array 'Vertices' at byte 400 would inflate to more than 5000 bytes, where the file of 100 bytes may expand to "
               "1048576 bytes in all and 1048576 are taken; set VELTO_DECOMPRESSION_LIMIT_MB to read such a file",
               aBudget.Refusal ("FBX: the array 'Vertices' at byte 400", 5000));

    // threads taking at once never take more than there is
    Base_DecompressionBudgetTest_SetLimit (1);
    Base_DecompressionBudget aShared (100);
    Base_DecompressionBudgetTest_SetLimit (0);
    std::vector<std::thread> aThreads;
    std::vector<int>         aTaken (8, 0);
    for (size_t t = 0; t < aTaken.size(); ++t) {
        aThreads.emplace_back ([&aShared, &aTaken, t] {
            while (aShared.Take (1000)) {
                ++aTaken[t];
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    int aSum = 0;
    for (int aCount : aTaken) {
        aSum += aCount;
    }
    EXPECT_EQ (1048, aSum);
    EXPECT_EQ (1048000u, aShared.Used());
}
