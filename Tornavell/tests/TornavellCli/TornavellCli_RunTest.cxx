// The converter's run as a user meets it from a terminal: the log file of
// VELTO_LOG_FILE, Ctrl+C and SIGTERM, long output names, the usage text,
// a failed export over an existing file and what it says of values it
// cannot take. Each case runs the real program on real files of the
// shared test data; its outputs are read back with assimp.

#include <TornavellTest.hxx>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepTools.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <QDirIterator>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <memory>
#include <vector>

#include <sys/statvfs.h>
#include <sys/types.h>
#include <unistd.h>

class TornavellCli_RunTest : public ::testing::Test, public TornavellTest::Workspace
{
protected:
    //! A tmpfs of theSize ("1m", "200k") mounted on thePath while it lives;
    //! Error() says why not where this machine gives no right to mount.
    class SmallDisk
    {
    public:
        SmallDisk (const QString& thePath, const char* theSize) : myPath (thePath)
        {
            const TornavellTest::Result aMount =
                TornavellTest::Run (QStringLiteral ("mount"),
                                    { QStringLiteral ("-t"), QStringLiteral ("tmpfs"), QStringLiteral ("-o"),
                                      QStringLiteral ("size=") + QLatin1String (theSize), QStringLiteral ("tmpfs"), thePath },
                                    QProcessEnvironment::systemEnvironment());
            if (aMount.myStatus != 0) {
                myError = aMount.myErr.isEmpty() ? QStringLiteral ("mount failed") : aMount.myErr;
            }
        }
        ~SmallDisk()
        {
            if (myError.isEmpty()) {
                TornavellTest::Run (QStringLiteral ("umount"), { myPath }, QProcessEnvironment::systemEnvironment());
            }
        }
        const QString& Error() const { return myError; }

        //! Fills the disk with a file "fill" up to theLeft bytes left free.
        ::testing::AssertionResult FillLeaving (qint64 theLeft) const
        {
            struct statvfs aSpace;
            if (::statvfs (QFile::encodeName (myPath).constData(), &aSpace) != 0) {
                return ::testing::AssertionFailure() << "statvfs failed on " << myPath.toStdString();
            }
            const qint64 aFree = static_cast<qint64> (aSpace.f_bfree) * static_cast<qint64> (aSpace.f_frsize);
            if (aFree <= theLeft) {
                return ::testing::AssertionFailure() << aFree << " bytes free, not more than " << theLeft;
            }
            if (!TornavellTest::WriteBytes (myPath + QStringLiteral ("/fill"), QByteArray (static_cast<int> (aFree - theLeft), 'f'))) {
                return ::testing::AssertionFailure() << "the fill file could not be written";
            }
            return ::testing::AssertionSuccess();
        }

    private:
        QString myPath;
        QString myError;
    };

    //! Exports theInput to theOutput and sends theSignal a second into the
    //! export: the run ends well within the bound, with the signal's status,
    //! "Interrupted" and no ERROR, and leaves nothing behind.
    void Interrupt (const QString& theInput, const char* theOutput, int theSignal)
    {
        QProcess aProcess;
        aProcess.setProcessEnvironment (myUser.Environment());
        aProcess.setWorkingDirectory (myDir.path());
        aProcess.start (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                        QStringList { QStringLiteral ("-i"), theInput, QStringLiteral ("-e"), QLatin1String (theOutput) });
        ASSERT_TRUE (aProcess.waitForStarted());
        QByteArray anOut;
        while (!anOut.contains ("Exporting ") && aProcess.waitForReadyRead (60000)) {
            anOut += aProcess.readAllStandardOutput();
        }
        ASSERT_TRUE (anOut.contains ("Exporting ")) << anOut.toStdString();
        // Well into the conversion, which alone takes more than half a minute.
        ::sleep (1);
        ::kill (static_cast<pid_t> (aProcess.processId()), theSignal);
        ASSERT_TRUE (aProcess.waitForFinished (20000)) << "still at work 20 s after the signal";
        anOut += aProcess.readAllStandardOutput();
        const QString anErr = QString::fromUtf8 (aProcess.readAllStandardError());
        EXPECT_EQ (aProcess.exitCode(), 128 + theSignal) << anErr.toStdString();
        EXPECT_TRUE (anErr.endsWith (QStringLiteral ("Interrupted\n"))) << anErr.toStdString();
        EXPECT_FALSE (anOut.contains ("ERROR") || anErr.contains (QStringLiteral ("ERROR"))) << anOut.toStdString() << anErr.toStdString();
        EXPECT_EQ (Others ({}), QStringList());
    }

    //! The shared as1-oc-214-mat.stp with every 40th point's first
    //! coordinate made 1.E300, as damaged.stp: faces and p-curves lost in
    //! each part, some 200 errors.
    void WriteDamagedAs1()
    {
        const QString aText = QString::fromLatin1 (TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"))));
        ASSERT_FALSE (aText.isEmpty());
        QString                  aDamaged;
        int                      aPoints = 0, aLast = 0;
        const QRegularExpression THE_POINT (QStringLiteral ("(CARTESIAN_POINT\\('[^']*',\\()([-0-9.E+]+),"));
        for (QRegularExpressionMatchIterator anIt = THE_POINT.globalMatch (aText); anIt.hasNext();) {
            const QRegularExpressionMatch aMatch = anIt.next();
            if (++aPoints % 40 == 0) {
                aDamaged += aText.mid (aLast, aMatch.capturedStart (2) - aLast) + QStringLiteral ("1.E300");
                aLast = aMatch.capturedEnd (2);
            }
        }
        aDamaged += aText.mid (aLast);
        Write (QStringLiteral ("damaged.stp"), aDamaged.toLatin1());
    }
};

// The log replaces the file of its name: named like an input by any name
// (a link, a hard link, another path) it would destroy the file before it
// is read, named like an output the two would replace each other. Both are
// refused before anything is read or written. A file an input names (a
// material library) is read before the log takes its name.
TEST_F (TornavellCli_RunTest, LogFileNeverTakesTheNameOfAFileOfTheRun)
{
    const QByteArray aStep = TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("step/screw.step")));
    ASSERT_FALSE (aStep.isEmpty());
    Write (QStringLiteral ("a.step"), aStep);
    ASSERT_TRUE (QFile::link (QStringLiteral ("a.step"), Path (QStringLiteral ("link.step"))));
    ASSERT_EQ (::link (Path (QStringLiteral ("a.step")).toLocal8Bit().constData(), Path (QStringLiteral ("hard.step")).toLocal8Bit().constData()), 0);
    const struct { const char* myLog; const char* myKind; } THE_CASES[] = {
        { "a.step", "input" }, { "./a.step", "input" }, { "link.step", "input" }, { "hard.step", "input" }, { "out.stl", "output" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myLog);
        QProcessEnvironment anEnv = myUser.Environment();
        anEnv.insert (QStringLiteral ("VELTO_LOG_FILE"), QLatin1String (aCase.myLog));
        const TornavellTest::Result aRun =
            Convert ({ QStringLiteral ("-i"), QStringLiteral ("a.step"), QStringLiteral ("-e"), QStringLiteral ("out.stl") }, &anEnv);
        EXPECT_EQ (aRun.myStatus, 1) << Text (aRun);
        EXPECT_TRUE (aRun.myErr.startsWith (QStringLiteral ("ERROR!: The log file %1 of VELTO_LOG_FILE is the %2 ")
                                                .arg (QLatin1String (aCase.myLog), QLatin1String (aCase.myKind))))
            << Text (aRun);
        EXPECT_TRUE (Read (QStringLiteral ("a.step")) == aStep);
        EXPECT_TRUE (QFileInfo (Path (QStringLiteral ("link.step"))).isSymLink());
        EXPECT_FALSE (QFileInfo::exists (Path (QStringLiteral ("out.stl"))));
    }

    // The material library of an OBJ file named as the log is a file the
    // run read: the log is refused after the read, before anything is
    // written, and the library stays.
    Write (QStringLiteral ("red.obj"), "mtllib red.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl red\nf 1 2 3\n");
    Write (QStringLiteral ("red.mtl"), "newmtl red\nKd 1 0 0\n");
    QProcessEnvironment anEnv = myUser.Environment();
    anEnv.insert (QStringLiteral ("VELTO_LOG_FILE"), QStringLiteral ("red.mtl"));
    const TornavellTest::Result aRun =
        Convert ({ QStringLiteral ("-i"), QStringLiteral ("red.obj"), QStringLiteral ("-e"), QStringLiteral ("out.obj") }, &anEnv);
    EXPECT_EQ (aRun.myStatus, 1) << Text (aRun);
    EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("ERROR!: The log file red.mtl of VELTO_LOG_FILE is the file red.mtl"))) << Text (aRun);
    EXPECT_EQ (Read (QStringLiteral ("red.mtl")), QByteArray ("newmtl red\nKd 1 0 0\n"));
    EXPECT_EQ (Others ({ "a.step", "link.step", "hard.step", "red.obj", "red.mtl" }), QStringList());
}

