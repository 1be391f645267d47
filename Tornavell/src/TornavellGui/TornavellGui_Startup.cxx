#include <TornavellGui_Startup.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_ColorDialog.hxx>
#include <TornavellGui_DesktopQApplication.hxx>
#include <TornavellGui_ExportPanelModel.hxx>
#include <TornavellGui_FileChecker.hxx>
#include <TornavellGui_FileTypedDialog.hxx>
#include <TornavellGui_GoogleAnalytics.hxx>
#include <TornavellGui_MeasurementCurrentItem.hxx>
#include <TornavellGui_OstreamToLoggerRedirector.hxx>
#include <TornavellGui_PMITreeViewModel.hxx>
#include <TornavellGui_PropertiesManager.hxx>
#include <TornavellGui_Theme.hxx>

#include <Base_Logger.hxx>
#include <TornavellLib.hxx>
#include <TornavellLib_Application.hxx>
#include <UZQuickOcc_View3dHelper.hxx>

#include <QDebug>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QQuickStyle>
#include <QScreen>
#include <QStandardPaths>
#include <QtQml>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include <dlfcn.h>

// The resources live in this library and in the icon library linked into
// it; a static library's resources register only when asked for by name.
static void TornavellGui_Startup_InitResources()
{
    Q_INIT_RESOURCE (TornavellGui);
    Q_INIT_RESOURCE (UZQuickIcons);
}

// Without a session bus in the environment, the D-Bus library starts one
// for Qt's accessibility bridge with dbus-launch, sought in its own folder
// and then in every folder of PATH, at every start (13 tries here). It is
// sought once here; where there is none no bus can be started, and the
// session bus is named as one that is not there, which fails at once.
static void TornavellGui_Startup_SeekBusLauncherOnce()
{
    if (!qEnvironmentVariableIsEmpty ("DBUS_SESSION_BUS_ADDRESS")
        || !QStandardPaths::findExecutable (QStringLiteral ("dbus-launch")).isEmpty()) {
        return;
    }
    qputenv ("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");
}

