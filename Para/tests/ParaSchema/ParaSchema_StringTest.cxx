#include <ParaSchemaTest.hxx>

using namespace velto::internal;

namespace {

//! A model of one CHAR_VALUES, one ATT_DEF_ID and one KEY holding the text,
//! written and read back; the texts of the first two read. A KEY that does
//! not read back as the CHAR_VALUES does shows as "<key differs>".
std::pair<std::string, std::string> StringTest_Trip (const std::string& theText, int theMajor,
                                                     ParaBase_Formatter::FileFormat theFormat)
{
    std::shared_ptr<ParaBase_Model>  aModel = std::make_shared<ParaBase_Model> (theMajor);
    opencascade::handle<CHAR_VALUES> aChars = new CHAR_VALUES();
    opencascade::handle<ATT_DEF_ID>  anId   = new ATT_DEF_ID();
    opencascade::handle<KEY>         aKey   = new KEY();
    aChars->values.assign (theText.data(), theText.size());
    anId->string.assign (theText.data(), theText.size());
    aKey->string.assign (theText.data(), theText.size());
    aChars->SetTag (1);
    anId->SetTag (2);
    aKey->SetTag (3);
    aModel->Bind (1, aChars);
    aModel->Bind (2, anId);
    aModel->Bind (3, aKey);
    // A node after the texts shows that the file stays in step.
    opencascade::handle<CHAR_VALUES> aLast = new CHAR_VALUES();
    aLast->values = "end";
    aLast->SetTag (4);
    aModel->Bind (4, aLast);
    ParaBase::Parser aParser;
    if (!ParaTest::Parse (aParser, ParaTest::Write (aModel, theFormat))) {
        return {"<not read>", ""};
    }
    const ParaBase_Model& aRead = *aParser.Model();
    if (static_cast<const CHAR_VALUES&> (*aRead.Find (4)).values != "end") {
        return {"<out of step>", ""};
    }
    const ParaBase_String& a = static_cast<const CHAR_VALUES&> (*aRead.Find (1)).values;
    const ParaBase_String& b = static_cast<const ATT_DEF_ID&> (*aRead.Find (2)).string;
    const ParaBase_String& k = static_cast<const KEY&> (*aRead.Find (3)).string;
    if (std::string (k.data(), k.size()) != std::string (a.data(), a.size())) {
        return {"<key differs>", ""};
    }
    return {std::string (a.data(), a.size()), std::string (b.data(), b.size())};
}

} // namespace

// Backslashes, line ends, NUL and "\9" survive both forms at schemas that
// escape texts.
TEST (ParaSchema_StringTest, SpecialCharactersSurvive)
{
    const std::string aText ("a\\b\rc\nd\0e\\9f", 12);
    for (const int aMajor : {13, 31}) {
        for (const ParaBase_Formatter::FileFormat aFormat :
             {ParaBase_Formatter::FileFormat_Text, ParaBase_Formatter::FileFormat_NeutralBinary}) {
            const std::pair<std::string, std::string> aRead = StringTest_Trip (aText, aMajor, aFormat);
            EXPECT_EQ (aText, aRead.first) << aMajor << " " << aFormat;
            EXPECT_EQ (aText, aRead.second) << aMajor << " " << aFormat;
        }
    }
    // A long text is broken into lines and read back whole.
    const std::string aLong (500, 'x');
    EXPECT_EQ (aLong, StringTest_Trip (aLong, 31, ParaBase_Formatter::FileFormat_Text).first);
}

// Below the escaping schemas a text cannot carry line ends: they are written
// as blanks, and the file stays in step.
TEST (ParaSchema_StringTest, LineEndsBelowEscapingSchemas)
{
    const std::pair<std::string, std::string> aRead = StringTest_Trip ("a\rb\nc\\9", 12, ParaBase_Formatter::FileFormat_Text);
    EXPECT_EQ ("a b c\\9", aRead.first);
    EXPECT_EQ ("a b c\\9", aRead.second);
    // The binary form carries every byte.
    EXPECT_EQ ("a\rb\nc", StringTest_Trip ("a\rb\nc", 12, ParaBase_Formatter::FileFormat_NeutralBinary).first);
}

// In text files of schema 12100 and later "\9" stands for nine blanks.
TEST (ParaSchema_StringTest, NineBlanksEscape)
{
    for (const int aVersion : {12100, 12099}) {
        const std::string aCount = aVersion == 12100 ? "11" : "4";
        const std::string aFile  = ParaTest::TextFile ("SCH_1200000_" + std::to_string (aVersion), "84 " + aCount + " 1 x\\9y 84 1 2 z");
        ParaBase::Parser  aParser;
        ASSERT_TRUE (ParaTest::Parse (aParser, aFile)) << aVersion;
        const std::string aValue = static_cast<const CHAR_VALUES&> (*aParser.Model()->Find (1)).values.c_str();
        if (aVersion == 12100) {
            EXPECT_EQ ("x         y", aValue);
            EXPECT_EQ ("z", std::string (static_cast<const CHAR_VALUES&> (*aParser.Model()->Find (2)).values.c_str()));
        } else {
            EXPECT_EQ ("x\\9y", aValue);
        }
    }
}
