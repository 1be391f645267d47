// The files a run touches besides its inputs and outputs, as a user meets
// them from a terminal: the log of VELTO_LOG_FILE over a file the run read
// or an output's companion, the log's own failures, the part files of a
// STEP assembly written with external references, writes the system
// refuses (a name too long, a folder that may not be written, a file past
// the size the process may write), the temporary folders of a killed run
// and two signals during the commit of a many-file export. Each case runs
// the real program; its outputs are read back by assimp or OCCT.

#include <TornavellTest.hxx>

#include <gtest/gtest.h>

#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

#include <QDirIterator>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <map>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

//! A converter process whose files may grow to theLimit bytes at most
//! (ulimit -f): a write past it fails, as on a full disk.
class TornavellCli_FilesTest_LimitedProcess : public QProcess
{
public:
    explicit TornavellCli_FilesTest_LimitedProcess (rlim_t theLimit) : myLimit (theLimit) {}

protected:
    void setupChildProcess() override
    {
        const struct rlimit aLimit { myLimit, myLimit };
        ::setrlimit (RLIMIT_FSIZE, &aLimit);
    }

private:
    rlim_t myLimit;
};

//! A folder nothing may be written in while it lives: its write bits
//! taken away, or, for the superuser whom they do not stop, the file
//! system's immutable flag. IsMade() is false where neither can be had.
class TornavellCli_FilesTest_Unwritable
{
public:
    explicit TornavellCli_FilesTest_Unwritable (const QString& thePath) : myPath (QFile::encodeName (thePath))
    {
        if (::mkdir (myPath.constData(), 0755) != 0) {
            return;
        }
        if (::geteuid() != 0) {
            myIsMade = ::chmod (myPath.constData(), 0555) == 0;
            return;
        }
        myIsMade = SetImmutable (true);
    }

    ~TornavellCli_FilesTest_Unwritable()
    {
        if (::geteuid() != 0) {
            ::chmod (myPath.constData(), 0755);
        } else if (myIsMade) {
            SetImmutable (false);
        }
    }

    bool IsMade() const { return myIsMade; }

    //! What the system says to a file made there.
    QString Reason() const
    {
        return ::geteuid() != 0 ? QStringLiteral ("Permission denied") : QStringLiteral ("Operation not permitted");
    }

private:
    bool SetImmutable (bool theIsOn) const
    {
        const int aFolder = ::open (myPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int       aFlags  = 0;
        bool      isSet   = aFolder >= 0 && ::ioctl (aFolder, FS_IOC_GETFLAGS, &aFlags) == 0;
        aFlags            = theIsOn ? aFlags | FS_IMMUTABLE_FL : aFlags & ~FS_IMMUTABLE_FL;
        isSet             = isSet && ::ioctl (aFolder, FS_IOC_SETFLAGS, &aFlags) == 0;
        if (aFolder >= 0) {
            ::close (aFolder);
        }
        return isSet;
    }

    QByteArray myPath;
    bool       myIsMade = false;
};

//! An OBJ file of 20,000 one-triangle objects, theShift along z: as JT, a
//! main file and 20,000 part files.
QByteArray TornavellCli_FilesTest_Groups (double theShift)
{
    QByteArray anObj;
    for (int i = 0; i < 20000; ++i) {
        const QByteArray aX = QByteArray::number (i), aZ = QByteArray::number (theShift), aTop = QByteArray::number (theShift + 1);
        anObj += "o part" + QByteArray::number (i).rightJustified (5, '0') + "\nv " + aX + " 0 " + aZ + "\nv " + aX + " 1 " + aZ + "\nv " + aX
               + " 0 " + aTop + "\nf -3 -2 -1\n";
    }
    return anObj;
}

} // namespace

class TornavellCli_FilesTest : public ::testing::Test, public TornavellTest::Workspace
{
protected:
    //! The solids OCCT reads of a STEP file; -1 when it reads nothing.
    static int Solids (const QString& thePath)
    {
        STEPControl_Reader aReader;
        if (aReader.ReadFile (thePath.toUtf8().constData()) != IFSelect_RetDone || aReader.TransferRoots() == 0) {
            return -1;
        }
        int aCount = 0;
        for (TopExp_Explorer anExp (aReader.OneShape(), TopAbs_SOLID); anExp.More(); anExp.Next()) {
            ++aCount;
        }
        return aCount;
    }

