#ifndef _TornavellGui_DesktopQApplication_HeaderFile
#define _TornavellGui_DesktopQApplication_HeaderFile

#include <Base_Macro.hxx>
#include <TornavellGui_CloseRequestFilter.hxx>

#include <QApplication>

namespace velto {

//! The Qt application object of the desktop program (a widgets application:
//! the file and message dialogs are widgets). It announces close events,
//! and on X11 a close request to its hidden window closes the main window.
class VELTO_EXPORT TornavellGui_DesktopQApplication : public QApplication
{
    Q_OBJECT

public:
    TornavellGui_DesktopQApplication (int& theArgc, char** theArgv);
    ~TornavellGui_DesktopQApplication() override;

    bool notify (QObject* theReceiver, QEvent* theEvent) override;

Q_SIGNALS:
    void close (QObject* theReceiver, QEvent* theEvent);

private:
    TornavellGui_CloseRequestFilter myCloseRequests;
};

} // namespace velto

#endif
