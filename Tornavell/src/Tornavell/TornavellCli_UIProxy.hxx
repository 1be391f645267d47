#ifndef _TornavellCli_UIProxy_HeaderFile
#define _TornavellCli_UIProxy_HeaderFile

#include <TornavellLib_UIProxy.hxx>

#include <mutex>
#include <ostream>
#include <sstream>
#include <string>

namespace velto {

//! The command-line converter's user-interface proxy: every message becomes
//! lines on a stream (standard error in the program), starting on a line
//! of its own. It asks nothing: a message box has no answer.
class VELTO_EXPORT TornavellCli_UIProxy : public TornavellLib_UIProxy
{
public:
    TornavellCli_UIProxy (std::ostream& theStream, QObject* theParent = nullptr);
    ~TornavellCli_UIProxy() override;

    //! "ERROR: " and the text for a critical box, "WARNING: " for any other.
    void ExecMessageBox (UZBase_MessageBox::Icon theIcon, const QString& theTitle, const QString& theText,
                         const std::function<void (int, Qt::CheckState)>& theCallback,
                         QFlags<UZBase_MessageBox::StandardButton> theButtons,
                         const QString& theCheckBoxText) override;
    void ErrorMessage (const QString& theTitle, const QString& theText, const QString& theDetails) const override;
    void WarningMessage (const QString& theTitle, const QString& theText, const QString& theDetails) const override;
    void InfoMessage (const QString& theTitle, const QString& theText, const QString& theDetails) const override;
    //! Nothing.
    void ShowToast (const QString& theText) override;

    //! The text of a rich-text message as a terminal shows it: tags taken
    //! out (a link keeps its text), line breaks as line ends, the common
    //! entities decoded.
    static QString PlainText (const QString& theText);

    //! The messages from now to Release() are kept: a step that tells the
    //! records it logged shows them only when those give no reason.
    void Hold();

    //! Ends Hold(): the kept messages are written when theIsShown, and
    //! dropped otherwise.
    void Release (bool theIsShown);

private:
    void Message (const char* theKind, const QString& theText, const QString& theDetails) const;

    //! Writes theText to the stream, or keeps it while held.
    void Write (const std::string& theText) const;

private:
    std::ostream&              myStream;
    mutable std::mutex         myMutex;
    bool                       myIsHeld = false;
    mutable std::ostringstream myHeld;
};

} // namespace velto

#endif