// Ctrl+C (SIGINT) and SIGTERM, sent by a real signal to the running
// program: the export under way is not put in place, nor any output after
// it, the files there are left as they were, no temporary file or folder
// stays, and the run says "Interrupted" and ends with 128 plus the signal.
// A second signal ends a writer that does not look for it at once.
TEST_F (TornavellCli_RunTest, SignalsStopTheRunAndKeepTheOutputs)
{
    const QString aVrml = TornavellTest::DataPath (QStringLiteral ("vrml/Infineon_EasyPIM-2B.wrl"));
    const struct { const char* myName; int mySignal; int myCount; const char* myOutput; } THE_CASES[] = {
        { "Ctrl+C", SIGINT, 1, "a.step" },
        { "SIGTERM", SIGTERM, 1, "a.step" },
        // A second signal, should the writer still be at work, ends the run
        // at once.
        { "Ctrl+C twice", SIGINT, 2, "a.x_t" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const QString anOutput = QLatin1String (aCase.myOutput);
        const QStringList anOutputs = { anOutput, QStringLiteral ("b.stl"), QStringLiteral ("c.obj") };
        for (const QString& aName : anOutputs) {
            Write (aName, "old\n");
        }
        QProcess aProcess;
        aProcess.setProcessEnvironment (myUser.Environment());
        aProcess.setWorkingDirectory (myDir.path());
        aProcess.start (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                        QStringList { QStringLiteral ("-i"), aVrml, QStringLiteral ("-e") } + anOutputs);
        ASSERT_TRUE (aProcess.waitForStarted());
        QByteArray anOut;
        while (!anOut.contains ("Exporting " + anOutput.toUtf8() + "...") && aProcess.waitForReadyRead (60000)) {
            anOut += aProcess.readAllStandardOutput();
        }
        ASSERT_TRUE (anOut.contains ("Exporting ")) << anOut.toStdString();
        for (int i = 0; i < aCase.myCount; ++i) {
            ::kill (static_cast<pid_t> (aProcess.processId()), aCase.mySignal);
            ::usleep (200000);
        }
        ASSERT_TRUE (aProcess.waitForFinished (60000));
        anOut += aProcess.readAllStandardOutput();
        const QString anErr = QString::fromUtf8 (aProcess.readAllStandardError());
        EXPECT_EQ (aProcess.exitStatus(), QProcess::NormalExit) << anErr.toStdString();
        EXPECT_EQ (aProcess.exitCode(), 128 + aCase.mySignal) << anOut.toStdString() << anErr.toStdString();
        EXPECT_TRUE (anErr.endsWith (QStringLiteral ("Interrupted\n"))) << anErr.toStdString();
        // A signal that came as the first export was put in place leaves
        // it written whole; every other output is the old file.
        const QByteArray aFirst = Read (anOutput);
        EXPECT_TRUE (aFirst == "old\n" || (anOut.contains ("Done.") && aFirst.size() > 1000)) << aFirst.left (100).toStdString();
        EXPECT_EQ (Read (QStringLiteral ("b.stl")), QByteArray ("old\n"));
        EXPECT_EQ (Read (QStringLiteral ("c.obj")), QByteArray ("old\n"));
        EXPECT_FALSE (QFileInfo::exists (Path (QStringLiteral ("c.mtl"))));
        EXPECT_EQ (Others (anOutputs), QStringList());
        for (const QString& aName : anOutputs) {
            QFile::remove (Path (aName));
        }
    }
}

// One Ctrl+C stops a writer at its next part, body or record, as the STEP
// writer stops: no output, and the parts after it are not converted. 48
// copies of a generated mesh with a triangle of no area, read as 48 parts:
// each part the B-rep writers convert logs that it left the triangle out,
// in the log of VELTO_LOG_FILE; a writer that went on after the signal
// logs it for every part. The mesh writers write no such line; for them
// the run ends as the others do, leaving nothing.
TEST_F (TornavellCli_RunTest, OneCtrlCStopsTheWriterAtItsNextStep)
{
    QByteArray aGrid;
    const int  THE_SIDE = 40;
    for (int j = 0; j <= THE_SIDE; ++j) {
        for (int i = 0; i <= THE_SIDE; ++i) {
            aGrid += "v " + QByteArray::number (i) + " " + QByteArray::number (j) + " " + QByteArray::number (((i * 7 + j * 3) % 5) * 0.1) + "\n";
        }
    }
    aGrid += "v 0 0 0\nv 1 0 0\nv 2 0 0\n";
    for (int j = 0; j < THE_SIDE; ++j) {
        for (int i = 0; i < THE_SIDE; ++i) {
            const int a = j * (THE_SIDE + 1) + i + 1, b = a + 1, c = a + THE_SIDE + 1, d = c + 1;
            aGrid += "f " + QByteArray::number (a) + " " + QByteArray::number (b) + " " + QByteArray::number (d) + "\n";
            aGrid += "f " + QByteArray::number (a) + " " + QByteArray::number (d) + " " + QByteArray::number (c) + "\n";
        }
    }
    const int aLast = (THE_SIDE + 1) * (THE_SIDE + 1) + 3;
    aGrid += "f " + QByteArray::number (aLast - 2) + " " + QByteArray::number (aLast - 1) + " " + QByteArray::number (aLast) + "\n";
    Write (QStringLiteral ("grid.obj"), aGrid);
    const int   THE_PARTS = 48;
    QStringList anInputs;
    for (int i = 0; i < THE_PARTS; ++i) {
        anInputs << QStringLiteral ("grid.obj");
    }
    const struct { const char* myOutput; bool myIsBRep; } THE_CASES[] = {
        { "a.x_t", true }, { "a.igs", true }, { "a.sat", true }, { "a.jt", false },
        { "a.wrl", false }, { "a.x3d", false }, { "a.xml", false }, { "a.vnrfb", false },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myOutput);
        const QString anOutput = QLatin1String (aCase.myOutput);
        QProcessEnvironment anEnv = myUser.Environment();
        anEnv.insert (QStringLiteral ("VELTO_LOG_FILE"), QStringLiteral ("run.log"));
        QProcess aProcess;
        aProcess.setProcessEnvironment (anEnv);
        aProcess.setWorkingDirectory (myDir.path());
        aProcess.start (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                        QStringList { QStringLiteral ("-i") } + anInputs + QStringList { QStringLiteral ("-e"), anOutput });
        ASSERT_TRUE (aProcess.waitForStarted());
        QByteArray anOut;
        while (!anOut.contains ("Exporting ") && aProcess.waitForReadyRead (60000)) {
            anOut += aProcess.readAllStandardOutput();
        }
        ASSERT_TRUE (anOut.contains ("Exporting ")) << anOut.toStdString();
        ::kill (static_cast<pid_t> (aProcess.processId()), SIGINT);
        ASSERT_TRUE (aProcess.waitForFinished (120000));
        const QString anErr = QString::fromUtf8 (aProcess.readAllStandardError());
        EXPECT_EQ (aProcess.exitCode(), 128 + SIGINT) << anErr.toStdString();
        EXPECT_TRUE (anErr.endsWith (QStringLiteral ("Interrupted\n"))) << anErr.toStdString();
        EXPECT_EQ (Others ({ "grid.obj", "run.log" }), QStringList());
        const int aConverted = QString::fromUtf8 (Read (QStringLiteral ("run.log"))).count (QStringLiteral ("Mesh to B-rep: 1 triangle(s) of no area"));
        if (aCase.myIsBRep) {
            EXPECT_LT (aConverted, THE_PARTS);
        } else {
            EXPECT_EQ (aConverted, 0);
        }
        QFile::remove (Path (QStringLiteral ("run.log")));
    }
}

