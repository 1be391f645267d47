// The application's own settings: the groups "common" and "main window" of
// the private settings file, and the general settings page.

#include <TornavellGui_Application.hxx>

#include <TornavellGui_Document.hxx>
#include <TornavellGui_ExportPanelModel.hxx>
#include <TornavellGui_FileDialog.hxx>
#include <TornavellGui_GoogleAnalytics.hxx>
#include <TornavellGui_RecentFileModel.hxx>

#include <Base_Settings.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <TornavellLib_Application.hxx>
#include <TornavellLib_Settings.hxx>
#include <UZQuickOcc_View3d.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>

namespace velto {

namespace {

const int THE_TornavellGui_Application_UrlSettingsVersion = 202;

UZQuickOcc_View3d* TornavellGui_Application_View (TornavellGui_Application* theApp)
{
    if (TornavellGui_Document* aDocument = theApp->ActiveGuiDocument()) {
        if (aDocument->View3d()) {
            return aDocument->View3d();
        }
    }
    return qobject_cast<UZQuickOcc_View3d*> (theApp->FindObject (QStringLiteral ("view3d")));
}

} // namespace

void TornavellGui_Application::ReadUserSettings()
{
    const std::shared_ptr<QSettings> aSettings = TornavellLib_Application::PrivateSettings (false);
    const int                        aVersion  = TornavellLib_Settings::SettingsFileVersion (aSettings);
    aSettings->beginGroup (QStringLiteral ("common"));

    QString anAppDir = QCoreApplication::applicationDirPath();
    anAppDir         = anAppDir.left (anAppDir.lastIndexOf (QLatin1Char ('/')));
    myImportFolder   = aSettings->value (QStringLiteral ("import dir"), anAppDir + QStringLiteral ("/models")).toString();
    myExportFolder   = aSettings->value (QStringLiteral ("export dir"), myImportFolder).toString();
    myLastExportFilterIndex = aSettings->value (QStringLiteral ("last export index"), myLastExportFilterIndex).toInt();
    myLastImportFilterIndex = aSettings->value (QStringLiteral ("last import index"), myLastImportFilterIndex).toInt();
    // Until it is set, the news and release checks wait for a yes to the
    // first-start question.
    myIsCheckingNews = aSettings->value (QStringLiteral ("check news and updates"),
                                         TornavellLib_Settings::Instance()->isCollectStatistic == 1)
                           .toBool();

    for (int aRow = TornavellGui_RecentFileModel::numberOfRecentFiles - 1; aRow >= 0; --aRow) {
        const QString aKey = QStringLiteral ("recent file %1").arg (aRow);
        if (!aSettings->contains (aKey)) {
            continue;
        }
        const QVariant aValue = aSettings->value (aKey);
        const QUrl     aFile  = aVersion < THE_TornavellGui_Application_UrlSettingsVersion
                                  ? QUrl::fromLocalFile (aValue.toString())
                                  : aValue.toUrl();
        const QFileInfo anInfo (aFile.toLocalFile());
        if (!aFile.isLocalFile() || !anInfo.exists() || !anInfo.isFile()) {
            continue;
        }
        QUrl          aPreview;
        const QString aPreviewKey = QStringLiteral ("recent file preview %1").arg (aRow);
        if (aSettings->contains (aPreviewKey)) {
            const QUrl      aStored = aSettings->value (aPreviewKey).toUrl();
            const QFileInfo aPreviewInfo (aStored.toLocalFile());
            if (aStored.isLocalFile() && aPreviewInfo.exists() && aPreviewInfo.isFile()) {
                aPreview = aStored;
            }
        }
        myRecentFileModel->AddItem (aFile, aPreview);
    }

    if (!QFileInfo (myImportFolder).isDir()) {
        myImportFolder = QStandardPaths::standardLocations (QStandardPaths::HomeLocation).value (0);
    }
    if (!QFileInfo (myExportFolder).isDir()) {
        myExportFolder = myImportFolder;
    }
    aSettings->endGroup();
}

void TornavellGui_Application::WriteUserSettings()
{
    const std::shared_ptr<QSettings> aSettings = TornavellLib_Application::PrivateSettings (true);
    aSettings->beginGroup (QStringLiteral ("common"));
    aSettings->setValue (QStringLiteral ("build"), 11852);
    aSettings->setValue (QStringLiteral ("import dir"), myImportFolder);
    aSettings->setValue (QStringLiteral ("export dir"), myExportFolder);
    aSettings->setValue (QStringLiteral ("last export index"), myLastExportFilterIndex);
    aSettings->setValue (QStringLiteral ("last import index"), myLastImportFilterIndex);
    aSettings->setValue (QStringLiteral ("check news and updates"), myIsCheckingNews);
    const int aRows = qMin (myRecentFileModel->rowCount(), int (TornavellGui_RecentFileModel::numberOfRecentFiles));
    for (int aRow = 0; aRow < TornavellGui_RecentFileModel::numberOfRecentFiles; ++aRow) {
        const QString aKey        = QStringLiteral ("recent file %1").arg (aRow);
        const QString aPreviewKey = QStringLiteral ("recent file preview %1").arg (aRow);
        if (aRow >= aRows) {
            // A shorter list leaves no stale rows behind it.
            aSettings->remove (aKey);
            aSettings->remove (aPreviewKey);
            continue;
        }
        const QModelIndex anIndex = myRecentFileModel->index (aRow);
        aSettings->setValue (aKey, myRecentFileModel->data (anIndex, TornavellGui_RecentFileModel::FileUrlRole).toUrl().toString());
        const QUrl aPreview = myRecentFileModel->data (anIndex, TornavellGui_RecentFileModel::FilePreviewUrlRole).toUrl();
        if (aPreview.isValid() && !aPreview.isEmpty()) {
            aSettings->setValue (aPreviewKey, aPreview.toString());
        } else {
            aSettings->remove (aPreviewKey);
        }
    }
    aSettings->endGroup();
}

void TornavellGui_Application::ReadUISettings()
{
    if (!myMainWindow) {
        return;
    }
    const std::shared_ptr<QSettings> aSettings = TornavellLib_Application::PrivateSettings (false);
    aSettings->beginGroup (QStringLiteral ("main window"));
    myMainWindow->resize (aSettings->value (QStringLiteral ("size"), QSize (800, 600)).toSize());
    myMainWindow->setPosition (aSettings->value (QStringLiteral ("pos"), QPoint (200, 200)).toPoint());
    const bool isMaximized = aSettings->value (QStringLiteral ("maximized"), false).toBool();
    if (UZQuickOcc_View3d* aView = qobject_cast<UZQuickOcc_View3d*> (FindObject (QStringLiteral ("view3d")))) {
        aView->setProjectionType (
            static_cast<UZQuickOcc_View3d::ProjectionType> (aSettings->value (QStringLiteral ("projection"), 0).toInt()));
    }
    myExportPanelModel->setViewMode (static_cast<TornavellGui_ExportPanelModel::ExportPanelViewMode> (
        aSettings->value (QStringLiteral ("exportPanelViewMode"), 0).toInt()));
    aSettings->endGroup();
    if (isMaximized) {
        myMainWindow->showMaximized();
    } else {
        myMainWindow->showNormal();
    }
}

void TornavellGui_Application::WriteUISettings()
{
    if (!myMainWindow) {
        return;
    }
    const std::shared_ptr<QSettings> aSettings = TornavellLib_Application::PrivateSettings (true);
    aSettings->beginGroup (QStringLiteral ("main window"));
    aSettings->setValue (QStringLiteral ("size"), myMainWindow->size());
    aSettings->setValue (QStringLiteral ("pos"), myMainWindow->geometry().topLeft());
    aSettings->setValue (QStringLiteral ("maximized"), myMainWindow->visibility() == QWindow::Maximized);
    if (UZQuickOcc_View3d* aView = qobject_cast<UZQuickOcc_View3d*> (FindObject (QStringLiteral ("view3d")))) {
        aSettings->setValue (QStringLiteral ("projection"), static_cast<int> (aView->projectionType()));
    }
    aSettings->setValue (QStringLiteral ("exportPanelViewMode"), static_cast<int> (myExportPanelModel->viewMode()));
    aSettings->endGroup();
}

bool TornavellGui_Application::SaveSettings()
{
    WriteUISettings();
    if (TornavellGui_FileDialog* aDialog =
            qobject_cast<TornavellGui_FileDialog*> (FindObject (QStringLiteral ("importFileDialog")))) {
        myLastImportFilterIndex = aDialog->selectedFilterIndex();
    }
    WriteUserSettings();
    const std::shared_ptr<QSettings> aPublic  = TornavellLib_Application::PublicSettings (true);
    const std::shared_ptr<QSettings> aPrivate = TornavellLib_Application::PrivateSettings (true);
    myLibApplication->WritePublicSettings (aPublic);
    myLibApplication->WritePrivateSettings (aPrivate);
    aPublic->sync();
    aPrivate->sync();
    return aPublic->status() == QSettings::NoError && aPrivate->status() == QSettings::NoError
        && QFileInfo (aPublic->fileName()).isFile() && QFileInfo (aPrivate->fileName()).isFile();
}

void TornavellGui_Application::FillGeneralSettings()
{
    QObject* aPage = FindObject (QStringLiteral ("generalSettings"));
    if (!aPage) {
        return;
    }
    const std::shared_ptr<TornavellLib_Settings>& aSettings = TornavellLib_Settings::Instance();
    aPage->setProperty ("multiCores", Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true));
    aSettings->viewerMouseButton = aSettings->ViewerMouseButton();
    aPage->setProperty ("viewerMouserControl", aSettings->viewerMouseButton);
    aPage->setProperty ("ghostHidden", aSettings->ghostHidden);
    aPage->setProperty ("highlightEnabled", aSettings->highlightEnabled);
    aPage->setProperty ("delayedDisplayEnabled", aSettings->delayedDisplayEnabled);
    aPage->setProperty ("lengthUnits", aSettings->lengthUnitsMeasure);
    aPage->setProperty ("isCollectAnalytics", aSettings->isCollectStatistic == 1);
    aPage->setProperty ("brepMeshGranularityIndex", static_cast<int> (aSettings->BRepMesherParameters().GetGranularity()));
    aPage->setProperty ("isCheckNews", myIsCheckingNews);
    connect (aPage, SIGNAL (updated()), this, SLOT (OnGeneralOptionUpdated()), Qt::UniqueConnection);
}

