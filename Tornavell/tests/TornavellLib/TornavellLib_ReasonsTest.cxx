// The records a step keeps for the user, and the reason a step found itself
// put before them.

#include <Base_Logger.hxx>
#include <TornavellLib_Reasons.hxx>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using velto::TornavellLib_Reasons;

// The reason leads, its logged copy is not told twice, and when that copy
// fell past the records shown the count of the rest no longer holds it.
TEST (TornavellLib_ReasonsTest, LeadComesFirstAndOnce)
{
    const std::string aReason = "the model holds no shape this format can write";
    for (const size_t aBefore : { size_t (2), TornavellLib_Reasons::THE_SHOWN + 3 }) {
        SCOPED_TRACE (aBefore);
        TornavellLib_Reasons aReasons;
        for (size_t i = 0; i < aBefore; ++i) {
            VELTO_LOG_WARNING ("record " << i);
        }
        VELTO_LOG_ERROR (aReason);
        aReasons.Stop();
        const size_t aMore = aReasons.More();
        aReasons.Lead (aReason);
        const std::vector<TornavellLib_Reasons::Line> aLines = aReasons.Lines();
        ASSERT_FALSE (aLines.empty());
        EXPECT_TRUE (aLines.front().myIsError);
        EXPECT_EQ (aLines.front().myText, aReason);
        size_t aCount = 0;
        for (const TornavellLib_Reasons::Line& aLine : aLines) {
            aCount += aLine.myText == aReason ? 1 : 0;
        }
        EXPECT_EQ (aCount, 1u);
        const bool wasShown = aBefore < TornavellLib_Reasons::THE_SHOWN;
        EXPECT_EQ (aReasons.More(), wasShown ? aMore : aMore - 1);
        EXPECT_EQ (aLines.size(), wasShown ? aBefore + 1 : TornavellLib_Reasons::THE_SHOWN + 1);
        std::ostringstream aText;
        aReasons.Print (aText, "Writing a.step failed:");
        EXPECT_EQ (aText.str().rfind ("Writing a.step failed:\n  ERROR: " + aReason + "\n  WARNING: record 0\n", 0), 0u) << aText.str();
    }
}
