// The real program on the virtual display: it starts with a model file on
// its command line, draws its desktop, and ends cleanly when the window
// manager asks it to close, leaving its settings behind.

#include <TornavellGuiTest.hxx>

#include <TornavellLib_Settings.hxx>
#include <Velto/tests/common/VeltoTest_GL.hxx>

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

// The test extension's one call used here (its header is not installed).
extern "C" int XTestFakeKeyEvent (Display* theDisplay, unsigned int theKeycode, int theIsPress, unsigned long theDelay);
extern "C" int XTestFakeMotionEvent (Display* theDisplay, int theScreen, int theX, int theY, unsigned long theDelay);
extern "C" int XTestFakeButtonEvent (Display* theDisplay, unsigned int theButton, int theIsPress, unsigned long theDelay);

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

//! The windows of the window tree that theIsWanted takes, in the tree's
//! order from the root, as a user's tool (xdotool search, a grep over
//! xwininfo -root -tree) finds them.
std::vector<Window> TornavellGuiGL_Windows (Display* theDisplay, const std::function<bool (Window)>& theIsWanted)
{
    std::vector<Window>          aFound;
    std::function<void (Window)> aVisit = [&] (Window theWindow) {
        if (theIsWanted (theWindow)) {
            aFound.push_back (theWindow);
        }
        Window       aRoot = 0, aParent = 0;
        Window*      aChildren = nullptr;
        unsigned int aChildCount = 0;
        if (XQueryTree (theDisplay, theWindow, &aRoot, &aParent, &aChildren, &aChildCount)) {
            for (unsigned int anIndex = 0; anIndex < aChildCount; ++anIndex) {
                aVisit (aChildren[anIndex]);
            }
            if (aChildren) {
                XFree (aChildren);
            }
        }
    };
    aVisit (DefaultRootWindow (theDisplay));
    return aFound;
}

//! The process a window says it belongs to (its _NET_WM_PID); -1 when it
//! says none.
qint64 TornavellGuiGL_WindowPid (Display* theDisplay, Window theWindow)
{
    const Atom aPidAtom = XInternAtom (theDisplay, "_NET_WM_PID", True);
    if (aPidAtom == None) {
        return -1;
    }
    Atom           aType   = None;
    int            aFormat = 0;
    unsigned long  aCount = 0, aLeft = 0;
    unsigned char* aData = nullptr;
    qint64         aPid  = -1;
    if (XGetWindowProperty (theDisplay, theWindow, aPidAtom, 0, 1, False, XA_CARDINAL, &aType, &aFormat, &aCount, &aLeft, &aData) == Success
        && aData && aCount == 1 && aFormat == 32) {
        aPid = qint64 (*reinterpret_cast<unsigned long*> (aData));
    }
    if (aData) {
        XFree (aData);
    }
    return aPid;
}

//! Calls theDo for every viewable top window of a process (by its
//! _NET_WM_PID); the number of windows.
int TornavellGuiGL_ForEachWindow (qint64 thePid, const std::function<void (Display*, Window)>& theDo)
{
    Display* aDisplay = XOpenDisplay (nullptr);
    if (!aDisplay) {
        return 0;
    }
    const std::vector<Window> aWindows = TornavellGuiGL_Windows (aDisplay, [&] (Window theWindow) {
        XWindowAttributes anAttributes;
        return TornavellGuiGL_WindowPid (aDisplay, theWindow) == thePid && XGetWindowAttributes (aDisplay, theWindow, &anAttributes)
            && anAttributes.map_state == IsViewable;
    });
    for (const Window aWindow : aWindows) {
        theDo (aDisplay, aWindow);
    }
    XFlush (aDisplay);
    XCloseDisplay (aDisplay);
    return int (aWindows.size());
}

//! The close request a window manager sends a window (WM_DELETE_WINDOW).
void TornavellGuiGL_SendClose (Display* theDisplay, Window theWindow)
{
    XEvent anEvent;
    std::memset (&anEvent, 0, sizeof (anEvent));
    anEvent.xclient.type         = ClientMessage;
    anEvent.xclient.window       = theWindow;
    anEvent.xclient.message_type = XInternAtom (theDisplay, "WM_PROTOCOLS", False);
    anEvent.xclient.format       = 32;
    anEvent.xclient.data.l[0]    = long (XInternAtom (theDisplay, "WM_DELETE_WINDOW", False));
    anEvent.xclient.data.l[1]    = CurrentTime;
    XSendEvent (theDisplay, theWindow, False, NoEventMask, &anEvent);
}

//! Asks every viewable top window of a process to close, as a window
//! manager does (WM_DELETE_WINDOW); the number of windows asked.
int TornavellGuiGL_AskToClose (qint64 thePid)
{
    return TornavellGuiGL_ForEachWindow (thePid, &TornavellGuiGL_SendClose);
}

