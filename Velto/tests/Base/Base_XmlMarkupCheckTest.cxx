#include <Base_XmlMarkupCheck.hxx>

#include <LDOMParser.hxx>

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

namespace Base_XmlMarkupCheckTest {

using velto::internal::Base_XmlMarkupCheck;

struct Case { const char* myText; bool myClosed; };

// Every open case is one the kernel's XML parser never returns from.
const Case THE_CASES[] = {
    { "", true },
    { "<?xml version=\"1.0\"?><root a=\"1\"><b/></root>", true },
    { "<root><!-- a -- b --><![CDATA[ ]] ] ]]></root>", true },
    { "<!DOCTYPE root><root>text ?> --> ]]></root>", true },
    { "<root><Ind", true },  // a plain syntax error, reported by the parser
    { "<root><", true },
    { "<root><?pi ?" "?></root>", true },
    { "<root><!---></root>", false },  // "-->" must follow the opening "<!--"
    { "<?xm<root><Ind", false },
    { "<?xm", false },
    { "<!-- x", false },
    { "<![CDATA[ x", false },
    { "<![CDATA[ x ]]", false },
    { "<!DOCTYPE x", false },
    { "<root><?pi", false },
    { "<root><!-- c --", false },
    { "<?xml?><r/><?x", false },
    { "<root><!", false },
    { "<root><![CDAT", false },
};

TEST (Base_XmlMarkupCheckTest, WholeTexts)
{
    for (const Case& c : THE_CASES) {
        EXPECT_EQ (Base_XmlMarkupCheck::IsClosed (c.myText, std::strlen (c.myText)), c.myClosed) << c.myText;
    }
}

TEST (Base_XmlMarkupCheckTest, NulBytesAreRefused)
{
    // The kernel parser never returns on "<r>" NUL "abc</r>" either.
    for (const std::string& aText : { std::string ("<r>\0abc</r>", 10), std::string ("<root/>\0", 8),
                                      std::string ("\0", 1) }) {
        EXPECT_FALSE (Base_XmlMarkupCheck::IsClosed (aText.data(), aText.size()));
        Base_XmlMarkupCheck aCheck;
        aCheck.Feed (aText.data(), aText.size());
        aCheck.Feed ("<r/>", 4);
        EXPECT_FALSE (aCheck.IsClosed());
    }
}

TEST (Base_XmlMarkupCheckTest, PiecesSplitAnywhere)
{
    for (const Case& c : THE_CASES) {
        const size_t aLen = std::strlen (c.myText);
        for (size_t aCut1 = 0; aCut1 <= aLen; ++aCut1) {
            for (size_t aCut2 = aCut1; aCut2 <= aLen; ++aCut2) {
                Base_XmlMarkupCheck aCheck;
                aCheck.Feed (c.myText, aCut1);
                aCheck.Feed (c.myText + aCut1, aCut2 - aCut1);
                aCheck.Feed (c.myText + aCut2, aLen - aCut2);
                ASSERT_EQ (aCheck.IsClosed(), c.myClosed) << c.myText << " cut at " << aCut1 << ", " << aCut2;
            }
        }
    }
}

TEST (Base_XmlMarkupCheckTest, StreamIsPutBackForTheParser)
{
    // Large enough to take several reads of the stream.
    std::string aText = "<?xml version=\"1.0\"?><root>";
    for (int i = 0; i < 20000; ++i) {
        aText += "<e v=\"" + std::to_string (i) + "\"/><!-- c -->";
    }
    aText += "</root>";
    std::istringstream aStream (aText);
    ASSERT_TRUE (Base_XmlMarkupCheck::IsClosed (aStream));
    EXPECT_EQ (aStream.tellg(), std::istream::pos_type (0));
    LDOMParser aParser;
    ASSERT_FALSE (aParser.parse (aStream));
    EXPECT_EQ (aParser.getDocument().getDocumentElement().getTagName().GetString(), std::string ("root"));

    // Ends inside the last comment.
    std::istringstream aTruncated (aText.substr (0, aText.size() - 10));
    aTruncated.seekg (5);
    EXPECT_FALSE (Base_XmlMarkupCheck::IsClosed (aTruncated));
    EXPECT_EQ (aTruncated.tellg(), std::istream::pos_type (5));
}

} // namespace Base_XmlMarkupCheckTest
