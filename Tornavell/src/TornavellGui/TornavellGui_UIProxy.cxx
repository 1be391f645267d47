/*
 * Carries message-box requests to the thread the proxy lives on and brings each answer back
 * through the same object's event queue. A request travels as an exec event to customEvent, which
 * shows the box; the answer is posted as a callback event and comes through customEvent again,
 * where the callback runs. Error, warning and information texts take a shorter way, straight to
 * the notification manager found at construction, and are dropped when there is none.
 */
#include <TornavellGui_UIProxy.hxx>

#include <TornavellGui_Notification.hxx>
#include <TornavellGui_NotificationManager.hxx>
#include <TornavellGui_UIProxy_MBCallbackEvent.hxx>
#include <TornavellGui_UIProxy_MBExecEvent.hxx>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QThread>

namespace velto {

// The manager is looked up once, among direct children only, so it has to be a child of the parent
// before the proxy is made. One added later is not noticed.
TornavellGui_UIProxy::TornavellGui_UIProxy (QObject* theParent)
    : TornavellLib_UIProxy (theParent),
      myManager (theParent ? theParent->findChild<TornavellGui_NotificationManager*> (QString(), Qt::FindDirectChildrenOnly)
                           : nullptr)
{}

TornavellGui_UIProxy::~TornavellGui_UIProxy() = default;

void TornavellGui_UIProxy::ExecMessageBox (UZBase_MessageBox::Icon theIcon, const QString& theTitle,
                                           const QString& theText,
                                           const std::function<void (int, Qt::CheckState)>& theCallback,
                                           QFlags<UZBase_MessageBox::StandardButton> theButtons,
                                           const QString&                            theCheckBoxText)
{
    // The event copies the texts and the callback, so the caller's references may end before the
    // box is shown.
    TornavellGui_UIProxy_MBExecEvent* anEvent =
        new TornavellGui_UIProxy_MBExecEvent (theIcon, theTitle, theText, theButtons, theCallback, theCheckBoxText);
    // On the proxy's own thread the call returns once the box is closed, yet the callback has
    // still not run, as its answer is only queued. sendEvent does not take ownership, hence the
    // delete; postEvent does, so the other branch must not touch the event again.
    if (QThread::currentThread() == thread()) {
        QCoreApplication::sendEvent (this, anEvent);
        delete anEvent;
    } else {
        QCoreApplication::postEvent (this, anEvent);
    }
}

void TornavellGui_UIProxy::customEvent (QEvent* theEvent)
{
    if (theEvent->type() == TornavellGui_UIProxy_MBExecEvent::EventType()) {
        const TornavellGui_UIProxy_MBExecEvent* aRequest = static_cast<TornavellGui_UIProxy_MBExecEvent*> (theEvent);
        DoExecMessageBox (aRequest->myIcon, aRequest->myTitle, aRequest->myMessage, aRequest->myButtons,
                          aRequest->myCallback, aRequest->myCheckBoxText);
        theEvent->accept();
    } else if (theEvent->type() == TornavellGui_UIProxy_MBCallbackEvent::EventType()) {
        const TornavellGui_UIProxy_MBCallbackEvent* anAnswer =
            static_cast<TornavellGui_UIProxy_MBCallbackEvent*> (theEvent);
        // Calling an empty std::function throws, so a request without a callback ends here with
        // its answer dropped.
        if (anAnswer->myCallback) {
            anAnswer->myCallback (anAnswer->myResult, anAnswer->myCheckState);
        }
        theEvent->accept();
    } else {
        TornavellLib_UIProxy::customEvent (theEvent);
    }
}

void TornavellGui_UIProxy::PostAnswer (int theResult, const std::function<void (int, Qt::CheckState)>& theCallback,
                                       Qt::CheckState theCheckState)
{
    // Posting lets the callback start from the event loop after the box has been deleted, so it
    // may itself ask for another message box.
    QCoreApplication::postEvent (this, new TornavellGui_UIProxy_MBCallbackEvent (theResult, theCallback, theCheckState));
}

void TornavellGui_UIProxy::DoExecMessageBox (UZBase_MessageBox::Icon theIcon, const QString& theTitle,
                                             const QString& theText, QFlags<UZBase_MessageBox::StandardButton> theButtons,
                                             const std::function<void (int, Qt::CheckState)>& theCallback,
                                             const QString&                                   theCheckBoxText)
{
    // The casts carry the numbers over unchanged, which relies on icons and buttons having equal
    // values in both enumerations.
    QMessageBox* aBox = new QMessageBox (static_cast<QMessageBox::Icon> (theIcon), theTitle, theText,
                                         static_cast<QMessageBox::StandardButtons> (static_cast<int> (theButtons)),
                                         nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    aBox->setModal (true);
    QCheckBox* aCheckBox = nullptr;
    if (!theCheckBoxText.isEmpty()) {
        aCheckBox = new QCheckBox (theCheckBoxText, aBox);
        // The box learns of a button click through the button's signals. With them blocked, a
        // click still changes the check state but does not end exec().
        aCheckBox->blockSignals (true);
        // A reset-role button toggles without closing the box.
        aBox->addButton (aCheckBox, QMessageBox::ResetRole);
    }
    // exec() runs a nested event loop, so other events, further requests included, can be handled
    // before it returns. The check box belongs to the box, so its state is read before the box is
    // deleted.
    const int            aResult = aBox->exec();
    const Qt::CheckState aState  = aCheckBox ? aCheckBox->checkState() : Qt::Unchecked;
    PostAnswer (aResult, theCallback, aState);
    delete aBox;
}

void TornavellGui_UIProxy::ErrorMessage (const QString& theTitle, const QString& theText, const QString& theDetails) const
{
    if (TornavellGui_NotificationManager* aManager = NotificationManager()) {
        aManager->pushNotification (TornavellGui_Notification::error (theTitle, theText, theDetails));
    }
}

void TornavellGui_UIProxy::WarningMessage (const QString& theTitle, const QString& theText,
                                           const QString& theDetails) const
{
    if (TornavellGui_NotificationManager* aManager = NotificationManager()) {
        aManager->pushNotification (TornavellGui_Notification::warning (theTitle, theText, theDetails));
    }
}

void TornavellGui_UIProxy::InfoMessage (const QString& theTitle, const QString& theText, const QString& theDetails) const
{
    if (TornavellGui_NotificationManager* aManager = NotificationManager()) {
        aManager->pushNotification (TornavellGui_Notification::info (theTitle, theText, theDetails));
    }
}

void TornavellGui_UIProxy::ShowToast (const QString& theText)
{
    qDebug().noquote() << theText;
}

void TornavellGui_UIProxy::onMessageBoxClose (int) {}

} // namespace velto