// One signal breaks off the kernel's cut of a body by its openings, which
// runs for minutes: IfcOpenShell's slab 732 (IfcOpenShell/files, LGPL-3.0,
// read in place from the public corpora) is cut on the export, its bodies
// converted on demand by each writer of B-reps, and by each writer of
// meshes before its counts of faces and triangles read them. The run ends
// long before that cut would, says "Interrupted" and no ERROR of a failed
// cut, and leaves nothing behind.
TEST_F (TornavellCli_RunTest, OneSignalBreaksOffALongCutOfOpenings)
{
    const QString anIfc = TornavellTest::CorpusPath (QStringLiteral ("ifcos/732--slab--segfault.ifc"));
    ASSERT_TRUE (QFileInfo::exists (anIfc)) << "no " << anIfc.toStdString();
    const struct { const char* myOutput; int mySignal; } THE_CASES[] = {
        { "a.step", SIGINT }, { "a.brep", SIGTERM }, { "a.igs", SIGINT }, { "a.x_t", SIGINT }, { "a.sat", SIGINT }, { "a.jt", SIGINT },
        { "a.stl", SIGINT },  { "a.obj", SIGINT },   { "a.glb", SIGINT }, { "a.fbx", SIGINT }, { "a.3dm", SIGINT }, { "a.dae", SIGINT },
        { "a.dxf", SIGINT }
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myOutput);
        Interrupt (anIfc, aCase.myOutput, aCase.mySignal);
    }
}