    //! The converter run in the workspace, its files limited to theLimit
    //! bytes.
    TornavellTest::Result ConvertLimited (const QStringList& theArgs, rlim_t theLimit, const QProcessEnvironment& theEnv) const
    {
        TornavellCli_FilesTest_LimitedProcess aProcess (theLimit);
        aProcess.setProcessEnvironment (theEnv);
        aProcess.setWorkingDirectory (myDir.path());
        aProcess.start (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), theArgs);
        TornavellTest::Result aResult;
        if (!aProcess.waitForFinished (60000)) {
            aProcess.kill();
            aProcess.waitForFinished();
            return aResult;
        }
        aResult.myStatus = aProcess.exitStatus() == QProcess::NormalExit ? aProcess.exitCode() : -2;
        aResult.myOut    = QString::fromUtf8 (aProcess.readAllStandardOutput());
        aResult.myErr    = QString::fromUtf8 (aProcess.readAllStandardError());
        return aResult;
    }

    //! The part files in the folder out, by name, with their inodes.
    std::map<QString, ino_t> PartFiles() const
    {
        std::map<QString, ino_t> aMap;
        for (QDirIterator anIt (Path (QStringLiteral ("out")), QDir::Files); anIt.hasNext();) {
            const QString aFile = anIt.next();
            struct stat   aStat;
            if (::stat (QFile::encodeName (aFile).constData(), &aStat) == 0) {
                aMap[QFileInfo (aFile).fileName()] = aStat.st_ino;
            }
        }
        return aMap;
    }

    //! Writes out.jt of A.obj (20,000 part files, theOldFiles), then starts
    //! theProcess writing B.obj's over it and returns once the folder of the
    //! files it replaces is there: that folder's name; empty (a failure
    //! told) where the old output was not written or the folder not seen.
    QString StartACommitOverOldFiles (QProcess& theProcess, std::map<QString, ino_t>& theOldFiles) const
    {
        const TornavellTest::Result anOld = Convert ({ QStringLiteral ("-i"), QStringLiteral ("A.obj"), QStringLiteral ("-e"), QStringLiteral ("out.jt") });
        theOldFiles = PartFiles();
        if (anOld.myStatus != 0 || theOldFiles.size() != 20000u) {
            ADD_FAILURE() << theOldFiles.size() << " old part files\n" << Text (anOld);
            return QString();
        }
        theProcess.setProcessEnvironment (myUser.Environment());
        theProcess.setWorkingDirectory (myDir.path());
        theProcess.start (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                          { QStringLiteral ("-i"), QStringLiteral ("B.obj"), QStringLiteral ("-e"), QStringLiteral ("out.jt") });
        if (!theProcess.waitForStarted()) {
            ADD_FAILURE() << "the converter did not start";
            return QString();
        }
        for (int i = 0; i < 60000 && theProcess.state() == QProcess::Running; ++i) {
            const QStringList aFound = QDir (myDir.path()).entryList ({ QStringLiteral (".out.jt.replaced.*") }, QDir::Dirs | QDir::Hidden);
            if (!aFound.isEmpty()) {
                return aFound.first();
            }
            QThread::usleep (500);
        }
        ADD_FAILURE() << "the commit ended before its folder of replaced files was seen";
        return QString();
    }

    QProcessEnvironment LogTo (const QString& theLog) const
    {
        QProcessEnvironment anEnv = myUser.Environment();
        anEnv.insert (QStringLiteral ("VELTO_LOG_FILE"), theLog);
        return anEnv;
    }

    //! The converter run in the workspace with its log named theLog.
    TornavellTest::Result ConvertLogged (const QStringList& theArgs, const QString& theLog) const
    {
        const QProcessEnvironment anEnv = LogTo (theLog);
        return Convert (theArgs, &anEnv);
    }

    //! The STEP exporter's settings that write a file per part beside the
    //! assembly, as ext.ini.
    void WriteExternalSettings() { Write (QStringLiteral ("ext.ini"), "[%7Bf22f6a46-2e3b-4493-b85c-adb76ac6b6c9%7D]\nwriter.extRefMode=1\n"); }

    //! An OBJ file with a material library and its texture, as a user keeps
    //! them side by side.
    void WriteTexturedObj()
    {
        Write (QStringLiteral ("tex.obj"), "mtllib tex.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
                                           "usemtl a\nf 1/1 2/2 3/3 4/4\n");
        Write (QStringLiteral ("tex.mtl"), "newmtl a\nKd 0.8 0.2 0.2\nmap_Kd wood.png\n");
        Write (QStringLiteral ("wood.png"), QByteArray ("\x89PNG\r\n\x1a\n", 8) + QByteArray (64, 'w'));
    }
};

// The log replaces the file of its name: one the run read that no "-i"
// names (the part file of an assembly written with external references, a
// material library, its texture, a settings file) would be destroyed, and
// is refused as an input is, before anything is written. Another name
// takes the log.
TEST_F (TornavellCli_FilesTest, LogNeverTakesTheNameOfAFileTheRunRead)
{
    WriteExternalSettings();
    const TornavellTest::Result anAssembly = Convert ({ QStringLiteral ("-s"), QStringLiteral ("ext.ini"), QStringLiteral ("-i"),
                                                        TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp")),
                                                        QStringLiteral ("-e"), QStringLiteral ("asm.stp") });
    ASSERT_EQ (anAssembly.myStatus, 0) << Text (anAssembly);
    ASSERT_TRUE (QFileInfo::exists (Path (QStringLiteral ("nut.stp")))) << Text (anAssembly);
    WriteTexturedObj();
    const QStringList aKept = Others ({});
    std::map<QString, QByteArray> aBefore;
    for (const QString& aName : aKept) {
        aBefore[aName] = Read (aName);
    }
    const struct { const char* myLog; const char* myInput; const char* myOutput; const char* myRead; } THE_CASES[] = {
        { "nut.stp", "asm.stp", "x.stl", "nut.stp" },
        { "./plate.stp", "asm.stp", "x.stl", "plate.stp" },
        { "tex.mtl", "tex.obj", "x.obj", "tex.mtl" },
        { "wood.png", "tex.obj", "x.obj", "wood.png" },
        { "ext.ini", "asm.stp", "x.stl", nullptr },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myLog);
        const TornavellTest::Result aRun = ConvertLogged ({ QStringLiteral ("-s"), QStringLiteral ("ext.ini"), QStringLiteral ("-i"),
                                                            QLatin1String (aCase.myInput), QStringLiteral ("-e"), QLatin1String (aCase.myOutput) },
                                                          QLatin1String (aCase.myLog));
        EXPECT_EQ (aRun.myStatus, 1) << Text (aRun);
        const QString aRefusal = aCase.myRead
                                   ? QStringLiteral ("ERROR!: The log file %1 of VELTO_LOG_FILE is the file %2, which the inputs led the run "
                                                     "to read: writing the log would destroy it. Name another log file. Exiting\n")
                                         .arg (QLatin1String (aCase.myLog), QLatin1String (aCase.myRead))
                                   : QStringLiteral ("ERROR!: The log file ext.ini of VELTO_LOG_FILE is the settings file ext.ini: writing "
                                                     "the log would destroy it. Name another log file. Exiting\n");
        EXPECT_TRUE (aRun.myErr.endsWith (aRefusal)) << Text (aRun);
        EXPECT_FALSE (aRun.myOut.contains (QStringLiteral ("Exporting"))) << Text (aRun);
        for (const QString& aName : aKept) {
            EXPECT_TRUE (Read (aName) == aBefore[aName]) << aName.toStdString();
        }
        EXPECT_EQ (Others (aKept), QStringList());
    }
    // The files left whole are still what they were to a reader.
    EXPECT_EQ (Solids (Path (QStringLiteral ("nut.stp"))), 1);

    // A log of its own name: the run goes on, the log is there.
    const TornavellTest::Result aLogged =
        ConvertLogged ({ QStringLiteral ("-i"), QStringLiteral ("asm.stp"), QStringLiteral ("-e"), QStringLiteral ("x.stl") }, QStringLiteral ("run.log"));
    EXPECT_EQ (aLogged.myStatus, 0) << Text (aLogged);
    EXPECT_GT (Faces (Path (QStringLiteral ("x.stl"))), 6000) << Text (aLogged);
    EXPECT_TRUE (QFileInfo (Path (QStringLiteral ("run.log"))).isFile());
}

