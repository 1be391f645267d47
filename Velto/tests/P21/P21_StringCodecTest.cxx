#include <P21Base_StringCodec.hxx>
#include <P21TestTools.hxx>

#include <gtest/gtest.h>

#include <string>
#include <utility>

// Names cross between the data model (UTF-8, UTF-16) and exchange-file
// strings only through these two conversions.
TEST (P21_StringCodecTest, Encode)
{
    using velto::internal::P21Base_StringCodec;
    struct Case { const char* myUTF8; const char* myText; };
    const Case THE_CASES[] = {
        { "", "" },
        { "plain text 123", "plain text 123" },
        { "Bob's part", "Bob''s part" },
        { "''", "''''" },
        { "C:\\parts\\a.stp", "C:\\\\parts\\\\a.stp" },
        { "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "\\X2\\041F04400438043204350442\\X0\\" }, // Russian
        { "\xE4\xB8\xAD\xE6\x96\x87 part", "\\X2\\4E2D6587\\X0\\ part" },                             // Chinese
        { "caf\xC3\xA9", "caf\\X2\\00E9\\X0\\" },
        { "a\xF0\x9F\x98\x80" "b", "a\\X4\\0001F600\\X0\\b" },
        { "\xD0\xAF\xF0\x9F\x98\x80", "\\X2\\042F\\X0\\\\X4\\0001F600\\X0\\" },
        { "line\nbreak", "line\\X2\\000A\\X0\\break" },
        { "bad \xE9 byte", "bad \\X2\\00E9\\X0\\ byte" }, // not UTF-8: taken as ISO 8859-1
    };
    for (const Case& c : THE_CASES) {
        const P21Base_StringCodec::StringType aText = P21Base_StringCodec::Encode (velto::Base_String (c.myUTF8));
        EXPECT_EQ (std::string (aText.c_str()), c.myText) << c.myUTF8;
    }
}

TEST (P21_StringCodecTest, Decode)
{
    using velto::internal::P21Base_StringCodec;
    struct Case { const char* myText; const char* myUTF8; };
    const Case THE_CASES[] = {
        { "Bob''s part", "Bob's part" },
        { "Bob's part", "Bob's part" },             // unescaped, as careless writers do
        { "C:\\\\a\\\\b", "C:\\a\\b" },
        { "\\X\\E9t\\X\\E9", "\xC3\xA9t\xC3\xA9" },
        { "\\X2\\041F04400438043204350442\\X0\\", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82" },
        { "\\x2\\00e9\\X0\\", "\\x2\\00e9\\X0\\" }, // directives are upper case
        { "\\X2\\00e9\\X0\\", "\xC3\xA9" },         // hexadecimal digits in either case
        { "\\X4\\0001F600\\X0\\", "\xF0\x9F\x98\x80" },
        { "\\X2\\D83DDE00\\X0\\", "\xF0\x9F\x98\x80" }, // a surrogate pair in UTF-16 units
        { "\\S\\i", "\xC3\xA9" },                   // 0x69 + 0x80 in ISO 8859-1
        { "\\PE\\\\S\\i", "\xD1\x89" },             // the same byte in ISO 8859-5
        { "\\PB\\\\S\\1\\PA\\\\S\\1", "\xC4\x85\xC2\xB1" },
        { "caf\xC3\xA9", "caf\xC3\xA9" },           // raw UTF-8
        { "caf\xE9", "caf\xC3\xA9" },               // raw ISO 8859-1
        // One rule per string: bytes that are not UTF-8 as a whole are each
        // ISO 8859-1, the well-formed sequences among them too.
        { "\xD4\xB2\xBD\xC7", "\xC3\x94\xC2\xB2\xC2\xBD\xC3\x87" }, // GBK, D4 B2 well-formed
        { "caf\xC3\xA9 \xE9", "caf\xC3\x83\xC2\xA9 \xC3\xA9" },
        { "\xC3\xA9\\X2\\00E9\\X0\\\xE9", "\xC3\x83\xC2\xA9\xC3\xA9\xC3\xA9" }, // directives read alike
        { "\\X2\\12\\X0\\", "\\X2\\12\\X0\\" },     // broken group: kept as text
        { "\\X2\\00E9", "\\X2\\00E9" },             // group without end
        { "a\\", "a\\" },
        // A broken group is one piece to its end directive: what follows it
        // reads as written.
        { "\\X2\\0C4\\X0\\\\X4\\0001F7CA\\X0\\\\X\\0A", "\\X2\\0C4\\X0\\\xF0\x9F\x9F\x8A\n" },
        { "\\X2\\0D6\\X0\\\\PE\\\\S\\5", "\\X2\\0D6\\X0\\\xD0\x95" },
        { "\\X4\\1F7CA\\X0\\\\X2\\00E9\\X0\\", "\\X4\\1F7CA\\X0\\\xC3\xA9" },
        // A backslash escaped after a group is one backslash; what follows
        // it is text.
        { "\\X2\\03B1\\X0\\\\\\X2\\03B3", "\xCE\xB1\\X2\\03B3" },
    };
    for (const Case& c : THE_CASES) {
        const velto::Base_String anUTF8 = P21Base_StringCodec::DecodeToUTF8 (P21Base_StringCodec::StringType (c.myText));
        EXPECT_EQ (std::string (anUTF8.Data()), c.myUTF8) << c.myText;
    }
    // Broken groups are told, once per text, with their count.
    for (const auto& aCount : { std::make_pair (std::string ("\\X2\\12\\X0\\"), "holds 1 \\X2\\ or \\X4\\ group whose"),
                                std::make_pair (std::string ("\\X2\\0C4\\X0\\a\\X2\\00E9"), "holds 2 \\X2\\ or \\X4\\ groups whose"),
                                std::make_pair (std::string ("\\X2\\00E9\\X0\\"), "") }) {
        P21TestTools::LogCapture aLog;
        P21Base_StringCodec::Decode (P21Base_StringCodec::StringType (aCount.first.c_str(), aCount.first.size()));
        EXPECT_EQ (aLog.Count ("kept as written"), *aCount.second ? 1u : 0u) << aCount.first << "\n" << aLog.All();
        if (*aCount.second) {
            EXPECT_EQ (aLog.Count (aCount.second), 1u) << aLog.All();
        }
    }
}

// Names in any script survive a write and a read.
TEST (P21_StringCodecTest, RoundTrip)
{
    using velto::internal::P21Base_StringCodec;
    const char* const THE_NAMES[] = {
        "Bob's part", "O''Brien \\ co", "\xD0\x94\xD0\xB5\xD1\x82\xD0\xB0\xD0\xBB\xD1\x8C '1'",
        "\xE9\x9B\xB6\xE4\xBB\xB6-\xE7\xBC\x96\xE5\x8F\xB7", "mixed \xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80 end", "\t\r\n",
    };
    for (const char* aName : THE_NAMES) {
        const velto::Base_UTF16String aText (aName);
        const P21Base_StringCodec::StringType anEncoded = P21Base_StringCodec::Encode (aText);
        for (char c : anEncoded) {
            EXPECT_TRUE (c >= 0x20 && c <= 0x7E) << aName;
        }
        EXPECT_TRUE (P21Base_StringCodec::Decode (anEncoded) == aText) << aName;
        EXPECT_EQ (std::string (P21Base_StringCodec::DecodeToUTF8 (P21Base_StringCodec::Encode (velto::Base_String (aName))).Data()), aName);
    }
}

// What no text may hold (NUL, C0 controls but tab, line feed and carriage
// return, half surrogate pairs), however the file writes it, reads as
// U+FFFD with a warning; nothing after it is lost.
TEST (P21_StringCodecTest, ForbiddenCharacters)
{
    using velto::internal::P21Base_StringCodec;
    struct Case { std::string myText; const char* myUTF8; bool myIsWarned; };
    const Case THE_CASES[] = {
        { "A\\X\\00B", "A\xEF\xBF\xBD" "B", true },
        { "A\\X\\01B", "A\xEF\xBF\xBD" "B", true },
        { "A\\X2\\0000\\X0\\B", "A\xEF\xBF\xBD" "B", true },
        { "A\\X2\\D800\\X0\\B", "A\xEF\xBF\xBD" "B", true },
        { "A\\X2\\DC00D800\\X0\\B", "A\xEF\xBF\xBD\xEF\xBF\xBD" "B", true },
        { "A\\X4\\0000D800\\X0\\B", "A\xEF\xBF\xBD" "B", true },
        { std::string ("A\x01" "B"), "A\xEF\xBF\xBD" "B", true },
        { "\\X2\\D83DDE00\\X0\\", "\xF0\x9F\x98\x80", false },
        { "a\\X\\09b\\X2\\000A000D\\X0\\", "a\tb\n\r", false },
    };
    for (const Case& c : THE_CASES) {
        P21TestTools::LogCapture aLog;
        const velto::Base_UTF16String aText = P21Base_StringCodec::Decode (P21Base_StringCodec::StringType (c.myText.c_str(), c.myText.size()));
        const velto::Base_String      anUTF8 = aText.ToUTF8();
        EXPECT_EQ (std::string (anUTF8.Data(), anUTF8.Length()), c.myUTF8) << c.myText;
        EXPECT_EQ (aLog.Count ("each is read as U+FFFD"), c.myIsWarned ? 1u : 0u) << c.myText << "\n" << aLog.All();
    }
    // One such character is one, not "1 characters"; two are two.
    for (const auto& aCount : { std::make_pair (std::string ("A\\X\\00B"), "holds 1 character no text"),
                                std::make_pair (std::string ("A\\X2\\DC00D800\\X0\\B"), "holds 2 characters no text") }) {
        P21TestTools::LogCapture aLog;
        P21Base_StringCodec::Decode (P21Base_StringCodec::StringType (aCount.first.c_str(), aCount.first.size()));
        EXPECT_EQ (aLog.Count (aCount.second), 1u) << aLog.All();
    }
}