// One signal breaks off the kernel's boolean of a CSG body, which runs for
// most of a minute: two prisms on polygons of 6,000 sides, the second
// turned by half a side and set higher, so that every side crosses two of
// the other's, joined, cut and intersected (IfcBooleanResult, crafted here
// after the shared case concave_7gon_halfspace.ifc). The bodies are
// converted on demand by the export, of B-reps or of meshes; the run ends
// long before the boolean would, says "Interrupted" and no ERROR of a failed
// boolean, and leaves nothing behind.
TEST_F (TornavellCli_RunTest, OneSignalBreaksOffALongBooleanOfACsgBody)
{
    QTemporaryDir anInputs;
    ASSERT_TRUE (anInputs.isValid());
    const int THE_SIDES = 6000;
    for (const char* anOperator : { "UNION", "DIFFERENCE", "INTERSECTION" }) {
        SCOPED_TRACE (anOperator);
        QByteArray anIfc ("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\n"
                          "FILE_NAME('csg.ifc','2027-01-02T00:00:00',(''),(''),'t','t','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
                          "#1=IFCPERSON($,'t',$,$,$,$,$,$);\n#2=IFCORGANIZATION($,'t',$,$,$);\n#3=IFCPERSONANDORGANIZATION(#1,#2,$);\n"
                          "#5=IFCAPPLICATION(#2,'1','t','t');\n#6=IFCOWNERHISTORY(#3,#5,$,.ADDED.,$,$,$,0);\n"
                          "#7=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n#8=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);\n"
                          "#9=IFCUNITASSIGNMENT((#7,#8));\n#10=IFCCARTESIANPOINT((0.,0.,0.));\n#11=IFCAXIS2PLACEMENT3D(#10,$,$);\n"
                          "#12=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#11,$);\n"
                          "#13=IFCPROJECT('XSd3000000000000000000',#6,'P',$,$,$,$,(#12),#9);\n#16=IFCLOCALPLACEMENT($,#11);\n"
                          "#17=IFCSITE('YSd3000000000000000000',#6,'S',$,$,#16,$,$,.ELEMENT.,$,$,$,$,$);\n"
                          "#26=IFCRELAGGREGATES('bSd3000000000000000000',#6,$,$,#13,(#17));\n"
                          "#27=IFCDIRECTION((0.,0.,1.));\n");
        int        aNext  = 100;
        const auto aPrism = [&] (double theTurn, double theHeight, double theRadius) {
            const int aFirst = aNext;
            for (int i = 0; i < THE_SIDES; ++i) {
                const double anAngle = 2. * M_PI * i / THE_SIDES + theTurn;
                anIfc += QStringLiteral ("#%1=IFCCARTESIANPOINT((%2,%3));\n")
                             .arg (aNext++)
                             .arg (theRadius * std::cos (anAngle), 0, 'f', 6)
                             .arg (theRadius * std::sin (anAngle), 0, 'f', 6)
                             .toLatin1();
            }
            QByteArray aPoints;
            for (int i = 0; i <= THE_SIDES; ++i) {
                aPoints += (i == 0 ? "#" : ",#") + QByteArray::number (aFirst + i % THE_SIDES);
            }
            const int aLine = aNext++, aProfile = aNext++, anOrigin = aNext++, aPlace = aNext++, aSolid = aNext++;
            anIfc += "#" + QByteArray::number (aLine) + "=IFCPOLYLINE((" + aPoints + "));\n";
            anIfc += "#" + QByteArray::number (aProfile) + "=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#" + QByteArray::number (aLine) + ");\n";
            anIfc += "#" + QByteArray::number (anOrigin) + "=IFCCARTESIANPOINT((0.,0.," + QByteArray::number (theHeight) + "));\n";
            anIfc += "#" + QByteArray::number (aPlace) + "=IFCAXIS2PLACEMENT3D(#" + QByteArray::number (anOrigin) + ",$,$);\n";
            anIfc += "#" + QByteArray::number (aSolid) + "=IFCEXTRUDEDAREASOLID(#" + QByteArray::number (aProfile) + ",#"
                   + QByteArray::number (aPlace) + ",#27,300.);\n";
            return aSolid;
        };
        const int aFirst  = aPrism (0., 0., 1000.);
        const int aSecond = aPrism (M_PI / THE_SIDES, 100., 1000.5);
        anIfc += "#30=IFCBOOLEANRESULT(." + QByteArray (anOperator) + ".,#" + QByteArray::number (aFirst) + ",#"
               + QByteArray::number (aSecond) + ");\n";
        anIfc += "#31=IFCSHAPEREPRESENTATION(#12,'Body','CSG',(#30));\n#32=IFCPRODUCTDEFINITIONSHAPE($,$,(#31));\n"
                 "#33=IFCBUILDINGELEMENTPROXY('eSd3000000000000000000',#6,'W',$,$,#16,#32,$,$);\n"
                 "#34=IFCRELCONTAINEDINSPATIALSTRUCTURE('fSd3000000000000000000',#6,$,$,(#33),#17);\nENDSEC;\nEND-ISO-10303-21;\n";
        const QString aPath = anInputs.filePath (QStringLiteral ("csg.ifc"));
        ASSERT_TRUE (TornavellTest::WriteBytes (aPath, anIfc));
        Interrupt (aPath, "a.brep", SIGINT);
        // A writer of meshes reads the body through its mesh: one case is
        // enough, the cut of openings above takes every such writer.
        if (QByteArray (anOperator) == "DIFFERENCE") {
            Interrupt (aPath, "a.stl", SIGINT);
        }
    }
}

// A p-curve pole at u = 1e308 (../shared/cases/p21/screw_pcurve_pole_1e308.step:
// screw.step with one 2D pole of the B-spline p-curve #87 set so, and the
// token 1.E308 alike) is damage: refused at reading with an ERROR naming
// the PCURVE and its curve, the rest of the screw exported in seconds
// (assimp reads its triangles), where the mesher's healing of the edge ran
// for minutes and gigabytes.
TEST_F (TornavellCli_RunTest, FarPCurvePoleIsDamageAtReading)
{
    const QByteArray aStep = TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("../cases/p21/screw_pcurve_pole_1e308.step")));
    ASSERT_TRUE (aStep.contains ("(1e308,")) << "no case file";
    for (const QByteArray& aToken : { QByteArray ("1e308"), QByteArray ("1.E308") }) {
        SCOPED_TRACE (aToken.toStdString());
        QByteArray aBytes = aStep;
        Write (QStringLiteral ("far.step"), aBytes.replace ("(1e308,", "(" + aToken + ","));
        const TornavellTest::Result aRun = Convert ({ QStringLiteral ("-i"), QStringLiteral ("far.step"), QStringLiteral ("-e"), QStringLiteral ("out.stl") });
        EXPECT_EQ (aRun.myStatus, 3) << Text (aRun);
        EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("ERROR: the product name: Entity #80 (PCURVE): its curve #87 reaches u = 1e+308, far outside the range [0, 6.28319] of its surface")))
            << Text (aRun);
        EXPECT_GT (Faces (Path (QStringLiteral ("out.stl"))), 100);
        EXPECT_EQ (Others ({ "far.step", "out.stl" }), QStringList());
    }
}

// The first Ctrl+C or SIGTERM ends the run a moment later even when the
// step under way never looks for it: the kernel's mesher, checking the
// wires of a face whose p-curves lie far off its edges, runs for minutes.
// The face (data/TornavellCli/screw_far_pcurve_face.brep, 10 KB) is the
// toroidal face of the case screw_pcurve_pole_1e308.step as this
// converter's STEP reader took it before it refused that p-curve, cut out
// of its B-rep export; its source is screw.step of the OCCT repository
// (data/step, LGPL-2.1 with the OCCT exception). The run says
// "Interrupted", ends with 128 plus the signal and leaves nothing behind.
TEST_F (TornavellCli_RunTest, FirstSignalEndsAStepThatDoesNotLookForIt)
{
    const QString aPath = TornavellTest::Fixture (QStringLiteral ("data/TornavellCli/screw_far_pcurve_face.brep"));
    ASSERT_TRUE (QFileInfo::exists (aPath)) << aPath.toStdString();
    for (const int aSignal : { SIGINT, SIGTERM }) {
        SCOPED_TRACE (aSignal);
        Interrupt (aPath, "a.stl", aSignal);
    }
}