// A log that cannot be written is told once on standard error, with the
// system's reason, and the run goes on: a folder that is not there or is
// a file, one that may not be written, a file past the size the process
// may write, a companion of an output (an OBJ file's material library)
// that takes its name. The count of the records not shown then no longer
// sends the user to the log.
TEST_F (TornavellCli_FilesTest, LogFailuresAreToldOnce)
{
    Write (QStringLiteral ("tri.obj"), "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    Write (QStringLiteral ("afile"), "not a folder\n");
    TornavellCli_FilesTest_Unwritable aLocked (Path (QStringLiteral ("locked")));
    const struct { const char* myLog; QString myWhy; } THE_CASES[] = {
        { "nofolder/x.log", QStringLiteral ("No such file or directory") },
        { "afile/x.log", QStringLiteral ("Not a directory") },
        { "locked/x.log", aLocked.Reason() },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myLog);
        if (QByteArray (aCase.myLog).startsWith ("locked") && !aLocked.IsMade()) {
            std::cout << "[ SKIPPED  ] " << aCase.myLog << ": no folder can be made unwritable here (the superuser ignores "
                      << "permissions, and the file system has no immutable flag)" << std::endl;
            continue;
        }
        const TornavellTest::Result aRun = ConvertLogged (
            { QStringLiteral ("-i"), QStringLiteral ("tri.obj"), QStringLiteral ("-e"), QStringLiteral ("t.stl") }, QLatin1String (aCase.myLog));
        EXPECT_EQ (aRun.myStatus, 0) << Text (aRun);
        EXPECT_TRUE (aRun.myErr.startsWith (QStringLiteral ("Starting:\n  WARNING: The log file %1 of VELTO_LOG_FILE is not written: %2\n")
                                                .arg (QLatin1String (aCase.myLog), aCase.myWhy)))
            << Text (aRun);
        EXPECT_EQ (aRun.myErr.count (QStringLiteral ("VELTO_LOG_FILE")), 1) << Text (aRun);
        EXPECT_EQ (Faces (Path (QStringLiteral ("t.stl"))), 1);
    }
    // Under a limit of 4 KiB to every file it writes, the run whose log
    // grows past it writes its small output whole and says where the log
    // ends.
    QProcessEnvironment aDebug = LogTo (QStringLiteral ("run.log"));
    aDebug.insert (QStringLiteral ("VELTO_DEBUG"), QStringLiteral ("1"));
    aDebug.insert (QStringLiteral ("VELTO_LOGGER_LEVEL"), QStringLiteral ("0"));
    QStringList anArgs { QStringLiteral ("-i") };
    for (int i = 0; i < 12; ++i) {
        anArgs << QStringLiteral ("tri.obj");
    }
    const TornavellTest::Result aLimited = ConvertLimited (anArgs + QStringList { QStringLiteral ("-e"), QStringLiteral ("l.stl") }, 4096, aDebug);
    EXPECT_EQ (aLimited.myStatus, 0) << Text (aLimited);
    EXPECT_TRUE (aLimited.myErr.contains (QRegularExpression (QStringLiteral (
        "\\n  WARNING: The log file run\\.log of VELTO_LOG_FILE is cut short: nothing is written after its first \\d+ bytes \\(File too large\\)\\n"))))
        << Text (aLimited);
    EXPECT_EQ (aLimited.myErr.count (QStringLiteral ("VELTO_LOG_FILE")), 1) << Text (aLimited);
    EXPECT_LE (QFileInfo (Path (QStringLiteral ("run.log"))).size(), 4096);
    EXPECT_EQ (Faces (Path (QStringLiteral ("l.stl"))), 12);

    // The material library of the output takes the log's name: the output
    // is whole, the log lost, and said so.
    Write (QStringLiteral ("red.obj"), "mtllib red.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl red\nf 1 2 3\n");
    Write (QStringLiteral ("red.mtl"), "newmtl red\nKd 1 0 0\n");
    const TornavellTest::Result aCompanion = ConvertLogged (
        { QStringLiteral ("-i"), QStringLiteral ("red.obj"), QStringLiteral ("-e"), QStringLiteral ("o3.obj") }, QStringLiteral ("o3.mtl"));
    EXPECT_EQ (aCompanion.myStatus, 0) << Text (aCompanion);
    EXPECT_TRUE (aCompanion.myErr.contains (QStringLiteral ("Writing o3.obj:\n  WARNING: The log file o3.mtl of VELTO_LOG_FILE is lost: the export of %1 wrote %2 in its place\n")
                                                .arg (Path (QStringLiteral ("o3.obj")), Path (QStringLiteral ("o3.mtl")))))
        << Text (aCompanion);
    const TornavellTest::Result anInfo = TornavellTest::Run (QStringLiteral ("assimp"), { QStringLiteral ("info"), Path (QStringLiteral ("o3.obj")) },
                                                             QProcessEnvironment::systemEnvironment());
    EXPECT_TRUE (anInfo.myOut.contains (QStringLiteral ("'red'"))) << anInfo.myOut.toStdString();

    // More records than are shown: a log that is not written holds none of
    // the rest.
    QByteArray aStep = TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("step/screw.step")));
    const int  anEnd = aStep.lastIndexOf ("ENDSEC;");
    ASSERT_GT (anEnd, 0);
    QByteArray anUnknown;
    for (int i = 0; i < 25; ++i) {
        anUnknown += "#" + QByteArray::number (900000 + i) + "=UNHEARD_OF_" + QByteArray (1, char ('A' + i)) + "('');\n";
        anUnknown += "#" + QByteArray::number (910000 + i) + "=PRODUCT_RELATED_PRODUCT_CATEGORY('c','',(#" + QByteArray::number (900000 + i) + "));\n";
    }
    aStep.insert (anEnd, anUnknown);
    Write (QStringLiteral ("many.stp"), aStep);
    const TornavellTest::Result aMany = ConvertLogged ({ QStringLiteral ("-i"), QStringLiteral ("many.stp") }, QStringLiteral ("nofolder/x.log"));
    EXPECT_EQ (aMany.myStatus, 0) << Text (aMany);
    EXPECT_TRUE (aMany.myErr.contains (QRegularExpression (
        QStringLiteral ("\\n  \\.\\.\\. and \\d+ more warnings; the log file nofolder/x\\.log of VELTO_LOG_FILE is not written\\n"))))
        << Text (aMany);
    EXPECT_FALSE (aMany.myErr.contains (QStringLiteral ("set VELTO_LOG_FILE"))) << Text (aMany);
}

