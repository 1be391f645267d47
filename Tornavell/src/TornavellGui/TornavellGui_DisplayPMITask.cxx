/*
 * Builds the label of each PMI graphical item below the task's items and posts it to the document,
 * one event per item. DoRun() sends the items through one displayer, which reuses the presentation
 * an item already has, or else creates and stores it, and gathers the items with nothing to draw.
 * These are reported once the walk is over. An exception ends the walk, is reported as an error
 * and in an event with the whole item list, and is then thrown on to the caller.
 */
#include <TornavellGui_DisplayPMITask.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_Notification.hxx>
#include <TornavellGui_NotificationManager.hxx>
#include <TornavellGui_PMIDisplayErrorEvent.hxx>
#include <TornavellGui_PMIDisplayEvent.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewPMIGraphicalItem.hxx>
#include <TornavellGui_TreeViewPMIModelObjectItem.hxx>

#include <ModelPrs_AISLabel.hxx>
#include <ModelPrs_PMIHelper.hxx>

#include <QCoreApplication>
#include <QColor>

#include <Quantity_Color.hxx>


namespace velto {

namespace {

//! The work on one graphical item: its presentation, built once.
class TornavellGui_PMIDisplayer
{
public:
    TornavellGui_PMIDisplayer (TornavellGui_Document* theDocument, bool theIsFitAll)
        : myDocument (theDocument),
          myIsFitAll (theIsFitAll)
    {}

    void operator() (TornavellGui_TreeViewPMIGraphicalItem* theItem, int theDisplayMode)
    {
        ModelPrs_View3dObject anObject = theItem->GetAISInteractiveObject();
        if (anObject.IsNull()) {
            TornavellGui_TreeViewPMIModelObjectItem* aRoot = theItem->ObjectParent();
            // A graphical item without an object parent is drawn with the identity placement.
            const TopLoc_Location aPlacement = aRoot ? aRoot->Placement() : TopLoc_Location();
            Handle (internal::ModelPrs_AISLabel) aLabel =
                internal::ModelPrs_PMIHelper::CreateAIS (theItem->PMIData().GraphicalElement(), aPlacement.Transformation());
            if (aLabel.IsNull() || aLabel->IsEmpty()) {
                // The tree and its views belong to the GUI thread.
                QMetaObject::invokeMethod (
                    theItem, [theItem]() { theItem->setState (UZBase_TreeViewModelItem::Unchecked, true); }, Qt::QueuedConnection);
                myFailed.append (theItem);
                return;
            }
            // Runs on the task's thread, before the document receives the label.
            aLabel->Precompute();
            const QColor aBlack (Qt::black);
            // QColor gives its components as fractions from 0 to 1, the range Quantity_Color takes
            // for RGB.
            aLabel->SetColor (Quantity_Color (aBlack.redF(), aBlack.greenF(), aBlack.blueF(), Quantity_TOC_RGB));
            anObject = ModelPrs_View3dObject (aLabel);
            // Kept on the item, so that the next display finds it at the top of this method and
            // only posts an event.
            theItem->SetAISInteractiveObject (anObject);
        }
        if (myDocument) {
            // Posted for a reused presentation too, since the display mode may be another one. The
            // event queue owns the event from here on and deletes it after delivery.
            QCoreApplication::postEvent (myDocument, new TornavellGui_PMIDisplayEvent (anObject, theItem, theDisplayMode, myIsFitAll),
                                         Qt::NormalEventPriority);
        }
    }

    // Filled during the walk and read by DoRun() afterwards, so the failures of all the task's
    // items add up in one list.
    QList<TornavellGui_TreeViewPMIGraphicalItem*> myFailed;

private:
    TornavellGui_Document* myDocument;
    bool                   myIsFitAll;
};

} // namespace

TornavellGui_DisplayPMITask::TornavellGui_DisplayPMITask (TornavellGui_Document* theDocument, TornavellGui_TreeViewPMIItem* theItem,
                                                          int theDisplayMode, bool theIsFitAll)
    : TornavellGui_DisplayPMITask (theDocument, ItemList { theItem }, theDisplayMode, theIsFitAll)
{}

TornavellGui_DisplayPMITask::TornavellGui_DisplayPMITask (TornavellGui_Document* theDocument, const ItemList& theItems,
                                                          int theDisplayMode, bool theIsFitAll)
    : TornavellGui_RunnableTask (theDocument),
      myDisplayMode (theDisplayMode),
      myIsFitAll (theIsFitAll),
      myItems (theItems)
{}

TornavellGui_DisplayPMITask::~TornavellGui_DisplayPMITask() = default;

void TornavellGui_DisplayPMITask::DoRun()
{
    // Without a document there is no manager either: the warnings are dropped, and the displayer
    // still builds the presentations but posts none.
    TornavellGui_Application*  anApp = myDocument ? myDocument->Application() : nullptr;
    TornavellGui_NotificationManager* aNotes = anApp ? anApp->NotificationManager() : nullptr;
    auto aWarn = [aNotes] (const QString& theShort, const QString& theText) {
        if (aNotes) {
            aNotes->pushNotification (new TornavellGui_Notification (TornavellGui_Notification::Warning, theShort, theText, QString(),
                                                                     QDateTime(), false));
        }
    };
    try {
        TornavellGui_PMIDisplayer                       aDisplayer (myDocument, myIsFitAll);
        for (TornavellGui_TreeViewPMIItem* anItem : myItems) {
            TornavellGui_TreeViewModelHelper::ApplyToAllPMIGraphicalItems (
                anItem, [&] (TornavellGui_TreeViewPMIGraphicalItem* theItem) { aDisplayer (theItem, myDisplayMode); });
        }
        // Up to five failures are named one by one; beyond that a single warning stands for them
        // all. Five failed items give five notifications, six give one.
        if (aDisplayer.myFailed.size() > 5) {
            aWarn (QCoreApplication::translate ("QObject", "PMI elements don't contain graphical data"),
                   QCoreApplication::translate ("QObject", "There is nothing to display for these elements"));
        } else {
            for (TornavellGui_TreeViewPMIGraphicalItem* aFailed : aDisplayer.myFailed) {
                aWarn (QCoreApplication::translate ("QObject", "PMI element doesn't contain graphical data"),
                       QCoreApplication::translate ("QObject", "There is nothing to display for ") + aFailed->Label());
            }
        }
    } catch (...) {
        if (aNotes) {
            aNotes->pushNotification (new TornavellGui_Notification (
                TornavellGui_Notification::Error, QCoreApplication::translate ("QObject", "PMI display failed."),
                QCoreApplication::translate ("QObject", "The error occurred during displaying of the PMI element"), QString(),
                QDateTime(), false));
        }
        // Sent before the exception leaves the method. Labels posted before the failure are not
        // withdrawn, so the document may receive some of them and this event as well.
        Post (new TornavellGui_PMIDisplayErrorEvent (myItems));
        throw;
    }
}

} // namespace velto
