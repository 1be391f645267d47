#include <Base_XmlMarkupCheck.hxx>

#include <LDOMParser.hxx>

#include <gtest/gtest.h>

#include <algorithm>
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

// The parser's time grows with the square of one element's attributes: an
// element with more than the bound is refused; "=" inside quoted values,
// text and comments does not count, and the count starts over per tag.
TEST (Base_XmlMarkupCheckTest, ElementsWithTooManyAttributesAreRefused)
{
    const size_t aMax = Base_XmlMarkupCheck::THE_MAX_ATTRIBUTES;
    auto anElement = [] (size_t theCount, const std::string& theValue) {
        std::string aText = "<e";
        for (size_t i = 0; i < theCount; ++i) {
            aText += " a" + std::to_string (i) + "=" + theValue;
        }
        return aText + "/>";
    };
    const struct { std::string myText; bool myIsRefused; } THE_CASES[] = {
        { "<r>" + anElement (aMax, "\"1\"") + "</r>", false },
        { "<r>" + anElement (aMax + 1, "\"1\"") + "</r>", true },
        { "<r>" + anElement (aMax + 1, "'1'") + "</r>", true },
        { "<r>" + anElement (aMax, "\"1\"") + anElement (aMax, "\"1\"") + "</r>", false },
        { "<r>" + anElement (aMax, "\"a=b='c'\"") + "</r>", false },
        { "<r>" + anElement (aMax, "'a=\"b=c\"'") + "</r>", false },
        { "<r>" + std::string (2 * aMax, '=') + "<!-- " + std::string (2 * aMax, '=') + " --></r>", false },
        { "<r a=\"x>y\"" + anElement (aMax, "\"1\"").substr (2) + "</r>", true }, // ">" in a value ends no tag
    };
    for (const auto& aCase : THE_CASES) {
        Base_XmlMarkupCheck aCheck;
        // Fed in small pieces: the count goes on across them.
        for (size_t i = 0; i < aCase.myText.size(); i += 7) {
            aCheck.Feed (aCase.myText.data() + i, std::min<size_t> (7, aCase.myText.size() - i));
        }
        EXPECT_EQ (aCheck.HasTooManyAttributes(), aCase.myIsRefused) << aCase.myText.substr (0, 60);
        EXPECT_EQ (aCheck.IsClosed(), !aCase.myIsRefused) << aCase.myText.substr (0, 60);
        EXPECT_EQ (Base_XmlMarkupCheck::IsClosed (aCase.myText.data(), aCase.myText.size()), !aCase.myIsRefused);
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
