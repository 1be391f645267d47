#include <TornavellGui_ComputePMITask.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_Notification.hxx>
#include <TornavellGui_NotificationManager.hxx>
#include <TornavellGui_PMITreeViewModel.hxx>
#include <TornavellGui_TreeViewPMIModelObjectItem.hxx>

#include <ModelData_PMITable.hxx>
#include <TornavellBase_Analytics.hxx>

#include <QCoreApplication>

namespace velto {

TornavellGui_ComputePMITask::TornavellGui_ComputePMITask (TornavellGui_Document*                   theDocument,
                                                          TornavellGui_TreeViewPMIModelObjectItem* theRoot)
    : TornavellGui_RunnableTask (theDocument),
      myRoot (theRoot)
{}

TornavellGui_ComputePMITask::~TornavellGui_ComputePMITask() = default;

QObject* TornavellGui_ComputePMITask::Receiver() const
{
    return myDocument ? myDocument->PMITreeModel() : nullptr;
}

void TornavellGui_ComputePMITask::Notify (int theLevel, const QString& theShort, const QString& theText) const
{
    TornavellGui_Application* anApp = myDocument ? myDocument->Application() : nullptr;
    if (anApp && anApp->NotificationManager()) {
        anApp->NotificationManager()->pushNotification (new TornavellGui_Notification (
            static_cast<TornavellGui_Notification::LevelType> (theLevel), theShort, theText, QString(), QDateTime(), false));
    }
}

void TornavellGui_ComputePMITask::DoRun()
{
    // The element's name only: a usage event never carries a path.
    const QString aLabel = myRoot ? myRoot->Label() : QString();
    if (TornavellBase_Analytics* anAnalytics = Analytics()) {
        anAnalytics->sendEvent (QString::fromStdString (std::string (Name().c_str())),
                                QCoreApplication::translate ("QObject", "Flushing PMI providers..."), aLabel, 0);
    }
    try {
        if (myRoot && myRoot->GetComputingState() == TornavellGui_TreeViewPMIModelObjectItem::Requested) {
            myRoot->SetComputingState (TornavellGui_TreeViewPMIModelObjectItem::Computing);
            const ModelData_PMITable          aTable = myRoot->GetReferenceOrSGE().PMI();
            const ModelData_PMITable::PMIDataIterator anIt (aTable);
            if (!anIt.HasNext()) {
                Notify (TornavellGui_Notification::Warning, QCoreApplication::translate ("QObject", "There is no graphical PMI"),
                        QCoreApplication::translate ("QObject", "The item contains only non-graphical PMI"));
            }
        }
        if (QObject* aReceiver = Receiver()) {
            QCoreApplication::postEvent (aReceiver, new TornavellGui_PMITreeViewModel::PMIComputedEvent (myRoot), Qt::NormalEventPriority);
        }
    } catch (...) {
        if (QObject* aReceiver = Receiver()) {
            QCoreApplication::postEvent (aReceiver, new TornavellGui_PMITreeViewModel::PMIComputedEvent (nullptr), Qt::NormalEventPriority);
        }
        Notify (TornavellGui_Notification::Error, QCoreApplication::translate ("QObject", "Reading of PMI failed"),
                QCoreApplication::translate ("QObject", "The error occurred during reading PMI of ") + aLabel);
        if (TornavellBase_Analytics* anAnalytics = Analytics()) {
            anAnalytics->sendEvent (QString::fromStdString (std::string (Name().c_str())),
                                    QCoreApplication::translate ("QObject", "Flushing PMI Failed"), aLabel, 0);
        }
        throw;
    }
}

} // namespace velto
