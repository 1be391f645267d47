#include <P21RM_RecordScanner.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace P21_RecordScannerTestTools {

//! One record as the scanner reads it: number, keyword, compact parameters.
struct Scanned
{
    velto::internal::P21RM_RecordScanner::Result Result;
    uint64_t                                     Number;
    std::string                                  Keyword;
    std::string                                  Parameters;
};

//! Reads every record of theText, skipping to the next record end after a
//! failure as the parser does.
inline std::vector<Scanned> ScanAll (const std::string& theText)
{
    using velto::internal::P21RM_RecordScanner;
    std::vector<Scanned> aRecords;
    P21RM_RecordScanner aScanner (theText.data(), theText.data() + theText.size());
    std::vector<char> aBuffer (theText.size() + 1);
    for (int aGuard = 0; aGuard < 1000; ++aGuard) {
        uint64_t aNumber = 0;
        const char* aKeyword = nullptr;
        size_t aLength = 0;
        char* anOut = aBuffer.data();
        const P21RM_RecordScanner::Result aResult = aScanner.Next (aNumber, aKeyword, aLength, anOut);
        if (aResult == P21RM_RecordScanner::Result_End) {
            break;
        }
        Scanned aRecord { aResult, aNumber, aKeyword ? std::string (aKeyword, aLength) : std::string(),
                          std::string (aBuffer.data(), anOut) };
        aRecords.push_back (aRecord);
        if (aResult == P21RM_RecordScanner::Result_Failed && !aScanner.SkipToRecordEnd()) {
            break;
        }
    }
    return aRecords;
}

//! Expects ScanAll of theText to give theResults, with theNumbers.
inline void ExpectRecords (const char*                                                      theText,
                           const std::vector<velto::internal::P21RM_RecordScanner::Result>& theResults,
                           const std::vector<uint64_t>&                                     theNumbers)
{
    const std::vector<Scanned> aRecords = ScanAll (theText);
    ASSERT_EQ (aRecords.size(), theResults.size()) << theText;
    for (size_t i = 0; i < aRecords.size(); ++i) {
        EXPECT_EQ (aRecords[i].Result, theResults[i]) << theText << " #" << i;
        EXPECT_EQ (aRecords[i].Number, theNumbers[i]) << theText << " #" << i;
    }
}

} // namespace P21_RecordScannerTestTools

// The record grammar: white space and comments between tokens go, strings
// keep their spaces but not their line breaks.
TEST (P21_RecordScannerTest, RecordGrammar)
{
    using velto::internal::P21RM_RecordScanner;
    struct Case { const char* myText; uint64_t myNumber; const char* myKeyword; const char* myParameters; };
    const Case THE_CASES[] = {
        { "#12=CIRCLE('',#11,2.5);", 12, "CIRCLE", "'',#11,2.5" },
        { "#12 = CIRCLE ( '' , #11 ,\n 2.5 ) ;", 12, "CIRCLE", "'',#11,2.5" },
        { "/*c*/#12/*c*/=/*c*/CIRCLE/*c*/(''/*c*/,#11,\r\n/* ); */2.5)/*c*/;", 12, "CIRCLE", "'',#11,2.5" },
        { "#1=A('a b',' x ');", 1, "A", "'a b',' x '" },
        { "#1=A('line\nbreak\tand tab');", 1, "A", "'linebreakand tab'" },
        { "#7=(A(1)B(#3));", 7, "", "A(1)B(#3)" },
        { "#7=( A(1) B ( #3 ) );", 7, "", "A(1)B(#3)" },
        { "#2=P(.T.,$,*,(1.,2.),(),LENGTH_MEASURE(1.E-3));", 2, "P", ".T.,$,*,(1.,2.),(),LENGTH_MEASURE(1.E-3)" },
        { "#00042=X();", 42, "X", "" },
        // Strings are not structure: ");", "/*" and "K(" inside them stay text.
        { "#3=A('x);#4=B(');", 3, "A", "'x);#4=B('" },
        { "#3=A('/* not a comment */',1);", 3, "A", "'/* not a comment */',1" },
        { "#3=A('it''s','',(''''));", 3, "A", "'it''s','',('''')" },
        { "#3=A('x'')',1);", 3, "A", "'x'')',1" },
        // Unescaped apostrophes in names of careless writers still read.
        { "#3=A('Bob's part',1);", 3, "A", "'Bob's part',1" },
        // Names may quote whole records, each on a line of its own: their
        // apostrophes come in pairs up to the string's end.
        { "#3=A('x);\n#4=B(1);\n#5=C(',1);", 3, "A", "'x);#4=B(1);#5=C(',1" },
        { "#3=A('x);\n#4=B(''y'');\n#5=C(',1);", 3, "A", "'x);#4=B(''y'');#5=C(',1" },
        { "#3=A('x);\r\n  # 4  =  B(','y');", 3, "A", "'x);  # 4  =  B(','y'" },
    };
    for (const Case& c : THE_CASES) {
        const std::vector<P21_RecordScannerTestTools::Scanned> aRecords = P21_RecordScannerTestTools::ScanAll (c.myText);
        ASSERT_EQ (aRecords.size(), 1u) << c.myText;
        EXPECT_EQ (aRecords[0].Result, P21RM_RecordScanner::Result_Record) << c.myText;
        EXPECT_EQ (aRecords[0].Number, c.myNumber) << c.myText;
        EXPECT_EQ (aRecords[0].Keyword, c.myKeyword) << c.myText;
        EXPECT_EQ (aRecords[0].Parameters, c.myParameters) << c.myText;
    }
}