// One signal breaks off the mesh of one large body, which takes the mesh
// writers most of half a minute: a plate pierced by 160 x 160 round holes,
// one solid whose two faces of 25,600 holes each are meshed one after the
// other (generated here with the kernel and read as a B-rep file). The run
// ends long before the mesh would, says "Interrupted" and no ERROR of a
// face left out, and leaves nothing behind.
TEST_F (TornavellCli_RunTest, OneSignalBreaksOffTheMeshOfALargeBody)
{
    QTemporaryDir anInputs;
    ASSERT_TRUE (anInputs.isValid());
    const int    THE_HOLES = 160;
    const double aSide     = 10. * THE_HOLES;
    BRepBuilderAPI_MakePolygon aSquare (gp_Pnt (0., 0., 0.), gp_Pnt (aSide, 0., 0.), gp_Pnt (aSide, aSide, 0.), gp_Pnt (0., aSide, 0.), true);
    BRepBuilderAPI_MakeFace    aPlate (gp_Pln(), aSquare.Wire());
    for (int i = 0; i < THE_HOLES; ++i) {
        for (int j = 0; j < THE_HOLES; ++j) {
            // Clockwise seen from above: a hole of the face.
            const gp_Circ aCircle (gp_Ax2 (gp_Pnt (10. * i + 5., 10. * j + 5., 0.), gp_Dir (0., 0., -1.)), 3.);
            aPlate.Add (BRepBuilderAPI_MakeWire (BRepBuilderAPI_MakeEdge (aCircle).Edge()).Wire());
        }
    }
    ASSERT_TRUE (aPlate.IsDone());
    BRepPrimAPI_MakePrism aSolid (aPlate.Face(), gp_Vec (0., 0., 5.));
    const QString aPath = anInputs.filePath (QStringLiteral ("plate.brep"));
    ASSERT_TRUE (BRepTools::Write (aSolid.Shape(), aPath.toLocal8Bit().constData()));
    for (const char* anOutput : { "a.stl", "a.obj", "a.glb" }) {
        SCOPED_TRACE (anOutput);
        Interrupt (aPath, anOutput, SIGINT);
    }
}

// An output name as long as a name may be: the temporary name beside it
// is cut to fit, and the file, and the material library beside an OBJ, is
// written under the name given.
TEST_F (TornavellCli_RunTest, LongestNamesAreWritten)
{
    const QString aStep = TornavellTest::DataPath (QStringLiteral ("step/screw.step"));
    // 255 bytes, 251 bytes, and 254 bytes of which 2-byte characters.
    const QString THE_NAMES[] = {
        QString (251, QLatin1Char ('a')) + QStringLiteral (".stl"),
        QString (247, QLatin1Char ('b')) + QStringLiteral (".stl"),
        QString (125, QChar (0x00E9)) + QStringLiteral (".obj"),
    };
    for (const QString& aName : THE_NAMES) {
        SCOPED_TRACE (aName.toStdString());
        ASSERT_LE (aName.toUtf8().size(), 255);
        const TornavellTest::Result aRun = Convert ({ QStringLiteral ("-i"), aStep, QStringLiteral ("-e"), aName });
        EXPECT_EQ (aRun.myStatus, 0) << Text (aRun);
        EXPECT_GT (Faces (Path (aName)), 100) << Text (aRun);
    }
    EXPECT_TRUE (QFileInfo::exists (Path (QString (125, QChar (0x00E9)) + QStringLiteral (".mtl"))));
    EXPECT_EQ (Others ({ THE_NAMES[0], THE_NAMES[1], THE_NAMES[2], QString (125, QChar (0x00E9)) + QStringLiteral (".mtl") }), QStringList());
}

// A failed export over an existing file says why before it says the file
// was kept: an output named before any input holds nothing to write.
TEST_F (TornavellCli_RunTest, FailedExportTellsItsCauseFirst)
{
    const QString    aStep = TornavellTest::DataPath (QStringLiteral ("step/screw.step"));
    const QByteArray anOld = TornavellTest::ReadBytes (aStep);
    Write (QStringLiteral ("exist.step"), anOld);
    const QString aCause = QStringLiteral ("  ERROR: no file was imported before it: an output holds what the -i options before it read\n");
    const TornavellTest::Result anExisting = Convert ({ QStringLiteral ("-e"), QStringLiteral ("exist.step"), QStringLiteral ("-i"), aStep });
    EXPECT_EQ (anExisting.myStatus, 1) << Text (anExisting);
    EXPECT_TRUE (anExisting.myErr.contains (QStringLiteral ("Writing exist.step failed:\n") + aCause
                                            + QStringLiteral ("  ERROR: Nothing was put in place of exist.step: the file there is left as it was\n")))
        << Text (anExisting);
    EXPECT_TRUE (Read (QStringLiteral ("exist.step")) == anOld);
    const TornavellTest::Result aNew = Convert ({ QStringLiteral ("-e"), QStringLiteral ("new.step"), QStringLiteral ("-i"), aStep });
    EXPECT_EQ (aNew.myStatus, 1) << Text (aNew);
    EXPECT_TRUE (aNew.myErr.contains (QStringLiteral ("Writing new.step failed:\n") + aCause)) << Text (aNew);
    EXPECT_FALSE (QFileInfo::exists (Path (QStringLiteral ("new.step"))));
}

