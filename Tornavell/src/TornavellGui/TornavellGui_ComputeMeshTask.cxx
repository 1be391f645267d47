#include <TornavellGui_ComputeMeshTask.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_BlockingNotification.hxx>
#include <TornavellGui_ComputeMeshFinishedEvent.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_NotificationManager.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>

#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <TornavellBase_Analytics.hxx>
#include <TornavellLib_Helper.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>

#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>

#include <QCoreApplication>
#include <QPointer>

#include <functional>
#include <new>
#include <unordered_set>

namespace velto {

namespace {

QString TornavellGui_ComputeMeshTask_Tr (const char* theText)
{
    return QCoreApplication::translate ("TornavellGui_Document", theText);
}

} // namespace

TornavellGui_ComputeMeshTask::TornavellGui_ComputeMeshTask (TornavellGui_Document* theDocument, const ModelAlgo_BRepMesher& theMesher,
                                                            const QString& theMesherLabel, const QString& theRepresentationName)
    : TornavellGui_RunnableTask (theDocument, "ComputeMeshTask"),
      myMesher (theMesher),
      myRepresentationName (theRepresentationName)
{
    std::function<void (UZBase_TreeViewModelItem*)> aWalk = [&] (UZBase_TreeViewModelItem* theItem) {
        if (theItem->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId()) {
            if (theItem->state() != UZBase_TreeViewModelItem::Unchecked) {
                theItem->setState (UZBase_TreeViewModelItem::Loading, true);
                myParts.push_back (static_cast<TornavellGui_TreeViewPartItem*> (theItem));
            }
            return;
        }
        for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
            aWalk (aChild);
        }
    };
    if (theDocument && theDocument->TreeModel()) {
        for (UZBase_TreeViewModelItem* aChild : theDocument->TreeModel()->RootItem()->Children()) {
            aWalk (aChild);
        }
    }
    if (theDocument) {
        myShown = theDocument->ShownModel();
    }
    myLabel = theMesherLabel;
    // Cancelling the task cancels the meshing.
    myMesher.ProgressStatus() = myProgressStatus;
}

TornavellGui_ComputeMeshTask::~TornavellGui_ComputeMeshTask() = default;

