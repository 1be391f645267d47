/*
 * Turns the framework's user-interface messages into plain text on the stream given at
 * construction. The message methods put a severity word before the text, strip its markup through
 * PlainText and end in Write, which sends it on at once or, between Hold and Release, adds it to a
 * buffer. One mutex guards the flag, the buffer and the writes to the stream.
 */
#include <TornavellCli_UIProxy.hxx>

#include <utility>

namespace velto {

// The stream is kept by reference, so it must outlive the proxy.
TornavellCli_UIProxy::TornavellCli_UIProxy (std::ostream& theStream, QObject* theParent)
    : TornavellLib_UIProxy (theParent),
      myStream (theStream)
{}

TornavellCli_UIProxy::~TornavellCli_UIProxy() = default;

QString TornavellCli_UIProxy::PlainText (const QString& theText)
{
    // The desktop's messages carry rich text (links, line breaks): a
    // terminal shows the text of the links and real line ends.
    QString aPlain;
    for (int i = 0; i < theText.size(); ++i) {
        const QChar c = theText.at (i);
        // A "<" counts as the start of a tag only when a ">" follows later and the next character
        // is a letter, "/" or "!": "a < b" keeps its sign.
        const int   anEnd = c == QLatin1Char ('<') ? theText.indexOf (QLatin1Char ('>'), i) : -1;
        const QChar aNext = i + 1 < theText.size() ? theText.at (i + 1) : QChar();
        if (anEnd > i && (aNext.isLetter() || aNext == QLatin1Char ('/') || aNext == QLatin1Char ('!'))) {
            const QString aTag = theText.mid (i + 1, anEnd - i - 1).trimmed().toLower();
            if (aTag == QLatin1String ("br") || aTag == QLatin1String ("br/") || aTag == QLatin1String ("br /")
                || aTag == QLatin1String ("/p")) {
                aPlain += QLatin1Char ('\n');
            }
            // The loop's own increment then steps past the ">".
            i = anEnd;
            continue;
        }
        aPlain += c;
    }
    // "&amp;" must come last: "&amp;lt;" ends as the text "&lt;", where decoding it first would
    // turn it into "<".
    const std::pair<const char*, const char*> THE_ENTITIES[] = {
        { "&lt;", "<" }, { "&gt;", ">" }, { "&quot;", "\"" }, { "&#39;", "'" }, { "&nbsp;", " " }, { "&amp;", "&" },
    };
    for (const auto& anEntity : THE_ENTITIES) {
        aPlain.replace (QLatin1String (anEntity.first), QLatin1String (anEntity.second));
    }
    return aPlain;
}

void TornavellCli_UIProxy::ExecMessageBox (UZBase_MessageBox::Icon theIcon, const QString&, const QString& theText,
                                           const std::function<void (int, Qt::CheckState)>&,
                                           QFlags<UZBase_MessageBox::StandardButton>, const QString&)
{
    // A progress line ("Importing a.stp...") may be open: the message starts
    // on a line of its own.
    Write ("\n" + std::string (theIcon == UZBase_MessageBox::Critical ? "ERROR: " : "WARNING: ") + PlainText (theText).toStdString()
           + "\n");
}

void TornavellCli_UIProxy::Message (const char* theKind, const QString& theText, const QString& theDetails) const
{
    // Empty details still get their line end, which leaves a blank line after the text.
    Write ("\n" + std::string (theKind) + PlainText (theText).toStdString() + "\n" + PlainText (theDetails).toStdString() + "\n");
}

void TornavellCli_UIProxy::Write (const std::string& theText) const
{
    const std::lock_guard<std::mutex> aLock (myMutex);
    if (myIsHeld) {
        myHeld << theText;
        return;
    }
    myStream << theText << std::flush;
}

void TornavellCli_UIProxy::Hold()
{
    // Holds do not nest: one Release ends them, however often Hold was called.
    const std::lock_guard<std::mutex> aLock (myMutex);
    myIsHeld = true;
}

void TornavellCli_UIProxy::Release (bool theIsShown)
{
    const std::lock_guard<std::mutex> aLock (myMutex);
    myIsHeld = false;
    if (theIsShown) {
        // Written under the lock, so a message from another thread cannot get ahead of the kept
        // ones.
        myStream << myHeld.str() << std::flush;
    }
    // Emptied in both cases, or the next shown Release would repeat these messages.
    myHeld.str (std::string());
}

void TornavellCli_UIProxy::ErrorMessage (const QString&, const QString& theText, const QString& theDetails) const
{
    Message ("ERROR: ", theText, theDetails);
}

void TornavellCli_UIProxy::WarningMessage (const QString&, const QString& theText, const QString& theDetails) const
{
    Message ("WARNING: ", theText, theDetails);
}

void TornavellCli_UIProxy::InfoMessage (const QString&, const QString& theText, const QString& theDetails) const
{
    Message ("INFO: ", theText, theDetails);
}

void TornavellCli_UIProxy::ShowToast (const QString&)
{}

} // namespace velto