// The usage text tells what the installed plug-ins read and write, and
// the converter does as it says: every extension it lists as read is
// taken by an importer, every one listed as written by an exporter.
TEST_F (TornavellCli_RunTest, UsageTellsWhatThePlugInsConvert)
{
    for (const QStringList& anArgs : { QStringList { QStringLiteral ("-h") }, QStringList { QStringLiteral ("--help") },
                                       QStringList { QStringLiteral ("-i"), QStringLiteral ("f"), QStringLiteral ("-h") } }) {
        const TornavellTest::Result aRun = Convert (anArgs);
        EXPECT_EQ (aRun.myStatus, 0) << Text (aRun);
        EXPECT_TRUE (aRun.myOut.startsWith (QStringLiteral ("Usage:\n"))) << Text (aRun);
        EXPECT_FALSE (aRun.myOut.contains (QStringLiteral ("Importing"))) << Text (aRun);
    }
    const TornavellTest::Result aNone = Convert ({});
    EXPECT_EQ (aNone.myStatus, 1);
    EXPECT_TRUE (aNone.myOut.startsWith (QStringLiteral ("Usage:\n"))) << Text (aNone);

    const TornavellTest::Result aHelp = Convert ({ QStringLiteral ("-h") });
    EXPECT_FALSE (aHelp.myOut.contains (QLatin1Char ('\\'))) << Text (aHelp);
    EXPECT_FALSE (aHelp.myOut.contains (QStringLiteral ("A3DS"))) << Text (aHelp);
    const QStringList aLines = aHelp.myOut.split (QLatin1Char ('\n'));
    const int aHead = aLines.indexOf (QRegularExpression (QStringLiteral ("^format +reads +writes$")));
    ASSERT_GT (aHead, 0) << Text (aHelp);
    QStringList aRead, aWritten;
    for (int i = aHead + 1; i < aLines.size() && !aLines.at (i).isEmpty(); ++i) {
        const QRegularExpressionMatch aRow =
            QRegularExpression (QStringLiteral ("^(.+?)  +(-|\\*\\.\\S+(?:, \\*\\.\\S+)*)  +(-|\\*\\.\\S+(?:, \\*\\.\\S+)*)$")).match (aLines.at (i));
        ASSERT_TRUE (aRow.hasMatch()) << aLines.at (i).toStdString();
        for (const QString& aPattern : aRow.captured (2).split (QStringLiteral (", "), Qt::SkipEmptyParts)) {
            aRead << aPattern.mid (2);
        }
        for (const QString& aPattern : aRow.captured (3).split (QStringLiteral (", "), Qt::SkipEmptyParts)) {
            aWritten << aPattern.mid (2);
        }
    }
    aRead.removeAll (QString());
    aWritten.removeAll (QString());
    // What the README tells, and what the old text left out or got wrong.
    for (const char* aSuffix : { "step", "sldprt", "sldasm", "xml", "vnr", "xmp_txt", "xmp_bin" }) {
        EXPECT_TRUE (aRead.contains (QLatin1String (aSuffix))) << aSuffix;
    }
    for (const char* aSuffix : { "dxf", "x3d", "glb", "gltf", "3ds" }) {
        EXPECT_FALSE (aRead.contains (QLatin1String (aSuffix))) << aSuffix;
    }
    for (const char* aSuffix : { "json", "vnrfb", "jpeg", "x3d", "gltf", "dxf" }) {
        EXPECT_TRUE (aWritten.contains (QLatin1String (aSuffix))) << aSuffix;
    }
    // Each listed extension is taken by the converter: an empty file of it
    // is refused by its reader, never for want of a plug-in.
    Write (QStringLiteral ("a.stl"), TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("stl/triangle.stl"))));
    for (const QString& aSuffix : aRead) {
        Write (QStringLiteral ("empty.") + aSuffix, QByteArray());
        const TornavellTest::Result aRun = Convert ({ QStringLiteral ("-i"), QStringLiteral ("empty.") + aSuffix });
        EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("No installed plug-in reads"))) << aSuffix.toStdString() << Text (aRun);
    }
    QStringList anOutputs;
    for (const QString& aSuffix : aWritten) {
        anOutputs << QStringLiteral ("out.") + aSuffix;
    }
    const TornavellTest::Result aWrite = Convert (QStringList { QStringLiteral ("-i"), QStringLiteral ("a.stl"), QStringLiteral ("-e") } + anOutputs);
    EXPECT_FALSE (aWrite.myErr.contains (QStringLiteral ("No installed plug-in writes"))) << Text (aWrite);
}

// A value the converter cannot take as it stands, from the environment or
// a settings file, is told with the name and the value used instead.
TEST_F (TornavellCli_RunTest, ValuesNotTakenAsTheyStandAreTold)
{
    const QString aSpider = TornavellTest::DataPath (QStringLiteral ("stl/Spider_binary.stl"));
    const struct { const char* myVariable; const char* myValue; const char* myWarning; } THE_CASES[] = {
        { "VELTO_FLATTENING_LIMIT_MTRIANGLES", "0.1", "VELTO_FLATTENING_LIMIT_MTRIANGLES=0.1 is not a whole number of at least 1: the default is used" },
        { "VELTO_FLATTENING_LIMIT_MTRIANGLES", "abc", "VELTO_FLATTENING_LIMIT_MTRIANGLES=abc is not a whole number of at least 1: the default is used" },
        { "VELTO_FLATTENING_LIMIT_MTRIANGLES", "-5", "VELTO_FLATTENING_LIMIT_MTRIANGLES=-5 is not a whole number of at least 1: the default is used" },
        { "VELTO_FLATTENING_LIMIT_MTRIANGLES", "12abc", "VELTO_FLATTENING_LIMIT_MTRIANGLES=12abc is not a whole number of at least 1: 12 is used" },
        { "VELTO_STEP_WRITE_PCURVES", "banana", "VELTO_STEP_WRITE_PCURVES=banana is not a number nor one of yes, on, true, enable, no, off, false, disable: false is used" },
        { "VELTO_DECOMPRESSION_LIMIT_MB", "x", "VELTO_DECOMPRESSION_LIMIT_MB=x is not a whole number of at least 1: the default is used" },
        { "VELTO_FLATTENING_LIMIT_MTRIANGLES", "20", nullptr },
        { "VELTO_STEP_WRITE_PCURVES", "on", nullptr },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (std::string (aCase.myVariable) + "=" + aCase.myValue);
        QProcessEnvironment anEnv = myUser.Environment();
        anEnv.insert (QLatin1String (aCase.myVariable), QLatin1String (aCase.myValue));
        const TornavellTest::Result aRun = Convert ({ QStringLiteral ("-i"), aSpider, QStringLiteral ("-e"), QStringLiteral ("out.stl") }, &anEnv);
        EXPECT_EQ (aRun.myStatus, 0) << Text (aRun);
        if (aCase.myWarning) {
            EXPECT_TRUE (aRun.myErr.startsWith (QStringLiteral ("Starting:\n  WARNING: ") + QLatin1String (aCase.myWarning) + QLatin1Char ('\n')))
                << Text (aRun);
        } else {
            EXPECT_FALSE (aRun.myErr.contains (QLatin1String (aCase.myVariable))) << Text (aRun);
        }
    }

    // The JT exporter's split mode out of its range is taken as the nearest.
    Write (QStringLiteral ("split.ini"), "[%7B5129dc5b-43dc-4a18-a041-964a7440339e%7D]\nsplit=7\n");
    const TornavellTest::Result aSplit = Convert ({ QStringLiteral ("-s"), QStringLiteral ("split.ini"), QStringLiteral ("-i"), aSpider,
                                                    QStringLiteral ("-e"), QStringLiteral ("out.jt") });
    EXPECT_EQ (aSplit.myStatus, 0) << Text (aSplit);
    EXPECT_TRUE (aSplit.myErr.contains (QStringLiteral ("WARNING: Option \"split\": 7 from the settings is outside 0..2; 2 is used\n"))) << Text (aSplit);
}

// The ERROR lines of a damaged STEP file come in the file's order, in
// every run: its bodies are read on several threads, whose messages came
// in the order the threads told them. The shared as1-oc-214-mat.stp with
// every 40th point's first coordinate made 1.E300 (faces and p-curves lost
// in each part) is converted twice: the records named are in ascending
// order, and the two consoles are alike.
TEST_F (TornavellCli_RunTest, ErrorsOfADamagedFileComeInItsOrder)
{
    WriteDamagedAs1();
    QString aFirst;
    for (int aRun = 0; aRun < 2; ++aRun) {
        SCOPED_TRACE (aRun);
        const TornavellTest::Result aResult =
            Convert ({ QStringLiteral ("-i"), QStringLiteral ("damaged.stp"), QStringLiteral ("-e"), QStringLiteral ("out.stl") });
        EXPECT_EQ (aResult.myStatus, 3) << Text (aResult);
        EXPECT_GT (Faces (Path (QStringLiteral ("out.stl"))), 0);
        std::vector<int> aRecords;
        for (QRegularExpressionMatchIterator anIt = QRegularExpression (QStringLiteral ("\\n  ERROR: [^\\n]*Entity #(\\d+) ")).globalMatch (aResult.myErr);
             anIt.hasNext();) {
            aRecords.push_back (anIt.next().captured (1).toInt());
        }
        EXPECT_GT (aRecords.size(), 10u) << Text (aResult);
        EXPECT_TRUE (std::is_sorted (aRecords.begin(), aRecords.end())) << Text (aResult);
        if (aRun == 0) {
            aFirst = aResult.myErr;
        } else {
            EXPECT_EQ (aResult.myErr, aFirst);
        }
    }
}