// The STEP writer's files of external references bear the names of their
// products: standard output names them, as a JT file's part files are
// named, and a file of that name that the run did not write (the user's
// own nut.stp) is replaced only with a WARNING saying so. Each part file is
// read by OCCT.
TEST_F (TornavellCli_FilesTest, ExternalPartFilesAreNamedAndReplacementsTold)
{
    WriteExternalSettings();
    Write (QStringLiteral ("nut.stp"), "the user's own\n");
    const QString               anAs1 = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    const TornavellTest::Result aRun  = Convert ({ QStringLiteral ("-s"), QStringLiteral ("ext.ini"), QStringLiteral ("-i"), anAs1,
                                                   QStringLiteral ("-e"), QStringLiteral ("asm.stp") });
    EXPECT_EQ (aRun.myStatus, 0) << Text (aRun);
    const QStringList aParts { QStringLiteral ("nut.stp"), QStringLiteral ("rod.stp"), QStringLiteral ("bolt.stp"), QStringLiteral ("l-bracket.stp"),
                               QStringLiteral ("plate.stp") };
    EXPECT_TRUE (aRun.myOut.contains (QStringLiteral ("Exporting asm.stp...Done.\nasm.stp refers to 5 more STEP file(s), written beside it: %1 "
                                                      "(the STEP exporter's setting writer.extRefMode=0 writes one file)\n")
                                          .arg (aParts.join (QStringLiteral (", ")))))
        << Text (aRun);
    EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("  WARNING: STEP writer: %1 existed and is replaced by a part file of this model\n")
                                          .arg (Path (QStringLiteral ("nut.stp")))))
        << Text (aRun);
    EXPECT_EQ (aRun.myErr.count (QStringLiteral ("existed and")), 1) << Text (aRun);
    for (const QString& aPart : aParts) {
        EXPECT_EQ (Solids (Path (aPart)), 1) << aPart.toStdString();
    }
    EXPECT_EQ (Others (aParts + QStringList { QStringLiteral ("asm.stp"), QStringLiteral ("ext.ini") }), QStringList());

    // Written again in the same run, the files it wrote replace nobody's.
    const TornavellTest::Result aTwice = Convert ({ QStringLiteral ("-s"), QStringLiteral ("ext.ini"), QStringLiteral ("-i"), anAs1,
                                                    QStringLiteral ("-e"), QStringLiteral ("b.stp"), QStringLiteral ("c.stp") });
    EXPECT_EQ (aTwice.myStatus, 0) << Text (aTwice);
    EXPECT_EQ (aTwice.myErr.count (QStringLiteral ("5 files existed and are replaced by part files of this model")), 1) << Text (aTwice);
    EXPECT_EQ (aTwice.myOut.count (QStringLiteral ("refers to 5 more STEP file(s)")), 2) << Text (aTwice);
}