// Broken records are reported with the number read so far, and the next
// record is read.
TEST (P21_RecordScannerTest, BrokenRecords)
{
    using velto::internal::P21RM_RecordScanner;
    struct Case { const char* myText; P21RM_RecordScanner::Result myResult; uint64_t myNumber; bool myHasNext; };
    const Case THE_CASES[] = {
        { "#5 A(1);#6=B(2);", P21RM_RecordScanner::Result_Failed, 5, true },          // no "="
        { "X#5=A(1);#6=B(2);", P21RM_RecordScanner::Result_Failed, 0, true },         // no "#"
        { "#=A(1);#6=B(2);", P21RM_RecordScanner::Result_Failed, 0, true },           // no number
        { "#99999999999999999999999=A(1);#6=B(2);", P21RM_RecordScanner::Result_Failed, 0, true }, // too large
        { "#5=A((1,2);#6=B(2);", P21RM_RecordScanner::Result_Malformed, 5, true },    // unbalanced
        { "#5=A(1));#6=B(2);", P21RM_RecordScanner::Result_Malformed, 5, true },      // unbalanced
        { "#5=A('abc);#6=B(2);", P21RM_RecordScanner::Result_Unclosed, 5, true },     // a string that never closes
        // Without a parameter list the record end found is the next record's.
        { "#5=A;#6=B(2);", P21RM_RecordScanner::Result_Failed, 5, false },
    };
    for (const Case& c : THE_CASES) {
        const std::vector<P21_RecordScannerTestTools::Scanned> aRecords = P21_RecordScannerTestTools::ScanAll (c.myText);
        ASSERT_EQ (aRecords.size(), c.myHasNext ? 2u : 1u) << c.myText;
        EXPECT_EQ (aRecords[0].Result, c.myResult) << c.myText;
        EXPECT_EQ (aRecords[0].Number, c.myNumber) << c.myText;
        if (!c.myHasNext) {
            continue;
        }
        EXPECT_EQ (aRecords[1].Result, P21RM_RecordScanner::Result_Record) << c.myText;
        EXPECT_EQ (aRecords[1].Number, 6u) << c.myText;
        EXPECT_EQ (aRecords[1].Parameters, "2") << c.myText;
    }
}

// A string that has lost its closing apostrophe runs into the records
// after it: the first of their strings holds the apostrophe it would end
// at, one more than pairs. The record ends at the record end inside it,
// and the records after that are read.
TEST (P21_RecordScannerTest, StringsThatRunOver)
{
    using velto::internal::P21RM_RecordScanner;
    const P21RM_RecordScanner::Result U = P21RM_RecordScanner::Result_Unclosed;
    const P21RM_RecordScanner::Result R = P21RM_RecordScanner::Result_Record;
    struct Case { const char* myText; std::vector<P21RM_RecordScanner::Result> myResults; std::vector<uint64_t> myNumbers; };
    const Case THE_CASES[] = {
        { "#5=A('abc);\n#6=B('x',2);", { U, R }, { 5, 6 } },
        { "#5=A('abc);\n#6=B('',1);\n#7=C(''y'','x',2);", { U, R, R }, { 5, 6, 7 } },
        // Pairs all the way to the end: a whole string.
        { "#5=A('abc);\n#6=B('',1);\n#7=C(',2);", { R }, { 5 } },
    };
    for (const Case& c : THE_CASES) {
        P21_RecordScannerTestTools::ExpectRecords (c.myText, c.myResults, c.myNumbers);
    }
}

