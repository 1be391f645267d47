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
#include <TornavellLib_ContentFinder.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellLib_Reasons.hxx>

#include <QFileInfo>

namespace velto {

namespace {

//! A notification's text with the reader's records below it.
QString TornavellGui_ImportTask_Told (const QString& theText, const QString& theReasons)
{
    return theReasons.isEmpty() ? theText : theText + QStringLiteral ("<br>") + theReasons;
}

} // namespace

TornavellGui_ImportTask::TornavellGui_ImportTask (TornavellGui_Document*                        theDocument,
                                                  const std::shared_ptr<TornavellLib_Importer>& theImporter,
                                                  const QString& thePath, UZBase_TreeViewModelItem* theItem,
                                                  const std::shared_ptr<TornavellLib_Document>& theTarget)
    : TornavellGui_RunnableTask (theDocument, "ImportTask"),
      myItem (theItem),
      myImporter (theImporter),
      myTarget (theTarget || !theDocument ? theTarget : theDocument->LibDocument()),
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
    // What the reader logs meanwhile is its own account of a failure or of
    // a partial read: the user reads it in the message and the notification.
    TornavellLib_Reasons aReasons;
    try {
        if (myTarget && myImporter) {
            aData = myTarget->Import (myImporter, myPath, myProgressStatus, &aReasons);
        }
    } catch (...) {
        aReasons.Stop();
        QString aText;
        try {
            throw;
        } catch (const BaseError_UnsupportedVersion& theError) {
            aText = QString::fromUtf8 (theError.What().ToUTF8().Data()).toHtmlEscaped();
        } catch (const BaseError_UnexpectedFormat& theError) {
            aText = QString::fromUtf8 (theError.What().ToUTF8().Data()).toHtmlEscaped();
        } catch (...) {
        }
        const QString aTold = aReasons.RichText (TornavellLib_Reasons::THE_TOLD);
        if (!aTold.isEmpty()) {
            aText = (aText.isEmpty() ? tr ("Cannot import this document:") : aText) + QStringLiteral ("<br>") + aTold;
        }
        Post (new TornavellGui_ImportFinishedEvent (nullptr, myItem, aMask, aText.toStdString(), false));
        // The message the document shows tells the reasons; the notification
        // only that the import failed.
        TornavellGui_BlockingNotification::UpdateLater (aNote, TornavellGui_Notification::Error, tr ("Import failed."), true);
        throw;
    }
    aReasons.Stop();
    // A file the reader said it read but which holds nothing to show (a
    // damaged file cut before its first shape) fails: the model open stays
    // shown, not replaced by an empty view under a notice that what could
    // be read is shown.
    if (aData && !myProgressStatus.WasCanceled()) {
        TornavellLib_ContentFinder aFinder;
        aFinder.Visit (aData->myRoots);
        if (!aFinder.IsFound()) {
            const QString aTold = aReasons.RichText (TornavellLib_Reasons::THE_TOLD);
            const QString aText = tr ("Nothing could be read from %1: it holds no shape, mesh, part with geometry or product structure.")
                                      .arg (aFile.fileName().toHtmlEscaped())
                                + (aTold.isEmpty() ? QString() : QStringLiteral ("<br>") + aTold);
            Post (new TornavellGui_ImportFinishedEvent (nullptr, myItem, aMask, aText.toStdString(), false));
            TornavellGui_BlockingNotification::UpdateLater (aNote, TornavellGui_Notification::Error, tr ("Import failed."), true);
            return;
        }
    }

    // No file back without a cancel is a failure the document has already
    // told the user about, with the reader's reasons: it is not reported as
    // completed, nor twice. A file read with warnings or errors is not told
    // as if all was well: the notification carries the reader's words.
    const bool    isCanceled = myProgressStatus.WasCanceled();
    const bool    isFailed   = !aData && !isCanceled;
    // A reader's list of what it left out (record types and their counts)
    // is told behind "Details": the reasons above it stay in sight.
    QString       aLists;
    const QString aTold      = aData ? aReasons.RichText (TornavellLib_Reasons::THE_TOLD, &aLists) : QString();
    int           aLevel     = TornavellGui_Notification::Import;
    QString       aText      = tr ("Import completed.");
    if (isCanceled) {
        aText = tr ("Import canceled.");
    } else if (isFailed) {
        aLevel = TornavellGui_Notification::Error;
        aText  = tr ("Import failed.");
    } else if (!aTold.isEmpty()) {
        aLevel = TornavellGui_Notification::Warning;
        aText  = aReasons.HasError() ? tr ("The file is damaged; what could be read is shown.") : tr ("Imported with warnings.");
    }
    TornavellGui_BlockingNotification::UpdateLater (aNote, aLevel, TornavellGui_ImportTask_Told (aText, aTold), true, aLists);
    Post (new TornavellGui_ImportFinishedEvent (aData, myItem, aMask, std::string(), isCanceled, isFailed));
}

} // namespace velto
