#include <TornavellCli_UIProxy.hxx>

namespace velto {

TornavellCli_UIProxy::TornavellCli_UIProxy (std::ostream& theStream, QObject* theParent)
    : TornavellLib_UIProxy (theParent),
      myStream (theStream)
{}

TornavellCli_UIProxy::~TornavellCli_UIProxy() = default;

void TornavellCli_UIProxy::ExecMessageBox (UZBase_MessageBox::Icon theIcon, const QString&, const QString& theText,
                                           const std::function<void (int, Qt::CheckState)>&,
                                           QFlags<UZBase_MessageBox::StandardButton>, const QString&)
{
    // A progress line ("Importing a.stp...") may be open: the message starts
    // on a line of its own.
    myStream << std::endl
             << (theIcon == UZBase_MessageBox::Critical ? "ERROR: " : "WARNING: ") << theText.toStdString() << std::endl;
}

void TornavellCli_UIProxy::Message (const char* theKind, const QString& theText, const QString& theDetails) const
{
    myStream << std::endl << theKind << theText.toStdString() << std::endl << theDetails.toStdString() << std::endl;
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
