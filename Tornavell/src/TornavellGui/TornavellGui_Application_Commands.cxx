// Import and export: the file-dialog filters of the plug-ins, the choice of
// importer or exporter for a file, and the hand-over to the document.

#include <TornavellGui_Application.hxx>

#include <TornavellGui_Document.hxx>
#include <TornavellGui_ExportPanelModel.hxx>
#include <TornavellGui_Helper.hxx>
#include <TornavellGui_FileDialog.hxx>
#include <TornavellGui_GoogleAnalytics.hxx>
#include <TornavellGui_Notification.hxx>
#include <TornavellGui_NotificationManager.hxx>
#include <TornavellGui_RecentFileModel.hxx>
#include <TornavellGui_ScreenshotMaker.hxx>
#include <TornavellGui_UIProxy.hxx>

#include <TornavellLib_Application.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellLib_PluginCache.hxx>
#include <TornavellLib_UnreadFormats.hxx>

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QJSValue>
#include <QQuickWindow>

#include <algorithm>

namespace velto {

namespace {

const QString& TornavellGui_Application_Separator()
{
    static const QString THE_SEPARATOR = QStringLiteral (" files (");
    return THE_SEPARATOR;
}

//! The importer or exporter for a file: the one claiming the file's name,
//! else the first whose display name begins the chosen filter's name.
QUuid FindObjectGUID (const QList<QUuid>& theIds, const QString& theFilterName, const QString& thePath)
{
    const std::shared_ptr<TornavellLib_PluginCache>& aCache = TornavellLib_PluginCache::DefaultCache();
    const QUuid anId = aCache->FindGUID (theIds, QFileInfo (thePath).fileName());
    if (!anId.isNull()) {
        return anId;
    }
    if (theFilterName.isEmpty()) {
        return QUuid();
    }
    for (const QUuid& aCandidate : theIds) {
        const auto aData = aCache->myObjectData.value (aCandidate);
        if (aData && theFilterName.startsWith (aData->myDisplayName, Qt::CaseSensitive)) {
            return aCandidate;
        }
    }
    return QUuid();
}

//! The filters of a kind of object: names "<name> files (<patterns>)" and
//! patterns, sorted by name; the patterns of every object in cache order.
void TornavellGui_Application_Filters (const QList<QUuid>& theIds, QStringList& theNames, QStringList& thePatterns,
                                       QString* theAllPatterns)
{
    const std::shared_ptr<TornavellLib_PluginCache>& aCache = TornavellLib_PluginCache::DefaultCache();
    QStringList                                      anEntries;
    for (const QUuid& anId : theIds) {
        const auto aData     = aCache->myObjectData.value (anId);
        const auto aTornavell = std::dynamic_pointer_cast<TornavellLib_PluginCache::TornavellData> (aData);
        if (!aData) {
            continue;
        }
        const QString aPatterns = aTornavell ? aTornavell->myFileExtensions.join (QLatin1Char (' ')) : QString();
        anEntries.append (aData->myDisplayName + TornavellGui_Application_Separator() + aPatterns);
        if (theAllPatterns) {
            *theAllPatterns += QLatin1Char (' ') + aPatterns;
        }
    }
    std::sort (anEntries.begin(), anEntries.end());
    for (const QString& anEntry : anEntries) {
        theNames.append (anEntry + QLatin1Char (')'));
        thePatterns.append (anEntry.section (QLatin1Char ('('), 1, 1));
    }
}

//! A value from QML as plain Qt values (a script value becomes its variant).
QVariant TornavellGui_Application_Plain (const QVariant& theValue)
{
    if (theValue.userType() == qMetaTypeId<QJSValue>()) {
        return theValue.value<QJSValue>().toVariant();
    }
    return theValue;
}

} // namespace

void TornavellGui_Application::ComputeImpFilters()
{
    myAllImportPatterns.clear();
    myImportFilterNames.clear();
    myImportFilterPatterns.clear();
    TornavellGui_Application_Filters (TornavellLib_PluginCache::DefaultCache()->myImporters, myImportFilterNames,
                                      myImportFilterPatterns, &myAllImportPatterns);
}

void TornavellGui_Application::ComputeExpFilters()
{
    myExportFilterNames.clear();
    myExportFilterPatterns.clear();
    TornavellGui_Application_Filters (TornavellLib_PluginCache::DefaultCache()->myExporters, myExportFilterNames,
                                      myExportFilterPatterns, nullptr);
    if (myUIMode == 3) {
        QStringList aPatterns;
        for (const QString& anExtension : TornavellGui_ScreenshotMaker::FileExtensions()) {
            aPatterns.append (QLatin1Char ('*') + anExtension);
        }
        const QString aPatternText = aPatterns.join (QLatin1Char (' '));
        myExportFilterPatterns.append (aPatternText);
        myExportFilterNames.append (tr ("Image files") + QStringLiteral (" (") + aPatternText + QLatin1Char (')'));
    }
}

void TornavellGui_Application::Import (const QString& thePath)
{
    Import (QStringList (thePath));
}

void TornavellGui_Application::Import (const QStringList& thePaths, bool theIsOpen)
{
    // The files of an open are read aside: the document keeps what it shows
    // until one of them was read.
    std::shared_ptr<TornavellGui_Document::Opening> anOpening;
    if (theIsOpen) {
        anOpening                           = std::make_shared<TornavellGui_Document::Opening>();
        anOpening->myLibDocument            = std::make_shared<TornavellLib_Document>();
        anOpening->myLibDocument->myUIProxy = myUIProxy;
        anOpening->myLibDocument->OnNewDocument();
    }
    const std::shared_ptr<TornavellLib_PluginCache>& aCache = TornavellLib_PluginCache::DefaultCache();
    TornavellGui_FileDialog* anImportDialog = qobject_cast<TornavellGui_FileDialog*> (FindObject (QStringLiteral ("importFileDialog")));
    TornavellGui_FileDialog* anExportDialog = qobject_cast<TornavellGui_FileDialog*> (FindObject (QStringLiteral ("exportFileDialog")));
    for (const QString& aPath : thePaths) {
        if (aPath.isEmpty()) {
            continue;
        }
        const QFileInfo anInfo (aPath);
        if (!anInfo.exists()) {
            if (myUIProxy) {
                myUIProxy->WarningMessage (anInfo.fileName(), tr ("File does not exist."), QString());
            }
            continue;
        }
        myImportFolder = anInfo.absolutePath();
        if (anImportDialog) {
            anImportDialog->setFolder (myImportFolder);
        }
        if (myExportFolder.isEmpty()) {
            myExportFolder = myImportFolder;
            if (anExportDialog) {
                anExportDialog->setFolder (myExportFolder);
            }
        }
        const QString aFilterName = myLastImportFilterIndex >= 0 && myLastImportFilterIndex < myImportFilterNames.size()
                                      ? myImportFilterNames.at (myLastImportFilterIndex)
                                      : QString();
        const QUuid anId = FindObjectGUID (aCache->myImporters, aFilterName, aPath);
        if (anId.isNull()) {
            const QString anUnread = TornavellLib_UnreadFormats::Reason (anInfo.suffix());
            if (!anUnread.isEmpty()) {
                // A format the programs know but do not read is refused as
                // the converter refuses it, in its words, as every failed
                // import is told: an error, and its box.
                if (myUIProxy) {
                    myUIProxy->ErrorMessage (anInfo.fileName(), anUnread, QString());
                    myUIProxy->ExecMessageBox (UZBase_MessageBox::Critical, tr ("Import Failed"),
                                               anInfo.fileName() + QStringLiteral (": ") + anUnread, {}, UZBase_MessageBox::Close,
                                               QString());
                }
                continue;
            }
            if (myUIProxy) {
                myUIProxy->WarningMessage (anInfo.fileName(),
                                           tr ("Unrecognized file extension (.%1)").arg (anInfo.suffix()),
                                           tr ("Open the import dialog box again and select a file type filter."));
            }
            continue;
        }
        const ListOfSettingsType aSettings = TornavellLib_Application::Instance()->ListOfPublicSettings();
        const std::shared_ptr<TornavellLib_Importer> anImporter =
            std::dynamic_pointer_cast<TornavellLib_Importer> (aCache->PluginObject (anId, aSettings, true));
        if (!anImporter || anImporter->TypeId() != TornavellLib_Importer::GetTypeId()) {
            if (myUIProxy) {
                const auto aData = aCache->myObjectData.value (anId);
                myUIProxy->ErrorMessage (QCoreApplication::applicationName(),
                                         tr ("Cannot load plugin with id %1 from the library %2")
                                             .arg (anId.toString(), aData ? aCache->myLocations.value (aData->myPluginId) : QString()),
                                         QString());
            }
            continue;
        }
        anImporter->SetUIProxy (myUIProxy);
        if (TornavellGui_Document* aDocument = ActiveGuiDocument()) {
            aDocument->Import (anImporter, aPath, anOpening);
        }
        if (anExportDialog) {
            anExportDialog->setFilename (anInfo.completeBaseName());
        }
    }
    WriteUserSettings();
    WriteUISettings();
}

void TornavellGui_Application::AddRecentFile (const QString& thePath, const QImage& thePreview)
{
    const QUrl aUrl = QUrl::fromLocalFile (QFileInfo (thePath).absoluteFilePath());
    myRecentFileModel->AddItem (aUrl, QUrl());
    if (!thePreview.isNull()) {
        myRecentFileModel->AddPreview (aUrl, thePreview);
    }
    WriteUserSettings();
}

void TornavellGui_Application::ReplaceDocument (const TornavellGui_Document::Opening& theOpening)
{
    OnClearCurrentDocument();
    if (TornavellGui_Document* aDocument = ActiveGuiDocument()) {
        aDocument->AddOpened (theOpening);
    }
}

void TornavellGui_Application::OnImport (const QVariant& theUrls)
{
    ImportUrls (theUrls, false);
}

void TornavellGui_Application::OnOpen (const QVariant& theUrls)
{
    ImportUrls (theUrls, true);
}

void TornavellGui_Application::ImportUrls (const QVariant& theUrls, bool theIsOpen)
{
    if (!theUrls.isValid() || theUrls.isNull()) {
        return;
    }
    if (myUIMode == 3) {
        if (TornavellGui_FileDialog* aDialog =
                qobject_cast<TornavellGui_FileDialog*> (FindObject (QStringLiteral ("importFileDialog")))) {
            myLastImportFilterIndex = aDialog->selectedFilterIndex();
        }
    } else if (QObject* aPage = FindObject (QStringLiteral ("importFileDialogPage"))) {
        myLastImportFilterIndex = aPage->property ("filterCurrentIndex").toInt();
    }
    // A list of URLs (from QML a JavaScript array), else one URL or text.
    const QVariant aValue = TornavellGui_Application_Plain (theUrls);
    const int      aType  = aValue.userType();
    if (aType == qMetaTypeId<QList<QUrl> >()) {
        QStringList aPaths;
        for (const QUrl& anUrl : aValue.value<QList<QUrl> >()) {
            aPaths.append (anUrl.toString (QUrl::PreferLocalFile));
        }
        Import (aPaths, theIsOpen);
    } else if (aType == QMetaType::QVariantList || aType == QMetaType::QStringList) {
        QStringList aPaths;
        for (const QVariant& anItem : aValue.toList()) {
            aPaths.append (anItem.toUrl().toString (QUrl::PreferLocalFile));
        }
        Import (aPaths, theIsOpen);
    } else if (aValue.canConvert<QUrl>()) {
        Import (QStringList (aValue.toUrl().toString (QUrl::PreferLocalFile)), theIsOpen);
    } else {
        return;
    }
    if (myMainWindow) {
        QMetaObject::invokeMethod (myMainWindow, "closeStartPage");
    }
}

void TornavellGui_Application::Export (const QString& thePath)
{
    if (thePath.isEmpty()) {
        return;
    }
    const QFileInfo anInfo (thePath);
    if (myUIMode == 3) {
        myExportFolder = anInfo.absolutePath();
        if (TornavellGui_FileDialog* aDialog =
                qobject_cast<TornavellGui_FileDialog*> (FindObject (QStringLiteral ("exportFileDialog")))) {
            aDialog->setFolder (myExportFolder);
        }
    }
    QStringList anImageSuffixes;
    for (const QString& anExtension : TornavellGui_ScreenshotMaker::FileExtensions()) {
        anImageSuffixes.append (anExtension.mid (1));
    }
    TornavellGui_Document* aDocument = ActiveGuiDocument();
    if (anImageSuffixes.contains (anInfo.suffix(), Qt::CaseSensitive)) {
        if (!aDocument) {
            return;
        }
        TornavellGui_ScreenshotMaker* aMaker = new TornavellGui_ScreenshotMaker (aDocument);
        connect (aMaker, &TornavellGui_ScreenshotMaker::done, this, [this, aMaker, thePath, anInfo] (const QImage& theImage) {
            if (myAnalytics) {
                myAnalytics->sendEvent (QStringLiteral ("ExportTask"), QStringLiteral ("Image"), anInfo.suffix(), 0);
            }
            TornavellGui_Notification* aNotification = new TornavellGui_Notification (
                TornavellGui_Notification::Info, anInfo.fileName(), tr ("Export completed."), QString());
            if (!TornavellGui_Helper::SaveImage (theImage, thePath)) {
                aNotification->setLevel (TornavellGui_Notification::Error);
                aNotification->setShortDescription (tr ("Export failed."));
            }
            ShowNotification (aNotification);
            aMaker->deleteLater();
        });
        aMaker->Grab();
        return;
    }
    const std::shared_ptr<TornavellLib_PluginCache>& aCache = TornavellLib_PluginCache::DefaultCache();
    const QString aFilterName = myLastExportFilterIndex >= 0 && myLastExportFilterIndex < myExportFilterNames.size()
                                  ? myExportFilterNames.at (myLastExportFilterIndex)
                                  : QString();
    const QUuid anId = FindObjectGUID (aCache->myExporters, aFilterName, thePath);
    if (!anId.isNull()) {
        const std::shared_ptr<TornavellLib_Exporter> anExporter = std::dynamic_pointer_cast<TornavellLib_Exporter> (
            aCache->PluginObject (anId, TornavellLib_Application::Instance()->ListOfPublicSettings(), true));
        if (!anExporter || anExporter->TypeId() != TornavellLib_Exporter::GetTypeId()) {
            if (myUIProxy) {
                const auto aData = aCache->myObjectData.value (anId);
                myUIProxy->ErrorMessage (QCoreApplication::applicationName(),
                                         tr ("Cannot load plugin with id %1 from the library %2")
                                             .arg (anId.toString(), aData ? aCache->myLocations.value (aData->myPluginId) : QString()),
                                         QString());
            }
        } else {
            anExporter->SetUIProxy (myUIProxy);
            if (aDocument) {
                aDocument->Export (anExporter, thePath);
            }
        }
    }
    WriteUserSettings();
}

void TornavellGui_Application::OnExport (const QVariant& theUrl)
{
    if (!theUrl.isValid() || theUrl.isNull()) {
        return;
    }
    if (myUIMode == 3) {
        myLastExportFilterIndex = myExportPanelModel->selectedFormatIndex();
    }
    const QVariant aValue = TornavellGui_Application_Plain (theUrl);
    if (aValue.canConvert<QUrl>()) {
        Export (aValue.toUrl().toString (QUrl::PreferLocalFile));
    }
}

} // namespace velto
