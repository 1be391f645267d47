#ifndef _TornavellGui_DisplayCompletedEvent_HeaderFile
#define _TornavellGui_DisplayCompletedEvent_HeaderFile

#include <Base_ProgressStatus.hxx>

#include <list>
#include <utility>
#include <vector>

#include <QPointer>

#include <UZBase_TreeViewModelItem.hxx>
#include <memory>

#include <QEvent>
#include <QString>

namespace velto {

class ModelData_RepresentationSelector;
class TornavellGui_BlockingNotification;

//! The last event of a display task. The items and the notification are
//! only pointed to: they belong to the tree model and the notification
//! manager.
class TornavellGui_DisplayCompletedEvent : public QEvent
{
public:
    static constexpr QEvent::Type TheType = static_cast<QEvent::Type> (QEvent::User + 6);

    TornavellGui_DisplayCompletedEvent (const std::list<UZBase_TreeViewModelItem*>& theItems, const std::shared_ptr<ModelData_RepresentationSelector>& theSelector, bool theIsAfterImport, const Base_ProgressStatus& theProgressStatus, TornavellGui_BlockingNotification* theNotification, bool theIsCanceled)
        : QEvent (TheType),
          myItems (theItems),
          mySelector (theSelector),
          myIsAfterImport (theIsAfterImport),
          myProgressStatus (theProgressStatus),
          myNotification (theNotification),
          myIsCanceled (theIsCanceled)
    {
        for (UZBase_TreeViewModelItem* anItem : theItems) {
            myGuards.emplace_back (anItem, anItem);
        }
    }

    //! Forgets the items deleted while the event waited (a change of
    //! representation or a closed file).
    void DropDeadItems()
    {
        myItems.clear();
        for (const auto& aGuard : myGuards) {
            if (aGuard.second) {
                myItems.push_back (aGuard.first);
            }
        }
    }

public:
    std::list<UZBase_TreeViewModelItem*> myItems;
    std::shared_ptr<ModelData_RepresentationSelector> mySelector;
    bool myIsAfterImport;
    Base_ProgressStatus myProgressStatus;
    TornavellGui_BlockingNotification* myNotification;
    bool myIsCanceled;
    //! Faces the display meshed and the mesher left without a mesh.
    size_t myUnmeshedFaces = 0;
    //! The ERROR records about faces that the B-rep conversion of each part
    //! shown kept, by part (its row's label), in the tree's order; a part
    //! without any is not listed.
    std::vector<std::pair<std::string, size_t>> myLostFaces;
    //! What the readers logged while the display loaded the shapes (faces of
    //! no area left out, say), as rich text for the notification; empty
    //! when they logged nothing.
    QString myTold;

private:
    std::vector<std::pair<UZBase_TreeViewModelItem*, QPointer<UZBase_TreeViewModelItem>>> myGuards;
};

} // namespace velto

#endif
