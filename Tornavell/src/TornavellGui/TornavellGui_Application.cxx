/*
 * Builds the desktop program around a QML engine and takes it down again. The constructor makes
 * the models, the task manager and the analytics, CreateMainWindow checks OpenGL and hands those
 * objects to the QML context, and the startup object's mainWindowLoaded signal then leads to
 * OnMainWindowLoaded, which wires the window, its dialogs, settings pages and actions. Failed
 * start steps and a normal close meet in OnSafeShutdown, which saves the settings if there is a
 * window, stops the background work and posts the quit. InitScreenShotMaker is the exception to
 * the GUI-thread rule: it runs where the scene graph renders.
 */
#include <TornavellGui_Application.hxx>

#include <TornavellGui_Document.hxx>
#include <TornavellGui_ExportPanelModel.hxx>
#include <TornavellGui_FileChecker.hxx>
#include <TornavellGui_FileDialog.hxx>
#include <TornavellGui_GoogleAnalytics.hxx>
#include <TornavellGui_LatestNewsModel.hxx>
#include <TornavellGui_Notification.hxx>
#include <TornavellGui_NotificationManager.hxx>
#include <TornavellGui_RecentFileModel.hxx>
#include <TornavellGui_ScreenImageProvider.hxx>
#include <TornavellGui_SettingsItem.hxx>
#include <TornavellGui_SiteSettings.hxx>
#include <TornavellGui_TaskManager.hxx>
#include <TornavellGui_TreeViewPropertyProvidedItem.hxx>
#include <TornavellGui_UIProxy.hxx>
#include <TornavellGui_UpdateCheckerThread.hxx>
#include <TornavellGui_WindowFocus.hxx>
#include <TornavellGui_VisualizationSettingsItem.hxx>

#include <Base_Logger.hxx>
#include <ModelData_RepresentationSelector.hxx>
#include <TornavellLib_Application.hxx>
#include <TornavellLib_PluginCache.hxx>
#include <TornavellLib_Settings.hxx>
#include <UZQuickOcc_ScreenShotMaker.hxx>
#include <UZQuickOcc_View3dHelper.hxx>
#include <UZQuickOcc_ViewPort3d.hxx>
#include <UZQuick_Action.hxx>
#include <UZQuick_ImageProvider.hxx>

#include <V3d_View.hxx>

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QMetaProperty>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QSignalMapper>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

#ifndef TORNAVELL_SUPPORT_EMAIL
#define TORNAVELL_SUPPORT_EMAIL "support@tornavell.example"
#endif