// Every writer on a disk that is full (a file system of 1 MiB, mounted
// here, filled to its last 4 KiB) or fills up midway (filled to half of
// what the writer writes of screw.step, its output and companions; and a
// JT file of as1-oc-214-mat.stp with its folder of part files): the
// export fails (status 1) with the system's reason, "No space left on
// device", not a guess at it, and leaves on the disk what was there, the
// old output whole and no temporary file.
TEST_F (TornavellCli_RunTest, EveryWriterOnAFullDiskSaysWhyAndLeavesTheOldOutput)
{
    const QString aStep  = TornavellTest::DataPath (QStringLiteral ("step/screw.step"));
    const QString aSmall = Path (QStringLiteral ("small"));
    const QString aPlain = Path (QStringLiteral ("plain"));
    ASSERT_TRUE (QDir().mkpath (aSmall) && QDir().mkpath (aPlain));
    const SmallDisk aDisk (aSmall, "1m");
    if (!aDisk.Error().isEmpty()) {
        GTEST_SKIP() << "no small file system can be mounted here: " << aDisk.Error().toStdString();
    }
    const QByteArray anOld ("the old output\n");
    std::vector<std::pair<QString, const char*>> aCases;
    for (const char* anExtension : { "jt", "stp", "x_t", "stl", "obj", "3dm", "wrl", "glb", "gltf", "igs", "sat", "dae", "fbx", "dxf", "x3d", "brep", "xml" }) {
        aCases.emplace_back (aStep, anExtension);
    }
    // An assembly: a JT file and its folder of part files.
    aCases.emplace_back (TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp")), "jt");
    for (const auto& aCase : aCases) {
        const char*   anExtension = aCase.second;
        const QString aName       = QStringLiteral ("out.") + QLatin1String (anExtension);
        // What the writer writes of the file, on a disk with room.
        QDir (aPlain).removeRecursively();
        QDir().mkpath (aPlain);
        const TornavellTest::Result aWhole = Convert ({ QStringLiteral ("-i"), aCase.first, QStringLiteral ("-e"), aPlain + QLatin1Char ('/') + aName });
        ASSERT_EQ (aWhole.myStatus, 0) << anExtension << Text (aWhole);
        qint64 aSize = 0;
        for (QDirIterator anIt (aPlain, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); anIt.hasNext();) {
            anIt.next();
            aSize += anIt.fileInfo().size();
        }
        for (const qint64 aLeft : { qint64 (4096), aSize / 2 }) {
            SCOPED_TRACE (aCase.first.toStdString() + " to " + anExtension + " with " + std::to_string (aLeft) + " bytes left of " + std::to_string (aSize));
            for (const QString& anEntry : QDir (aSmall).entryList (QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
                QFile::remove (aSmall + QLatin1Char ('/') + anEntry);
                QDir (aSmall + QLatin1Char ('/') + anEntry).removeRecursively();
            }
            const QString anOutput = aSmall + QLatin1Char ('/') + aName;
            ASSERT_TRUE (TornavellTest::WriteBytes (anOutput, anOld));
            ASSERT_TRUE (aDisk.FillLeaving (aLeft));
            const TornavellTest::Result aRun = Convert ({ QStringLiteral ("-i"), aCase.first, QStringLiteral ("-e"), anOutput });
            EXPECT_EQ (aRun.myStatus, 1) << Text (aRun);
            EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("No space left on device"))) << Text (aRun);
            EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("is the disk full"))) << Text (aRun);
            EXPECT_EQ (QDir (aSmall).entryList (QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList ({ QStringLiteral ("fill"), aName }));
            EXPECT_EQ (TornavellTest::ReadBytes (anOutput), anOld);
        }
    }
}

// A log of VELTO_LOG_FILE on a disk that fills up while it is written (a
// file system of 200 KiB, mounted here, filled to 4 KiB of it) is told
// with the system's reason, however many records the step has beside it:
// the damaged as1 gives some 200, of which 20 are shown.
TEST_F (TornavellCli_RunTest, ALogCutShortByAFullDiskIsTold)
{
    WriteDamagedAs1();
    const QString aSmall = Path (QStringLiteral ("small"));
    ASSERT_TRUE (QDir().mkpath (aSmall));
    const SmallDisk aDisk (aSmall, "200k");
    if (!aDisk.Error().isEmpty()) {
        GTEST_SKIP() << "no small file system can be mounted here: " << aDisk.Error().toStdString();
    }
    ASSERT_TRUE (aDisk.FillLeaving (4096));
    QProcessEnvironment anEnv = myUser.Environment();
    const QString       aLog  = aSmall + QStringLiteral ("/run.log");
    anEnv.insert (QStringLiteral ("VELTO_LOG_FILE"), aLog);
    const TornavellTest::Result aRun =
        Convert ({ QStringLiteral ("-i"), QStringLiteral ("damaged.stp"), QStringLiteral ("-e"), QStringLiteral ("out.stl") }, &anEnv);
    EXPECT_EQ (aRun.myStatus, 3) << Text (aRun);
    EXPECT_TRUE (aRun.myErr.contains (QRegularExpression (
        QStringLiteral ("\\n  WARNING: The log file %1 of VELTO_LOG_FILE is cut short: nothing is written after its first \\d+ bytes \\(No space left on device\\)\\n")
            .arg (QRegularExpression::escape (aLog)))))
        << Text (aRun);
    EXPECT_EQ (aRun.myErr.count (QStringLiteral ("is cut short")), 1) << Text (aRun);
    EXPECT_GT (Faces (Path (QStringLiteral ("out.stl"))), 0);
}