namespace velto {

void TornavellGui_Startup::LogQtInstallation()
{
    if (!Base_Logger::GlobalInstance().CanAccept (Base_Logger::DEBUG)) {
        return;
    }
    const struct
    {
        const char*                   myText;
        QLibraryInfo::LibraryLocation myLocation;
    } THE_LOCATIONS[] = { { "Qt Library PrefixPath: ", QLibraryInfo::PrefixPath },
                          { "Qt Library LibrariesPath: ", QLibraryInfo::LibrariesPath },
                          { "Qt Library BinariesPath: ", QLibraryInfo::BinariesPath },
                          { "Qt Library Qml2ImportsPath: ", QLibraryInfo::Qml2ImportsPath },
                          { "Qt Library ArchDataPath: ", QLibraryInfo::ArchDataPath },
                          { "Qt Library DataPath: ", QLibraryInfo::DataPath } };
    for (const auto& aLocation : THE_LOCATIONS) {
        VELTO_LOG_DEBUG (aLocation.myText << QLibraryInfo::location (aLocation.myLocation).toUtf8().constData());
    }
}

void TornavellGui_Startup::RegisterQmlTypes()
{
    static bool THE_IS_REGISTERED = false;
    if (THE_IS_REGISTERED) {
        return;
    }
    THE_IS_REGISTERED = true;
    TornavellGui_Startup_InitResources();
    const char* const aModule = "TornavellGui";
    qmlRegisterSingletonType<TornavellGui_Theme> (aModule, 1, 2, "Theme", &TornavellGui_Theme::qmlSingletonProvider);
    qmlRegisterType<TornavellGui_FileTypedDialog<TornavellGui_FileDialog::AcceptOpen> > (aModule, 1, 0,
                                                                                          "TornavellGui_FileOpenDialog");
    qmlRegisterType<TornavellGui_FileTypedDialog<TornavellGui_FileDialog::AcceptSave> > (aModule, 1, 0,
                                                                                          "TornavellGui_FileSaveDialog");
    qmlRegisterType<TornavellGui_FileChecker> (aModule, 1, 0, "TornavellGui_FileChecker");
    qmlRegisterType<TornavellGui_ColorDialog> (aModule, 1, 0, "TornavellGui_ColorDialog");
    qmlRegisterUncreatableType<TornavellGui_PropertiesManager> (aModule, 1, 3, "PropertiesManager",
                                                                QStringLiteral ("PropertiesManager used only for getting enum"));
    qmlRegisterUncreatableType<TornavellGui_PMITreeViewModel> (aModule, 1, 3, "PMITreeViewModel",
                                                               QStringLiteral ("PMITreeViewModel used only for getting enum"));
    qmlRegisterUncreatableType<TornavellGui_MeasurementCurrentItem> (aModule, 1, 3, "Measurement",
                                                                     QStringLiteral ("Measurement used only for getting enum"));
    qmlRegisterUncreatableType<TornavellGui_ExportPanelModel> (aModule, 1, 3, "ExportPanelModel",
                                                               QStringLiteral ("ExportPanelModel used only for getting enum"));
}

void TornavellGui_Startup::ParseArguments (const QStringList& theArguments, int& theDpi, QStringList& theFiles)
{
    if (theArguments.size() <= 1) {
        return;
    }
    VELTO_LOG_DEBUG ("App args:");
    for (int anIndex = 1; anIndex < theArguments.size(); ++anIndex) {
        const QString& anArg = theArguments.at (anIndex);
        VELTO_LOG_DEBUG ("  " << anArg.toUtf8().constData());
        if (anArg == QLatin1String ("-dpi")) {
            if (anIndex + 1 >= theArguments.size()) {
                VELTO_LOG_WARNING ("The option -dpi has no value; ignored");
                break;
            }
            ++anIndex;
            VELTO_LOG_DEBUG ("  " << theArguments.at (anIndex).toUtf8().constData());
            theDpi = theArguments.at (anIndex).toInt (nullptr, 10);
        } else if (!anArg.isEmpty() && !anArg.startsWith (QLatin1Char ('-'))) {
            theFiles.append (anArg);
        }
    }
}

TornavellGui_Startup::TornavellGui_Startup (bool theRedirectStreams)
    : myDpi (0)
{
    if (theRedirectStreams) {
        myOut.reset (new TornavellGui_OstreamToLoggerRedirector (std::cout));
        myErr.reset (new TornavellGui_OstreamToLoggerRedirector (std::cerr));
    }
    qInstallMessageHandler (&QMessageToLoggerRedirector);
    TornavellLib::InitEnvironment (nullptr);
    // The view kit names the kernel's shader folder in the environment. Done
    // here, before any view, reader or loader thread runs: a variable added
    // later moves the environment while other threads read it.
    UZQuickOcc_View3dHelper::InitShadersDirectory();
    VELTO_LOG_DEBUG ("CASROOT is " << qgetenv ("CASROOT").constData());
    RegisterQmlTypes();

    if (const QScreen* aScreen = QGuiApplication::primaryScreen()) {
        qDebug() << "Running with device " << aScreen->physicalDotsPerInch() << " dpi, "
                 << "logical" << aScreen->logicalDotsPerInch() << " dpi "
                 << "and " << aScreen->devicePixelRatio() << " device scale";
        myDpi = int (aScreen->logicalDotsPerInch());
    }
    ParseArguments (TornavellLib_Application::Arguments(), myDpi, myFiles);
    QQuickStyle::setStyle (QStringLiteral ("Universal"));
}

TornavellGui_Startup::~TornavellGui_Startup()
{
    myErr.reset();
    myOut.reset();
}

std::unique_ptr<TornavellGui_Application> TornavellGui_Startup::CreateApplication()
{
    std::unique_ptr<TornavellGui_Application> anApp (new TornavellGui_Application (myDpi, 3));
    if (!anApp->CheckAnotherAppInstances() || !anApp->Init (myFiles.isEmpty())) {
        return nullptr;
    }
    if (!myFiles.isEmpty()) {
        TornavellGui_Application*                aRaw        = anApp.get();
        const QStringList                        aFiles      = myFiles;
        std::shared_ptr<QMetaObject::Connection> aConnection = std::make_shared<QMetaObject::Connection>();
        *aConnection = QObject::connect (
            aRaw, &TornavellGui_Application::Ready, aRaw,
            [aRaw, aFiles, aConnection]() {
                QObject::disconnect (*aConnection);
                if (aRaw->Analytics()) {
                    aRaw->Analytics()->sendEvent (QStringLiteral ("Import"), QStringLiteral ("External"),
                                                  QString::number (aFiles.size()), 0);
                }
                aRaw->Import (aFiles);
            },
            Qt::DirectConnection);
    }
    return anApp;
}

} // namespace velto

