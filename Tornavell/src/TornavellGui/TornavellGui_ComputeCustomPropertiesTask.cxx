#include <TornavellGui_ComputeCustomPropertiesTask.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_Notification.hxx>
#include <TornavellGui_NotificationManager.hxx>
#include <TornavellGui_PropertiesManager.hxx>
#include <TornavellGui_TreeViewPropertyProvidedItem.hxx>

#include <TornavellBase_Analytics.hxx>

#include <QCoreApplication>
#include <QFileInfo>

namespace velto {

TornavellGui_ComputeCustomPropertiesTask::TornavellGui_ComputeCustomPropertiesTask (TornavellGui_Document* theDocument,
                                                                                    const ItemList&        theItems)
    : TornavellGui_RunnableTask (theDocument),
      myItems (theItems)
{}

TornavellGui_ComputeCustomPropertiesTask::~TornavellGui_ComputeCustomPropertiesTask() = default;

void TornavellGui_ComputeCustomPropertiesTask::DoRun()
{
    TornavellGui_PropertiesManager* aManager = myDocument ? myDocument->PropertiesManager() : nullptr;
    try {
        for (TornavellGui_TreeViewPropertyProvidedItem* anItem : myItems) {
            anItem->FlushCustomPropertiesProviders();
        }
        if (aManager) {
            QCoreApplication::postEvent (aManager, new TornavellGui_PropertiesManager::CustomPropertiesComputedEvent (myItems));
        }
    } catch (...) {
        if (aManager) {
            QCoreApplication::postEvent (aManager, new TornavellGui_PropertiesManager::CustomPropertiesComputedEvent (ItemList()));
        }
        TornavellGui_Application* anApp = myDocument->Application();
        if (anApp && anApp->NotificationManager()) {
            anApp->NotificationManager()->pushNotification (new TornavellGui_Notification (
                TornavellGui_Notification::Error, QString(),
                QCoreApplication::translate ("TornavellGui_ComputeCustomPropertiesTask", "Reading of custom properties failed"),
                QCoreApplication::translate ("TornavellGui_ComputeCustomPropertiesTask",
                                             "The error occurred during reading of custom properties")));
        }
        if (TornavellBase_Analytics* anAnalytics = Analytics()) {
            // The file's name only: usage reports never carry a path.
            anAnalytics->sendEvent (QString::fromStdString (std::string (Name().begin(), Name().end())),
                                    QStringLiteral ("Flushing Property table providers Failed"),
                                    QFileInfo (myDocument->FileName()).fileName(), 0);
        }
        throw;
    }
}

} // namespace velto
