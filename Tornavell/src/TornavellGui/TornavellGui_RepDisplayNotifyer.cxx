/*
 * Signals the notification's finished() when told a display is done; a null notification is
 * skipped.
 */
#include <TornavellGui_RepDisplayNotifyer.hxx>

#include <TornavellGui_BlockingNotification.hxx>

namespace velto {

void TornavellGui_RepDisplayNotifyer::Notify()
{
    if (myNotification) {
        Q_EMIT myNotification->finished();
    }
}

} // namespace velto