//! A key pressed and let go on the keyboard (the X server's test
//! extension), with a modifier held if one is given: it goes where the
//! keyboard is.
void TornavellGuiGL_PressKey (Display* theDisplay, KeySym theKey, KeySym theModifier = NoSymbol)
{
    const unsigned int aModifier = theModifier != NoSymbol ? XKeysymToKeycode (theDisplay, theModifier) : 0;
    const unsigned int aKey      = XKeysymToKeycode (theDisplay, theKey);
    if (aModifier) {
        XTestFakeKeyEvent (theDisplay, aModifier, True, 0);
    }
    XTestFakeKeyEvent (theDisplay, aKey, True, 0);
    XTestFakeKeyEvent (theDisplay, aKey, False, 0);
    if (aModifier) {
        XTestFakeKeyEvent (theDisplay, aModifier, False, 0);
    }
    XSync (theDisplay, False);
}

//! A key typed on the keyboard (the X server's test extension) into the
//! first viewable top window of a process, which gets the focus as a
//! window manager would give it; the number of windows.
int TornavellGuiGL_TypeKey (qint64 thePid, KeySym theKey, KeySym theModifier = NoSymbol)
{
    bool isTyped = false;
    return TornavellGuiGL_ForEachWindow (thePid, [&] (Display* theDisplay, Window theWindow) {
        if (isTyped) {
            return;
        }
        isTyped = true;
        XSetInputFocus (theDisplay, theWindow, RevertToParent, CurrentTime);
        XSync (theDisplay, False);
        TornavellGuiGL_PressKey (theDisplay, theKey, theModifier);
    });
}

//! The window of a process that has the keyboard (the X server's input
//! focus, or a window above it that the process owns); 0 when none has.
Window TornavellGuiGL_KeyboardWindow (Display* theDisplay, qint64 thePid)
{
    Window aFocus  = 0;
    int    aRevert = 0;
    XGetInputFocus (theDisplay, &aFocus, &aRevert);
    const Window aRoot = DefaultRootWindow (theDisplay);
    // None and PointerRoot (0 and 1) are no windows.
    for (Window aWindow = aFocus; aWindow > 1 && aWindow != aRoot;) {
        if (TornavellGuiGL_WindowPid (theDisplay, aWindow) == thePid) {
            return aWindow;
        }
        Window       aTop = 0, aParent = 0;
        Window*      aChildren   = nullptr;
        unsigned int aChildCount = 0;
        if (!XQueryTree (theDisplay, aWindow, &aTop, &aParent, &aChildren, &aChildCount)) {
            break;
        }
        if (aChildren) {
            XFree (aChildren);
        }
        aWindow = aParent;
    }
    return 0;
}

//! A window manager (openbox, as Debian installs it) on the display for
//! as long as the object lives.
class TornavellGuiGL_WindowManager
{
public:
    ~TornavellGuiGL_WindowManager()
    {
        if (myProcess.state() != QProcess::NotRunning) {
            myProcess.terminate();
            if (!myProcess.waitForFinished (5000)) {
                myProcess.kill();
                myProcess.waitForFinished (5000);
            }
        }
    }

    //! True once it manages the screen (it names itself on the root window).
    bool Start()
    {
        myProcess.start (QStringLiteral ("openbox"), { QStringLiteral ("--sm-disable") });
        if (!myProcess.waitForStarted (10000)) {
            return false;
        }
        return TornavellGuiTest::WaitFor ([this]() {
            if (myProcess.state() != QProcess::Running) {
                return true;
            }
            Display* aDisplay = XOpenDisplay (nullptr);
            if (!aDisplay) {
                return false;
            }
            const Atom     aCheck = XInternAtom (aDisplay, "_NET_SUPPORTING_WM_CHECK", True);
            Atom           aType  = None;
            int            aFormat = 0;
            unsigned long  aCount = 0, aLeft = 0;
            unsigned char* aData  = nullptr;
            const bool isUp = aCheck != None
                           && XGetWindowProperty (aDisplay, DefaultRootWindow (aDisplay), aCheck, 0, 1, False, XA_WINDOW, &aType, &aFormat,
                                                  &aCount, &aLeft, &aData) == Success
                           && aCount == 1;
            if (aData) {
                XFree (aData);
            }
            XCloseDisplay (aDisplay);
            return isUp;
        }, 20000) && myProcess.state() == QProcess::Running;
    }

private:
    QProcess myProcess;
};

