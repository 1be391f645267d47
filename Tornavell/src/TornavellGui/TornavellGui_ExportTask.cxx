#include <TornavellGui_ExportTask.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_BlockingNotification.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_ExportFinishedEvent.hxx>
#include <TornavellGui_NotificationManager.hxx>
#include <TornavellGui_RepresentationManager.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_UIProxy.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BaseObject.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_RepresentationSelector.hxx>
#include <ModelData_Transformation.hxx>
#include <TornavellBase_Analytics.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_Exporter.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelItem.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace velto {

namespace {

typedef std::unordered_map<ModelData_BaseObject, std::vector<ModelData_SceneGraphElement>, ModelData_BaseObjectHash>
    TornavellGui_ExportTask_Remap;

void TornavellGui_ExportTask_AddTo (TornavellGui_ExportTask_Remap* theRemap, const ModelData_BaseObject& theSource,
                                    const ModelData_SceneGraphElement& theElement)
{
    std::vector<ModelData_SceneGraphElement>& anEntry = (*theRemap)[theSource];
    if (std::find (anEntry.begin(), anEntry.end(), theElement) == anEntry.end()) {
        anEntry.push_back (theElement);
    }
}

//! Makes every element of a shared subtree stand for itself, so the layers
//! that name them find them in the exported model.
class TornavellGui_ExportTask_ChildrenAppender : public ModelData_Model::ElementVisitor
{
public:
    explicit TornavellGui_ExportTask_ChildrenAppender (TornavellGui_ExportTask_Remap* theRemap) : myRemap (theRemap) {}

    void operator() (const ModelData_Part& thePart) override { TornavellGui_ExportTask_AddTo (myRemap, thePart, thePart); }
    bool VisitEnter (const ModelData_Assembly& theAssembly) override
    {
        TornavellGui_ExportTask_AddTo (myRemap, theAssembly, theAssembly);
        return true;
    }
    void VisitLeave (const ModelData_Assembly&) override {}
    bool VisitEnter (const ModelData_Instance& theInstance) override
    {
        TornavellGui_ExportTask_AddTo (myRemap, theInstance, theInstance);
        return true;
    }
    void VisitLeave (const ModelData_Instance&) override {}

private:
    TornavellGui_ExportTask_Remap* myRemap;
};

//! A shared subtree goes out as it is: each of its elements stands for
//! itself.
void TornavellGui_ExportTask_Share (TornavellGui_ExportTask_Remap* theRemap, const ModelData_SceneGraphElement& theElement)
{
    if (theRemap && theRemap->find (theElement) == theRemap->end()) {
        TornavellGui_ExportTask_AddTo (theRemap, theElement, theElement);
        TornavellGui_ExportTask_ChildrenAppender anAppender (theRemap);
        theElement.Accept (anAppender);
    }
}

//! What the item at a path says about its element.
enum TornavellGui_ExportTask_Choice
{
    TornavellGui_ExportTask_Skip,
    TornavellGui_ExportTask_Whole,
    TornavellGui_ExportTask_Partly
};

TornavellGui_ExportTask_Choice TornavellGui_ExportTask_Choose (const UZBase_TreeViewModel*                     theTree,
                                                              const TornavellGui_TreeViewModelHelper::PathType& thePath)
{
    const UZBase_TreeViewModelItem* anItem = TornavellGui_TreeViewModelHelper::FindTreeViewModelItemByPath (theTree, thePath);
    if (!anItem) {
        return TornavellGui_ExportTask_Skip;
    }
    switch (anItem->state()) {
        case UZBase_TreeViewModelItem::Checked:
            return TornavellGui_ExportTask_Whole;
        case UZBase_TreeViewModelItem::PartiallyChecked:
            // A part's bodies go out together: a part is never split.
            return anItem->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId() ? TornavellGui_ExportTask_Whole
                                                                                : TornavellGui_ExportTask_Partly;
        default:
            return TornavellGui_ExportTask_Skip;
    }
}

//! Fills theTarget from theSource, the last element of thePath.
void TornavellGui_ExportTask_FillAssembly (const UZBase_TreeViewModel* theTree, TornavellGui_TreeViewModelHelper::PathType& thePath,
                                           const ModelData_SceneGraphElement& theSource, ModelData_Assembly& theTarget,
                                           TornavellGui_ExportTask_Remap* theRemap)
{
    theTarget.SetName (theSource.Name());
    theTarget.SetAppearance (theSource.Appearance());
    theTarget.AddProperties (theSource.Properties());
    ModelData_Model::ElementIterator anIt (theSource);
    while (anIt.HasNext()) {
        const ModelData_SceneGraphElement& anElement = anIt.Next();
        if (anElement.IsNull() || anElement.TypeId() != ModelData_Instance::GetTypeId()) {
            continue;
        }
        const auto&                       anInstance = static_cast<const ModelData_Instance&> (anElement);
        const ModelData_SceneGraphElement aRef       = anInstance.Reference();
        if (aRef.IsNull()) {
            continue;
        }
        thePath.push_back (anInstance);
        thePath.push_back (aRef);
        switch (TornavellGui_ExportTask_Choose (theTree, thePath)) {
            case TornavellGui_ExportTask_Whole:
                theTarget.AddInstance (anInstance);
                TornavellGui_ExportTask_Share (theRemap, anInstance);
                break;
            case TornavellGui_ExportTask_Partly: {
                ModelData_Assembly aCopy (ModelData_BaseObject::initialized {});
                TornavellGui_ExportTask_FillAssembly (theTree, thePath, aRef, aCopy, theRemap);
                ModelData_Instance aNew (ModelData_BaseObject::initialized {});
                aNew.SetName (anInstance.Name());
                aNew.SetAppearance (anInstance.Appearance());
                aNew.AddProperties (anInstance.Properties());
                if (anInstance.HasTransformation()) {
                    aNew.SetTransformation (anInstance.Transformation());
                }
                aNew.SetReference (aCopy);
                theTarget.AddInstance (aNew);
                if (theRemap) {
                    TornavellGui_ExportTask_AddTo (theRemap, aRef, aCopy);
                    TornavellGui_ExportTask_AddTo (theRemap, anInstance, aNew);
                }
                break;
            }
            case TornavellGui_ExportTask_Skip:
                break;
        }
        thePath.pop_back();
        thePath.pop_back();
    }
}

} // namespace

