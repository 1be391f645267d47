#include <ParaTest.hxx>

#include <Base_Settings.hxx>
#include <ParaBase_UnrecognizedEntity.hxx>
#include <ParaSchema_AllTypes.hxx>

using namespace velto::internal;
using velto::Base_Settings;

namespace {

//! A node class no writer driver knows (every node type of the schema has one).
class FormatterTest_Writerless : public ParaBase_Entity
{
public:
    bool ExistsInBaseSchema() const override { return false; }
    void Accept (ParaBase_EntityVisitor&) const override {}
    opencascade::handle<ParaBase_Entity> NewEmpty() const override { return new FormatterTest_Writerless(); }

    DEFINE_STANDARD_RTTI_INLINE (FormatterTest_Writerless, ParaBase_Entity)
};

//! A model of the major version with nodes of several types, the node table
//! with empty slots where theGap says.
std::shared_ptr<ParaBase_Model> FormatterTest_Model (int theMajor, int theCount, int theGap = 0)
{
    std::shared_ptr<ParaBase_Model> aModel = std::make_shared<ParaBase_Model> (theMajor);
    opencascade::handle<ParaBase_Entity> aPrevious;
    int                                  aTag = 1;
    for (int i = 0; i < theCount; ++i, ++aTag) {
        if (theGap > 0 && i % theGap == 0) {
            ++aTag; // an empty slot
        }
        opencascade::handle<ParaBase_Entity> aNode;
        switch (i % 4) {
            case 0: {
                opencascade::handle<POINT> aPoint = new POINT();
                aPoint->pvec                      = {i * 0.5, 1. / (i + 1), -2.};
                aPoint->next.SetEntity (aPrevious);
                aNode = aPoint;
                break;
            }
            case 1: {
                opencascade::handle<BODY> aBody = new BODY();
                aBody->highest_node_id          = i;
                aBody->res_size                 = 1000.;
                aBody->shell.SetEntity (aPrevious);
                aNode = aBody;
                break;
            }
            case 2: {
                opencascade::handle<CHAR_VALUES> aText = new CHAR_VALUES();
                aText->values                          = "text " + std::to_string (i);
                aNode                                  = aText;
                break;
            }
            default: {
                opencascade::handle<LIST> aList = new LIST();
                aList->list_type                = 4;
                aList->list_block.SetEntity (aPrevious);
                aNode = aList;
                break;
            }
        }
        aNode->SetTag (aTag);
        aModel->Bind (aTag, aNode);
        aPrevious = aNode;
    }
    return aModel;
}

//! Runs the formatter with the concurrency setting as asked.
std::string FormatterTest_Write (const std::shared_ptr<ParaBase_Model>& theModel, ParaBase_Formatter::FileFormat theFormat,
                                 bool theIsParallel)
{
    const std::shared_ptr<Base_Settings>& aSettings = Base_Settings::Default();
    const bool                            anOld     = aSettings->BoolValue (Base_Settings::Common_ConcurrentMode, true);
    aSettings->SetValue (Base_Settings::Common_ConcurrentMode, theIsParallel);
    const std::string aBytes = ParaTest::Write (theModel, theFormat, true);
    aSettings->SetValue (Base_Settings::Common_ConcurrentMode, anOld);
    return aBytes;
}

//! The text without line breaks (the 80-column output puts them anywhere).
std::string FormatterTest_NoBreaks (const std::string& theText)
{
    std::string aText;
    for (const char c : theText) {
        if (c != '\n') {
            aText.push_back (c);
        }
    }
    return aText;
}

} // namespace

// The file data for targets at and above the base schema, and the embedded
// schema entry at the first node of each type only.
TEST (ParaBase_FormatterTest, FileDataAndEmbeddedEntries)
{
    const std::string aBase = ParaTest::Write (FormatterTest_Model (13, 2), ParaBase_Formatter::FileFormat_Text, true);
    EXPECT_EQ (0u, aBase.find ("T51 : TRANSMIT FILE created by modeller version 1300000" "17 SCH_1300000_13006" "0 "));
    const std::shared_ptr<ParaBase_Model> aNewModel = FormatterTest_Model (31, 6);
    const std::string aNewest = ParaTest::Write (aNewModel, ParaBase_Formatter::FileFormat_NeutralBinary, true);
    const std::string aPrefix = std::string ("PS\0\0", 4) + std::string ("\0\x33", 2) + ": TRANSMIT FILE created by modeller version 3100000"
                              + std::string ("\0\0\0\x17", 4) + "SCH_3100000_31001_13006" + std::string ("\0\xD7\0\0\0\0", 6);
    EXPECT_EQ (aPrefix, aNewest.substr (0, aPrefix.size()));
    // POINT (29): 255 at its first node only.
    const std::string aRecords = aNewest.substr (aPrefix.size());
    EXPECT_EQ ("001D" "FF" "0002", ParaTest::Hex (aRecords.substr (0, 5)));
    EXPECT_EQ ("001D" "0006", ParaTest::Hex (aRecords.substr (aRecords.find (std::string ("\0\x1D\0\x06", 4)), 4)));
    // LIST (70): its steps, ending in "Z", at its first node.
    ParaBase::Parser aParser;
    ASSERT_TRUE (ParaTest::Parse (aParser, aNewest));
    EXPECT_EQ (6, aParser.Model()->Entities().Length() - 1);
    // An empty model: file data and terminator only.
    const std::shared_ptr<ParaBase_Model> anEmpty = std::make_shared<ParaBase_Model> (13);
    EXPECT_EQ ("T51 : TRANSMIT FILE created by modeller version 1300000" "17 SCH_1300000_13006" "0 1 0 ",
               FormatterTest_NoBreaks (ParaTest::Write (anEmpty, ParaBase_Formatter::FileFormat_Text, true)));
    EXPECT_EQ (std::string ("\0\x01\0\x01", 4),
               ParaTest::Write (anEmpty, ParaBase_Formatter::FileFormat_NeutralBinary, true).substr (82));
}