//! The middle of the leftmost of the blue buttons in the middle part of a
//! screen; (-1, -1) when there is none.
QPoint TornavellGuiGL_FirstButton (const QImage& theScreen)
{
    // The buttons' colour: the most frequent blue of the middle part (the
    // model and the dimmed window around the question are not blue).
    QHash<QRgb, int> aBlues;
    for (int aY = theScreen.height() / 4; aY < theScreen.height() * 3 / 4; ++aY) {
        for (int aX = theScreen.width() / 4; aX < theScreen.width() * 3 / 4; ++aX) {
            const QRgb aPixel = theScreen.pixel (aX, aY) & 0xFFFFFF;
            if (qBlue (aPixel) > qRed (aPixel) + 60 && qBlue (aPixel) > qGreen (aPixel)) {
                ++aBlues[aPixel];
            }
        }
    }
    QRgb aColour = 0;
    for (auto anIt = aBlues.cbegin(); anIt != aBlues.cend(); ++anIt) {
        if (anIt.value() > aBlues.value (aColour)) {
            aColour = anIt.key();
        }
    }
    auto isBlue = [&] (int theX, int theY) {
        const QRgb aPixel = theScreen.pixel (theX, theY);
        return std::abs (qRed (aPixel) - qRed (aColour)) <= 6 && std::abs (qGreen (aPixel) - qGreen (aColour)) <= 6
            && std::abs (qBlue (aPixel) - qBlue (aColour)) <= 6;
    };
    QVector<int> aColumns (theScreen.width(), 0);
    int         aTop = theScreen.height(), aBottom = -1;
    for (int aY = theScreen.height() / 4; aY < theScreen.height() * 3 / 4; ++aY) {
        for (int aX = theScreen.width() / 4; aX < theScreen.width() * 3 / 4; ++aX) {
            if (isBlue (aX, aY)) {
                ++aColumns[aX];
            }
        }
    }
    int aFirst = -1, aLast = -1;
    for (int aX = 0; aX < theScreen.width(); ++aX) {
        if (aColumns[aX] > 8) {
            if (aFirst < 0) {
                aFirst = aX;
            }
            aLast = aX;
        } else if (aFirst >= 0) {
            break;
        }
    }
    if (aFirst < 0 || aLast - aFirst < 20) {
        return QPoint (-1, -1);
    }
    const int aMiddle = (aFirst + aLast) / 2;
    for (int aY = theScreen.height() / 4; aY < theScreen.height() * 3 / 4; ++aY) {
        if (isBlue (aMiddle, aY)) {
            aTop    = std::min (aTop, aY);
            aBottom = std::max (aBottom, aY);
        }
    }
    return QPoint (aMiddle, (aTop + aBottom) / 2);
}

//! A left click of the X server's pointer (its test extension) at a point
//! of the screen.
void TornavellGuiGL_ClickAt (const QPoint& thePoint)
{
    Display* aDisplay = XOpenDisplay (nullptr);
    if (!aDisplay) {
        return;
    }
    XTestFakeMotionEvent (aDisplay, -1, thePoint.x(), thePoint.y(), 0);
    XSync (aDisplay, False);
    XTestFakeButtonEvent (aDisplay, 1, True, 50);
    XTestFakeButtonEvent (aDisplay, 1, False, 50);
    XSync (aDisplay, False);
    XCloseDisplay (aDisplay);
}

//! The number of distinct colours and the largest share of one colour.
void TornavellGuiGL_Colours (const QImage& theImage, int& theColours, double& theLargestShare)
{
    QHash<QRgb, int> aCounts;
    const QImage     anImage = theImage.convertToFormat (QImage::Format_RGB32);
    for (int aY = 0; aY < anImage.height(); ++aY) {
        const QRgb* aLine = reinterpret_cast<const QRgb*> (anImage.constScanLine (aY));
        for (int aX = 0; aX < anImage.width(); ++aX) {
            ++aCounts[aLine[aX] & 0xFFFFFF];
        }
    }
    int aLargest = 0;
    for (int aCount : aCounts) {
        aLargest = qMax (aLargest, aCount);
    }
    theColours      = aCounts.size();
    theLargestShare = anImage.isNull() ? 1. : double (aLargest) / (double (anImage.width()) * anImage.height());
}

//! The started program is up: its window on the screen and, with
//! isImporting, the import of the file on its command line started (else
//! its window loaded), as its log tells.
::testing::AssertionResult TornavellGuiGL_WaitUp (QProcess& theProgram, const QString& theLog, bool isImporting)
{
    const QString aStarted = isImporting ? QStringLiteral ("ImportTask started") : QStringLiteral ("MainWindow loading time");
    TornavellGuiTest::WaitFor (
        [&]() {
            return theProgram.state() != QProcess::Running
                || (TornavellTest::ReadText (theLog).contains (aStarted)
                    && TornavellGuiGL_ForEachWindow (theProgram.processId(), [] (Display*, Window) {}) > 0);
        },
        120000);
    if (theProgram.state() != QProcess::Running) {
        return ::testing::AssertionFailure() << "the program ended: " << TornavellTest::ReadText (theLog).right (4000).toStdString();
    }
    if (!TornavellTest::ReadText (theLog).contains (aStarted)) {
        return ::testing::AssertionFailure() << "no \"" << aStarted.toStdString() << "\": " << TornavellTest::ReadText (theLog).right (4000).toStdString();
    }
    return ::testing::AssertionSuccess();
}