namespace {

//! Whether the toolkit can find a display: without one it ends the process
//! with an abort (status 134) and its own words about platform plug-ins.
bool TornavellGui_Startup_HasDisplay()
{
    const auto isSet = [] (const char* theName) {
        const char* aValue = std::getenv (theName);
        return aValue && *aValue;
    };
    const char* aPlatform = std::getenv ("QT_QPA_PLATFORM");
    if (aPlatform && *aPlatform && std::strncmp (aPlatform, "xcb", 3) != 0) {
        return true; // offscreen, wayland, ...: the toolkit's own choice
    }
    return isSet ("DISPLAY") || (!aPlatform && isSet ("WAYLAND_DISPLAY"));
}

//! Whether the X display the toolkit will open (DISPLAY, under the xcb
//! platform) answers: one that does not ends the process with an abort
//! (status 134) in the toolkit's words. Asked through the library the
//! toolkit connects with, loaded here so that nothing more is linked;
//! where it cannot be loaded the toolkit's own check stands.
bool TornavellGui_Startup_CanOpenDisplay()
{
    const char* aPlatform = std::getenv ("QT_QPA_PLATFORM");
    const char* aDisplay  = std::getenv ("DISPLAY");
    if ((aPlatform && *aPlatform && std::strncmp (aPlatform, "xcb", 3) != 0) || !aDisplay || !*aDisplay) {
        return true;
    }
    void* aLibrary = ::dlopen ("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!aLibrary) {
        return true;
    }
    typedef void* (*Connect) (const char*, int*);
    typedef int (*HasError) (void*);
    typedef void (*Disconnect) (void*);
    const auto aConnect    = reinterpret_cast<Connect> (::dlsym (aLibrary, "xcb_connect"));
    const auto aHasError   = reinterpret_cast<HasError> (::dlsym (aLibrary, "xcb_connection_has_error"));
    const auto aDisconnect = reinterpret_cast<Disconnect> (::dlsym (aLibrary, "xcb_disconnect"));
    bool isOpen = true;
    if (aConnect && aHasError && aDisconnect) {
        void* const aConnection = aConnect (nullptr, nullptr);
        isOpen = aConnection && aHasError (aConnection) == 0;
        if (aConnection) {
            aDisconnect (aConnection);
        }
    }
    ::dlclose (aLibrary);
    return isOpen;
}

} // namespace

int TornavellGui_Application_Main (int theArgc, char** theArgv)
{
    using namespace velto;
    if (!TornavellGui_Startup_HasDisplay()) {
        // The one program is the desktop program under any name that does
        // not contain "tornavellconv": a link named otherwise lands here.
        const char* aProgram = theArgc > 0 && theArgv[0] ? theArgv[0] : "tornavell";
        std::cerr << aProgram << ": the desktop program needs a display, and none is set (DISPLAY is empty)."
                  << " Started under a name that does not contain \"tornavellconv\", the program runs as the desktop program;"
                  << " to convert files, start it as tornavellconv, or through a link whose name contains that word." << std::endl;
        return 1;
    }
    if (!TornavellGui_Startup_CanOpenDisplay()) {
        const char* aProgram = theArgc > 0 && theArgv[0] ? theArgv[0] : "tornavell";
        std::cerr << aProgram << ": the desktop program needs a display, and the display \"" << std::getenv ("DISPLAY")
                  << "\" of DISPLAY cannot be opened: start its X server, set DISPLAY to a display that runs, or run the program"
                  << " under a virtual display (xvfb-run " << aProgram << " ...)." << std::endl;
        return 1;
    }
    // Before the application and its threads: they read the environment.
    TornavellGui_Startup_SeekBusLauncherOnce();
    TornavellGui_Startup::LogQtInstallation();
    int anArgc  = theArgc;
    int aResult = 1;
    {
        TornavellGui_DesktopQApplication aQtApp (anArgc, theArgv);
        TornavellGui_Startup             aStartup (true);
        std::unique_ptr<TornavellGui_Application> anApp = aStartup.CreateApplication();
        if (anApp) {
            aResult = aQtApp.exec();
        }
    }
    return aResult;
}
