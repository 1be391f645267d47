#ifndef _TornavellGui_WindowFocus_HeaderFile
#define _TornavellGui_WindowFocus_HeaderFile

#include <Base_Macro.hxx>

#include <QObject>
#include <QPointer>

class QWindow;

namespace velto {

//! Gives the keyboard to the main window when it is shown and again when a
//! window of the program that took it (a message box, a file dialog) is
//! hidden and no other window of the program has it. Without a window
//! manager no one else does: the window's shortcuts (Ctrl+O, F) and its
//! keys did nothing until the user clicked into it, and a close request
//! sent to the window that has the keyboard went nowhere. A window manager
//! is asked through its own protocol and keeps its say.
class VELTO_EXPORT TornavellGui_WindowFocus : public QObject
{
    Q_OBJECT

public:
    //! Watches the application's windows for theMainWindow.
    explicit TornavellGui_WindowFocus (QWindow* theMainWindow, QObject* theParent = nullptr);
    ~TornavellGui_WindowFocus() override;

    //! The main window has the keyboard unless it is hidden or minimised,
    //! or another shown window of the program has it.
    void GiveKeys();

protected:
    bool eventFilter (QObject* theObject, QEvent* theEvent) override;

private:
    QPointer<QWindow> myMainWindow;
};

} // namespace velto

#endif