void TornavellGui_ComputeMeshTask::DoRun()
{
    const QString aCategory = QString::fromLatin1 (myName.c_str());
    if (TornavellBase_Analytics* anAnalytics = Analytics()) {
        anAnalytics->sendEvent (aCategory, myLabel, QString(), 0);
    }
    TornavellGui_Application* anApp = myDocument ? myDocument->Application() : nullptr;
    auto*                     aNote = new TornavellGui_BlockingNotification (
        TornavellGui_ComputeMeshTask_Tr ("Compute mesh"),
        TornavellGui_ComputeMeshTask_Tr ("Creating \"%1\" representation").arg (myRepresentationName), myProgressStatus);
    aNote->setLevel (TornavellGui_Notification::ComputationMesh);
    QPointer<TornavellGui_BlockingNotification> aGuard (aNote);
    if (anApp && anApp->NotificationManager()) {
        anApp->NotificationManager()->pushNotification (aNote);
    } else {
        delete aNote;
        aNote = nullptr;
    }

    std::unordered_set<const void*> aMeshed;
    int                             aNbMeshed = 0;
    std::vector<QString>            aFailed;
    bool                            isProduced = false, isOutOfMemory = false;
    {
        Base_ProgressScope aScope (myProgressStatus);
        aScope.SetRange (0.f, static_cast<float> (myParts.size()));
        for (TornavellGui_TreeViewPartItem* anItem : myParts) {
            // Parts already done keep their representation; the rest stay as
            // they are.
            if (myProgressStatus.WasCanceled() || isOutOfMemory) {
                break;
            }
            Base_ProgressScope aPartScope (aScope, 1.f);
            ModelData_SceneGraphElement anElement = anItem->Element();
            if (!anElement.IsNull() && anElement.TypeId() == ModelData_Instance::GetTypeId()) {
                anElement = static_cast<const ModelData_Instance&> (anElement).Reference();
            }
            const ModelData_Part aPart = !anElement.IsNull() && anElement.TypeId() == ModelData_Part::GetTypeId()
                                           ? static_cast<const ModelData_Part&> (anElement)
                                           : ModelData_Part();
            QPointer<TornavellGui_TreeViewPartItem> anItemGuard (anItem);
            QPointer<TornavellGui_Document>         aDocGuard (myDocument);
            auto aDisplay = [anItemGuard, aDocGuard]() {
                QMetaObject::invokeMethod (
                    aDocGuard.data(),
                    [anItemGuard, aDocGuard]() {
                        if (anItemGuard && aDocGuard) {
                            aDocGuard->DisplayTreeItem (anItemGuard.data(), false);
                        }
                    },
                    Qt::QueuedConnection);
            };
            const ModelData_BRepRepresentation aBRep = aPart.IsNull() ? ModelData_BRepRepresentation() : aPart.BRepRepresentation();
            if (aBRep.IsNull() || !aMeshed.insert (aBRep.Impl()).second) {
                aDisplay();
                continue;
            }
            ++aNbMeshed;
            ModelData_PolyRepresentation aPoly ((ModelData_BaseObject::initialized()));
            aPoly.SetName (Base_UTF16String (myRepresentationName.toUtf8().constData()));
            const ModelData_BodyList& aBodies = aBRep.Get();
            if (aBodies.Size() == 0) {
                continue;
            }
            const QString aPartName = QString::fromUtf16 (reinterpret_cast<const char16_t*> (aPart.Name().Data()));
            aPartScope.SetRange (0.f, static_cast<float> (aBodies.Size()));
            for (size_t aBody = 0; aBody < aBodies.Size() && !isOutOfMemory; ++aBody) {
                Base_ProgressScope aBodyScope (aPartScope, 1.f);
                try {
                    const ModelData_PolyShapeList aShape = myMesher.Compute (aBodies.Element (aBody), aBRep);
                    if (aShape.IsNull()) {
                        aFailed.push_back (aPartName);
                    } else {
                        aPoly.Add (aShape);
                        isProduced = true;
                    }
                } catch (const std::bad_alloc& anError) {
                    VELTO_LOG_ERROR ("ComputeMesh std::bad_alloc [" << anError.what() << "]");
                    isOutOfMemory = true;
                } catch (const Standard_OutOfMemory& anError) {
                    VELTO_LOG_ERROR ("ComputeMesh Standard_OutOfMemory [" << anError.GetMessageString() << "]");
                    isOutOfMemory = true;
                } catch (const std::exception& anError) {
                    VELTO_LOG_ERROR ("ComputeMesh std::exception [" << anError.what() << "]");
                    aFailed.push_back (aPartName);
                } catch (const Standard_Failure& anError) {
                    VELTO_LOG_ERROR ("ComputeMesh Standard_Failure [" << anError.GetMessageString() << "]");
                    aFailed.push_back (aPartName);
                } catch (...) {
                    VELTO_LOG_ERROR ("ComputeMesh failed (catch (...))");
                    aFailed.push_back (aPartName);
                }
            }
            if (isOutOfMemory) {
                break;
            }
            ModelData_Part (aPart).AddRepresentation (aPoly);
            aDisplay();
        }
    }
    if (isOutOfMemory) {
        TornavellGui_BlockingNotification::UpdateLater (
            aNote, TornavellGui_Notification::Error,
            TornavellGui_ComputeMeshTask_Tr ("Out of memory in computational meshers:<br>Mesh generation failed due to exceeding "
                                             "available memory.<br>Please use CAD Tornavell 64-bit version or try to reduce size of the "
                                             "model."),
            false);
        if (TornavellBase_Analytics* anAnalytics = Analytics()) {
            anAnalytics->sendException (aCategory + QStringLiteral (" out of memory"), true);
        }
    } else if (myProgressStatus.WasCanceled()) {
        TornavellGui_BlockingNotification::UpdateLater (aNote, TornavellGui_Notification::Warning,
                                                        TornavellGui_ComputeMeshTask_Tr ("Mesh generation canceled."), false);
    } else {
        TornavellGui_BlockingNotification::UpdateLater (aNote, TornavellGui_Notification::ComputationMesh,
                                                        TornavellGui_ComputeMeshTask_Tr ("Mesh generation completed."), false);
    }
    // Counted over the files it meshed: a file dropped meanwhile is being
    // appended to the document's model on another worker.
    const int aTriangles = TornavellLib_Helper::GetNumOfTriangles (myShown, myRepresentationName);
    const QString aSummary = QStringLiteral ("%1 representation has been added.<br>Triangulation data:<br>  Total number of triangles "
                                             "%2<br>  Total number of nodes %3<br>  Total number of failed part(s) %4")
                                 .arg (myRepresentationName)
                                 .arg (aTriangles)
                                 .arg (aNbMeshed)
                                 .arg (aFailed.size());
    if (aNote) {
        QMetaObject::invokeMethod (
            aNote,
            [aGuard, aSummary]() {
                if (aGuard) {
                    aGuard->setDescription (aGuard->description() + aSummary);
                    Q_EMIT aGuard->finished();
                }
            },
            Qt::QueuedConnection);
    }
    Post (new TornavellGui_ComputeMeshFinishedEvent (myRepresentationName, aFailed, isProduced, isOutOfMemory));
}

} // namespace velto
