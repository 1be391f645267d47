#ifndef _TornavellTest_HeaderFile
#define _TornavellTest_HeaderFile

// Helpers of the application tests: where the test program tree lies, and
// running a program of it as a process of its own with a settings folder of
// its own.

#include <Velto/tests/common/VeltoTest.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

namespace TornavellTest {

//! The build folder: from the test environment, else above the tests' folder.
inline QString BuildDir()
{
    const QByteArray aDir = qgetenv ("VELTO_BUILD_DIR");
    return aDir.isEmpty() ? QDir::cleanPath (QCoreApplication::applicationDirPath() + QStringLiteral ("/.."))
                          : QString::fromLocal8Bit (aDir);
}

//! The test copy of the program tree: bin/, lib/, plugins/.
inline QString AppDir()
{
    return BuildDir() + QStringLiteral ("/test-app");
}

inline QString PluginsDir()
{
    return AppDir() + QStringLiteral ("/plugins");
}

//! The launcher tree with stand-in mode libraries.
inline QString LauncherDir()
{
    return BuildDir() + QStringLiteral ("/test-launcher");
}

//! A shared reader test file (a real file written by another program).
inline QString DataPath (const QString& theRelative)
{
    return QString::fromStdString (VeltoTest::DataDir()) + QLatin1Char ('/') + theRelative;
}

//! A file of the public corpora (each the public original, byte for byte,
//! read in place; their README names each source and licence).
inline QString CorpusPath (const QString& theRelative)
{
    return QString::fromStdString (VeltoTest::CorpusPath (theRelative.toStdString()));
}

//! A user whose settings live in a temporary folder of its own.
class User
{
public:
    User() { QDir().mkpath (ConfigDir()); }

    QString Home() const { return myHome.path(); }
    QString ConfigDir() const { return myHome.path() + QStringLiteral ("/.config"); }
    QString SettingsDir() const { return ConfigDir() + QStringLiteral ("/CAD Tornavell"); }
    QString File (const QString& theSuffix) const
    {
        return SettingsDir() + QStringLiteral ("/CAD Tornavell") + theSuffix + QStringLiteral (".ini");
    }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment anEnv = QProcessEnvironment::systemEnvironment();
        anEnv.insert (QStringLiteral ("HOME"), Home());
        anEnv.insert (QStringLiteral ("XDG_CONFIG_HOME"), ConfigDir());
        // The converter's plug-in registry lives in the cache folder.
        anEnv.insert (QStringLiteral ("XDG_CACHE_HOME"), Home() + QStringLiteral ("/.cache"));
        anEnv.remove (QStringLiteral ("LD_LIBRARY_PATH"));
        return anEnv;
    }

private:
    QTemporaryDir myHome;
};

struct Result
{
    int     myStatus = -1;
    QString myOut;
    QString myErr;
};

//! Runs a program to its end (at most theSeconds, a minute unless told) in a
//! folder.
inline Result Run (const QString& theProgram, const QStringList& theArgs, const QProcessEnvironment& theEnv,
                   const QString& theWorkDir = QString(), int theSeconds = 60)
{
    QProcess aProcess;
    aProcess.setProcessEnvironment (theEnv);
    if (!theWorkDir.isEmpty()) {
        aProcess.setWorkingDirectory (theWorkDir);
    }
    aProcess.start (theProgram, theArgs);
    Result aResult;
    if (!aProcess.waitForFinished (theSeconds * 1000)) {
        aProcess.kill();
        aProcess.waitForFinished();
        aResult.myErr = QStringLiteral ("did not finish: ") + aProcess.errorString();
        return aResult;
    }
    aResult.myStatus = aProcess.exitStatus() == QProcess::NormalExit ? aProcess.exitCode() : -2;
    aResult.myOut    = QString::fromUtf8 (aProcess.readAllStandardOutput());
    aResult.myErr    = QString::fromUtf8 (aProcess.readAllStandardError());
    return aResult;
}

