#ifndef _TornavellGui_Application_HeaderFile
#define _TornavellGui_Application_HeaderFile

#include <UZQuickDesk_Application.hxx>

#include <Base_Macro.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_UpdateInfo.hxx>

#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QNetworkReply>
#include <QPointer>
#include <QQuickWindow>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <chrono>
#include <memory>

class QOpenGLContext;
class QQmlEngine;
class QThread;

namespace velto {

class TornavellGui_Document;
class TornavellGui_ExportPanelModel;
class TornavellGui_GoogleAnalytics;
class TornavellGui_LatestNewsModel;
class TornavellGui_Notification;
class TornavellGui_NotificationManager;
class TornavellGui_RecentFileModel;
class TornavellGui_TaskManager;
class TornavellGui_UIProxy;
class TornavellLib_Application;

namespace internal {
class UZQuickOcc_ScreenShotMaker;
}

//! The desktop application object, one per process: it owns the services
//! of the desktop program (usage analytics, notifications, recent files,
//! news, background tasks, the export panel model, the update check, the UI
//! proxy), loads the QML, checks OpenGL, wires the main window by object
//! name once it has loaded, imports and exports through the plug-ins and
//! shuts down in order.
class VELTO_EXPORT TornavellGui_Application : public UZQuickDesk_Application
{
    Q_OBJECT

public:
    //! theDpi: the screen density; theUIMode: 1 phone, 2 tablet, 3 desktop.
    TornavellGui_Application (int theDpi, int theUIMode);
    ~TornavellGui_Application() override;

    //! The first application object constructed and still alive.
    static TornavellGui_Application* Instance();

    //! The user-interface scale of a screen density.
    static double DensityScale (double theDpi);
    //! True when the variable holds a non-zero decimal integer.
    static bool EnvironmentFlag (const char* theName);
    //! The image provider's density class of a pixel ratio and scale.
    static int ResolutionClass (double theDevicePixelRatio, double theScale);

    bool Init (bool theShowStartPage);
    bool CheckAnotherAppInstances() const { return true; }

    //! The main window once loaded (the base's stays empty: the window is
    //! loaded asynchronously, after Init).
    QQuickWindow* MainWindow() const { return myMainWindow; }
    QQmlEngine*   Engine() const { return myEngine; }
    QObject*      StartupObject() const { return myStartupObject; }
    //! The main window's QML object of a name; null when missing.
    QObject* FindObject (const QString& theName) const;

    TornavellGui_UIProxy* UIProxy() const { return myUIProxy; }
    void                  CreateUIProxy();

    TornavellGui_GoogleAnalytics*     Analytics() const { return myAnalytics; }
    TornavellGui_NotificationManager* NotificationManager() const { return myNotificationManager; }
    TornavellGui_RecentFileModel*     RecentFileModel() const { return myRecentFileModel; }
    TornavellGui_LatestNewsModel*     LatestNewsModel() const { return myLatestNewsModel; }
    TornavellGui_TaskManager*         TaskManager() const { return myTaskManager; }
    TornavellGui_ExportPanelModel*    ExportPanelModel() const { return myExportPanelModel; }
    TornavellGui_Document*            ActiveGuiDocument() const;
    internal::UZQuickOcc_ScreenShotMaker* ScreenShotMaker() const { return myScreenShotMaker; }
    QThread*                          UpdateCheckerThread() const { return myUpdateCheckerThread; }
    double                            Density() const { return myDensity; }
    int                               UIMode() const { return myUIMode; }

    const QString&     AllImportPatterns() const { return myAllImportPatterns; }
    const QStringList& ImportFilterPatterns() const { return myImportFilterPatterns; }
    const QStringList& ImportFilterNames() const { return myImportFilterNames; }
    const QStringList& ExportFilterPatterns() const { return myExportFilterPatterns; }
    const QStringList& ExportFilterNames() const { return myExportFilterNames; }
    int                LastImportFilterIndex() const { return myLastImportFilterIndex; }
    int                LastExportFilterIndex() const { return myLastExportFilterIndex; }
    const QString&     ImportFolder() const { return myImportFolder; }
    const QString&     ExportFolder() const { return myExportFolder; }
    const QList<QObject*>& ImportSettingsEntries() const { return myImportSettings; }
    const QList<QObject*>& ExportSettingsEntries() const { return myExportSettings; }
    const QList<QObject*>& MesherSettingsEntries() const { return myMesherSettings; }

    // Settings (group "common" and "main window" of the private file).
    void ReadUserSettings();
    void WriteUserSettings();
    void ReadUISettings();
    void WriteUISettings();
    //! Everything; true when the private and public files were both written
    //! and synced.
    bool SaveSettings();