void TornavellGui_Application::OnGeneralOptionUpdated()
{
    QQuickItem* aPage = qobject_cast<QQuickItem*> (sender());
    if (aPage) {
        const std::shared_ptr<TornavellLib_Settings>& aSettings = TornavellLib_Settings::Instance();
        Base_Settings::Default()->SetValue (Base_Settings::Common_ConcurrentMode, aPage->property ("multiCores").toBool());
        // Unanswered (-1) stays so until the person says yes or no: another
        // option changed on the page is no answer.
        const int anAnswer = myMainWindow ? myMainWindow->property ("stateOfAnalytics").toInt() : aSettings->isCollectStatistic;
        if (aPage->property ("isCollectAnalytics").toBool()) {
            aSettings->isCollectStatistic = 1;
            myAnalytics->start();
        } else if (aSettings->isCollectStatistic == 1 || anAnswer == 0) {
            aSettings->isCollectStatistic = 0;
            myAnalytics->sendEvent (QStringLiteral ("General Settings"), QStringLiteral ("Analytics Stop"), QString());
            myAnalytics->stop (true);
        }
        const bool isNews = aPage->property ("isCheckNews").toBool();
        if (isNews != myIsCheckingNews) {
            SetCheckNewsAndUpdates (isNews);
        }
        UZQuickOcc_View3d* aView = TornavellGui_Application_View (this);
        aSettings->viewerMouseButton = aPage->property ("viewerMouserControl").toInt();
        if (aView) {
            aView->setControlMouseButton (aSettings->ViewerMouseButton());
        }
        TornavellGui_Document* aDocument = ActiveGuiDocument();
        const int aUnits = aPage->property ("lengthUnits").toInt();
        if (aUnits != aSettings->lengthUnitsMeasure) {
            aSettings->lengthUnitsMeasure = aUnits;
            if (aDocument) {
                aDocument->onUnitsChanged();
            }
        }
        const bool isGhost = aPage->property ("ghostHidden").toBool();
        if (isGhost != aSettings->ghostHidden) {
            aSettings->ghostHidden = isGhost;
            if (aView) {
                aView->ChangeGhostHideModeEnabled (isGhost);
            }
        }
        const bool isHighlight = aPage->property ("highlightEnabled").toBool();
        if (isHighlight != aSettings->highlightEnabled) {
            aSettings->highlightEnabled = isHighlight;
            if (aDocument) {
                aDocument->SetHighlightEnabled();
            }
        }
        aSettings->delayedDisplayEnabled = aPage->property ("delayedDisplayEnabled").toBool();
        const int                      aGranularity = aPage->property ("brepMeshGranularityIndex").toInt();
        ModelAlgo_BRepMesherParameters aMesher      = aSettings->BRepMesherParameters();
        if (aGranularity != static_cast<int> (aMesher.GetGranularity())) {
            myAnalytics->sendEvent (QStringLiteral ("General Settings"), QStringLiteral ("Mesh Quality Chagned"),
                                    QString::number (aGranularity));
            // The imports and displays under way keep the parameters they took.
            aMesher.SetGranularity (static_cast<ModelAlgo_BRepMesherParameters::Granularity> (aGranularity));
            aSettings->SetBRepMesherParameters (aMesher);
            if (aDocument) {
                aDocument->UpdateBRepTriangulation();
            }
        }
    }
    SaveSettings();
}

void TornavellGui_Application::OnExportPanelViewChanged()
{
    WriteUISettings();
}

} // namespace velto