TornavellGui_ExportTask::TornavellGui_ExportTask (TornavellGui_Document*                        theDocument,
                                                  const std::shared_ptr<TornavellLib_Exporter>& theExporter,
                                                  const QString&                                thePath)
    : TornavellGui_RunnableTask (theDocument, "ExportTask"),
      myExporter (theExporter),
      myPath (thePath)
{
    myLabel = QFileInfo (thePath).suffix();
}

TornavellGui_ExportTask::~TornavellGui_ExportTask() = default;

bool TornavellGui_ExportTask::IsAllChecked (const UZBase_TreeViewModel* theTree)
{
    if (!theTree || !theTree->RootItem()) {
        return true;
    }
    for (const UZBase_TreeViewModelItem* aFile : theTree->RootItem()->Children()) {
        if (aFile->state() != UZBase_TreeViewModelItem::Checked) {
            return false;
        }
    }
    return true;
}

void TornavellGui_ExportTask::FillChecked (const UZBase_TreeViewModel* theTree, const ModelData_Model& theSource,
                                           ModelData_Model& theTarget)
{
    TornavellGui_ExportTask_Remap  aRemap;
    bool                           hasLayers = ModelData_Model::LayerIterator (theSource).HasNext();
    TornavellGui_ExportTask_Remap* aRemapPtr = hasLayers ? &aRemap : nullptr;
    theTarget.SetName (theSource.Name());

    TornavellGui_TreeViewModelHelper::PathType aPath;
    ModelData_Model::ElementIterator           aRoots (theSource);
    while (aRoots.HasNext()) {
        const ModelData_SceneGraphElement& aRoot = aRoots.Next();
        if (aRoot.IsNull()) {
            continue;
        }
        aPath.assign (1, aRoot);
        switch (TornavellGui_ExportTask_Choose (theTree, aPath)) {
            case TornavellGui_ExportTask_Whole:
                theTarget.AddRoot (aRoot);
                TornavellGui_ExportTask_Share (aRemapPtr, aRoot);
                break;
            case TornavellGui_ExportTask_Partly: {
                ModelData_Assembly aCopy (ModelData_BaseObject::initialized {});
                TornavellGui_ExportTask_FillAssembly (theTree, aPath, aRoot, aCopy, aRemapPtr);
                theTarget.AddRoot (aCopy);
                if (aRemapPtr) {
                    TornavellGui_ExportTask_AddTo (aRemapPtr, aRoot, aCopy);
                }
                break;
            }
            case TornavellGui_ExportTask_Skip:
                break;
        }
    }

    if (!hasLayers) {
        return;
    }
    ModelData_Model::LayerIterator aLayers (theSource);
    while (aLayers.HasNext()) {
        const ModelData_Layer& aLayer = aLayers.Next();
        ModelData_Layer        aNew (aLayer.Name());
        ModelData_Model::ElementIterator aMembers (aLayer);
        while (aMembers.HasNext()) {
            const auto anEntry = aRemap.find (aMembers.Next());
            if (anEntry == aRemap.end()) {
                continue;
            }
            for (const ModelData_SceneGraphElement& anElement : anEntry->second) {
                aNew.Add (anElement);
            }
        }
        // Kept even when empty: the layer itself is part of the document.
        theTarget.AddLayer (aNew);
    }
}

