#ifndef _TornavellGui_DisplayEvent_HeaderFile
#define _TornavellGui_DisplayEvent_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_Box.hxx>
#include <ModelPrs_View3dObject.hxx>

#include <QList>
#include <QPointer>

#include <UZBase_TreeViewModelItem.hxx>

#include <memory>
#include <vector>

#include <QEvent>

namespace velto {

class ModelData_RepresentationSelector;

//! One batch of presentation objects built by a display task, with the
//! items they belong to (in the same order).
class TornavellGui_DisplayEvent : public QEvent
{
public:
    static constexpr QEvent::Type TheType = static_cast<QEvent::Type> (QEvent::User + 5);

    TornavellGui_DisplayEvent (const std::vector<ModelPrs_View3dObject, Base_Allocator<ModelPrs_View3dObject>>& theObjects, const QList<UZBase_TreeViewModelItem*>& theItems, const std::shared_ptr<ModelData_RepresentationSelector>& theSelector, int theDisplayMode, bool theIsFitAll, const ModelData_Box& theFitBox = ModelData_Box())
        : QEvent (TheType),
          myObjects (theObjects),
          myItems (theItems),
          mySelector (theSelector),
          myDisplayMode (theDisplayMode),
          myIsFitAll (theIsFitAll),
          myFitBox (theFitBox)
    {
        for (UZBase_TreeViewModelItem* anItem : theItems) {
            myGuards.append (anItem);
        }
    }

    //! Whether every item still exists: a change of representation or a
    //! closed file may have deleted them while the batch waited.
    bool AreItemsAlive() const
    {
        for (const QPointer<UZBase_TreeViewModelItem>& aGuard : myGuards) {
            if (!aGuard) {
                return false;
            }
        }
        return true;
    }

public:
    std::vector<ModelPrs_View3dObject, Base_Allocator<ModelPrs_View3dObject>> myObjects;
    QList<UZBase_TreeViewModelItem*> myItems;
    std::shared_ptr<ModelData_RepresentationSelector> mySelector;
    int myDisplayMode;
    //! The view is fitted as the batch is shown: to myFitBox where it is
    //! not infinite, else to all that is shown.
    bool myIsFitAll;
    ModelData_Box myFitBox;

private:
    QList<QPointer<UZBase_TreeViewModelItem>> myGuards;
};

} // namespace velto

#endif