namespace velto {

namespace {

// Set by the application object that finds it null and cleared by that same object's destructor,
// so Instance returns null before and after its life.
TornavellGui_Application* THE_TornavellGui_Application_Instance = nullptr;

// Written just before the startup QML is loaded and read once the main window is shown. The two
// points lie in different methods joined only by a signal, hence the shared variable.
std::chrono::system_clock::time_point& TornavellGui_Application_LoadStart()
{
    static std::chrono::system_clock::time_point THE_START;
    return THE_START;
}

const char* const THE_TornavellGui_Application_BuildNumber = "11852";

} // namespace

TornavellGui_Application* TornavellGui_Application::Instance()
{
    return THE_TornavellGui_Application_Instance;
}

// Maps a screen density to a step between 0.75 and 4, testing thresholds from the top down. The
// bounds are mixed: 120, 190 and 280 belong to the step they open, while 380 and 480 still belong
// to the step below. So 96 gives 0.75, 380 gives 2 and 381 gives 3. A density of zero or less
// gives 1.
double TornavellGui_Application::DensityScale (double theDpi)
{
    if (theDpi > 480.) {
        return 4.;
    }
    if (theDpi > 380.) {
        return 3.;
    }
    if (theDpi >= 280.) {
        return 2.;
    }
    if (theDpi >= 190.) {
        return 1.5;
    }
    if (theDpi >= 120.) {
        return 1.;
    }
    if (theDpi > 0.) {
        return 0.75;
    }
    return 1.;
}

// Only a non-zero decimal integer switches a flag on: "1" and "-1" do, while "0", "true", "0x1"
// and an unset variable leave it off.
bool TornavellGui_Application::EnvironmentFlag (const char* theName)
{
    const QByteArray aValue = qgetenv (theName);
    if (aValue.isEmpty()) {
        return false;
    }
    bool      isNumber = false;
    const int aNumber  = aValue.toInt (&isNumber, 10);
    return isNumber && aNumber != 0;
}

// Turns the pixel ratio times the density scale into a class from -1 to 5. The added 0.01 lets a
// product that rounding left just under a threshold still reach it. For example, ratio 1.25 with
// scale 1.5 gives 1.885 and class 2, and ratio 1 with scale 0.75 gives 0.76 and class 0.
int TornavellGui_Application::ResolutionClass (double theDevicePixelRatio, double theScale)
{
    const double aRatio = theDevicePixelRatio * theScale + 0.01;
    if (aRatio >= 4.) {
        return 5;
    }
    if (aRatio >= 3.) {
        return 4;
    }
    if (aRatio >= 2.) {
        return 3;
    }
    if (aRatio >= 1.5) {
        return 2;
    }
    if (aRatio >= 1.) {
        return 1;
    }
    if (aRatio >= 0.75) {
        return 0;
    }
    return -1;
}

TornavellGui_Application::TornavellGui_Application (int theDpi, int theUIMode)
    : myAnalytics (nullptr),
      myExportPanelModel (nullptr),
      myLatestNewsModel (nullptr),
      myNotificationManager (nullptr),
      myRecentFileModel (nullptr),
      myTaskManager (nullptr),
      myUpdateCheckerThread (nullptr),
      myUIProxy (nullptr),
      myScreenShotMaker (nullptr),
      myEngine (nullptr),
      myStartupObject (nullptr),
      myDensity (theDpi),
      myUIMode (theUIMode),
      myLastImportFilterIndex (-1),
      myLastExportFilterIndex (-1),
      myIsReleaseNotified (false),
      myIsCheckingNews (false),
      myIsRemoteNewsAsked (false),
      myIsShuttingDown (false)
{
    myLibApplication = TornavellLib_Application::Instance();
    if (THE_TornavellGui_Application_Instance) {
        return;
    }
    THE_TornavellGui_Application_Instance = this;

    myNotificationManager = new TornavellGui_NotificationManager (this);
    myRecentFileModel     = new TornavellGui_RecentFileModel (this);
    myLatestNewsModel     = new TornavellGui_LatestNewsModel (this);
    // The cached news at once; the site only once the user allowed it.
    myLatestNewsModel->UpdateByLocalNews();
    myTaskManager = new TornavellGui_TaskManager (this);
    connect (myTaskManager, &TornavellGui_TaskManager::hasActiveTaskChanged, this,
             &TornavellGui_Application::OnHasActiveTaskChanged);

    ReadUserSettings();
    ComputeImpFilters();
    ComputeExpFilters();

    // Built from the export filter names as they stand at this point, so whatever fills them has
    // to run earlier. InitUI later asks this model which filters the export dialog offers.
    myExportPanelModel = new TornavellGui_ExportPanelModel (myExportFilterNames, QStringLiteral (" files ("), this);
    myExportPanelModel->setSelectedFormatIndex (myLastExportFilterIndex);
    connect (myExportPanelModel, &TornavellGui_ExportPanelModel::viewModeChanged, this,
             &TornavellGui_Application::OnExportPanelViewChanged);

    // Connected only after ReadUserSettings, so nothing that the reading does to the recent files
    // can trigger a write of half-read settings.
    connect (myRecentFileModel, &TornavellGui_RecentFileModel::dataChanged, this,
             &TornavellGui_Application::WriteUserSettings);

    myAnalytics = new TornavellGui_GoogleAnalytics (TornavellGui_SiteSettings::TrackingId(), this);
    // Collection starts only for the exact value 1. With any other value the service object
    // exists, so callers can use it, but it is not started here.
    if (TornavellLib_Settings::Instance()->isCollectStatistic == 1) {
        myAnalytics->start();
    }

    // Queued connections copy their arguments through Qt's meta-type system, which finds a type by
    // the name written in the signal or slot. That is why the update info is registered both with
    // and without its namespace.
    qRegisterMetaType<std::shared_ptr<ModelData_RepresentationSelector> > (
        "std::shared_ptr<ModelData_RepresentationSelector>");
    qRegisterMetaType<QNetworkReply::NetworkError> ("QNetworkReply::NetworkError");
    qRegisterMetaType<TornavellGui_UpdateInfo> ("TornavellGui_UpdateInfo");
    qRegisterMetaType<TornavellGui_UpdateInfo> ("velto::TornavellGui_UpdateInfo");

    // Goes through the same method as a later change of the setting, so the news model and the
    // checker thread agree with the flag from the start.
    SetCheckNewsAndUpdates (myIsCheckingNews);
}

TornavellGui_Application::~TornavellGui_Application()
{
    // Drops the pool jobs that have not started yet; those already running go on.
    QThreadPool::globalInstance()->clear();
    if (myUpdateCheckerThread) {
        myUpdateCheckerThread->quit();
        // Blocks until the thread has ended, because destroying a QThread that still runs aborts
        // the program.
        myUpdateCheckerThread->wait();
    }
    // Made without a parent on the render thread; its GL resources went with
    // the window's scene graph.
    delete myScreenShotMaker;
    myScreenShotMaker = nullptr;
    // The documents go before the engine whose items they point at.
    Close();
    if (THE_TornavellGui_Application_Instance == this) {
        THE_TornavellGui_Application_Instance = nullptr;
    }
    myLibApplication.reset();
}

TornavellGui_Document* TornavellGui_Application::ActiveGuiDocument() const
{
    return qobject_cast<TornavellGui_Document*> (ActiveDocument());
}

// Looks in the main window first and then in the startup object. findChild searches descendants
// only, so the window's own name is tested separately. Until OnMainWindowLoaded has stored the
// window, only the startup object is searched. The result is null when the name is found nowhere,
// and callers have to test for that.
QObject* TornavellGui_Application::FindObject (const QString& theName) const
{
    if (myMainWindow) {
        if (myMainWindow->objectName() == theName) {
            return myMainWindow;
        }
        if (QObject* anObject = myMainWindow->findChild<QObject*> (theName)) {
            return anObject;
        }
    }
    return myStartupObject ? myStartupObject->findChild<QObject*> (theName) : nullptr;
}

bool TornavellGui_Application::Init (bool theShowStartPage)
{
    UZQuickDesk_Application::Init();
    if (!myStartupObject) {
        return false;
    }
    // showMainWindow is a function of the QML object, unknown to C++, so it is called by name, and
    // its argument travels as a QVariant as QML functions expect. The startup object stays null
    // when CreateMainWindow gives up before creating it, and Init then returns false.
    QMetaObject::invokeMethod (myStartupObject, "showMainWindow", Q_ARG (QVariant, QVariant (theShowStartPage)));
    return true;
}

QQuickImageProvider* TornavellGui_Application::CreateImageProvider() const
{
    const QScreen* aScreen = QGuiApplication::primaryScreen();
    const double   aRatio  = aScreen ? aScreen->devicePixelRatio() : 1.;
    return new internal::UZQuick_ImageProvider (ResolutionClass (aRatio, DensityScale (myDensity)));
}

void TornavellGui_Application::SetInternalFont()
{
    if (!EnvironmentFlag ("VELTO_USE_INTERNAL_FONT")) {
        return;
    }
    const QString aFile  = QString::fromLocal8Bit (qgetenv ("VELTO_FONTS_PATH")) + QStringLiteral ("/font.ttf");
    const int     anId   = QFontDatabase::addApplicationFont (aFile);
    // A negative id means the file could not be loaded. It ends as an empty family list, so both
    // failures share one exit that leaves the application font as it was.
    const QStringList aFamilies = anId >= 0 ? QFontDatabase::applicationFontFamilies (anId) : QStringList();
    if (aFamilies.isEmpty()) {
        VELTO_LOG_FATAL ("Cannot to load the internal font.");
        return;
    }
    QGuiApplication::setFont (QFont (aFamilies.first()));
}

// Returns null on every path, on success too: the main window is loaded later from QML, and
// OnMainWindowLoaded is where it gets stored.
QQuickWindow* TornavellGui_Application::CreateMainWindow()
{
    // 1. The driver must offer OpenGL 2.1.
    int aMajor = -1;
    int aMinor = -1;
    {
        // A throwaway context finds out which version the driver gives; reading its format needs
        // no surface. If it cannot be created, the -1 values stay and fail the test below. Version
        // 2.0 is refused, 2.1 and 3.0 pass.
        QOpenGLContext aContext;
        if (aContext.create() && aContext.isValid()) {
            aMajor = aContext.format().majorVersion();
            aMinor = aContext.format().minorVersion();
        }
    }
    if (aMajor < 2 || (aMajor == 2 && aMinor < 1)) {
        if (myAnalytics) {
            myAnalytics->sendEvent (QStringLiteral ("Capability"), QStringLiteral ("Not supported"),
                                    QStringLiteral ("OpenGL version"));
        }
        const QString anApp = QCoreApplication::applicationName();
        QMessageBox aBox (QMessageBox::Critical, anApp,
                          tr ("%1 requires graphic card with drivers supporting OpenGL 2.1 or later.\nDetected driver "
                              "supports OpenGL %2.%3.\nPlease make sure you do not run %1 inside virtual machine and "
                              "upgrade your graphic card driver to the latest version. Visit your graphic card "
                              "manufacturer web-site to download the latest drivers.")
                              .arg (anApp)
                              .arg (aMajor)
                              .arg (aMinor),
                          QMessageBox::Ok);
        aBox.exec();
        // No main window is stored yet, so this shutdown skips the settings and only stops what
        // the constructor started.
        OnSafeShutdown();
        return nullptr;
    }

    VELTO_LOG_DEBUG ("CSF_ShadersDirectory is " << qgetenv ("CSF_ShadersDirectory").constData());
    // Has to come before the size is read below, since a default-constructed QFont copies the
    // application font that this call may replace.
    SetInternalFont();

    const double aScale    = DensityScale (myDensity);
    int          aFontSize = QFont().pointSize();
    // pointSize is -1 when the font's size was set in pixels. The fallback grows with the density,
    // so scale 2 gives 22.
    if (aFontSize == -1) {
        qWarning() << "Cannot get system font size. Setting to default.";
        aFontSize = int (11 * aScale);
    }
    qInfo().noquote() << "The choosen app font size is:" << aFontSize;
    const int     aMargin   = int (8 * aScale);
    const QString aModeText = myUIMode == 1 ? QStringLiteral ("phone")
                            : myUIMode == 2 ? QStringLiteral ("tablet")
                                            : QStringLiteral ("desktop");

    // Every text as the labels draw theirs, with the platform's rasteriser:
    // the scene graph's default distance-field glyphs come out blank now and
    // then on software OpenGL, so combo boxes and list texts showed empty.
    QQuickWindow::setTextRenderType (QQuickWindow::NativeTextRendering);
    // Made after the text render type is set, since that setting affects only text items created
    // from then on.
    myEngine = new QQmlEngine (this);
    // The engine takes ownership of the providers it is given, so nothing here deletes them.
    if (QQuickImageProvider* aProvider = CreateImageProvider()) {
        myEngine->addImageProvider (QStringLiteral ("imageprovider"), aProvider);
    }
    myEngine->addImageProvider (QStringLiteral ("screenprovider"), new ScreenImageProvider());

    QString anAttributions;
    // The folders are relative to the working directory, not to the program file, and the first
    // one that holds the page wins.
    for (const QString& aFolder : { QStringLiteral ("../doc/"), QStringLiteral ("../../doc/") }) {
        const QFileInfo anInfo (aFolder + QStringLiteral ("Attributions.htm"));
        if (anInfo.exists()) {
            anAttributions = QStringLiteral ("file:///") + anInfo.absoluteFilePath();
            break;
        }
    }
    // Else the copy built into the program: the site may not be reachable.
    if (anAttributions.isEmpty()) {
        anAttributions = QStringLiteral ("qrc:/doc/Attributions.htm");
    }

    // The properties are set before the component is created, so bindings find the names at their
    // first evaluation. The context does not own the objects it exposes; they must live as long as
    // the QML uses them.
    QQmlContext* aContext = myEngine->rootContext();
    aContext->setContextProperty (QStringLiteral ("contextFontSize"), aFontSize);
    aContext->setContextProperty (QStringLiteral ("contextMargin"), aMargin);
    aContext->setContextProperty (QStringLiteral ("contextScale"), aScale);
    aContext->setContextProperty (QStringLiteral ("uiMode"), aModeText);
    aContext->setContextProperty (QStringLiteral ("analytics"), myAnalytics);
    aContext->setContextProperty (QStringLiteral ("analyticsState"), TornavellLib_Settings::Instance()->isCollectStatistic);
    aContext->setContextProperty (QStringLiteral ("fileChecker"), new TornavellGui_FileChecker (this));
    aContext->setContextProperty (QStringLiteral ("notificationManager"), myNotificationManager);
    aContext->setContextProperty (QStringLiteral ("exportPanelModel"), myExportPanelModel);
    aContext->setContextProperty (QStringLiteral ("recentFileModel"), myRecentFileModel);
    aContext->setContextProperty (QStringLiteral ("latestNewsModel"), myLatestNewsModel);
    aContext->setContextProperty (QStringLiteral ("supportEmail"), QStringLiteral (TORNAVELL_SUPPORT_EMAIL));
    aContext->setContextProperty (QStringLiteral ("companyUrl"), TornavellGui_SiteSettings::SiteUrl());
    aContext->setContextProperty (QStringLiteral ("buildNumber"), QString::fromLatin1 (THE_TornavellGui_Application_BuildNumber));
    aContext->setContextProperty (QStringLiteral ("attributionsLocation"), anAttributions);
    aContext->setContextProperty (QStringLiteral ("buildArchitecture"), QStringLiteral ("64"));
    // A null object instead of a missing name, so that QML can test it without a reference error.
    aContext->setContextProperty (QStringLiteral ("androidUtils"), QVariant::fromValue<QObject*> (nullptr));

    TornavellGui_Application_LoadStart() = std::chrono::system_clock::now();
    // The resource is built into the program and loaded synchronously, so the component's state
    // can be tested on the very next line.
    QQmlComponent aComponent (myEngine, QUrl (QStringLiteral ("qrc:/qml/init-desktop.qml")), QQmlComponent::PreferSynchronous);
    if (!aComponent.isReady()) {
        qDebug().noquote() << aComponent.errorString();
        VELTO_LOG_FATAL (aComponent.errorString().toUtf8().constData());
        OnSafeShutdown();
        return nullptr;
    }
    myStartupObject = aComponent.create();
    QQuickWindow* aSplash =
        myStartupObject ? qobject_cast<QQuickWindow*> (myStartupObject->property ("splashScreen").value<QObject*>()) : nullptr;
    if (!aSplash) {
        VELTO_LOG_FATAL ("Error occurred while splash screen loading.");
        OnSafeShutdown();
        return nullptr;
    }
    // The splash window may already have its OpenGL context by now, in which case the signal will
    // not come and the handler is called directly. Otherwise the queued connection runs it from
    // the event loop and not inside the emission.
    if (aSplash->openglContext()) {
        OnOpenGLContextCreated (aSplash->openglContext());
    } else {
        connect (aSplash, &QQuickWindow::openglContextCreated, this, &TornavellGui_Application::OnOpenGLContextCreated,
                 Qt::QueuedConnection);
    }
    myStartupObject->setParent (this);
    // The signal is declared in QML and has no member pointer, hence the text form. It is
    // connected after create has returned, so it must not be emitted while the object is still
    // being created.
    connect (myStartupObject, SIGNAL (mainWindowLoaded()), this, SLOT (OnMainWindowLoaded()));
    return nullptr;
}

void TornavellGui_Application::OnOpenGLContextCreated (QOpenGLContext* theContext)
{
    // Framebuffer objects are core from OpenGL 3.0 on; before that the
    // extension says. The context is asked here, on the GUI thread, by its
    // format, which needs no current context.
    if (!theContext || theContext->format().majorVersion() >= 3
        || theContext->hasExtension (QByteArrayLiteral ("GL_ARB_framebuffer_object"))) {
        return;
    }
    // Passing this as the timer's context drops the call if the application is destroyed before
    // the three seconds are over.
    QTimer::singleShot (3000, Qt::CoarseTimer, this, [this]() {
        if (myAnalytics) {
            myAnalytics->sendEvent (QStringLiteral ("Capability"), QStringLiteral ("Not supported"), QStringLiteral ("FBO"));
        }
        ShowNotification (TornavellGui_Notification::warning (
            tr ("Some features is unavailable."),
            tr ("Your graphic card driver does not support some OpenGL features. CAD Tornavell disables some UI features."),
            QString()));
    });
}

// Takes the notification over: it goes to the manager, or is deleted when there is none, so
// callers can pass a new one and forget it.
void TornavellGui_Application::ShowNotification (TornavellGui_Notification* theNotification)
{
    if (myNotificationManager) {
        myNotificationManager->pushNotification (theNotification);
    } else {
        delete theNotification;
    }
}

void TornavellGui_Application::OnMainWindowLoaded()
{
    QObject* aWindowObject = myStartupObject ? myStartupObject->property ("mainWindow").value<QObject*>() : nullptr;
    // Falls back to a search by object name when the property holds no object. Either way the
    // result must be a window named mainWindow, or the start is given up.
    if (!aWindowObject && myStartupObject) {
        aWindowObject = myStartupObject->findChild<QObject*> (QStringLiteral ("mainWindow"));
    }
    QQuickWindow* aWindow = qobject_cast<QQuickWindow*> (aWindowObject);
    if (!aWindow || aWindow->objectName() != QLatin1String ("mainWindow")) {
        VELTO_LOG_FATAL ("Error occurred while main window loading.");
        OnSafeShutdown();
        return;
    }
    myMainWindow = aWindow;
    // Before the window is shown: its show gives it the keys.
    new TornavellGui_WindowFocus (aWindow, this);

    // Dividing by 0.75 makes the lowest step the unit: at scale 0.75 the minimum is 800 by 600, at
    // scale 1.5 it is 1600 by 1200.
    const double aScale = DensityScale (myDensity) / 0.75;
    aWindow->setMinimumSize (QSize (int (800 * aScale), int (600 * aScale)));
    aWindow->setTitle (QCoreApplication::applicationName());
    aWindow->setIcon (QIcon (QStringLiteral (":/images/desktop/nodpi/logo-48.png")));

    ReadUISettings();
    InitUI();

    // Every action with an id ends in OnAction.
    if (QObject* aContainer = FindObject (QStringLiteral ("actionsContainer"))) {
        // Actions are gathered both as children and as property values, because an action held by
        // a property need not be a child of the container. The set keeps one that is found both
        // ways from being connected twice, which would run it twice per click.
        QSet<internal::UZQuick_Action*> anActions;
        for (internal::UZQuick_Action* anAction : aContainer->findChildren<internal::UZQuick_Action*>()) {
            anActions.insert (anAction);
        }
        const QMetaObject* aMeta = aContainer->metaObject();
        for (int anIndex = 0; anIndex < aMeta->propertyCount(); ++anIndex) {
            QObject* aValue = aMeta->property (anIndex).read (aContainer).value<QObject*>();
            if (internal::UZQuick_Action* anAction = qobject_cast<internal::UZQuick_Action*> (aValue)) {
                anActions.insert (anAction);
            }
        }
        for (internal::UZQuick_Action* anAction : anActions) {
            // Id 0 marks an action that is not routed through the mapper.
            if (anAction->actionId() == 0) {
                continue;
            }
            ActionMapper()->setMapping (anAction, anAction->actionId());
            // Each action gets one connection only, toggled for selectable ones and triggered for
            // the rest; with both, a single click could arrive twice.
            if (anAction->selectable()) {
                connect (anAction, &internal::UZQuick_Action::toggled, ActionMapper(),
                         static_cast<void (QSignalMapper::*)()> (&QSignalMapper::map));
            } else {
                connect (anAction, &internal::UZQuick_Action::triggered, ActionMapper(),
                         static_cast<void (QSignalMapper::*)()> (&QSignalMapper::map));
            }
        }
    }

    connect (myEngine, &QQmlEngine::quit, this, &TornavellGui_Application::OnSafeShutdown, Qt::DirectConnection);
    // The signal's name is matched as text at run time, so the spelling here must equal the one in
    // the window's QML.
    connect (aWindow, SIGNAL (safeSutdown()), this, SLOT (OnSafeShutdown()));

    aWindow->setVisible (true);

    const qint64 aMs = std::chrono::duration_cast<std::chrono::milliseconds> (std::chrono::system_clock::now()
                                                                              - TornavellGui_Application_LoadStart())
                           .count();
    if (myAnalytics) {
        myAnalytics->sendTime (QStringLiteral ("Timings"), QStringLiteral ("MainWindowLoading"), aMs, QString());
    }
    qDebug().noquote() << "MainWindow loading time:" << aMs;
    Q_EMIT Ready();
}

void TornavellGui_Application::CreateUIProxy()
{
    if (!myUIProxy) {
        myUIProxy = new TornavellGui_UIProxy (this);
    }
}

// Acts on whichever document is active at the moment of the call, like its counterpart below. When
// documents change, the disconnect therefore has to run before the old one goes and the connect
// after the new one is in place.
void TornavellGui_Application::ConnectActiveDocument()
{
    if (UZQuickDesk_Document* aDocument = ActiveDocument()) {
        connect (aDocument, &UZQuickDesk_Document::IsModifiedChanged, this, &TornavellGui_Application::OnActiveDocModified);
    }
}

void TornavellGui_Application::DisconnectActiveDocument()
{
    if (UZQuickDesk_Document* aDocument = ActiveDocument()) {
        disconnect (aDocument, &UZQuickDesk_Document::IsModifiedChanged, this,
                    &TornavellGui_Application::OnActiveDocModified);
    }
}

void TornavellGui_Application::InitUI()
{
    CreateUIProxy();
    connect (myMainWindow, SIGNAL (importFiles (QVariant)), this, SLOT (OnImport (QVariant)));
    connect (myMainWindow, SIGNAL (exportToFile (QVariant)), this, SLOT (OnExport (QVariant)));
    connect (myMainWindow, SIGNAL (openFiles (QVariant)), this, SLOT (OnOpen (QVariant)));
    if (myUIMode != 3) {
        connect (myMainWindow, SIGNAL (showToast (QVariant)), this, SLOT (OnShowToast (QVariant)));
    }
    // beforeSynchronizing is emitted on the rendering thread with the window's OpenGL context
    // bound, which the screenshot maker needs; the direct connection keeps the call there. The
    // connection is stored so that the slot can cut itself off.
    myScreenShotConnection = connect (myMainWindow, &QQuickWindow::beforeSynchronizing, this,
                                      &TornavellGui_Application::InitScreenShotMaker, Qt::DirectConnection);
    myMainWindow->setProperty ("viewerConfiguratorMode", EnvironmentFlag ("VELTO_VIEWER_CONFIGURATOR_MODE"));
    myMainWindow->setProperty ("themeConfiguratorMode", EnvironmentFlag ("VELTO_THEME_CONFIGURATOR_MODE"));

    OnFileNew();
    ConnectActiveDocument();

    // The import dialog's filters: one per importer, then all of them.
    QStringList aNames = myImportFilterNames;
    // With a single importer a joint entry would only repeat its filter. With none, a catch-all
    // keeps the dialog's list from being empty.
    if (myImportFilterNames.size() >= 2) {
        aNames.append (myUIMode == 3 ? QStringLiteral ("All supported types (%1)").arg (myAllImportPatterns.trimmed())
                                     : QStringLiteral ("All supported types"));
    } else if (myImportFilterNames.isEmpty()) {
        aNames.append (QStringLiteral ("All files (*.*)"));
    }
    if (TornavellGui_FileDialog* aDialog = qobject_cast<TornavellGui_FileDialog*> (FindObject (QStringLiteral ("importFileDialog")))) {
        aDialog->setTitle (tr ("Please choose a file"));
        aDialog->setSelectFolder (false);
        aDialog->setSelectMultiple (false);
        aDialog->setSelectExisting (true);
        aDialog->setFolder (myImportFolder);
        aDialog->setNameFilters (aNames);
        // A saved index that no longer fits, such as 7 in a list of five, falls back to the last
        // entry, which is the joint one when there are two or more importers.
        aDialog->setSelectedFilterIndex (myLastImportFilterIndex >= 0 && myLastImportFilterIndex < aNames.size()
                                             ? myLastImportFilterIndex
                                             : aNames.size() - 1);
    }
    if (TornavellGui_FileDialog* aDialog = qobject_cast<TornavellGui_FileDialog*> (FindObject (QStringLiteral ("exportFileDialog")))) {
        aDialog->setTitle (tr ("Please choose a file"));
        aDialog->setSelectFolder (false);
        aDialog->setSelectMultiple (false);
        aDialog->setSelectExisting (false);
        aDialog->setFolder (myExportFolder);
        // An index of -1 means that no format is picked in the export panel, and then every export
        // filter is offered.
        aDialog->setNameFilters (myExportPanelModel->selectedFormatIndex() != -1
                                     ? myExportPanelModel->selectedFormatsFilterNames()
                                     : myExportFilterNames);
        aDialog->setSelectedFilterIndex (
            myLastExportFilterIndex >= 0 && myLastExportFilterIndex < myExportFilterNames.size() ? myLastExportFilterIndex : 0);
    }

    const int aPanelWidth = int (470 * DensityScale (myDensity));
    for (const QString& aPanel :
         { QStringLiteral ("pinnedPanel"), QStringLiteral ("floatingPanel"), QStringLiteral ("rightPinnedPanel") }) {
        if (QObject* anObject = FindObject (aPanel)) {
            anObject->setProperty ("defaultWidth", aPanelWidth);
        }
    }

    FillGeneralSettings();
    FillSettingsEntries();
}

// Rebuilds the settings entries of importers, exporters and meshers. The arrays run in parallel:
// one index picks the ids in the plug-in cache, the list to fill, the label's suffix and, at the
// end, the page to show it, so a new kind needs an entry in each of them. Old entries are deleted
// first, which lets the method run again.
void TornavellGui_Application::FillSettingsEntries()
{
    const std::shared_ptr<TornavellLib_PluginCache>& aCache = TornavellLib_PluginCache::DefaultCache();
    const QList<QUuid>* const                        aKinds[] = { &aCache->myImporters, &aCache->myExporters, &aCache->myMeshers };
    QList<QObject*>* const                           aLists[] = { &myImportSettings, &myExportSettings, &myMesherSettings };
    const QString aSuffixes[] = { tr (" importer"), tr (" exporter"), QString() };
    for (int aKind = 0; aKind < 3; ++aKind) {
        qDeleteAll (*aLists[aKind]);
        aLists[aKind]->clear();
        QList<TornavellGui_SettingsItem*> anEntries;
        for (const QUuid& anId : *aKinds[aKind]) {
            const auto aData = aCache->myObjectData.value (anId);
            // Plug-ins without options get no entry, nor do ids for which the cache holds no data.
            if (!aData || !aData->myHasOptions) {
                continue;
            }
            anEntries.append (new TornavellGui_SettingsItem (aData->myDisplayName + aSuffixes[aKind], anId, myEngine, this));
        }
        // Sorted in a list of the concrete type, since the target lists hold plain QObject
        // pointers that have no label.
        std::sort (anEntries.begin(), anEntries.end(), [] (const TornavellGui_SettingsItem* theA, const TornavellGui_SettingsItem* theB) {
            return theA->label() < theB->label();
        });
        for (TornavellGui_SettingsItem* anEntry : anEntries) {
            aLists[aKind]->append (anEntry);
        }
    }
    QQmlComponent* aComponent = new QQmlComponent (
        myEngine, QUrl (QStringLiteral ("qrc:/qml/desktop/options/TornavellGui_VisualizationMesherOptions.qml")), myEngine);
    // Added after the sorting, so it stays last among the mesher entries and is there even when no
    // mesher has options.
    myMesherSettings.append (new TornavellGui_VisualizationSettingsItem (tr ("Visualization"), aComponent, this));

    const char* const aNames[] = { "importSettings", "exportSettings", "meshSettings" };
    for (int aKind = 0; aKind < 3; ++aKind) {
        if (QObject* aPage = FindObject (QString::fromLatin1 (aNames[aKind]))) {
            // The variant holds a copy of the list, so this comes after the lists are complete: a
            // later append would not reach the page.
            aPage->setProperty ("model", QVariant::fromValue (*aLists[aKind]));
        }
    }
}

void TornavellGui_Application::InitScreenShotMaker()
{
    // Cuts the connection at the first frame, whatever happens next, so the set-up is not tried
    // again for every frame drawn.
    disconnect (myScreenShotConnection);
    QQuickWindow* aWindow = myMainWindow;
    if (!aWindow || myScreenShotMaker) {
        return;
    }
    // The picture is square, in device pixels: ratio 1 with scale 1.5 gives 240, ratio 2 gives
    // 480.
    const int aSize = int (aWindow->devicePixelRatio() * 160 * DensityScale (myDensity));
    internal::UZQuickOcc_ScreenShotMaker* aMaker = new internal::UZQuickOcc_ScreenShotMaker (aSize, aSize);
    aMaker->Init (UZQuickOcc_View3dHelper::GetNativeRenderingContext (aWindow, aWindow->openglContext()),
                  UZQuickOcc_View3dHelper::GetNativeWindowHandle (aWindow));
    if (aMaker->ViewPort() && !aMaker->ViewPort()->View().IsNull()) {
        // Takes the axis cross out of the view, so it does not show up in the pictures.
        aMaker->ViewPort()->View()->TriedronErase();
    }
    // Its GL resources go on the render thread, with the window's.
    connect (aWindow, &QQuickWindow::sceneGraphInvalidated, aMaker,
             &internal::UZQuickOcc_ScreenShotMaker::ReleaseResources, Qt::DirectConnection);
    myScreenShotMaker = aMaker;
}

UZQuickDesk_Document* TornavellGui_Application::CreateNewDocument()
{
    QQuickItem* aRoot = nullptr;
    if (myMainWindow) {
        aRoot = myMainWindow->findChild<QQuickItem*> (QStringLiteral ("document"));
    }
    // The root item is null when there is no main window yet or it holds no item named document;
    // the document is made all the same.
    return new TornavellGui_Document (this, aRoot);
}

bool TornavellGui_Application::OnAction (int theActionID)
{
    // Actions are started from Qt signals, and an exception must not travel through Qt's event
    // loop. One that is thrown ends here, and the action counts as handled.
    try {
        return UZQuickDesk_Application::OnAction (theActionID);
    } catch (...) {
        return true;
    }
}

// Runs when either input of canBeClosed changes, the document's state or the task manager's, and
// works the property out from both each time.
void TornavellGui_Application::OnActiveDocModified()
{
    // A running task (an import, an export) would be cut off: the window
    // asks before it closes then too.
    if (myMainWindow && ActiveGuiDocument()) {
        myMainWindow->setProperty ("canBeClosed",
                                   ActiveGuiDocument()->CanClose() && !(myTaskManager && myTaskManager->hasActiveTask()));
    }
}

void TornavellGui_Application::OnHasActiveTaskChanged()
{
    // In mode 3 the whole window is locked while a task runs, in the other modes only the document
    // item.
    QObject* aTarget = myUIMode == 3 ? static_cast<QObject*> (myMainWindow) : FindObject (QStringLiteral ("document"));
    if (aTarget) {
        aTarget->setProperty ("locked", myTaskManager->hasActiveTask());
    }
    OnActiveDocModified();
}

void TornavellGui_Application::OnClearCurrentDocument()
{
    // The order matters: the disconnect needs the old document to be still active, and the connect
    // needs the new one that OnFileNew makes.
    DisconnectActiveDocument();
    OnCloseDocument (ActiveDocument(), true);
    OnFileNew();
    ConnectActiveDocument();
}

void TornavellGui_Application::OnShowToast (const QVariant& theText)
{
    if (myUIProxy) {
        myUIProxy->ShowToast (theText.toString());
    }
}

void TornavellGui_Application::OnSafeShutdown()
{
    // Several signals and failure paths end here, and the processEvents calls below can deliver
    // another close request in the middle of the shutdown. The flag makes every call after the
    // first return at once.
    if (myIsShuttingDown) {
        return;
    }
    myIsShuttingDown = true;
    qDebug() << "Safe shutdown";
    if (myMainWindow) {
        // The common file stands in for the private and public files until
        // both are safely written; only then is it dropped.
        const std::shared_ptr<QSettings> aCommon = TornavellLib_Application::CommonSettings();
        const QString aCommonPath = aCommon ? aCommon->fileName() : QString();
        // SaveSettings stands first in the condition, so the settings are saved even when there is
        // no common file to remove.
        if (SaveSettings() && !aCommonPath.isEmpty()) {
            QFile::remove (aCommonPath);
        }
        QMetaObject::invokeMethod (myMainWindow, "hideStartPage");
        myMainWindow->hide();
        // Lets the hiding take effect on screen before the waiting below begins.
        QCoreApplication::processEvents();
    }
    if (myUpdateCheckerThread) {
        // Only asks the thread to end; the loop below watches for it, so the program keeps
        // handling events meanwhile.
        myUpdateCheckerThread->quit();
    }
    if (myAnalytics) {
        // A flush is forced only when the start failed before a main window was stored.
        myAnalytics->stop (myMainWindow.isNull());
    }
    if (myTaskManager) {
        myTaskManager->Stop();
    }
    // Waits for the thread, the analytics and the tasks for at most 20 rounds of 250 ms, about
    // five seconds of sleep. Each round handles events first, because signals queued for this
    // thread would otherwise never arrive and the stop could go unnoticed. After the last round
    // the shutdown goes on even if something still runs.
    for (int aRound = 0; aRound < 20; ++aRound) {
        QCoreApplication::processEvents();
        const bool isThreadDone = !myUpdateCheckerThread || myUpdateCheckerThread->isFinished();
        if (isThreadDone && (!myAnalytics || myAnalytics->isStopped()) && (!myTaskManager || myTaskManager->isStopped())) {
            break;
        }
        QThread::msleep (250);
    }
    Close();
    // The quit ends the event loop the program runs in, once it comes back
    // to it (a failed start ends the loop it has yet to enter). Where no
    // loop runs (a host that processes the program's events itself, and
    // may make the program again), Qt would keep the quit standing until a
    // loop starts: every message box and dialog of the next program in the
    // process would close as soon as it opened, its answer unasked.
    QMetaObject::invokeMethod (
        QCoreApplication::instance(),
        []() {
            // loopLevel counts event loops entered with exec, not processEvents calls, so this is
            // 0 in a host that only pumps events.
            if (QThread::currentThread()->loopLevel() > 0) {
                QEvent aQuit (QEvent::Quit);
                QCoreApplication::sendEvent (QCoreApplication::instance(), &aQuit);
            }
        },
        Qt::QueuedConnection);
}

void TornavellGui_Application::RunReleaseCheckerThread()
{
    // The checker runs in mode 3 only, and a thread that already exists is never doubled.
    if (myUIMode != 3 || myUpdateCheckerThread) {
        return;
    }
    myUpdateCheckerThread = new TornavellGui_UpdateCheckerThread (this);
    myUpdateCheckerThread->start (QThread::InheritPriority);
}

void TornavellGui_Application::SetCheckNewsAndUpdates (bool theIsOn)
{
    myIsCheckingNews = theIsOn;
    if (myLatestNewsModel) {
        myLatestNewsModel->SetNewsEnabled (theIsOn);
    }
    if (!theIsOn) {
        if (myUpdateCheckerThread) {
            myUpdateCheckerThread->quit();
            myUpdateCheckerThread->wait();
            // The pointer must become null again, because RunReleaseCheckerThread does nothing
            // while it is set and checking could not be switched back on.
            delete myUpdateCheckerThread;
            myUpdateCheckerThread = nullptr;
        }
        return;
    }
    // The feeds are asked for once a session, like at a start.
    if (!myIsRemoteNewsAsked && myLatestNewsModel) {
        myIsRemoteNewsAsked = true;
        myLatestNewsModel->UpdateByRemoteNews();
    }
    // Unlike the feeds, the checker is started anew each time the setting is turned on.
    RunReleaseCheckerThread();
}

void TornavellGui_Application::OnCheckRelease() {}

// A failed request is passed over without a notice to the user.
void TornavellGui_Application::ReleaseUpdateConnectionError (QNetworkReply::NetworkError) {}

void TornavellGui_Application::ReleaseUpdateAvailable (TornavellGui_UpdateInfo theInfo, bool theIsNew)
{
    if (!theIsNew) {
        return;
    }
    // Everything from the site is text: escaped, and a link only to a web page.
    QString aDownload;
    const QUrl aPage (theInfo.myDownloadPage, QUrl::StrictMode);
    if (TornavellGui_SiteSettings::IsWebUrl (aPage)) {
        // QString::arg fills the lowest-numbered marker present, so a lone %2 works with one
        // argument. The address is percent-encoded and then escaped, which keeps quotes and
        // ampersands from breaking the attribute.
        aDownload = tr ("<a href=\"%2\">Download</a>").arg (aPage.toString (QUrl::FullyEncoded).toHtmlEscaped());
    }
    const QString aDescription =
        tr ("Refer to the <a href=\"%1/download/CHANGES.txt\">CHANGES</a> file for a full list of changes.<br>")
            .arg (TornavellGui_SiteSettings::SiteUrl().toHtmlEscaped())
        + aDownload;
    const bool isFirst = !myIsReleaseNotified;
    // The first report of a new version makes the notification, and later ones only renew the
    // description of that same one. If it is gone by then, the report is dropped and no second one
    // pops up.
    if (isFirst) {
        myReleaseNotification = TornavellGui_Notification::info (
            tr ("New version available"),
            tr ("New version is available: <b>%1</b>").arg (theInfo.myVersionText.toHtmlEscaped()), QString());
        myIsReleaseNotified = true;
    }
    if (!myReleaseNotification) {
        return;
    }
    myReleaseNotification->setIsImmortal (true);
    myReleaseNotification->setDescription (aDescription);
    if (isFirst) {
        // Shown last, so the notification already has its description and its immortal state when
        // the manager gets it.
        ShowNotification (myReleaseNotification);
    }
}

} // namespace velto