// An instance name "#n =" outside strings and comments ends the record it
// stands in: the scanner reports that record and reads on from the name.
TEST (P21_RecordScannerTest, InstanceNamesEndRecords)
{
    using velto::internal::P21RM_RecordScanner;
    struct Case { const char* myText; std::vector<P21RM_RecordScanner::Result> myResults; std::vector<uint64_t> myNumbers; };
    const P21RM_RecordScanner::Result N = P21RM_RecordScanner::Result_Nested;
    const P21RM_RecordScanner::Result M = P21RM_RecordScanner::Result_Malformed;
    const P21RM_RecordScanner::Result R = P21RM_RecordScanner::Result_Record;
    const Case THE_CASES[] = {
        { "#3=A(#4=B((0.,0.)),$);#5=C(1);", { N, M, R }, { 3, 4, 5 } },
        { "#3=A(1)\n#4=B(2);", { N, R }, { 3, 4 } },
        { "#3=A((1)\n#4=B(2);", { N, R }, { 3, 4 } },
        { "#3=(A()B(#4=C()));#5=C(1);", { N, M, R }, { 3, 4, 5 } },
        { "#3=A(M(#4 /* c */ =B(1)));#5=C(1);", { N, M, R }, { 3, 4, 5 } },
        { "#3=\n#4=B(2);", { N, R }, { 3, 4 } },
        // Not instance names: text, comments, "=" without "#n" before it.
        { "#3=A('#4=B(1);',/* #5=C(); */#6);#7=C(1);", { R, R }, { 3, 7 } },
        { "#3=A(1=2,#=,'#4=');#7=C(1);", { R, R }, { 3, 7 } },
    };
    for (const Case& c : THE_CASES) {
        P21_RecordScannerTestTools::ExpectRecords (c.myText, c.myResults, c.myNumbers);
    }
    const std::string aText = "#3=A(1)#4=B(2);";
    P21RM_RecordScanner aScanner (aText.data(), aText.data() + aText.size());
    std::vector<char> aBuffer (aText.size() + 1);
    uint64_t aNumber = 0;
    const char* aKeyword = nullptr;
    size_t aLength = 0;
    char* anOut = aBuffer.data();
    ASSERT_EQ (aScanner.Next (aNumber, aKeyword, aLength, anOut), N);
    EXPECT_EQ (aScanner.InnerNumber(), 4u);
    EXPECT_TRUE (aScanner.IsInnerAfterList());
    EXPECT_EQ (aScanner.Cursor(), aText.data() + 7);
}

// Record ends are found outside strings and comments only.
TEST (P21_RecordScannerTest, RecordEnds)
{
    struct Case { const char* myText; int myEnd; };
    const Case THE_CASES[] = {
        { "#1=A(1);#2=B(2);", 8 },
        { "#1=A(1) \n ;#2", 11 },
        { "#1=A(');');#2=B(2);", 11 },
        { "#1=A(/* ); */1);#2=B(2);", 16 },
        { "#1=A('it''s);');#2", 16 },
        { "#1=A(1)", -1 },
        { "#1=A(1) x;", -1 },
    };
    for (const Case& c : THE_CASES) {
        const std::string aText (c.myText);
        velto::internal::P21RM_RecordScanner aScanner (aText.data(), aText.data() + aText.size());
        const char* anEnd = aScanner.FindRecordEnd (aText.data());
        EXPECT_EQ (anEnd ? static_cast<int> (anEnd - aText.data()) : -1, c.myEnd) << c.myText;
    }
}

// Hostile input costs linear time: many apostrophes or comment openers
// without an end must not make each one scan to the end of the data.
TEST (P21_RecordScannerTest, LinearOnHostileInput)
{
    for (const char* aPattern : { "'a", "/*", "' ", "(", "''a" }) {
        std::string aText = "#1=A(";
        while (aText.size() < (4u << 20)) {
            aText += aPattern;
        }
        aText += ");";
        const std::vector<P21_RecordScannerTestTools::Scanned> aRecords = P21_RecordScannerTestTools::ScanAll (aText);
        ASSERT_EQ (aRecords.size(), 1u) << aPattern;
        velto::internal::P21RM_RecordScanner aScanner (aText.data(), aText.data() + aText.size());
        EXPECT_NE (aScanner.FindRecordEnd (aText.data()), nullptr) << aPattern;
    }
}