//! The environment of the program for a user of its own who answered the
//! analytics question no, logging to theLog.
QProcessEnvironment TornavellGuiGL_Environment (const TornavellTest::User& theUser, const QTemporaryDir& theRuntime,
                                                const QString& theLog)
{
    QFile::setPermissions (theRuntime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const int aVersion = velto::TornavellLib_Settings::Instance()->settingsVersion;
    QDir().mkpath (theUser.SettingsDir());
    {
        QSettings aPrivate (theUser.File (QStringLiteral (" private")), QSettings::IniFormat);
        aPrivate.setValue (QStringLiteral ("common/version"), aVersion);
        aPrivate.setValue (QStringLiteral ("common/siteurl"), TornavellGuiTest::ClosedSite());
        aPrivate.setValue (QStringLiteral ("common/iscollectstatistic"), 0);
        aPrivate.setValue (QStringLiteral ("main window/size"), QSize (1280, 800));
        aPrivate.setValue (QStringLiteral ("main window/pos"), QPoint (0, 0));
        aPrivate.setValue (QStringLiteral ("main window/maximized"), false);
        QSettings aPublic (theUser.File (QString()), QSettings::IniFormat);
        aPublic.setValue (QStringLiteral ("common/version"), aVersion);
        aPublic.setValue (QStringLiteral ("common/iscollectstatistic"), 0);
    }
    QDir().mkpath (QFileInfo (theLog).absolutePath());
    QFile::remove (theLog);

    QProcessEnvironment anEnv = theUser.Environment();
    anEnv.insert (QStringLiteral ("XDG_RUNTIME_DIR"), theRuntime.path());
    anEnv.insert (QStringLiteral ("XDG_DATA_HOME"), theUser.Home() + QStringLiteral ("/.local/share"));
    anEnv.insert (QStringLiteral ("VELTO_LOG_FILE"), theLog);
    anEnv.insert (QStringLiteral ("VELTO_LOGGER_LEVEL"), QStringLiteral ("1"));
    anEnv.insert (QStringLiteral ("VELTO_DEBUG"), QStringLiteral ("1"));
    anEnv.insert (QStringLiteral ("QT_QPA_PLATFORM"), QStringLiteral ("xcb"));
    for (const char* aName : { "http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY" }) {
        anEnv.remove (QString::fromLatin1 (aName));
    }
    anEnv.insert (QStringLiteral ("no_proxy"), QStringLiteral ("127.0.0.1,localhost"));
    return anEnv;
}

} // namespace

