// Test main of the Qt Quick libraries: a QApplication for the whole run, and
// HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR in fresh private folders, set
// before Qt first looks for them. Without an X display the window system is
// Qt's offscreen one, so the tests that draw nothing run anywhere; the
// drawing tests still demand a display and fail without one.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <Velto/tests/common/VeltoNpmOracles.hxx>

#include <gtest/gtest.h>

#include <cstdlib>

int main (int argc, char** argv)
{
    QTemporaryDir aHome (QDir::tempPath() + QStringLiteral ("/velto-test-home-XXXXXX"));
    if (!aHome.isValid()) {
        return 2;
    }
    const QString aConfig  = aHome.path() + QStringLiteral ("/.config");
    const QString aRuntime = aHome.path() + QStringLiteral ("/runtime");
    QDir().mkpath (aConfig);
    QDir().mkpath (aRuntime);
    QFile::setPermissions (aRuntime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The npm oracles stay where the install put them, under the real home.
    VeltoNpmOracles::PinRoot();
    ::setenv ("HOME", aHome.path().toUtf8().constData(), 1);
    ::setenv ("XDG_CONFIG_HOME", aConfig.toUtf8().constData(), 1);
    ::setenv ("XDG_RUNTIME_DIR", aRuntime.toUtf8().constData(), 1);
    const char* aDisplay = std::getenv ("DISPLAY");
    if (!std::getenv ("QT_QPA_PLATFORM")) {
        ::setenv ("QT_QPA_PLATFORM", (aDisplay && *aDisplay) ? "xcb" : "offscreen", 1);
    }

    QApplication anApp (argc, argv);
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
