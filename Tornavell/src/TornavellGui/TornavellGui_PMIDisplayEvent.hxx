/*
 * Carries one presentation with its item, display mode and fit flag through Qt's event system to
 * the receiver that shows it.
 */
#ifndef _TornavellGui_PMIDisplayEvent_HeaderFile
#define _TornavellGui_PMIDisplayEvent_HeaderFile

#include <ModelPrs_View3dObject.hxx>

#include <QEvent>

namespace velto {

class TornavellGui_TreeViewPMIItem;

//! One PMI presentation object to show for its PMI item.
class TornavellGui_PMIDisplayEvent : public QEvent
{
public:
    // Must stay different from the error event's User + 9, since a receiver casts by this value.
    static constexpr QEvent::Type TheType = static_cast<QEvent::Type> (QEvent::User + 8);

    TornavellGui_PMIDisplayEvent (const ModelPrs_View3dObject& theObject, TornavellGui_TreeViewPMIItem* thePMIItem, int theDisplayMode, bool theIsFitAll)
        : QEvent (TheType),
          myObject (theObject),
          myPMIItem (thePMIItem),
          myDisplayMode (theDisplayMode),
          myIsFitAll (theIsFitAll)
    {}

public:
    ModelPrs_View3dObject myObject;
    // Not owned by the event; it must outlive the delivery.
    TornavellGui_TreeViewPMIItem* myPMIItem;
    int myDisplayMode;
    bool myIsFitAll;
};

} // namespace velto

#endif
