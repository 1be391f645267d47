/*
 * Checks the text that the console UI proxy writes to a caller's stream, and how it turns rich
 * text into plain text. The first test sends message boxes, messages and a toast through one proxy
 * into one string stream, then compares the whole output at once, so the order of the calls
 * matters. The second runs the static converter on its own over a table of inputs.
 */
#include <TornavellCli_UIProxy.hxx>

#include <gtest/gtest.h>

#include <sstream>

using velto::TornavellCli_UIProxy;
using velto::UZBase_MessageBox;

TEST (TornavellCli_UIProxyTest, EveryMessageIsALineOfItsOwn)
{
    std::ostringstream aStream;
    TornavellCli_UIProxy aProxy (aStream);
    int aCalls = 0;
    const std::function<void (int, Qt::CheckState)> aCallback = [&aCalls] (int, Qt::CheckState) { ++aCalls; };
    // Leaves the line unfinished, so the newline expected before ERROR is what keeps the first
    // message off the progress text.
    aStream << "Importing a.stp...";
    aProxy.ExecMessageBox (UZBase_MessageBox::Critical, QStringLiteral ("Internal error"), QStringLiteral ("broken<br>file"),
                           aCallback, UZBase_MessageBox::Close, QStringLiteral ("Do not ask again"));
    aProxy.ExecMessageBox (UZBase_MessageBox::Warning, QStringLiteral ("t"), QStringLiteral ("w"), aCallback, UZBase_MessageBox::Ok, QString());
    aProxy.ExecMessageBox (UZBase_MessageBox::Information, QStringLiteral ("t"), QStringLiteral ("i"), aCallback, UZBase_MessageBox::Ok, QString());
    aProxy.ErrorMessage (QStringLiteral ("t"), QStringLiteral ("error"), QString());
    aProxy.WarningMessage (QStringLiteral ("t"), QStringLiteral ("warning"), QStringLiteral ("more"));
    // The literal is split because d and e are hex digits and would otherwise extend the \xB6
    // escape.
    aProxy.InfoMessage (QStringLiteral ("t"), QString::fromUtf8 ("m\xC3\xB6" "del"), QStringLiteral ("d"));
    aProxy.ShowToast (QStringLiteral ("toast"));
    // Titles, the checkbox text and the toast leave no trace here. An Information box comes out as
    // WARNING, and empty details still add a blank line, as after "ERROR: error".
    EXPECT_EQ (aStream.str(), "Importing a.stp...\nERROR: broken\nfile\n"
                              "\nWARNING: w\n"
                              "\nWARNING: i\n"
                              "\nERROR: error\n\n"
                              "\nWARNING: warning\nmore\n"
                              "\nINFO: m\xC3\xB6" "del\nd\n");
    // No box may report an answer through the callback, not even the one with a checkbox.
    EXPECT_EQ (aCalls, 0);
}

// What the desktop shows as rich text reads as plain text in a terminal.
TEST (TornavellCli_UIProxyTest, MarkupIsTakenOut)
{
    // Entities must be decoded after tags are removed, or &lt;tag&gt; would become <tag> and
    // vanish. The last two cases keep a bare < that opens no complete tag.
    const struct { const char* myText; const char* myPlain; } THE_CASES[] = {
        { "Cannot import this document. Please send the file to us for further analysis at "
          "<a href=\"mailto:support@example.com\">support@example.com</a>",
          "Cannot import this document. Please send the file to us for further analysis at support@example.com" },
        { "one<br>two<br/>three<BR />four", "one\ntwo\nthree\nfour" },
        { "<b>bold</b> &amp; &lt;tag&gt; &quot;q&quot;", "bold & <tag> \"q\"" },
        { "a < b and c > d", "a < b and c > d" },
        { "left open <a href", "left open <a href" },
    };
    for (const auto& aCase : THE_CASES) {
        EXPECT_EQ (TornavellCli_UIProxy::PlainText (QString::fromUtf8 (aCase.myText)).toStdString(), aCase.myPlain);
    }
}
