// The records a step keeps for the user, and the reason a step found itself
// put before them.

#include <Base_Logger.hxx>
#include <TornavellLib_Reasons.hxx>

#include <gtest/gtest.h>

#include <algorithm>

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
        // Past the shown ones, the error took the place of the last warning
        // kept: it was shown before it led, and the count stays.
        EXPECT_EQ (aReasons.More(), aMore);
        EXPECT_EQ (aLines.size(), std::min (aBefore + 1, TornavellLib_Reasons::THE_SHOWN));
        std::ostringstream aText;
        aReasons.Print (aText, "Writing a.step failed:");
        EXPECT_EQ (aText.str().rfind ("Writing a.step failed:\n  ERROR: " + aReason + "\n  WARNING: record 0\n", 0), 0u) << aText.str();
    }
}

// Past the shown ones, an error takes the place of the last warning kept,
// and the count of the rest says of which kinds they are.
TEST (TornavellLib_ReasonsTest, ErrorsAreShownBeforeWarnings)
{
    const struct
    {
        size_t      myWarnings;
        size_t      myErrors;
        size_t      myShownErrors;
        const char* myMore;
    } THE_CASES[] = {
        { 25, 3, 3, "  ... and 8 more warnings; set VELTO_LOG_FILE for all of them\n" },
        { 0, 25, 20, "  ... and 5 more errors; set VELTO_LOG_FILE for all of them\n" },
        { 20, 25, 20, "  ... and 25 more errors and warnings; set VELTO_LOG_FILE for all of them\n" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myMore);
        TornavellLib_Reasons aReasons;
        for (size_t i = 0; i < aCase.myWarnings; ++i) {
            VELTO_LOG_WARNING ("warning " << i);
        }
        for (size_t i = 0; i < aCase.myErrors; ++i) {
            VELTO_LOG_ERROR ("error " << i);
        }
        aReasons.Stop();
        aReasons.ErrorsFirst();
        size_t anErrors = 0;
        for (const TornavellLib_Reasons::Line& aLine : aReasons.Lines()) {
            anErrors += aLine.myIsError ? 1 : 0;
        }
        EXPECT_EQ (anErrors, aCase.myShownErrors);
        std::ostringstream aText;
        aReasons.Print (aText, "Reading a.step:");
        EXPECT_EQ (aText.str().rfind ("Reading a.step:\n  ERROR: error 0\n", 0), 0u) << aText.str();
        EXPECT_NE (aText.str().find (aCase.myMore), std::string::npos) << aText.str();
    }
}

// A record that ends in a list of counted names is told by its sentence,
// its list kept apart; any other record, a reason with a colon in it
// included, is told whole.
TEST (TornavellLib_ReasonsTest, ListsOfCountedNamesAreKeptApart)
{
    const struct
    {
        const char* myRecord;
        const char* mySentence; //!< null: not a list
        const char* myList;
    } THE_RECORDS[] = {
        { "Records of types without an IFC2X3 reader are left out: IFCANNOTATION (292), IFCCURVESTYLE (27)",
          "Records of types without an IFC2X3 reader are left out", "IFCANNOTATION (292), IFCCURVESTYLE (27)" },
        { "FILE_SCHEMA names IFC4: the file is read as IFC2X3; records of types without an IFC2X3 reader are left out: IFCA (1), and 3 more",
          "FILE_SCHEMA names IFC4: the file is read as IFC2X3; records of types without an IFC2X3 reader are left out", "IFCA (1), and 3 more" },
        { "The file is damaged; what could be read is used", nullptr, nullptr },
        { "Not a STEP file: it does not begin with ISO-10303-21;", nullptr, nullptr },
        { "The file refers to 2 record numbers that it does not hold (#4, #9): what refers to them is read without them", nullptr, nullptr },
        { "#12: the record is cut (3 of 5 parameters)", nullptr, nullptr },
    };
    for (const auto& aCase : THE_RECORDS) {
        SCOPED_TRACE (aCase.myRecord);
        std::string aSentence = "unset", aList = "unset";
        const bool  isList    = TornavellLib_Reasons::SplitList (aCase.myRecord, aSentence, aList);
        EXPECT_EQ (isList, aCase.mySentence != nullptr);
        EXPECT_EQ (aSentence, aCase.mySentence ? aCase.mySentence : "unset");
        EXPECT_EQ (aList, aCase.myList ? aCase.myList : "unset");
    }
    // Told by the desktop: the list goes apart, the reason before it stays.
    TornavellLib_Reasons aReasons;
    VELTO_LOG_WARNING ("The file is damaged; what could be read is used");
    VELTO_LOG_WARNING ("Records of types without an IFC2X3 reader are left out: IFCA<B (2)");
    aReasons.Stop();
    QString aLists;
    EXPECT_EQ (aReasons.RichText (TornavellLib_Reasons::THE_TOLD, &aLists),
               QStringLiteral ("The file is damaged; what could be read is used<br>Records of types without an IFC2X3 reader are left out"));
    EXPECT_EQ (aLists, QStringLiteral ("IFCA&lt;B (2)"));
    EXPECT_TRUE (aReasons.RichText (TornavellLib_Reasons::THE_TOLD).endsWith (QStringLiteral ("left out: IFCA&lt;B (2)")));
}
