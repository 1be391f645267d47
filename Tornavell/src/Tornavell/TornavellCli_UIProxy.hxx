#ifndef _TornavellCli_UIProxy_HeaderFile
#define _TornavellCli_UIProxy_HeaderFile

#include <TornavellLib_UIProxy.hxx>

#include <ostream>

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

private:
    void Message (const char* theKind, const QString& theText, const QString& theDetails) const;

private:
    std::ostream& myStream;
};

} // namespace velto

#endif