TEST (TornavellGuiGL_ProgramTest, StartsDrawsAndClosesOnRequest)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    ASSERT_TRUE (QFileInfo::exists (aModel)) << aModel.toStdString();

    TornavellTest::User aUser;
    QTemporaryDir       aRuntime;
    const QString       aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    const QString       aLog    = aFolder + QStringLiteral ("/TornavellGuiGL_Program.log");
    const QProcessEnvironment anEnv = TornavellGuiGL_Environment (aUser, aRuntime, aLog);

    QProcess aProgram;
    aProgram.setProcessEnvironment (anEnv);
    aProgram.setProcessChannelMode (QProcess::ForwardedErrorChannel);
    aProgram.start (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavell"), { aModel });
    ASSERT_TRUE (aProgram.waitForStarted (10000)) << aProgram.errorString().toStdString();
    auto aLogText = [&aLog]() { return TornavellTest::ReadText (aLog); };
    // The main window is up and the file went through its import task.
    const bool isLoaded = TornavellGuiTest::WaitFor (
        [&]() { return aProgram.state() != QProcess::Running || aLogText().contains (QStringLiteral ("ImportTask finished")); }, 120000);
    ASSERT_TRUE (isLoaded && aProgram.state() == QProcess::Running) << aLogText().right (4000).toStdString();
    QTest::qWait (3000);

    const QImage aShot = QGuiApplication::primaryScreen()->grabWindow (0).toImage();
    aShot.save (aFolder + QStringLiteral ("/TornavellGuiGL_Program.png"));
    int    aColours = 0;
    double aShare   = 1.;
    TornavellGuiGL_Colours (aShot, aColours, aShare);
    EXPECT_GE (aColours, 64);
    EXPECT_LE (aShare, 0.9);

    ASSERT_GE (TornavellGuiGL_AskToClose (aProgram.processId()), 1);
    ASSERT_TRUE (aProgram.waitForFinished (30000)) << aLogText().right (4000).toStdString();
    EXPECT_EQ (aProgram.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ (aProgram.exitCode(), 0);
    QSettings aPrivate (aUser.File (QStringLiteral (" private")), QSettings::IniFormat);
    EXPECT_EQ (QUrl (aPrivate.value (QStringLiteral ("common/recent file 0")).toString()).toLocalFile(), aModel);
    EXPECT_EQ (aPrivate.value (QStringLiteral ("main window/size")).toSize(), QSize (1280, 800));
}

// The build tree's desktop program, as the README starts it: Ctrl+Q typed
// into its window ends it with status 0; typed while a large file is being
// imported and shown it asks first (the program goes on), and "Yes" clicked
// on the question ends it with status 0.
TEST (TornavellGuiGL_ProgramTest, CtrlQQuitsAndAsksWhileImporting)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aProgramPath = TornavellTest::BuildDir() + QStringLiteral ("/bin/tornavell");
    ASSERT_TRUE (QFileInfo (aProgramPath).isExecutable()) << aProgramPath.toStdString() << " is made by the normal build";
    const QString aLarge = TornavellTest::DataPath (
        QStringLiteral ("step/L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step"));
    ASSERT_TRUE (QFileInfo::exists (aLarge)) << aLarge.toStdString();
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    for (const bool isImporting : { false, true }) {
        TornavellTest::User aUser;
        QTemporaryDir       aRuntime;
        const QString       aLog = aFolder + QStringLiteral ("/TornavellGuiGL_ProgramQuit%1.log").arg (int (isImporting));
        QProcess            aProgram;
        aProgram.setProcessEnvironment (TornavellGuiGL_Environment (aUser, aRuntime, aLog));
        aProgram.setProcessChannelMode (QProcess::ForwardedErrorChannel);
        aProgram.start (aProgramPath, isImporting ? QStringList { aLarge } : QStringList());
        ASSERT_TRUE (aProgram.waitForStarted (10000)) << aProgram.errorString().toStdString();
        auto aLogText = [&aLog]() { return TornavellTest::ReadText (aLog); };
        ASSERT_TRUE (TornavellGuiGL_WaitUp (aProgram, aLog, isImporting));
        // The import and the display after it: tasks that log their start
        // and their end.
        const QString aBefore   = aLogText();
        const bool    isTaskRunning = aBefore.count (QRegularExpression (QStringLiteral ("Task started"))) 
                                   > aBefore.count (QRegularExpression (QStringLiteral ("Task finished")));
        ASSERT_GE (TornavellGuiGL_TypeKey (aProgram.processId(), XK_q, XK_Control_L), 1);
        // While a task runs the question holds the program until it is
        // answered.
        const bool isEnded = aProgram.waitForFinished (3000);
        if (isImporting) {
            EXPECT_TRUE (!isTaskRunning || !isEnded) << "Ctrl+Q during an import asks first";
        } else {
            EXPECT_TRUE (isEnded) << "Ctrl+Q of an idle program does not ask";
        }
        if (!isEnded) {
            // "Yes" is the first of the question's two buttons: it is
            // clicked where the screen shows it.
            const QImage aScreen = QGuiApplication::primaryScreen()->grabWindow (0).toImage();
            aScreen.save (aFolder + QStringLiteral ("/TornavellGuiGL_ProgramQuestion.png"));
            const QPoint aYes = TornavellGuiGL_FirstButton (aScreen);
            ASSERT_GE (aYes.x(), 0) << "the question shows its buttons";
            TornavellGuiGL_ClickAt (aYes);
            ASSERT_TRUE (aProgram.waitForFinished (60000)) << aLogText().right (4000).toStdString();
        }
        EXPECT_EQ (aProgram.exitStatus(), QProcess::NormalExit) << "importing " << isImporting;
        EXPECT_EQ (aProgram.exitCode(), 0) << "importing " << isImporting << "\n" << aLogText().right (3000).toStdString();
        EXPECT_TRUE (aLogText().contains (QStringLiteral ("Safe shutdown")));
    }
}