void TornavellGui_ExportTask::DoRun()
{
    const QFileInfo           aFile (myPath);
    TornavellGui_Application* anApp = myDocument ? myDocument->Application() : nullptr;
    if (TornavellBase_Analytics* anAnalytics = Analytics()) {
        // The suffix only: a path would tell about the user.
        anAnalytics->sendEvent (QStringLiteral ("ExportTask"), myExporter ? myExporter->Format() : QString(), myLabel, 0);
    }

    TornavellGui_BlockingNotification* aNote = nullptr;
    if (anApp && anApp->NotificationManager()) {
        aNote = new TornavellGui_BlockingNotification (aFile.fileName(), tr ("Exporting..."), myProgressStatus);
        aNote->setLevel (TornavellGui_Notification::Export);
        anApp->NotificationManager()->pushNotification (aNote);
    }
    const QPointer<TornavellGui_BlockingNotification> aNotePtr (aNote);
    const auto aFail = [this, aNote, aNotePtr] (const QString& theShort, const QString& theDescription) {
        if (aNote && !theDescription.isEmpty()) {
            QMetaObject::invokeMethod (
                aNote,
                [aNotePtr, theDescription]() {
                    if (aNotePtr) {
                        aNotePtr->setDescription (theDescription);
                    }
                },
                Qt::QueuedConnection);
        }
        TornavellGui_BlockingNotification::UpdateLater (aNote, TornavellGui_Notification::Error, theShort, true);
        Post (new TornavellGui_ExportFinishedEvent (false, myPath));
    };

    try {
        // Only the folders along the path the user gave are created.
        const QString aFolder = aFile.absolutePath();
        if (!QDir (aFolder).exists()) {
            QDir (aFolder).mkpath (QStringLiteral ("."));
        }
        // A file standing where the folder should be is writable too, but
        // nothing can be written below it.
        const QFileInfo aFolderInfo (aFolder);
        if (!aFolderInfo.isDir() || !aFolderInfo.isWritable()) {
            aFail (tr ("Export failed."), tr ("CAD Tornavell does not have access to %1 for writing.").arg (myPath));
            return;
        }
        if (!myDocument || !myDocument->LibDocument() || !myExporter) {
            aFail (tr ("Export failed."), QString());
            return;
        }

        // The shared model is only read here: a partial export builds its
        // own model, which leaves what the view and other tasks use alone.
        ModelData_Model& aSource = myDocument->LibDocument()->myModel;
        ModelData_Model  aFiltered;
        const bool       isAll = IsAllChecked (myDocument->TreeModel());
        if (!isAll) {
            FillChecked (myDocument->TreeModel(), aSource, aFiltered);
        }
        ModelData_Model& aModel = isAll ? aSource : aFiltered;
        if (!TornavellLib_Exporter::HasRoots (aModel)) {
            aFail (tr ("Cannot export this document."),
                   tr ("There is no elements to export. Please import the model and select items to be exported."));
            return;
        }
        if (anApp) {
            myExporter->SetUIProxy (anApp->UIProxy());
        }
        if (TornavellGui_RepresentationManager* aReps = myDocument->RepresentationManager()) {
            myExporter->SetRepresentationSelector (aReps->ExportPolyRepresentaion());
        }
        TornavellLib_Document::SynchupSettings();
        const bool isDone = myExporter->Transfer (myPath, aModel, myProgressStatus);
        const bool isCanceled = myProgressStatus.WasCanceled();
        TornavellGui_BlockingNotification::UpdateLater (
            aNote, isCanceled ? TornavellGui_Notification::Warning : TornavellGui_Notification::Export,
            isCanceled ? tr ("Export canceled.") : tr ("Export completed."), true);
        Post (new TornavellGui_ExportFinishedEvent (isDone, myPath));
    } catch (...) {
        aFail (tr ("Export failed."), QString());
        throw;
    }
}

} // namespace velto