// A file an output writes beside it that is a file the run read is
// refused as an output that is an input is: the material library an OBJ
// input names, a JT part file of an earlier export read as an input. The run fails with status 1 and an
// ERROR naming both names, before anything is put in place: the file read
// and the output there stay as they were.
TEST_F (TornavellCli_FilesTest, CompanionFilesNeverReplaceAFileTheRunRead)
{
    const QString anAs1 = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    Write (QStringLiteral ("a.obj"), "mtllib b.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl red\nf 1 2 3\n");
    Write (QStringLiteral ("b.mtl"), "# the user's library\nnewmtl red\nKd 1 0 0\nnewmtl blue\nKd 0 0 1\n");
    const TornavellTest::Result aJt = Convert ({ QStringLiteral ("-i"), anAs1, QStringLiteral ("-e"), QStringLiteral ("S.jt") });
    ASSERT_EQ (aJt.myStatus, 0) << Text (aJt);
    const struct { QStringList myArgs; const char* myOutput; const char* myCompanion; } THE_CASES[] = {
        { { QStringLiteral ("-i"), QStringLiteral ("a.obj"), QStringLiteral ("-e"), QStringLiteral ("b.obj") }, "b.obj", "b.mtl" },
        { { QStringLiteral ("-i"), QStringLiteral ("S/bolt.jt"), anAs1, QStringLiteral ("-e"), QStringLiteral ("S.jt") }, "S.jt", "S/bolt.jt" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myCompanion);
        const QString    aCompanion = QLatin1String (aCase.myCompanion), anOutput = QLatin1String (aCase.myOutput);
        const QByteArray aRead = Read (aCompanion), anOld = Read (anOutput);
        const TornavellTest::Result aRun = Convert (aCase.myArgs);
        EXPECT_EQ (aRun.myStatus, 1) << Text (aRun);
        EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("ERROR: Cannot write %1: its file %2 is the file %2, which the inputs led the run to read")
                                              .arg (anOutput, aCompanion)))
            << Text (aRun);
        EXPECT_TRUE (Read (aCompanion) == aRead);
        EXPECT_TRUE (Read (anOutput) == anOld);
        // Nor is it told as a file the export replaces.
        EXPECT_FALSE (aRun.myErr.contains (QRegularExpression (QStringLiteral ("replaced by (a )?part files? of this model[^\\n]*%1")
                                                                   .arg (QRegularExpression::escape (Path (aCompanion))))))
            << Text (aRun);
    }
    EXPECT_EQ (Read (QStringLiteral ("b.mtl")), QByteArray ("# the user's library\nnewmtl red\nKd 1 0 0\nnewmtl blue\nKd 0 0 1\n"));
    EXPECT_FALSE (QFileInfo::exists (Path (QStringLiteral ("b.obj"))));
}

// A write the system refuses says the system's reason with the name the
// user gave, once, and no temporary name: a name one byte over the
// longest a folder holds, a folder that may not be written, a file past
// the size the process may write (ulimit -f, which without care ended the
// run by SIGXFSZ). The run fails with status 1, the file there stays as it
// was, and nothing is left beside it.
TEST_F (TornavellCli_FilesTest, RefusedWritesTellTheSystemsReason)
{
    const QString    aScrew = TornavellTest::DataPath (QStringLiteral ("step/screw.step"));
    const QByteArray anOld ("old\n");
    TornavellCli_FilesTest_Unwritable aLocked (Path (QStringLiteral ("locked")));
    const QStringList aKept { QStringLiteral ("locked") };
    for (const char* aSuffix : { "stp", "obj", "xml", "3dm", "igs", "x_t", "glb" }) {
        SCOPED_TRACE (aSuffix);
        const QString aBig = QStringLiteral ("big.") + QLatin1String (aSuffix);
        Write (aBig, anOld);
        struct Case
        {
            QString myOutput;
            QString myReason;
            rlim_t  myLimit;
        };
        std::vector<Case> aCases {
            // 256 bytes.
            { QString (252, QLatin1Char ('n')) + QLatin1Char ('.') + QLatin1String (aSuffix), QStringLiteral ("File name too long"), RLIM_INFINITY },
            { aBig, QStringLiteral ("File too large"), 8192 },
        };
        if (aLocked.IsMade()) {
            aCases.push_back ({ QStringLiteral ("locked/a.") + QLatin1String (aSuffix),
                                QStringLiteral ("the folder locked cannot be written (%1)").arg (aLocked.Reason()), RLIM_INFINITY });
        } else {
            std::cout << "[ SKIPPED  ] an unwritable folder: none can be made here (the superuser ignores permissions, and the file "
                      << "system has no immutable flag)" << std::endl;
        }
        for (const Case& aCase : aCases) {
            const TornavellTest::Result aRun = ConvertLimited ({ QStringLiteral ("-i"), aScrew, QStringLiteral ("-e"), aCase.myOutput }, aCase.myLimit,
                                                               myUser.Environment());
            EXPECT_EQ (aRun.myStatus, 1) << Text (aRun);
            const QString aReason = QStringLiteral ("Cannot write %1: %2").arg (aCase.myOutput, aCase.myReason);
            EXPECT_TRUE (aRun.myErr.contains (QStringLiteral (" failed:\n  ERROR: %1\n").arg (aReason))) << Text (aRun);
            EXPECT_EQ (aRun.myErr.count (aReason), 1) << Text (aRun);
            EXPECT_FALSE (aRun.myErr.contains (QStringLiteral (".tmp"))) << Text (aRun);
            EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("no shape this format can write"))) << Text (aRun);
            EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("valid path"))) << Text (aRun);
            EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("\n\n"))) << Text (aRun);
        }
        EXPECT_EQ (Read (aBig), anOld);
        EXPECT_EQ (Others (aKept + QStringList { aBig }), QStringList());
        // Without the limit the same export is whole.
        const TornavellTest::Result aWhole = Convert ({ QStringLiteral ("-i"), aScrew, QStringLiteral ("-e"), aBig });
        EXPECT_EQ (aWhole.myStatus, 0) << Text (aWhole);
        if (aBig.endsWith (QStringLiteral (".stp"))) {
            EXPECT_EQ (Solids (Path (aBig)), 1);
        } else if (aBig.endsWith (QStringLiteral (".obj")) || aBig.endsWith (QStringLiteral (".glb"))) {
            EXPECT_GT (Faces (Path (aBig)), 100);
        }
        QFile::remove (Path (aBig));
        QFile::remove (Path (QStringLiteral ("big.mtl")));
    }
}