// The desktop's plug-in registry: its first start loads every plug-in of its
// folder to make one, a later start loads none that no file asked for, and a
// plug-in added to or removed from the folder since is noticed. Which
// libraries a start loaded is told by the system's dynamic loader (LD_DEBUG).
TEST (TornavellGuiGL_ProgramTest, LaterStartsTrustTheRegistryOnlyForAnUnchangedPluginFolder)
{
    VELTO_REQUIRE_DISPLAY();
    TornavellTest::User    aUser;
    QTemporaryDir          aRuntime;
    TornavellTest::AppTree aTree ({ QStringLiteral ("tornavell") },
                                  { QStringLiteral ("libSTLBridge.so"), QStringLiteral ("libSTEPBridge.so"),
                                    QStringLiteral ("libIGESBridge.so"), QStringLiteral ("libImageBridge.so") });
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    const QString aLog    = aFolder + QStringLiteral ("/TornavellGuiGL_ProgramRegistry.log");
    QProcessEnvironment anEnv = TornavellGuiGL_Environment (aUser, aRuntime, aLog);
    anEnv.insert (QStringLiteral ("LD_DEBUG"), QStringLiteral ("files"));
    // The program sends its error channel to its log: the loader writes to
    // a file of its own (its name ends in the process id).
    QTemporaryDir aReports;
    anEnv.insert (QStringLiteral ("LD_DEBUG_OUTPUT"), aReports.path() + QStringLiteral ("/ld"));
    const QString aPlugins = aTree.Root() + QStringLiteral ("/plugins/");

    const struct
    {
        const char* myStart;
        const char* myRemoved; //!< taken out of the folder before the start
        const char* myAdded;   //!< put into the folder before the start
        QStringList myLoaded;  //!< the plug-ins loaded until the window closed
    } THE_STARTS[] = {
        { "first", nullptr, nullptr,
          { "libIGESBridge.so", "libImageBridge.so", "libSTEPBridge.so", "libSTLBridge.so" } },
        { "second", nullptr, nullptr, {} },
        { "changed folder", "libIGESBridge.so", "libOBJBridge.so",
          { "libImageBridge.so", "libOBJBridge.so", "libSTEPBridge.so", "libSTLBridge.so" } },
        { "after the change", nullptr, nullptr, {} },
    };
    for (const auto& aStart : THE_STARTS) {
        if (aStart.myRemoved) {
            ASSERT_TRUE (QFile::remove (aPlugins + QLatin1String (aStart.myRemoved)));
        }
        if (aStart.myAdded) {
            ASSERT_TRUE (QFile::link (QFileInfo (TornavellTest::PluginsDir() + QLatin1Char ('/') + QLatin1String (aStart.myAdded))
                                          .canonicalFilePath(),
                                      aPlugins + QLatin1String (aStart.myAdded)));
        }
        QFile::remove (aLog);
        QProcess aProgram;
        aProgram.setProcessEnvironment (anEnv);
        aProgram.start (aTree.Program (QStringLiteral ("tornavell")), QStringList());
        ASSERT_TRUE (aProgram.waitForStarted (10000)) << aProgram.errorString().toStdString();
        auto aLogText = [&aLog]() { return TornavellTest::ReadText (aLog); };
        ASSERT_TRUE (TornavellGuiTest::WaitFor (
            [&]() {
                return aProgram.state() != QProcess::Running
                    || (aLogText().contains (QStringLiteral ("MainWindow loading time"))
                        && TornavellGuiGL_ForEachWindow (aProgram.processId(), [] (Display*, Window) {}) > 0);
            },
            120000));
        ASSERT_EQ (aProgram.state(), QProcess::Running) << aStart.myStart << "\n" << aLogText().right (4000).toStdString();
        ASSERT_GE (TornavellGuiGL_AskToClose (aProgram.processId()), 1);
        ASSERT_TRUE (aProgram.waitForFinished (30000)) << aLogText().right (4000).toStdString();
        EXPECT_EQ (aProgram.exitCode(), 0) << aStart.myStart;
        // Every process of the start: the program may start helpers.
        QString aReport;
        for (const QFileInfo& aFile : QDir (aReports.path()).entryInfoList (QDir::Files)) {
            aReport += TornavellTest::ReadText (aFile.filePath());
            QFile::remove (aFile.filePath());
        }
        EXPECT_TRUE (aReport.contains (QStringLiteral ("calling init:"))) << aStart.myStart << ": no report of the loader";

        QStringList aLoaded;
        // The tree's folder has a space in its name (the application's).
        const QRegularExpression aLoad (QStringLiteral ("calling init: [^\\n]*/(lib\\w+Bridge\\.so)\\n"));
        for (auto anIt = aLoad.globalMatch (aReport); anIt.hasNext();) {
            aLoaded << anIt.next().captured (1);
        }
        aLoaded.removeDuplicates();
        aLoaded.sort();
        EXPECT_EQ (aLoaded, aStart.myLoaded) << aStart.myStart << " start loaded " << aLoaded.join (' ').toStdString();
    }
    // What the desktop keeps for its next start names no plug-in that is
    // gone, and the one that came.
    const QString aStored = TornavellTest::ReadText (aUser.File (QStringLiteral (" private")));
    EXPECT_FALSE (aStored.contains (QStringLiteral ("location=IGESBridge"))) << aStored.toStdString();
    EXPECT_TRUE (aStored.contains (QStringLiteral ("location=OBJBridge"))) << aStored.toStdString();
}

