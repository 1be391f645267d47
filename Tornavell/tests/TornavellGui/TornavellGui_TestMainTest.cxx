// What the desktop tests' own main gives every test: the folder CTest names
// for the tests' files is there, even in a build tree none has made.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QCoreApplication>

#include <gtest/gtest.h>

// The test binary run again on a folder two levels below one that exists:
// the test run there finds the folder made.
TEST (TornavellGui_TestMainTest, MakesTheTestFolder)
{
    if (qEnvironmentVariableIsSet ("VELTO_TEST_MAIN_CHILD")) {
        EXPECT_TRUE (QFileInfo (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"))).isDir());
        return;
    }
    QTemporaryDir aRoot;
    ASSERT_TRUE (aRoot.isValid());
    const QString aFolder = aRoot.path() + QStringLiteral ("/fresh-tree/test-tmp");
    QProcessEnvironment anEnv = QProcessEnvironment::systemEnvironment();
    anEnv.insert (QStringLiteral ("VELTO_TEST_TMPDIR"), aFolder);
    anEnv.insert (QStringLiteral ("VELTO_TEST_MAIN_CHILD"), QStringLiteral ("1"));
    anEnv.insert (QStringLiteral ("QT_QPA_PLATFORM"), QStringLiteral ("offscreen"));
    QProcess aChild;
    aChild.setProcessEnvironment (anEnv);
    aChild.setProcessChannelMode (QProcess::MergedChannels);
    aChild.start (QCoreApplication::applicationFilePath(), { QStringLiteral ("--gtest_filter=TornavellGui_TestMainTest.MakesTheTestFolder") });
    ASSERT_TRUE (aChild.waitForFinished (60000));
    const QByteArray anOutput = aChild.readAll();
    EXPECT_EQ (aChild.exitCode(), 0) << anOutput.toStdString();
    EXPECT_TRUE (QFileInfo (aFolder).isDir());
}