    // Import and export.
    void ComputeImpFilters();
    void ComputeExpFilters();
    //! Queues the imports of the files into the active document; with
    //! theIsOpen, the files that are read replace what the document shows
    //! (a document none of them was read into stays as it was).
    void Import (const QStringList& thePaths, bool theIsOpen = false);
    void Import (const QString& thePath);
    //! Puts a file that was read and shown first in the recent files, with
    //! thePreview as its picture unless it is null, and stores them.
    void AddRecentFile (const QString& thePath, const QImage& thePreview = QImage());
    //! A new active document in place of the active one, showing the files
    //! of the opening.
    void ReplaceDocument (const TornavellGui_Document::Opening& theOpening);
    void Export (const QString& thePath);

    //! The release-check thread, started once in the desktop mode.
    void RunReleaseCheckerThread();
    //! The site's news and release checks follow the user's setting: on,
    //! they start (once); off, the release check stops. Nothing is asked of
    //! the network, not even a host name, while the setting is off.
    void SetCheckNewsAndUpdates (bool theIsOn);

    bool OnAction (int theActionID) override;
    QQuickImageProvider* CreateImageProvider() const override;

public Q_SLOTS:
    void         ReleaseUpdateAvailable (velto::TornavellGui_UpdateInfo theInfo, bool theIsNew);
    void         ReleaseUpdateConnectionError (QNetworkReply::NetworkError theCode);
    virtual void OnCheckRelease();
    void         OnImport (const QVariant& theUrls);
    void         OnOpen (const QVariant& theUrls);
    void         OnExport (const QVariant& theUrl);
    void         OnClearCurrentDocument();
    void         OnShowToast (const QVariant& theText);
    void         InitScreenShotMaker();
    void         OnSafeShutdown();
    void         OnMainWindowLoaded();
    void         OnOpenGLContextCreated (QOpenGLContext* theContext);
    void         OnGeneralOptionUpdated();
    void         OnExportPanelViewChanged();
    void         OnHasActiveTaskChanged();
    void         OnActiveDocModified();

Q_SIGNALS:
    void Ready();

protected:
    QQuickWindow*         CreateMainWindow() override;
    UZQuickDesk_Document* CreateNewDocument() override;

private:
    void InitUI();
    void SetInternalFont();
    void FillGeneralSettings();
    void FillSettingsEntries();
    void ConnectActiveDocument();
    void DisconnectActiveDocument();
    void ShowNotification (TornavellGui_Notification* theNotification);
    //! The files of a list of URLs (from QML a JavaScript array), of one URL
    //! or of a text, imported as Import does.
    void ImportUrls (const QVariant& theUrls, bool theIsOpen);

private:
    std::shared_ptr<TornavellLib_Application> myLibApplication;
    TornavellGui_GoogleAnalytics*             myAnalytics;
    TornavellGui_ExportPanelModel*            myExportPanelModel;
    TornavellGui_LatestNewsModel*             myLatestNewsModel;
    TornavellGui_NotificationManager*         myNotificationManager;
    TornavellGui_RecentFileModel*             myRecentFileModel;
    TornavellGui_TaskManager*                 myTaskManager;
    QThread*                                  myUpdateCheckerThread;
    TornavellGui_UIProxy*                     myUIProxy;
    internal::UZQuickOcc_ScreenShotMaker*     myScreenShotMaker;
    QQmlEngine*                               myEngine;
    QObject*                                  myStartupObject;
    QPointer<QQuickWindow>                    myMainWindow;
    double                                    myDensity;
    int                                       myUIMode;
    QString                                   myAllImportPatterns;
    QStringList                               myImportFilterPatterns;
    QStringList                               myImportFilterNames;
    QStringList                               myExportFilterPatterns;
    QStringList                               myExportFilterNames;
    int                                       myLastImportFilterIndex;
    int                                       myLastExportFilterIndex;
    QString                                   myImportFolder;
    QString                                   myExportFolder;
    QList<QObject*>                           myImportSettings;
    QList<QObject*>                           myExportSettings;
    QList<QObject*>                           myMesherSettings;
    bool                                      myIsReleaseNotified;
    bool                                      myIsCheckingNews;
    bool                                      myIsRemoteNewsAsked;
    QPointer<TornavellGui_Notification>       myReleaseNotification;
    bool                                      myIsShuttingDown;
    QMetaObject::Connection                   myScreenShotConnection;
};

} // namespace velto

#endif