// The close request of a window manager, for the window the user is in:
// from the start page the program ends, and during the import of a file
// named on its command line it asks first, Return answering Yes; it ends
// with status 0. Without a window manager the request goes to the window
// that has the keyboard, which the program's window takes as it is shown
// (it took none until clicked into: a request for it went nowhere, and so
// did Ctrl+O and F); under one (openbox) it is the manager's Alt+F4.
TEST (TornavellGuiGL_ProgramTest, CloseRequestClosesTheWindow)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aProgramPath = TornavellTest::BuildDir() + QStringLiteral ("/bin/tornavell");
    ASSERT_TRUE (QFileInfo (aProgramPath).isExecutable()) << aProgramPath.toStdString() << " is made by the normal build";
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    ASSERT_TRUE (QFileInfo::exists (aModel)) << aModel.toStdString();
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    const struct
    {
        const char* myName;
        bool        myIsManaged;
        bool        myIsImporting;
    } THE_CASES[] = {
        { "start page", false, false },
        { "command-line import", false, true },
        { "start page under openbox", true, false },
        { "command-line import under openbox", true, true },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        TornavellGuiGL_WindowManager aManager;
        if (aCase.myIsManaged) {
            ASSERT_TRUE (aManager.Start()) << "no window manager: scripts/install-deps.sh installs openbox";
        }
        TornavellTest::User aUser;
        QTemporaryDir       aRuntime;
        const QString       aName = QString::fromLatin1 (aCase.myName).replace (QLatin1Char (' '), QLatin1Char ('_'));
        const QString       aLog  = aFolder + QStringLiteral ("/TornavellGuiGL_ProgramClose_%1.log").arg (aName);
        QProcess            aProgram;
        aProgram.setProcessEnvironment (TornavellGuiGL_Environment (aUser, aRuntime, aLog));
        aProgram.setProcessChannelMode (QProcess::ForwardedErrorChannel);
        aProgram.start (aProgramPath, aCase.myIsImporting ? QStringList { aModel } : QStringList());
        ASSERT_TRUE (aProgram.waitForStarted (10000)) << aProgram.errorString().toStdString();
        auto aLogText = [&aLog]() { return TornavellTest::ReadText (aLog); };
        ASSERT_TRUE (TornavellGuiGL_WaitUp (aProgram, aLog, aCase.myIsImporting));

        Display* aDisplay = XOpenDisplay (nullptr);
        ASSERT_TRUE (aDisplay);
        Window aKeys = 0;
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return (aKeys = TornavellGuiGL_KeyboardWindow (aDisplay, aProgram.processId())) != 0; }, 5000))
            << "no window of the program has the keyboard";
        if (aCase.myIsManaged) {
            TornavellGuiGL_PressKey (aDisplay, XK_F4, XK_Alt_L);
        } else if (aKeys) {
            TornavellGuiGL_SendClose (aDisplay, aKeys);
            XSync (aDisplay, False);
        }
        bool isEnded = aProgram.waitForFinished (aCase.myIsImporting ? 3000 : 10000);
        const QImage aScreen = QGuiApplication::primaryScreen()->grabWindow (0).toImage();
        aScreen.save (aFolder + QStringLiteral ("/TornavellGuiGL_ProgramClose_%1.png").arg (aName));
        if (!isEnded && aCase.myIsImporting) {
            // The question "Do you really want to exit?", its Yes focused.
            TornavellGuiGL_PressKey (aDisplay, XK_Return);
            isEnded = aProgram.waitForFinished (60000);
        }
        XCloseDisplay (aDisplay);
        EXPECT_TRUE (isEnded) << "the close request was ignored";
        if (!isEnded) {
            aProgram.kill();
            aProgram.waitForFinished (10000);
            continue;
        }
        EXPECT_EQ (aProgram.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ (aProgram.exitCode(), 0) << aLogText().right (3000).toStdString();
        EXPECT_TRUE (aLogText().contains (QStringLiteral ("Safe shutdown")));
    }
}