//! Runs the test tree's converter with theArgs as Run does; with
//! theIsOneCore, on one core where the system can say so (taskset): the
//! converter's own setting of concurrency is on whatever the environment
//! says, so a core of its own is what makes a run of one thread.
inline Result RunConverter (const QStringList& theArgs, const QProcessEnvironment& theEnv, const QString& theWorkDir, bool theIsOneCore,
                            int theSeconds = 60)
{
    const QString aProgram = AppDir() + QStringLiteral ("/bin/tornavellconv");
    const QString aTaskset = theIsOneCore ? QStandardPaths::findExecutable (QStringLiteral ("taskset")) : QString();
    return aTaskset.isEmpty() ? Run (aProgram, theArgs, theEnv, theWorkDir, theSeconds)
                              : Run (aTaskset, QStringList { QStringLiteral ("-c"), QStringLiteral ("0"), aProgram } + theArgs, theEnv, theWorkDir,
                                     theSeconds);
}

inline bool WriteText (const QString& thePath, const QString& theText)
{
    QFile aFile (thePath);
    if (!aFile.open (QIODevice::WriteOnly | QIODevice::Text)) {
        return false;
    }
    QTextStream (&aFile) << theText;
    return true;
}

inline QString ReadText (const QString& thePath)
{
    QFile aFile (thePath);
    return aFile.open (QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8 (aFile.readAll()) : QString();
}

//! The bytes of thePath whole (none where it cannot be read).
//! A file of these tests' own data: thePath under the tests folder
//! (VELTO_TESTS_DIR), e.g. "STEPBridge/data/x.stp".
inline QString Fixture (const QString& thePath)
{
    return QString::fromLocal8Bit (qgetenv ("VELTO_TESTS_DIR")) + QLatin1Char ('/') + thePath;
}

inline QByteArray ReadBytes (const QString& thePath)
{
    QFile aFile (thePath);
    return aFile.open (QIODevice::ReadOnly) ? aFile.readAll() : QByteArray();
}

//! Writes theBytes to thePath whole, for a damaged copy of a file.
inline bool WriteBytes (const QString& thePath, const QByteArray& theBytes)
{
    QFile aFile (thePath);
    return aFile.open (QIODevice::WriteOnly) && aFile.write (theBytes) == theBytes.size();
}

//! Converts theInput to theOutput, a file name in theDir, with the test
//! tree's converter run in theDir.
inline Result Convert (const QProcessEnvironment& theEnv, const QString& theDir, const QString& theInput, const QString& theOutput)
{
    return Run (AppDir() + QStringLiteral ("/bin/tornavellconv"),
                { QStringLiteral ("-i"), theInput, QStringLiteral ("-e"), theDir + QLatin1Char ('/') + theOutput }, theEnv, theDir);
}

//! theBytes written as theInput, a file name in theDir, and converted as by
//! Convert; a file that cannot be written fails the run.
inline Result ConvertBytes (const QProcessEnvironment& theEnv, const QString& theDir, const QString& theInput, const QByteArray& theBytes,
                            const QString& theOutput)
{
    const QString anInput = theDir + QLatin1Char ('/') + theInput;
    if (!WriteBytes (anInput, theBytes)) {
        Result aFailed;
        aFailed.myErr = QStringLiteral ("cannot write ") + anInput;
        return aFailed;
    }
    return Convert (theEnv, theDir, anInput, theOutput);
}

//! One conversion by the test tree's converter and the text it logged.
struct LoggedRun
{
    Result  myResult;
    QString myLog;
};

//! Converts theInput to theOutput in theDir with the log written to a file
//! there, under a decompression budget of theLimitMB MiB for each file
//! (the default budget when 0).
inline LoggedRun ConvertWithDecompressionLimit (const User& theUser, const QString& theDir, const QString& theInput,
                                                const QString& theOutput, int theLimitMB)
{
    const QString       aLog  = theDir + QStringLiteral ("/velto.log");
    QProcessEnvironment anEnv = theUser.Environment();
    anEnv.insert (QStringLiteral ("VELTO_LOG_FILE"), aLog);
    if (theLimitMB > 0) {
        anEnv.insert (QStringLiteral ("VELTO_DECOMPRESSION_LIMIT_MB"), QString::number (theLimitMB));
    }
    QFile::remove (aLog);
    LoggedRun aRun;
    aRun.myResult = Run (AppDir() + QStringLiteral ("/bin/tornavellconv"),
                         { QStringLiteral ("-i"), theInput, QStringLiteral ("-e"), theOutput }, anEnv, theDir);
    aRun.myLog    = ReadText (aLog);
    return aRun;
}

//! A program tree of its own: bin/ holding copies of the named programs of
//! the test tree, lib/ the build's libraries, plugins/ the named plug-ins.
class AppTree
{
public:
    AppTree (const QStringList& thePrograms, const QStringList& thePlugins)
    {
        const QString aRoot = myDir.path();
        QDir().mkpath (aRoot + QStringLiteral ("/bin"));
        QDir().mkpath (aRoot + QStringLiteral ("/plugins"));
        QFile::link (QDir (AppDir() + QStringLiteral ("/lib")).canonicalPath(), aRoot + QStringLiteral ("/lib"));
        for (const QString& aProgram : thePrograms) {
            QFile::copy (AppDir() + QStringLiteral ("/bin/") + aProgram, aRoot + QStringLiteral ("/bin/") + aProgram);
            QFile (aRoot + QStringLiteral ("/bin/") + aProgram)
                .setPermissions (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        for (const QString& aPlugin : thePlugins) {
            QFile::link (QFileInfo (PluginsDir() + QLatin1Char ('/') + aPlugin).canonicalFilePath(),
                         aRoot + QStringLiteral ("/plugins/") + aPlugin);
        }
    }

    QString Root() const { return myDir.path(); }
    QString Program (const QString& theName) const { return myDir.path() + QStringLiteral ("/bin/") + theName; }

private:
    QTemporaryDir myDir;
};

//! A user of their own and a folder of their own, in which the test tree's
//! converter runs: the base of the converter tests' fixtures.
class Workspace
{
public:
    Result Convert (const QStringList& theArgs, const QProcessEnvironment* theEnv = nullptr) const
    {
        return Run (AppDir() + QStringLiteral ("/bin/tornavellconv"), theArgs, theEnv ? *theEnv : myUser.Environment(), myDir.path());
    }

    QString Path (const QString& theName) const { return myDir.path() + QLatin1Char ('/') + theName; }

    void Write (const QString& theName, const QByteArray& theBytes) const
    {
        ASSERT_TRUE (WriteBytes (Path (theName), theBytes)) << theName.toStdString();
    }

    QByteArray Read (const QString& theName) const { return ReadBytes (Path (theName)); }

    //! What the folder holds besides theKept: a temporary file or folder of
    //! a write (".out.stl.1234.0.tmp") is never left.
    QStringList Others (const QStringList& theKept) const
    {
        QStringList anOthers = QDir (myDir.path()).entryList (QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& aName : theKept) {
            anOthers.removeAll (aName);
        }
        return anOthers;
    }

    //! The faces assimp reads of a file; -1 when it reads none.
    static int Faces (const QString& thePath)
    {
        const Result anInfo = Run (QStringLiteral ("assimp"), { QStringLiteral ("info"), thePath }, QProcessEnvironment::systemEnvironment());
        const QRegularExpressionMatch aMatch = QRegularExpression (QStringLiteral ("Faces:\\s+(\\d+)")).match (anInfo.myOut);
        return anInfo.myStatus == 0 && aMatch.hasMatch() ? aMatch.captured (1).toInt() : -1;
    }

    //! A run's console for a failure's message.
    static std::string Text (const Result& theResult)
    {
        return (theResult.myOut + QStringLiteral ("\n--- stderr ---\n") + theResult.myErr).toStdString();
    }

protected:
    User          myUser;
    QTemporaryDir myDir;
};

} // namespace TornavellTest

#endif
