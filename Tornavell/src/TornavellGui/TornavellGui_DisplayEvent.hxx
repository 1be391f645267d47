#ifndef _TornavellGui_DisplayEvent_HeaderFile
#define _TornavellGui_DisplayEvent_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelPrs_View3dObject.hxx>

#include <QList>

#include <memory>
#include <vector>

#include <QEvent>

namespace velto {

class ModelData_RepresentationSelector;
class UZBase_TreeViewModelItem;

//! One batch of presentation objects built by a display task, with the
//! items they belong to (in the same order).
class TornavellGui_DisplayEvent : public QEvent
{
public:
    static constexpr QEvent::Type TheType = static_cast<QEvent::Type> (QEvent::User + 5);

    TornavellGui_DisplayEvent (const std::vector<ModelPrs_View3dObject, Base_Allocator<ModelPrs_View3dObject>>& theObjects, const QList<UZBase_TreeViewModelItem*>& theItems, const std::shared_ptr<ModelData_RepresentationSelector>& theSelector, int theDisplayMode, bool theIsFitAll)
        : QEvent (TheType),
          myObjects (theObjects),
          myItems (theItems),
          mySelector (theSelector),
          myDisplayMode (theDisplayMode),
          myIsFitAll (theIsFitAll)
    {}

public:
    std::vector<ModelPrs_View3dObject, Base_Allocator<ModelPrs_View3dObject>> myObjects;
    QList<UZBase_TreeViewModelItem*> myItems;
    std::shared_ptr<ModelData_RepresentationSelector> mySelector;
    int myDisplayMode;
    bool myIsFitAll;
};

} // namespace velto

#endif
