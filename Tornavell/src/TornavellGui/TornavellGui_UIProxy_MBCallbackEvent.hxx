/*
 * Holds a closed box's result, check state and callback until the proxy's customEvent unpacks them
 * and makes the call.
 */
#ifndef _TornavellGui_UIProxy_MBCallbackEvent_HeaderFile
#define _TornavellGui_UIProxy_MBCallbackEvent_HeaderFile

#include <QEvent>

#include <functional>

namespace velto {

//! The answer of a message box on its way to the callback (event type 1002).
class TornavellGui_UIProxy_MBCallbackEvent : public QEvent
{
public:
    // The number must differ from the request's 1001, since customEvent picks the static_cast by
    // type alone.
    static QEvent::Type EventType() { return static_cast<QEvent::Type> (1002); }

    TornavellGui_UIProxy_MBCallbackEvent (int theResult, const std::function<void (int, Qt::CheckState)>& theCallback,
                                          Qt::CheckState theCheckState)
        : QEvent (EventType()),
          myResult (theResult),
          myCallback (theCallback),
          myCheckState (theCheckState)
    {}

    int                                       myResult;
    // A copy, because the request event that held the callback may be destroyed before this one is
    // delivered.
    std::function<void (int, Qt::CheckState)> myCallback;
    Qt::CheckState                            myCheckState;
};

} // namespace velto

#endif
