/*
 * Emits a signal for each close event before its receiver handles it, and on the xcb platform also
 * passes native events through a filter for close requests.
 */
#include <TornavellGui_DesktopQApplication.hxx>

namespace velto {

TornavellGui_DesktopQApplication::TornavellGui_DesktopQApplication (int& theArgc, char** theArgv)
    : QApplication (theArgc, theArgv)
{
    if (platformName() == QLatin1String ("xcb")) {
        installNativeEventFilter (&myCloseRequests);
    }
}

TornavellGui_DesktopQApplication::~TornavellGui_DesktopQApplication()
{
    // Qt ignores the removal of a filter that was not installed, so the platform needs no second
    // test here.
    removeNativeEventFilter (&myCloseRequests);
}

bool TornavellGui_DesktopQApplication::notify (QObject* theReceiver, QEvent* theEvent)
{
    if (theEvent && theEvent->type() == QEvent::Close) {
        Q_EMIT close (theReceiver, theEvent);
    }
    return QApplication::notify (theReceiver, theEvent);
}

} // namespace velto
