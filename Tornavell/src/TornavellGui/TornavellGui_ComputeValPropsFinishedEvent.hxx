#ifndef _TornavellGui_ComputeValPropsFinishedEvent_HeaderFile
#define _TornavellGui_ComputeValPropsFinishedEvent_HeaderFile

#include <QEvent>

namespace velto {

//! Tells the document that validation properties are ready.
class TornavellGui_ComputeValPropsFinishedEvent : public QEvent
{
public:
    static constexpr QEvent::Type TheType = static_cast<QEvent::Type> (QEvent::User + 10);

    TornavellGui_ComputeValPropsFinishedEvent()
        : QEvent (TheType)
    {}
};

} // namespace velto

#endif