namespace {

//! The windows whose name (_NET_WM_NAME or WM_NAME) is theName, shown or
//! not, in the order of the window tree from the root.
std::vector<Window> TornavellGuiGL_WindowsNamed (Display* theDisplay, const QByteArray& theName)
{
    const Atom aNetName = XInternAtom (theDisplay, "_NET_WM_NAME", False);
    const Atom aUtf8    = XInternAtom (theDisplay, "UTF8_STRING", False);
    return TornavellGuiGL_Windows (theDisplay, [&] (Window theWindow) {
        QByteArray anOwnName;
        for (const Atom aProperty : { aNetName, Atom (XA_WM_NAME) }) {
            Atom           aType   = None;
            int            aFormat = 0;
            unsigned long  aCount = 0, aLeft = 0;
            unsigned char* aData = nullptr;
            if (XGetWindowProperty (theDisplay, theWindow, aProperty, 0, 256, False,
                                    aProperty == aNetName ? aUtf8 : Atom (XA_STRING), &aType, &aFormat, &aCount, &aLeft, &aData)
                    == Success
                && aData && aFormat == 8 && anOwnName.isEmpty()) {
                anOwnName = QByteArray (reinterpret_cast<const char*> (aData), int (aCount));
            }
            if (aData) {
                XFree (aData);
            }
        }
        return anOwnName == theName;
    });
}

} // namespace

// With no window manager running, a user's tool finds the program's window
// by its name, "CAD Tornavell", and sends it the close request
// (WM_DELETE_WINDOW). The name is also carried by a window the toolkit keeps
// unshown (its client leader); which of the two a tool picks first depends
// on the server's order. Each window found by the name, asked alone, ends
// the program with status 0: from the start page at once, during the import
// of a file named on its command line after the question "Do you really
// want to exit?", Return answering Yes. (The hidden window let the request
// go unanswered.)
TEST (TornavellGuiGL_ProgramTest, CloseRequestClosesTheWindowWithoutAWindowManager)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aProgramPath = TornavellTest::BuildDir() + QStringLiteral ("/bin/tornavell");
    ASSERT_TRUE (QFileInfo (aProgramPath).isExecutable()) << aProgramPath.toStdString() << " is made by the normal build";
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    ASSERT_TRUE (QFileInfo::exists (aModel)) << aModel.toStdString();
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    for (const bool isImporting : { false, true }) {
        size_t aNamedCount = 1;
        for (size_t aPick = 0; aPick < aNamedCount; ++aPick) {
            const std::string aCase = std::string (isImporting ? "command-line import" : "start page") + ", window found "
                                    + std::to_string (aPick + 1);
            SCOPED_TRACE (aCase);
            TornavellTest::User aUser;
            QTemporaryDir       aRuntime;
            const QString       aName = QStringLiteral ("%1_%2").arg (isImporting ? QStringLiteral ("import") : QStringLiteral ("start")).arg (aPick + 1);
            const QString       aLog  = aFolder + QStringLiteral ("/TornavellGuiGL_ProgramCloseUnmanaged_%1.log").arg (aName);
            QProcess            aProgram;
            aProgram.setProcessEnvironment (TornavellGuiGL_Environment (aUser, aRuntime, aLog));
            aProgram.setProcessChannelMode (QProcess::ForwardedErrorChannel);
            aProgram.start (aProgramPath, isImporting ? QStringList { aModel } : QStringList());
            ASSERT_TRUE (aProgram.waitForStarted (10000)) << aProgram.errorString().toStdString();
            ASSERT_TRUE (TornavellGuiGL_WaitUp (aProgram, aLog, isImporting));

            Display* aDisplay = XOpenDisplay (nullptr);
            ASSERT_TRUE (aDisplay);
            const std::vector<Window> aNamed = TornavellGuiGL_WindowsNamed (aDisplay, QByteArrayLiteral ("CAD Tornavell"));
            ASSERT_FALSE (aNamed.empty()) << "no window named \"CAD Tornavell\"";
            aNamedCount = aNamed.size();
            ASSERT_LT (aPick, aNamed.size()) << "the program has fewer windows of its name than at its first start";
            TornavellGuiGL_SendClose (aDisplay, aNamed[aPick]);
            XSync (aDisplay, False);
            bool isEnded = aProgram.waitForFinished (isImporting ? 3000 : 10000);
            const QImage aScreen = QGuiApplication::primaryScreen()->grabWindow (0).toImage();
            aScreen.save (aFolder + QStringLiteral ("/TornavellGuiGL_ProgramCloseUnmanaged_%1.png").arg (aName));
            if (!isEnded && isImporting) {
                // The question "Do you really want to exit?", its Yes focused.
                TornavellGuiGL_PressKey (aDisplay, XK_Return);
                isEnded = aProgram.waitForFinished (60000);
            }
            XCloseDisplay (aDisplay);
            EXPECT_TRUE (isEnded) << "the close request to window " << aPick + 1 << " of " << aNamedCount
                                  << " named \"CAD Tornavell\" was ignored";
            if (!isEnded) {
                aProgram.kill();
                aProgram.waitForFinished (10000);
                continue;
            }
            EXPECT_EQ (aProgram.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ (aProgram.exitCode(), 0) << TornavellTest::ReadText (aLog).right (3000).toStdString();
            EXPECT_TRUE (TornavellTest::ReadText (aLog).contains (QStringLiteral ("Safe shutdown")));
        }
    }
}