// A writer whose stream fails tells the system's reason where it is known,
// not a question: a file past the size the process may write (ulimit -f)
// gives "(File too large)" after the export's own "File too large", never
// "(is the disk full?)".
TEST_F (TornavellCli_FilesTest, FailedStreamsTellTheSystemsReason)
{
    const QString aScrew = TornavellTest::DataPath (QStringLiteral ("step/screw.step"));
    for (const char* aSuffix : { "3dm", "wrl", "x3d" }) {
        SCOPED_TRACE (aSuffix);
        const QString               anOutput = QStringLiteral ("big.") + QLatin1String (aSuffix);
        const TornavellTest::Result aRun     = ConvertLimited ({ QStringLiteral ("-i"), aScrew, QStringLiteral ("-e"), anOutput }, 8192, myUser.Environment());
        EXPECT_EQ (aRun.myStatus, 1) << Text (aRun);
        EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("ERROR: Cannot write %1: File too large\n").arg (anOutput))) << Text (aRun);
        EXPECT_TRUE (aRun.myErr.contains (QRegularExpression (QStringLiteral ("ERROR: [^\n]*annot write the file [^\n]*big\\.%1 \\(File too large\\)").arg (QLatin1String (aSuffix)))))
            << Text (aRun);
        EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("is the disk full?"))) << Text (aRun);
        EXPECT_EQ (Others ({}), QStringList());
    }
}

// A JT file's folder of parts whose name is taken by a link or a regular
// file is not written through or over: the export fails with an ERROR that
// says which it is, not "File exists", and the link and the file stay.
TEST_F (TornavellCli_FilesTest, APartsFolderTakenByALinkOrAFileIsTold)
{
    const QString anAs1 = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    ASSERT_TRUE (QDir (myDir.path()).mkdir (QStringLiteral ("real")));
    const struct { bool myIsLink; const char* myWhy; } THE_CASES[] = {
        { true, "it is a link, which is left alone, where the export writes a folder" },
        { false, "it is a file, not a folder, where the export writes a folder" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhy);
        QFile::remove (Path (QStringLiteral ("S")));
        if (aCase.myIsLink) {
            ASSERT_TRUE (QFile::link (QStringLiteral ("real"), Path (QStringLiteral ("S"))));
        } else {
            Write (QStringLiteral ("S"), "the user's\n");
        }
        const TornavellTest::Result aRun = Convert ({ QStringLiteral ("-i"), anAs1, QStringLiteral ("-e"), QStringLiteral ("S.jt") });
        EXPECT_EQ (aRun.myStatus, 1) << Text (aRun);
        EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("ERROR: The export was written, but %1 could not be replaced by it (%2)")
                                              .arg (Path (QStringLiteral ("S")), QLatin1String (aCase.myWhy))))
            << Text (aRun);
        EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("File exists"))) << Text (aRun);
        EXPECT_EQ (QFileInfo (Path (QStringLiteral ("S"))).isSymLink(), aCase.myIsLink);
        EXPECT_TRUE (QDir (Path (QStringLiteral ("real"))).isEmpty());
        EXPECT_EQ (Others ({ QStringLiteral ("S"), QStringLiteral ("real") }), QStringList());
    }
    EXPECT_EQ (Read (QStringLiteral ("S")), QByteArray ("the user's\n"));
}