// Serial and parallel formatting write the same records in the same order;
// the binary outputs are the same bytes.
TEST (ParaBase_FormatterTest, SerialAndParallelAgree)
{
    for (const int aCount : {401, 100000}) {
        const std::shared_ptr<ParaBase_Model> aModel = FormatterTest_Model (31, aCount, 97);
        const std::string aSerial   = FormatterTest_Write (aModel, ParaBase_Formatter::FileFormat_NeutralBinary, false);
        const std::string aParallel = FormatterTest_Write (aModel, ParaBase_Formatter::FileFormat_NeutralBinary, true);
        ASSERT_FALSE (aSerial.empty());
        EXPECT_TRUE (aSerial == aParallel) << aCount;
        // The text forms read back to the same nodes.
        for (const bool isParallel : {false, true}) {
            ParaBase::Parser aParser;
            ASSERT_TRUE (ParaTest::Parse (aParser, FormatterTest_Write (aModel, ParaBase_Formatter::FileFormat_Text, isParallel), true));
            EXPECT_EQ (aModel->Entities().Length(), aParser.Model()->Entities().Length());
        }
        aModel->ClearReferences();
    }
}

// What the formatter refuses, and what it leaves out.
TEST (ParaBase_FormatterTest, Refusals)
{
    std::shared_ptr<ParaBase_Model> aModel = FormatterTest_Model (13, 3);
    bool                            isOk   = true;
    // A stream that has failed.
    {
        ParaBase_Formatter aFormatter (Para_Writer_Private::GetDriverTable());
        std::ostringstream aStream;
        aStream.setstate (std::ios::failbit);
        EXPECT_FALSE (aFormatter.Format (aModel, ParaBase_Formatter::FileFormat_Text, aStream));
        aStream.clear();
        EXPECT_TRUE (aStream.str().empty());
    }
    // A form other than text and neutral binary.
    {
        ParaBase_Formatter aFormatter (Para_Writer_Private::GetDriverTable());
        std::ostringstream aStream;
        EXPECT_FALSE (aFormatter.Format (aModel, static_cast<ParaBase_Formatter::FileFormat> (1), aStream));
        EXPECT_TRUE (aStream.str().empty());
    }
    // A stream that fails while the nodes are written.
    {
        class FailingBuffer : public std::streambuf
        {
        public:
            int overflow (int) override { return ++myCount > 200 ? traits_type::eof() : 0; }
            std::streamsize xsputn (const char*, std::streamsize theCount) override
            {
                myCount += static_cast<int> (theCount);
                return myCount > 200 ? 0 : theCount;
            }
            int myCount = 0;
        } aBuffer;
        std::ostream       aStream (&aBuffer);
        ParaBase_Formatter aFormatter (Para_Writer_Private::GetDriverTable());
        EXPECT_FALSE (aFormatter.Format (FormatterTest_Model (13, 50), ParaBase_Formatter::FileFormat_Text, aStream, true));
    }
    // A node of a type the target cannot read back.
    {
        std::shared_ptr<ParaBase_Model> anOld = FormatterTest_Model (31, 3);
        opencascade::handle<BASIC_PATCH> aPatch = new BASIC_PATCH();
        aPatch->SetTag (9);
        anOld->Bind (9, aPatch);
        EXPECT_TRUE (ParaTest::Write (anOld, ParaBase_Formatter::FileFormat_Text, false, &isOk).empty());
        EXPECT_FALSE (isOk);
        // A node without a writer.
        std::shared_ptr<ParaBase_Model> anEmptyType = FormatterTest_Model (13, 3);
        opencascade::handle<ParaBase_Entity> aCurve = new FormatterTest_Writerless();
        aCurve->SetTag (9);
        anEmptyType->Bind (9, aCurve);
        ParaTest::Write (anEmptyType, ParaBase_Formatter::FileFormat_Text, false, &isOk);
        EXPECT_FALSE (isOk);
    }
    // Nodes of a type known only from a file are left out; references to them
    // are written as no node.
    {
        std::shared_ptr<ParaBase_Model>                   aWithUnknown = std::make_shared<ParaBase_Model> (13);
        const opencascade::handle<ParaBase_Entity>        anUnknown    = new ParaBase_UnrecognizedEntity();
        const opencascade::handle<POINT>                  aPoint       = new POINT();
        anUnknown->SetTag (1);
        aPoint->SetTag (2);
        aPoint->next.SetEntity (anUnknown);
        aWithUnknown->Bind (1, anUnknown);
        aWithUnknown->Bind (2, aPoint);
        const std::string aText = FormatterTest_NoBreaks (ParaTest::Write (aWithUnknown, ParaBase_Formatter::FileFormat_Text, true, &isOk));
        EXPECT_TRUE (isOk);
        EXPECT_EQ ("29 2 0 0 0 0 0 0 0 0 1 0 ", aText.substr (aText.find ("SCH_1300000_13006") + 19));
    }
}
