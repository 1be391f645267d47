/*
 * Carries the failed items to a receiver as plain pointers; the event does not own them, so they
 * must still exist when it is handled.
 */
#ifndef _TornavellGui_PMIDisplayErrorEvent_HeaderFile
#define _TornavellGui_PMIDisplayErrorEvent_HeaderFile

#include <list>

#include <QEvent>

namespace velto {

class TornavellGui_TreeViewPMIItem;

//! The PMI items whose display failed.
class TornavellGui_PMIDisplayErrorEvent : public QEvent
{
public:
    // Differs from the display event's User + 8, so type() tells them apart.
    static constexpr QEvent::Type TheType = static_cast<QEvent::Type> (QEvent::User + 9);

    TornavellGui_PMIDisplayErrorEvent (const std::list<TornavellGui_TreeViewPMIItem*>& thePMIItems)
        : QEvent (TheType),
          myPMIItems (thePMIItems)
    {}

public:
    std::list<TornavellGui_TreeViewPMIItem*> myPMIItems;
};

} // namespace velto

#endif