// A run killed (SIGKILL, the out-of-memory killer) cannot remove the
// temporary folder of the output it was writing: the next run of that
// output removes it, known by the marker inside. Those of a running
// process, or of another output, stay, and so does whatever of the user's
// bears such a name: a hidden file ".big.step.99999999.7.tmp", a folder
// without the marker.
TEST_F (TornavellCli_FilesTest, FoldersOfKilledRunsAreRemoved)
{
    QByteArray anObj;
    for (int i = 0; i < 20000; ++i) {
        anObj += "o part" + QByteArray::number (i) + "\nv " + QByteArray::number (i) + " 0 0\nv " + QByteArray::number (i) + " 1 0\nv "
               + QByteArray::number (i) + " 0 1\nf -3 -2 -1\n";
    }
    Write (QStringLiteral ("many.obj"), anObj);
    QProcess aKilled;
    aKilled.setProcessEnvironment (myUser.Environment());
    aKilled.setWorkingDirectory (myDir.path());
    aKilled.start (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                   { QStringLiteral ("-i"), QStringLiteral ("many.obj"), QStringLiteral ("-e"), QStringLiteral ("big.step") });
    ASSERT_TRUE (aKilled.waitForStarted());
    QString aStale;
    for (int i = 0; i < 6000 && aStale.isEmpty() && aKilled.state() == QProcess::Running; ++i) {
        const QStringList aFound = QDir (myDir.path()).entryList ({ QStringLiteral (".big.step.*.tmp") }, QDir::AllEntries | QDir::Hidden);
        aStale = aFound.isEmpty() ? QString() : aFound.first();
        QThread::msleep (10);
    }
    ASSERT_FALSE (aStale.isEmpty()) << "the export ended before its folder was seen";
    ::kill (static_cast<pid_t> (aKilled.processId()), SIGKILL);
    ASSERT_TRUE (aKilled.waitForFinished (20000));
    ASSERT_TRUE (QFileInfo (Path (aStale)).isDir());
    // A folder of this very process (alive) for the same output, and one of
    // a process that is gone for another output.
    const QString aLive = QStringLiteral (".big.step.%1.7.tmp").arg (::getpid());
    const QString anOther = aStale;
    const QString anOtherOutput = QString (anOther).replace (QStringLiteral (".big.step."), QStringLiteral (".other.step."));
    ASSERT_TRUE (QDir (myDir.path()).mkdir (aLive));
    ASSERT_TRUE (QDir (myDir.path()).mkdir (anOtherOutput));
    const QString aUsersFile = QStringLiteral (".big.step.99999999.7.tmp"), aUsersFolder = QStringLiteral (".big.step.99999998.7.tmp");
    Write (aUsersFile, "the user's\n");
    ASSERT_TRUE (QDir (myDir.path()).mkdir (aUsersFolder));

    Write (QStringLiteral ("tri.obj"), "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    const TornavellTest::Result aNext = Convert ({ QStringLiteral ("-i"), QStringLiteral ("tri.obj"), QStringLiteral ("-e"), QStringLiteral ("big.step") });
    EXPECT_EQ (aNext.myStatus, 0) << Text (aNext);
    EXPECT_EQ (Solids (Path (QStringLiteral ("big.step"))), 0);
    QStringList aKept = { aLive, anOtherOutput, aUsersFolder, aUsersFile };
    aKept.sort();
    EXPECT_EQ (Others ({ QStringLiteral ("many.obj"), QStringLiteral ("tri.obj"), QStringLiteral ("big.step") }), aKept);
    EXPECT_EQ (Read (aUsersFile), QByteArray ("the user's\n"));
}

// Ctrl+C twice while a JT file of 20,000 parts replaces one of 20,000
// others: the first comes when the folder of the replaced files appears,
// the second 0.8 s or 0.05 s later, while the files are still being put in
// place. The commit ends before the run does: every part file is the new
// one, or every one the old (by the files' inodes), and nothing is left
// beside the output.
TEST_F (TornavellCli_FilesTest, TwoSignalsDuringACommitLeaveTheOutputWhole)
{
    Write (QStringLiteral ("A.obj"), TornavellCli_FilesTest_Groups (0.));
    Write (QStringLiteral ("B.obj"), TornavellCli_FilesTest_Groups (7.));
    for (const int aGap : { 800, 50 }) {
        SCOPED_TRACE (aGap);
        QDir (Path (QStringLiteral ("out"))).removeRecursively();
        std::map<QString, ino_t> anOldFiles;
        QProcess                 aProcess;
        ASSERT_FALSE (StartACommitOverOldFiles (aProcess, anOldFiles).isEmpty());
        ::kill (static_cast<pid_t> (aProcess.processId()), SIGINT);
        QThread::msleep (static_cast<unsigned long> (aGap));
        ::kill (static_cast<pid_t> (aProcess.processId()), SIGINT);
        ASSERT_TRUE (aProcess.waitForFinished (60000));
        const QString anErr = QString::fromUtf8 (aProcess.readAllStandardError());
        EXPECT_EQ (aProcess.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ (aProcess.exitCode(), 128 + SIGINT) << anErr.toStdString();
        EXPECT_EQ (anErr.count (QStringLiteral ("Interrupted")), 1) << anErr.toStdString();

        const std::map<QString, ino_t> aNewFiles = PartFiles();
        EXPECT_EQ (aNewFiles.size(), 20000u);
        size_t aNbOld = 0;
        for (const auto& aFile : aNewFiles) {
            const auto anOldFile = anOldFiles.find (aFile.first);
            aNbOld += anOldFile != anOldFiles.end() && anOldFile->second == aFile.second ? 1 : 0;
        }
        EXPECT_TRUE (aNbOld == 0 || aNbOld == 20000u) << aNbOld << " of the 20,000 part files are the old ones";
        EXPECT_EQ (Others ({ QStringLiteral ("A.obj"), QStringLiteral ("B.obj"), QStringLiteral ("out.jt"), QStringLiteral ("out") }), QStringList());
    }
}

// A run killed (SIGKILL) while it puts a JT file of 20,000 parts in place
// over one of 20,000 others leaves the folder of the old files it had set
// aside, their only copy. A run that writes no such output leaves it, a
// log named "out.jt.replaced" too; the next run that writes out.jt puts
// every old file back where it was (by the files' inodes), says so, and
// removes the folder.
TEST_F (TornavellCli_FilesTest, AKilledCommitsOldFilesArePutBack)
{
    Write (QStringLiteral ("A.obj"), TornavellCli_FilesTest_Groups (0.));
    Write (QStringLiteral ("B.obj"), TornavellCli_FilesTest_Groups (7.));
    Write (QStringLiteral ("tri.obj"), "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    std::map<QString, ino_t> anOldFiles;
    QProcess                 aKilled;
    const QString            anAside = StartACommitOverOldFiles (aKilled, anOldFiles);
    ASSERT_FALSE (anAside.isEmpty());
    QThread::msleep (100);
    ::kill (static_cast<pid_t> (aKilled.processId()), SIGKILL);
    ASSERT_TRUE (aKilled.waitForFinished (20000));
    const int aSetAside = QDir (Path (anAside)).entryList (QDir::Files).size();
    ASSERT_GT (aSetAside, 0);

    QProcessEnvironment aLogged = myUser.Environment();
    aLogged.insert (QStringLiteral ("VELTO_LOG_FILE"), QStringLiteral ("out.jt.replaced"));
    const TornavellTest::Result anOther =
        Convert ({ QStringLiteral ("-i"), QStringLiteral ("tri.obj"), QStringLiteral ("-e"), QStringLiteral ("other.stl") }, &aLogged);
    EXPECT_EQ (anOther.myStatus, 0) << Text (anOther);
    EXPECT_TRUE (QFileInfo (Path (anAside)).isDir()) << Text (anOther);

    const TornavellTest::Result aNext = Convert ({ QStringLiteral ("-i"), QStringLiteral ("tri.obj"), QStringLiteral ("-e"), QStringLiteral ("out.jt") });
    EXPECT_EQ (aNext.myStatus, 0) << Text (aNext);
    EXPECT_TRUE (aNext.myErr.contains (QStringLiteral ("WARNING: %1: a run killed while it put this output in place had set %2 old files aside in %3; they are put back and the folder is removed")
                                           .arg (Path (QStringLiteral ("out.jt")))
                                           .arg (aSetAside)
                                           .arg (anAside))
                 || aNext.myErr.contains (QStringLiteral ("had set %1 old files aside in %2; they are put back").arg (aSetAside).arg (anAside)))
        << Text (aNext);
    const std::map<QString, ino_t> aFiles = PartFiles();
    size_t aNbOld = 0;
    for (const auto& aFile : anOldFiles) {
        const auto aNow = aFiles.find (aFile.first);
        aNbOld += aNow != aFiles.end() && aNow->second == aFile.second ? 1 : 0;
    }
    EXPECT_EQ (aNbOld, 20000u) << "old part files not put back";
    EXPECT_EQ (Others ({ QStringLiteral ("A.obj"), QStringLiteral ("B.obj"), QStringLiteral ("tri.obj"), QStringLiteral ("out.jt"), QStringLiteral ("out"),
                         QStringLiteral ("other.stl"), QStringLiteral ("out.jt.replaced") }),
               QStringList());
}

// Ctrl+C twice, 0 to 0.3 s apart, while a five-output export (STEP with
// writer.extRefMode=1, a JT file split into 20,000 part files, OBJ, STL,
// XT) writes the JT part files: the writers' threads may still make files
// in the JT file's temporary folder while the run removes it, and the run
// must not end midway through that removal. Ten runs: each ends with
// "Interrupted" and leaves nothing beside the input.
TEST_F (TornavellCli_FilesTest, TwoSignalsDuringASplitExportLeaveNothing)
{
    WriteExternalSettings();
    QByteArray anObj;
    for (int i = 0; i < 20000; ++i) {
        const QByteArray aX = QByteArray::number (i);
        anObj += "o part" + QByteArray::number (i).rightJustified (5, '0') + "\nv " + aX + " 0 0\nv " + aX + " 1 0\nv " + aX + " 0 1\nf -3 -2 -1\n";
    }
    Write (QStringLiteral ("g.obj"), anObj);
    const QStringList anOutputs { QStringLiteral ("o1.stp"), QStringLiteral ("o2.jt"), QStringLiteral ("o3.obj"), QStringLiteral ("o4.stl"),
                                  QStringLiteral ("o5.x_t") };
    for (int aRun = 0; aRun < 10; ++aRun) {
        SCOPED_TRACE (aRun);
        QProcess aProcess;
        aProcess.setProcessEnvironment (myUser.Environment());
        aProcess.setWorkingDirectory (myDir.path());
        aProcess.start (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                        QStringList { QStringLiteral ("-s"), QStringLiteral ("ext.ini"), QStringLiteral ("-i"), QStringLiteral ("g.obj"), QStringLiteral ("-e") }
                            + anOutputs);
        ASSERT_TRUE (aProcess.waitForStarted());
        // Into the part files: the JT file's folder holds 200 of them.
        bool isSeen = false;
        for (int i = 0; i < 120000 && !isSeen && aProcess.state() == QProcess::Running; ++i) {
            for (const QString& aFolder : QDir (myDir.path()).entryList ({ QStringLiteral (".o2.jt.*.tmp") }, QDir::Dirs | QDir::Hidden)) {
                isSeen = isSeen || QDir (Path (aFolder + QStringLiteral ("/o2"))).entryList (QDir::Files).size() >= 200;
            }
            if (!isSeen) {
                QThread::usleep (500);
            }
        }
        ASSERT_TRUE (isSeen) << "the JT file's part files were not seen";
        ::kill (static_cast<pid_t> (aProcess.processId()), SIGINT);
        QThread::msleep (static_cast<unsigned long> (aRun * 30));
        ::kill (static_cast<pid_t> (aProcess.processId()), SIGINT);
        ASSERT_TRUE (aProcess.waitForFinished (60000));
        const QString anErr = QString::fromUtf8 (aProcess.readAllStandardError());
        EXPECT_EQ (aProcess.exitCode(), 128 + SIGINT) << anErr.toStdString();
        EXPECT_EQ (anErr.count (QStringLiteral ("Interrupted")), 1) << anErr.toStdString();
        EXPECT_EQ (Others ({ QStringLiteral ("g.obj"), QStringLiteral ("ext.ini"), QStringLiteral ("o1.stp") }), QStringList());
        // The STEP file, put in place before the signals, and its part files.
        for (const QString& aName : QDir (myDir.path()).entryList (QDir::Files)) {
            if (aName != QStringLiteral ("g.obj") && aName != QStringLiteral ("ext.ini")) {
                QFile::remove (Path (aName));
            }
        }
        QDir (Path (QStringLiteral ("o1"))).removeRecursively();
    }
}
