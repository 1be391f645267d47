/*
 * Packs the arguments of a message-box request into one event, which the proxy's customEvent takes
 * apart again to show the box.
 */
#ifndef _TornavellGui_UIProxy_MBExecEvent_HeaderFile
#define _TornavellGui_UIProxy_MBExecEvent_HeaderFile

#include <UZBase_MessageBox.hxx>

#include <QEvent>
#include <QString>

#include <functional>

namespace velto {

//! A message-box request on its way to the GUI thread (event type 1001).
class TornavellGui_UIProxy_MBExecEvent : public QEvent
{
public:
    // Lies in the range Qt leaves to applications, from QEvent::User (1000) up, which is why it
    // arrives in customEvent.
    static QEvent::Type EventType() { return static_cast<QEvent::Type> (1001); }

    TornavellGui_UIProxy_MBExecEvent (UZBase_MessageBox::Icon theIcon, const QString& theTitle, const QString& theMessage,
                                      QFlags<UZBase_MessageBox::StandardButton>               theButtons,
                                      const std::function<void (int, Qt::CheckState)>& theCallback,
                                      const QString&                                   theCheckBoxText)
        : QEvent (EventType()),
          myIcon (theIcon),
          myTitle (theTitle),
          myMessage (theMessage),
          myButtons (theButtons),
          myCallback (theCallback),
          myCheckBoxText (theCheckBoxText)
    {}

    // The members are values, not references: a posted request is handled after the asking
    // function may have returned. What the callback captures by reference must live until the
    // answer arrives.
    UZBase_MessageBox::Icon                   myIcon;
    QString                                   myTitle;
    QString                                   myMessage;
    QFlags<UZBase_MessageBox::StandardButton> myButtons;
    std::function<void (int, Qt::CheckState)> myCallback;
    QString                                   myCheckBoxText;
};

} // namespace velto

#endif
