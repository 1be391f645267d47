// Test main of the desktop program's tests: the desktop's own Qt
// application object and start-up, in a user of its own (HOME,
// XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_RUNTIME_DIR in fresh private
// folders), with no proxy and the maker's site on a closed loopback port:
// no test reaches any other host. The folder CTest names for the tests'
// files is made.

#include <TornavellGui_DesktopQApplication.hxx>
#include <TornavellGui_Startup.hxx>
#include <TornavellLib_Application.hxx>

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>

#include <Velto/tests/common/VeltoNpmOracles.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main (int argc, char** argv)
{
    // The start-up's DEBUG lines are part of what the tests check; the
    // logger reads this once, before its first line.
    ::setenv ("VELTO_DEBUG", "1", 0);
    // The tests write their files and pictures to CTest's folder of the
    // build tree, which a fresh tree has not made yet: a save there failed
    // without a word, and a test writing its input there failed.
    const char* aTestFolder = std::getenv ("VELTO_TEST_TMPDIR");
    if (aTestFolder && *aTestFolder && !QDir().mkpath (QString::fromLocal8Bit (aTestFolder))) {
        std::fprintf (stderr, "cannot make the test folder %s\n", aTestFolder);
        return 2;
    }
    QTemporaryDir aHome (QDir::tempPath() + QStringLiteral ("/velto-gui-test-home-XXXXXX"));
    if (!aHome.isValid()) {
        return 2;
    }
    const QString aConfig  = aHome.path() + QStringLiteral ("/.config");
    const QString aData    = aHome.path() + QStringLiteral ("/.local/share");
    const QString aRuntime = aHome.path() + QStringLiteral ("/runtime");
    QDir().mkpath (aConfig);
    QDir().mkpath (aData);
    QDir().mkpath (aRuntime);
    QFile::setPermissions (aRuntime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The npm oracles stay where the install put them, under the real home.
    VeltoNpmOracles::PinRoot();
    ::setenv ("HOME", aHome.path().toUtf8().constData(), 1);
    ::setenv ("XDG_CONFIG_HOME", aConfig.toUtf8().constData(), 1);
    ::setenv ("XDG_DATA_HOME", aData.toUtf8().constData(), 1);
    ::setenv ("XDG_RUNTIME_DIR", aRuntime.toUtf8().constData(), 1);
    for (const char* aName : { "http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY" }) {
        ::unsetenv (aName);
    }
    ::setenv ("no_proxy", "127.0.0.1,localhost", 1);
    const char* aDisplay = std::getenv ("DISPLAY");
    if (!std::getenv ("QT_QPA_PLATFORM")) {
        ::setenv ("QT_QPA_PLATFORM", (aDisplay && *aDisplay) ? "xcb" : "offscreen", 1);
    }

    velto::TornavellGui_DesktopQApplication anApp (argc, argv);
    {
        // The application's identity and settings files, then the site on a
        // port nothing listens on.
        velto::TornavellLib_Application::Instance();
        QTcpServer aServer;
        aServer.listen (QHostAddress::LocalHost, 0);
        const quint16 aPort = aServer.serverPort();
        aServer.close();
        const std::shared_ptr<QSettings> aSettings = velto::TornavellLib_Application::PrivateSettings (true);
        const QString aSite = QStringLiteral ("http://127.0.0.1:%1").arg (aPort);
        ::setenv ("VELTO_GUI_TEST_SITE", aSite.toUtf8().constData(), 1);
        aSettings->setValue (QStringLiteral ("common/siteurl"), aSite);
        aSettings->sync();
    }
    velto::TornavellGui_Startup aStartup (false);
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
