/*
 * Computes validation properties for the shape items found below the task's items and stores them
 * in the document's cache. DoRun gathers the shapes, lets each checked one compute into the cache,
 * on several threads or one after another, and then posts a finished event. A failure marks the
 * shapes concerned and raises a notification, but still ends with that same event, so the receiver
 * hears of the end either way.
 */
#include <TornavellGui_ComputeValidationPropertiesTask.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_ComputeValPropsFinishedEvent.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_Notification.hxx>
#include <TornavellGui_NotificationManager.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>
#include <TornavellGui_ValidationPropertiesCache.hxx>

#include <Base_Settings.hxx>

#include <oneapi/tbb/parallel_for_each.h>
#include <oneapi/tbb/task_group.h>

#include <QCoreApplication>

#include <vector>

namespace velto {

TornavellGui_ComputeValidationPropertiesTask::TornavellGui_ComputeValidationPropertiesTask (
    TornavellGui_Document*                                   theDocument,
    const ItemList&                                          theItems,
    const std::shared_ptr<ModelData_RepresentationSelector>& theRepMode)
    : TornavellGui_RunnableTask (theDocument),
      myItems (theItems),
      myRepMode (theRepMode)
{}

TornavellGui_ComputeValidationPropertiesTask::~TornavellGui_ComputeValidationPropertiesTask() = default;

void TornavellGui_ComputeValidationPropertiesTask::DoRun()
{
    // Collects the loading and the checked shapes below the items. It reads the states anew at
    // each call, so the failure branch gets the shapes that are shown at that moment, not those of
    // the start. Loading ones are included so that a failure reaches them as well.
    auto aShownShapes = [this]() {
        std::vector<TornavellGui_TreeViewShapeItem*> aShapes;
        for (TornavellGui_TreeViewPropertyProvidedItem* anItem : myItems) {
            TornavellGui_TreeViewModelHelper::ForEachShapeItem (anItem, [&aShapes] (TornavellGui_TreeViewShapeItem* theShape) {
                const UZBase_TreeViewModelItem::ItemStates aState = theShape->state();
                if (aState == UZBase_TreeViewModelItem::Loading || aState == UZBase_TreeViewModelItem::Checked) {
                    aShapes.push_back (theShape);
                }
            });
        }
        return aShapes;
    };
    try {
        // Without a document or a cache nothing is computed, but the run still goes on to Post.
        TornavellGui_ValidationPropertiesCache* aCache = myDocument ? myDocument->ValidationCache() : nullptr;
        if (aCache) {
            if (Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true)) {
                const std::vector<TornavellGui_TreeViewShapeItem*> aShapes = aShownShapes();
                if (!aShapes.empty()) {
                    // If one shape throws, TBB cancels the work of this loop that has not started
                    // and rethrows the exception in the calling thread, where the catch block
                    // below gets it.
                    tbb::task_group_context aContext;
                    tbb::parallel_for_each (
                        aShapes.begin(), aShapes.end(),
                        [aCache] (TornavellGui_TreeViewShapeItem* theShape) {
                            // Still loading ones are computed when their objects exist.
                            if (theShape->state() == UZBase_TreeViewModelItem::Checked) {
                                // Several threads reach this call at once with the same cache, so
                                // the cache and ComputeProperties have to bear concurrent use. The
                                // state is read again just before, as it may have changed since
                                // the shapes were collected.
                                theShape->ComputeProperties (*aCache);
                            }
                        },
                        aContext);
                }
            } else {
                // The serial way needs no list: each shape is tested and computed as the walk
                // reaches it.
                for (TornavellGui_TreeViewPropertyProvidedItem* anItem : myItems) {
                    TornavellGui_TreeViewModelHelper::ForEachShapeItem (anItem, [aCache] (TornavellGui_TreeViewShapeItem* theShape) {
                        if (theShape->state() == UZBase_TreeViewModelItem::Checked) {
                            theShape->ComputeProperties (*aCache);
                        }
                    });
                }
            }
        }
        // Both ways block until the last shape is done, so the event can't overtake a computation.
        Post (new TornavellGui_ComputeValPropsFinishedEvent());
    } catch (...) {
        // The failure is reported to each shown shape, including those that were computed before
        // the error. With three checked shapes and an exception in the second, all three are told.
        for (TornavellGui_TreeViewShapeItem* aShape : aShownShapes()) {
            aShape->PropertiesComputationFailed();
        }
        TornavellGui_Application* anApp = myDocument ? myDocument->Application() : nullptr;
        if (anApp && anApp->NotificationManager()) {
            anApp->NotificationManager()->pushNotification (new TornavellGui_Notification (
                TornavellGui_Notification::Error, QString(),
                QCoreApplication::translate ("TornavellGui_ComputeValidationPropertiesTask", "Computing of validation properties failed"),
                QCoreApplication::translate ("TornavellGui_ComputeValidationPropertiesTask",
                                             "The error occurred during computing validation properties of the item")));
        }
        // Posted before the rethrow, as nothing after it would run; a receiver waiting for the end
        // would otherwise wait on.
        Post (new TornavellGui_ComputeValPropsFinishedEvent());
        throw;
    }
}

} // namespace velto
