// Test main of the Qt libraries: every test process runs with HOME and
// XDG_CONFIG_HOME in a fresh temporary folder of its own, set before Qt
// first looks for settings, so no test reads or writes the user's real
// configuration. A core application exists for the whole run.

#include <QCoreApplication>
#include <QDir>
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
    const QByteArray aHomePath   = aHome.path().toUtf8();
    const QByteArray aConfigPath = (aHome.path() + QStringLiteral ("/.config")).toUtf8();
    QDir().mkpath (QString::fromUtf8 (aConfigPath));
    // The npm oracles stay where the install put them, under the real home.
    VeltoNpmOracles::PinRoot();
    ::setenv ("HOME", aHomePath.constData(), 1);
    ::setenv ("XDG_CONFIG_HOME", aConfigPath.constData(), 1);

    QCoreApplication anApp (argc, argv);
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
