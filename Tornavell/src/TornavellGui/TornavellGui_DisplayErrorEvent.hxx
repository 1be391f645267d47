/*
 * Carries a copy of a failed display task's item list; the items are pointed to, not owned.
 */
#ifndef _TornavellGui_DisplayErrorEvent_HeaderFile
#define _TornavellGui_DisplayErrorEvent_HeaderFile

#include <list>

#include <QEvent>

namespace velto {

class UZBase_TreeViewModelItem;

//! The structure items whose display failed.
class TornavellGui_DisplayErrorEvent : public QEvent
{
public:
    // The number must differ from those of the other display events: User + 5 is a batch, User + 6
    // the completion.
    static constexpr QEvent::Type TheType = static_cast<QEvent::Type> (QEvent::User + 7);

    TornavellGui_DisplayErrorEvent (const std::list<UZBase_TreeViewModelItem*>& theItems)
        : QEvent (TheType),
          myItems (theItems)
    {}

public:
    std::list<UZBase_TreeViewModelItem*> myItems;
};

} // namespace velto

#endif
