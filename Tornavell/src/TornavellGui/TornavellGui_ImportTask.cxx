#include <TornavellGui_ImportTask.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_BlockingNotification.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_ImportFinishedEvent.hxx>
#include <TornavellGui_NotificationManager.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <BaseError_UnsupportedVersion.hxx>
#include <Base_UTF16String.hxx>
#include <TornavellBase_Analytics.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_Importer.hxx>

#include <QFileInfo>

namespace velto {


TornavellGui_ImportTask::TornavellGui_ImportTask (TornavellGui_Document*                        theDocument,
                                                  const std::shared_ptr<TornavellLib_Importer>& theImporter,
                                                  const QString& thePath, UZBase_TreeViewModelItem* theItem)
    : TornavellGui_RunnableTask (theDocument, "ImportTask"),
      myItem (theItem),
      myImporter (theImporter),
      myPath (thePath)
{
    myLabel = QFileInfo (thePath).suffix();
}

TornavellGui_ImportTask::~TornavellGui_ImportTask() = default;

void TornavellGui_ImportTask::DoRun()
{
    const QFileInfo           aFile (myPath);
    TornavellGui_Application* anApp = myDocument ? myDocument->Application() : nullptr;
    if (TornavellBase_Analytics* anAnalytics = Analytics()) {
        // The suffix and the size only: a path would tell about the user.
        anAnalytics->sendEvent (QStringLiteral ("ImportTask"), myImporter ? myImporter->Format() : QString(), myLabel,
                                aFile.size());
    }

    TornavellGui_BlockingNotification* aNote = nullptr;
    if (anApp && anApp->NotificationManager()) {
        aNote = new TornavellGui_BlockingNotification (aFile.fileName(), tr ("Importing..."), myProgressStatus);
        aNote->setLevel (TornavellGui_Notification::Import);
        anApp->NotificationManager()->pushNotification (aNote);
    }

    const ModelData_RepresentationMask aMask = static_cast<ModelData_RepresentationMask> (
        myImporter ? myImporter->PreferableRepresentationMask() : ModelData_RM_Poly);
    std::shared_ptr<TornavellLib_FileData> aData;
    try {
        if (myDocument && myDocument->LibDocument() && myImporter) {
            aData = myDocument->LibDocument()->Import (myImporter, myPath, myProgressStatus);
        }
    } catch (...) {
        std::string aText;
        try {
            throw;
        } catch (const BaseError_UnsupportedVersion& theError) {
            aText = theError.What().ToUTF8().Data();
        } catch (const BaseError_UnexpectedFormat& theError) {
            aText = theError.What().ToUTF8().Data();
        } catch (...) {
        }
        Post (new TornavellGui_ImportFinishedEvent (nullptr, myItem, aMask, aText, false));
        TornavellGui_BlockingNotification::UpdateLater (aNote, TornavellGui_Notification::Error, tr ("Import failed."), true);
        throw;
    }

    // No file back without a cancel is a failure the document has already
    // told the user about: it is not reported as completed, nor twice.
    const bool isCanceled = myProgressStatus.WasCanceled();
    const bool isFailed   = !aData && !isCanceled;
    TornavellGui_BlockingNotification::UpdateLater (aNote,
                                                    isFailed ? TornavellGui_Notification::Error : TornavellGui_Notification::Import,
                                                    isCanceled ? tr ("Import canceled.")
                                                    : isFailed ? tr ("Import failed.")
                                                               : tr ("Import completed."),
                                                    true);
    Post (new TornavellGui_ImportFinishedEvent (aData, myItem, aMask, std::string(), isCanceled, isFailed));
}

} // namespace velto
