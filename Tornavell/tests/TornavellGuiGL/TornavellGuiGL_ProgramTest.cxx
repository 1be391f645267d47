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
#include <QScreen>

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>
#include <functional>

namespace {

//! Asks every viewable top window of a process to close, as a window
//! manager does (WM_DELETE_WINDOW); the number of windows asked.
int TornavellGuiGL_AskToClose (qint64 thePid)
{
    Display* aDisplay = XOpenDisplay (nullptr);
    if (!aDisplay) {
        return 0;
    }
    const Atom aPidAtom    = XInternAtom (aDisplay, "_NET_WM_PID", True);
    const Atom aProtocols  = XInternAtom (aDisplay, "WM_PROTOCOLS", False);
    const Atom aDeleteAtom = XInternAtom (aDisplay, "WM_DELETE_WINDOW", False);
    int        anAsked     = 0;
    std::function<void (Window)> aVisit = [&] (Window theWindow) {
        Atom           aType   = None;
        int            aFormat = 0;
        unsigned long  aCount = 0, aLeft = 0;
        unsigned char* aData = nullptr;
        if (aPidAtom != None
            && XGetWindowProperty (aDisplay, theWindow, aPidAtom, 0, 1, False, XA_CARDINAL, &aType, &aFormat, &aCount, &aLeft, &aData)
                   == Success
            && aData && aCount == 1 && aFormat == 32) {
            const unsigned long aPid = *reinterpret_cast<unsigned long*> (aData);
            XWindowAttributes   anAttributes;
            if (qint64 (aPid) == thePid && XGetWindowAttributes (aDisplay, theWindow, &anAttributes)
                && anAttributes.map_state == IsViewable) {
                XEvent anEvent;
                std::memset (&anEvent, 0, sizeof (anEvent));
                anEvent.xclient.type         = ClientMessage;
                anEvent.xclient.window       = theWindow;
                anEvent.xclient.message_type = aProtocols;
                anEvent.xclient.format       = 32;
                anEvent.xclient.data.l[0]    = long (aDeleteAtom);
                anEvent.xclient.data.l[1]    = CurrentTime;
                XSendEvent (aDisplay, theWindow, False, NoEventMask, &anEvent);
                ++anAsked;
            }
        }
        if (aData) {
            XFree (aData);
        }
        Window       aRoot = 0, aParent = 0;
        Window*      aChildren = nullptr;
        unsigned int aChildCount = 0;
        if (XQueryTree (aDisplay, theWindow, &aRoot, &aParent, &aChildren, &aChildCount)) {
            for (unsigned int anIndex = 0; anIndex < aChildCount; ++anIndex) {
                aVisit (aChildren[anIndex]);
            }
            if (aChildren) {
                XFree (aChildren);
            }
        }
    };
    aVisit (DefaultRootWindow (aDisplay));
    XFlush (aDisplay);
    XCloseDisplay (aDisplay);
    return anAsked;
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

} // namespace

TEST (TornavellGuiGL_ProgramTest, StartsDrawsAndClosesOnRequest)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    ASSERT_TRUE (QFileInfo::exists (aModel)) << aModel.toStdString();

    TornavellTest::User aUser;
    QTemporaryDir       aRuntime;
    QFile::setPermissions (aRuntime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const int aVersion = velto::TornavellLib_Settings::Instance()->settingsVersion;
    {
        QDir().mkpath (aUser.SettingsDir());
        QSettings aPrivate (aUser.File (QStringLiteral (" private")), QSettings::IniFormat);
        aPrivate.setValue (QStringLiteral ("common/version"), aVersion);
        aPrivate.setValue (QStringLiteral ("common/siteurl"), TornavellGuiTest::ClosedSite());
        aPrivate.setValue (QStringLiteral ("common/iscollectstatistic"), 0);
        aPrivate.setValue (QStringLiteral ("main window/size"), QSize (1280, 800));
        aPrivate.setValue (QStringLiteral ("main window/pos"), QPoint (0, 0));
        aPrivate.setValue (QStringLiteral ("main window/maximized"), false);
        QSettings aPublic (aUser.File (QString()), QSettings::IniFormat);
        aPublic.setValue (QStringLiteral ("common/version"), aVersion);
        aPublic.setValue (QStringLiteral ("common/iscollectstatistic"), 0);
    }
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);
    const QString aLog = aFolder + QStringLiteral ("/TornavellGuiGL_Program.log");
    QFile::remove (aLog);

    QProcessEnvironment anEnv = aUser.Environment();
    anEnv.insert (QStringLiteral ("XDG_RUNTIME_DIR"), aRuntime.path());
    anEnv.insert (QStringLiteral ("XDG_DATA_HOME"), aUser.Home() + QStringLiteral ("/.local/share"));
    anEnv.insert (QStringLiteral ("VELTO_LOG_FILE"), aLog);
    anEnv.insert (QStringLiteral ("VELTO_LOGGER_LEVEL"), QStringLiteral ("1"));
    anEnv.insert (QStringLiteral ("VELTO_DEBUG"), QStringLiteral ("1"));
    anEnv.insert (QStringLiteral ("QT_QPA_PLATFORM"), QStringLiteral ("xcb"));
    for (const char* aName : { "http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY" }) {
        anEnv.remove (QString::fromLatin1 (aName));
    }
    anEnv.insert (QStringLiteral ("no_proxy"), QStringLiteral ("127.0.0.1,localhost"));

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