// A layer's members are listed in the native XML in the order of the file,
// not in the order of the addresses its parts were made at, which differ
// with the threads that made them: 6,000 boxes in three layers (so many
// that even on one core the parts' addresses no longer follow the file)
// give the same bytes on one core and on eight, and python's XML reader
// finds each layer's refs rising.
TEST_F (TornavellCli_RunTest, LayerMembersComeInTheFilesOrderAtAnyThreadCount)
{
    const int   aNbBoxes = 6000;
    QStringList anEntities;
    const auto  anAdd = [&anEntities] (const QString& theEntity) {
        anEntities << theEntity;
        return QStringLiteral ("#%1").arg (anEntities.size());
    };
    const QString anOrigin  = anAdd (QStringLiteral ("IFCCARTESIANPOINT((0.,0.,0.))"));
    const QString aZ        = anAdd (QStringLiteral ("IFCDIRECTION((0.,0.,1.))"));
    const QString anX       = anAdd (QStringLiteral ("IFCDIRECTION((1.,0.,0.))"));
    const QString anAxes    = anAdd (QStringLiteral ("IFCAXIS2PLACEMENT3D(%1,%2,%3)").arg (anOrigin, aZ, anX));
    const QString aContext  = anAdd (QStringLiteral ("IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,%1,$)").arg (anAxes));
    const QString aUnit     = anAdd (QStringLiteral ("IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.)"));
    const QString aUnits    = anAdd (QStringLiteral ("IFCUNITASSIGNMENT((%1))").arg (aUnit));
    const QString aProject  = anAdd (QStringLiteral ("IFCPROJECT('0000000000000000000001',$,'P',$,$,$,$,(%1),%2)").arg (aContext, aUnits));
    const QString aPlace    = anAdd (QStringLiteral ("IFCLOCALPLACEMENT($,%1)").arg (anAxes));
    const QString aStorey   = anAdd (QStringLiteral ("IFCBUILDINGSTOREY('0000000000000000000002',$,'S',$,$,%1,$,$,.ELEMENT.,0.)").arg (aPlace));
    anAdd (QStringLiteral ("IFCRELAGGREGATES('0000000000000000000003',$,$,$,%1,(%2))").arg (aProject, aStorey));
    const QString aCorner   = anAdd (QStringLiteral ("IFCCARTESIANPOINT((0.,0.))"));
    const QString anX2      = anAdd (QStringLiteral ("IFCDIRECTION((1.,0.))"));
    const QString anAxes2   = anAdd (QStringLiteral ("IFCAXIS2PLACEMENT2D(%1,%2)").arg (aCorner, anX2));
    const QString aProfile  = anAdd (QStringLiteral ("IFCRECTANGLEPROFILEDEF(.AREA.,$,%1,0.5,0.5)").arg (anAxes2));
    QStringList aLayers[3];
    QStringList aProducts;
    for (int i = 0; i < aNbBoxes; ++i) {
        const QString aPoint = anAdd (QStringLiteral ("IFCCARTESIANPOINT((%1.,%2.,0.))").arg (i % 50).arg (i / 50));
        const QString anAt   = anAdd (QStringLiteral ("IFCAXIS2PLACEMENT3D(%1,%2,%3)").arg (aPoint, aZ, anX));
        const QString aLocal = anAdd (QStringLiteral ("IFCLOCALPLACEMENT(%1,%2)").arg (aPlace, anAt));
        const QString aSolid = anAdd (QStringLiteral ("IFCEXTRUDEDAREASOLID(%1,%2,%3,1.)").arg (aProfile, anAxes, aZ));
        const QString aRep   = anAdd (QStringLiteral ("IFCSHAPEREPRESENTATION(%1,'Body','SweptSolid',(%2))").arg (aContext, aSolid));
        const QString aShape = anAdd (QStringLiteral ("IFCPRODUCTDEFINITIONSHAPE($,$,(%1))").arg (aRep));
        aProducts << anAdd (QStringLiteral ("IFCBUILDINGELEMENTPROXY('%1',$,'B%2',$,$,%3,%4,$,$)")
                                .arg (i + 10, 22, 10, QLatin1Char ('0'))
                                .arg (i)
                                .arg (aLocal, aShape));
        aLayers[i % 3] << aRep;
    }
    for (int k = 0; k < 3; ++k) {
        anAdd (QStringLiteral ("IFCPRESENTATIONLAYERASSIGNMENT('L%1',$,(%2),$)").arg (k).arg (aLayers[k].join (QLatin1Char (','))));
    }
    anAdd (QStringLiteral ("IFCRELCONTAINEDINSPATIALSTRUCTURE('0000000000000000000004',$,$,$,(%1),%2)").arg (aProducts.join (QLatin1Char (',')), aStorey));
    QString aText = QStringLiteral ("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
                                    "FILE_NAME('layers.ifc','2027-01-05T00:00:00',(''),(''),'t','t','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n");
    for (int i = 0; i < anEntities.size(); ++i) {
        aText += QStringLiteral ("#%1=%2;\n").arg (i + 1).arg (anEntities.at (i));
    }
    aText += QStringLiteral ("ENDSEC;\nEND-ISO-10303-21;\n");
    Write (QStringLiteral ("layers.ifc"), aText.toLatin1());

    QProcessEnvironment anEnv = myUser.Environment();
    anEnv.insert (QStringLiteral ("VELTO_DETERMINISTIC_WRITE"), QStringLiteral ("1"));
    const QString aTaskset = QStandardPaths::findExecutable (QStringLiteral ("taskset"));
    if (aTaskset.isEmpty()) {
        GTEST_SKIP() << "taskset is not installed: no run can be held to one core";
    }
    const auto aConvert = [&] (const QString& theCores, const QString& theOutput) {
        const TornavellTest::Result aResult = TornavellTest::Run (
            aTaskset,
            { QStringLiteral ("-c"), theCores, TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), QStringLiteral ("-i"),
              QStringLiteral ("layers.ifc"), QStringLiteral ("-e"), theOutput },
            anEnv, myDir.path(), 120);
        EXPECT_EQ (aResult.myStatus, 0) << Text (aResult);
        return Read (theOutput);
    };
    const QByteArray aOne = aConvert (QStringLiteral ("0"), QStringLiteral ("one.xml"));
    ASSERT_FALSE (aOne.isEmpty());
    for (int aRun = 0; aRun < 3; ++aRun) {
        SCOPED_TRACE (aRun);
        EXPECT_TRUE (aConvert (QStringLiteral ("0-7"), QStringLiteral ("eight.xml")) == aOne);
    }
    const TornavellTest::Result aRefs = TornavellTest::Run (
        QStringLiteral ("/usr/bin/python3"),
        { QStringLiteral ("-c"),
          QStringLiteral ("import sys, xml.etree.ElementTree as E\n"
                          "for l in E.parse(sys.argv[1]).getroot().iter('layer'):\n"
                          "    r = [int(v) for v in l.get('refs', '').split()]\n"
                          "    print(l.get('name'), len(r), r == sorted(r))\n"),
          Path (QStringLiteral ("one.xml")) },
        QProcessEnvironment::systemEnvironment());
    EXPECT_EQ (aRefs.myOut.toStdString(), "L0 2000 True\nL1 2000 True\nL2 2000 True\n") << aRefs.myErr.toStdString();
}
