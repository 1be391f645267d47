// The converter's command as a new user meets it: options it does not know,
// settings it cannot take and the process-wide switches, each told before
// anything is read, through a tornavellconv process whose outputs other
// programs read (Coin3D, xmllint, assimp).

#include <TornavellTest.hxx>
#include <Velto/tests/common/VeltoNpmOracles.hxx>

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QProcessEnvironment>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>

class TornavellCli_CommandTest : public ::testing::Test, public TornavellTest::Workspace
{
protected:
    static QString Screw() { return TornavellTest::DataPath (QStringLiteral ("step/screw.step")); }

    //! The repository's own folder, above the tests folder.
    static QString Root() { return QDir::cleanPath (TornavellTest::Fixture (QStringLiteral ("../.."))); }

    //! The solids OCCT reads of a STEP file and their volume; -1 solids when
    //! it reads none.
    static std::pair<int, double> StepSolids (const QString& thePath)
    {
        STEPControl_Reader aReader;
        if (aReader.ReadFile (thePath.toLocal8Bit().constData()) != IFSelect_RetDone || aReader.TransferRoots() == 0) {
            return { -1, 0. };
        }
        const TopoDS_Shape aShape = aReader.OneShape();
        int aSolids = 0;
        for (TopExp_Explorer anExp (aShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
            ++aSolids;
        }
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (aShape, aProps);
        return { aSolids, aProps.Mass() };
    }

    //! The triangles of a binary STL and the points of their corners, counted
    //! by Python from the file's bytes; {-1, -1} when it cannot.
    static std::pair<int, int> StlTrianglesAndPoints (const QString& thePath)
    {
        const TornavellTest::Result aPoints = TornavellTest::Run (
            QStringLiteral ("/usr/bin/python3"),
            { QStringLiteral ("-c"),
              QStringLiteral ("import struct, sys\n"
                              "d = open(sys.argv[1], 'rb').read()\n"
                              "n = struct.unpack('<I', d[80:84])[0]\n"
                              "print(n, len({struct.unpack('<3f', d[84 + 50 * i + 12 + 12 * k:84 + 50 * i + 24 + 12 * k]) for i in range(n) for k in range(3)}))\n"),
              thePath },
            QProcessEnvironment::systemEnvironment());
        const QStringList aCounts = aPoints.myOut.split (QLatin1Char (' '));
        if (aPoints.myStatus != 0 || aCounts.size() != 2) {
            return { -1, -1 };
        }
        return { aCounts.at (0).toInt(), aCounts.at (1).trimmed().toInt() };
    }

    //! How many Viewpoint elements xmllint finds in an X3D file; -1 when it
    //! cannot read it.
    static int X3DViewpoints (const QString& thePath)
    {
        const TornavellTest::Result aRun =
            TornavellTest::Run (QStringLiteral ("xmllint"), { QStringLiteral ("--xpath"), QStringLiteral ("count(//Viewpoint)"), thePath },
                                QProcessEnvironment::systemEnvironment());
        bool isNumber = false;
        const int aCount = aRun.myOut.trimmed().toInt (&isNumber);
        return aRun.myStatus == 0 && isNumber ? aCount : -1;
    }
};

// A word of a dash that is no option is named as an unknown option with the
// options there are, before anything is read: never taken as a file.
TEST_F (TornavellCli_CommandTest, UnknownOptionsAreNamed)
{
    const struct { QStringList myArgs; const char* myOption; } THE_CASES[] = {
        { { QStringLiteral ("-x"), QStringLiteral ("foo") }, "-x" },
        { { QStringLiteral ("-i"), Screw(), QStringLiteral ("-o"), QStringLiteral ("x.stl") }, "-o" },
        { { QStringLiteral ("-i"), Screw(), QStringLiteral ("--output"), QStringLiteral ("x.stl") }, "--output" },
        { { QStringLiteral ("-i"), Screw(), QStringLiteral ("-e"), QStringLiteral ("y.stl"), QStringLiteral ("-v") }, "-v" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myOption);
        const TornavellTest::Result aResult = Convert (aCase.myArgs);
        EXPECT_EQ (aResult.myStatus, 1) << Text (aResult);
        EXPECT_TRUE (aResult.myErr.startsWith (QStringLiteral ("ERROR!: Unknown option %1: the options are -i (the files to import), -e (the "
                                                               "files to export to), -s (a settings file) and -h (help). Exiting\n")
                                                   .arg (QLatin1String (aCase.myOption))))
            << Text (aResult);
        EXPECT_TRUE (aResult.myErr.contains (QStringLiteral (" -h for help"))) << Text (aResult);
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("stands before any option"))) << Text (aResult);
        EXPECT_FALSE (aResult.myOut.contains (QStringLiteral ("Importing"))) << Text (aResult);
        EXPECT_TRUE (Others ({}).isEmpty()) << Others ({}).join (QLatin1Char (' ')).toStdString();
    }
}

// VELTO_SAVE_VIEWPOINT reaches the VRML and X3D writers of the converter,
// which reads the user's settings (without the key) before every run; the
// key of a settings file still turns it off.
TEST_F (TornavellCli_CommandTest, ViewpointSwitchReachesTheWriters)
{
    Write (QStringLiteral ("off.ini"), QByteArray ("[%7Bd13caad8-9ef2-4403-88d7-cc365cd77461%7D]\nsaveviewpoint=false\n"
                                                   "[%7Bb2bbfe9f-5537-4d30-ac54-a85ed7a7290a%7D]\nsaveviewpoint=false\n"));
    const struct { const char* myValue; bool myIsFileOff; int myViewpoints; } THE_CASES[] = {
        { "true", false, 1 },
        { nullptr, false, 0 },
        { "true", true, 0 },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (std::string (aCase.myValue ? aCase.myValue : "unset") + (aCase.myIsFileOff ? ", saveviewpoint=false" : ""));
        QProcessEnvironment anEnv = myUser.Environment();
        anEnv.remove (QStringLiteral ("VELTO_SAVE_VIEWPOINT"));
        if (aCase.myValue) {
            anEnv.insert (QStringLiteral ("VELTO_SAVE_VIEWPOINT"), QLatin1String (aCase.myValue));
        }
        QStringList anArgs { QStringLiteral ("-i"), Screw(), QStringLiteral ("-e"), QStringLiteral ("ev.wrl"), QStringLiteral ("ev.x3d") };
        if (aCase.myIsFileOff) {
            anArgs = QStringList { QStringLiteral ("-s"), QStringLiteral ("off.ini") } + anArgs;
        }
        const TornavellTest::Result aResult = Convert (anArgs, &anEnv);
        ASSERT_EQ (aResult.myStatus, 0) << Text (aResult);
        EXPECT_EQ (X3DViewpoints (Path (QStringLiteral ("ev.x3d"))), aCase.myViewpoints);
        const TornavellTest::Result aCoin = TornavellTest::Run (TornavellTest::BuildDir() + QStringLiteral ("/bin/vrml_coin_oracle"),
                                                                { Path (QStringLiteral ("ev.wrl")) }, QProcessEnvironment::systemEnvironment());
        EXPECT_EQ (aCoin.myStatus, 0) << aCoin.myErr.toStdString();
        EXPECT_GT (aCoin.myOut.indexOf (QStringLiteral ("\"triangles\": ")), 0) << aCoin.myOut.toStdString();
        EXPECT_EQ (QString::fromUtf8 (Read (QStringLiteral ("ev.wrl"))).count (QStringLiteral ("Viewpoint {")), aCase.myViewpoints);
    }
}

// A value a setting cannot take is told with the value used instead, before
// anything is read: the picture's sides and scale from a settings file, the
// repair budgets from the environment. The run goes on with those values.
TEST_F (TornavellCli_CommandTest, SettingsOutOfRangeAreToldFirst)
{
    const QByteArray aPicture ("[%7B7299022c-2011-4b30-962c-caaa39cbcb05%7D]\n");
    const struct { QByteArray myText; const char* myTold; } THE_FILES[] = {
        { aPicture + "width=-5\n", "Reading p.ini:\n  WARNING: Option \"width\": -5 from the settings is no positive number of pixels; 200 is used\n" },
        { aPicture + "height=0\n", "Reading p.ini:\n  WARNING: Option \"height\": 0 from the settings is no positive number of pixels; 200 is used\n" },
        { aPicture + "scale=-3\n",
          "Reading p.ini:\n  WARNING: Option \"scale\": -3 from the settings is no positive scale; the scale is chosen by the size\n" },
    };
    for (const auto& aCase : THE_FILES) {
        SCOPED_TRACE (aCase.myText.toStdString());
        Write (QStringLiteral ("p.ini"), aCase.myText);
        const TornavellTest::Result aResult =
            Convert ({ QStringLiteral ("-s"), QStringLiteral ("p.ini"), QStringLiteral ("-i"), Screw(), QStringLiteral ("-e"), QStringLiteral ("p.stl") });
        EXPECT_EQ (aResult.myStatus, 0) << Text (aResult);
        EXPECT_TRUE (aResult.myErr.startsWith (QLatin1String (aCase.myTold))) << Text (aResult);
        EXPECT_GT (Faces (Path (QStringLiteral ("p.stl"))), 0);
    }

    const struct { const char* myVariable; const char* myValue; const char* myTold; } THE_VARIABLES[] = {
        { "VELTO_SHAPEHEALING_FACEBUDGET", "-1", "WARNING: VELTO_SHAPEHEALING_FACEBUDGET=-1 is not a number of at least 0: 10 is used\n" },
        { "VELTO_SHAPEHEALING_BODYBUDGET", "-1", "WARNING: VELTO_SHAPEHEALING_BODYBUDGET=-1 is not a number of at least 0: 300 is used\n" },
        { "VELTO_SHAPEHEALING_FACEBUDGET", "x", "WARNING: VELTO_SHAPEHEALING_FACEBUDGET=x is not a number: the default is used\n" },
    };
    for (const auto& aCase : THE_VARIABLES) {
        SCOPED_TRACE (std::string (aCase.myVariable) + "=" + aCase.myValue);
        QProcessEnvironment anEnv = myUser.Environment();
        anEnv.insert (QLatin1String (aCase.myVariable), QLatin1String (aCase.myValue));
        const TornavellTest::Result aResult = Convert ({ QStringLiteral ("-i"), Screw(), QStringLiteral ("-e"), QStringLiteral ("b.stl") }, &anEnv);
        EXPECT_EQ (aResult.myStatus, 0) << Text (aResult);
        EXPECT_TRUE (aResult.myErr.startsWith (QStringLiteral ("Starting:\n  ") + QLatin1String (aCase.myTold))) << Text (aResult);
        EXPECT_GT (Faces (Path (QStringLiteral ("b.stl"))), 0);
    }
}

// The first command's sample is the repository's own: the block with a hole
// converts to native XML and STEP and back, and OCCT reads the same solid in
// each STEP file (60 x 40 x 20 mm less a hole of radius 10 mm).
TEST_F (TornavellCli_CommandTest, TheRepositorysSampleConverts)
{
    const QString aSample = Root() + QStringLiteral ("/doc/samples/block-with-hole.step");
    ASSERT_TRUE (QFileInfo (aSample).isFile()) << aSample.toStdString();
    const TornavellTest::Result aThere =
        Convert ({ QStringLiteral ("-i"), aSample, QStringLiteral ("-e"), QStringLiteral ("s.xml"), QStringLiteral ("s.step") });
    ASSERT_EQ (aThere.myStatus, 0) << Text (aThere);
    EXPECT_TRUE (aThere.myErr.isEmpty()) << Text (aThere);
    const TornavellTest::Result aBack = Convert ({ QStringLiteral ("-i"), QStringLiteral ("s.xml"), QStringLiteral ("-e"), QStringLiteral ("back.stp") });
    ASSERT_EQ (aBack.myStatus, 0) << Text (aBack);
    const double aVolume = 60. * 40. * 20. - M_PI * 10. * 10. * 20.;
    for (const QString& aFile : { aSample, Path (QStringLiteral ("s.step")), Path (QStringLiteral ("back.stp")) }) {
        SCOPED_TRACE (aFile.toStdString());
        const std::pair<int, double> aSolids = StepSolids (aFile);
        EXPECT_EQ (aSolids.first, 1);
        EXPECT_NEAR (aSolids.second, aVolume, 1e-3 * aVolume);
    }
}

// No script or build file names a folder of one machine: a clone anywhere
// builds and runs with the files beside it.
TEST_F (TornavellCli_CommandTest, ScriptsNameNoMachinesFolder)
{
    QStringList aFiles;
    for (const char* aFolder : { "scripts", "cmake" }) {
        QDirIterator anIt (Root() + QLatin1Char ('/') + QLatin1String (aFolder), QDir::Files);
        while (anIt.hasNext()) {
            aFiles << anIt.next();
        }
    }
    QDirIterator aLists (Root(), { QStringLiteral ("CMakeLists.txt"), QStringLiteral ("CMakePresets.json") }, QDir::Files,
                         QDirIterator::Subdirectories);
    while (aLists.hasNext()) {
        const QString aFile = aLists.next();
        if (!aFile.contains (QStringLiteral ("/build/"))) {
            aFiles << aFile;
        }
    }
    ASSERT_FALSE (aFiles.isEmpty());
    const QRegularExpression aMachine (QStringLiteral ("(^|[\\s\"'=(:])/(work|home|root|mnt|srv)/"));
    for (const QString& aFile : aFiles) {
        const QStringList aLines = QString::fromUtf8 (TornavellTest::ReadBytes (aFile)).split (QLatin1Char ('\n'));
        for (int i = 0; i < aLines.size(); ++i) {
            EXPECT_FALSE (aLines.at (i).contains (aMachine)) << aFile.toStdString() << ":" << i + 1 << ": " << aLines.at (i).toStdString();
        }
    }
}

// The desktop program under a DISPLAY that no server answers says in one
// sentence that the display cannot be opened and how to run it (status 1),
// instead of the toolkit's abort (134) in its own words.
TEST_F (TornavellCli_CommandTest, DesktopUnderADisplayWithoutAServer)
{
    if (QFileInfo::exists (QStringLiteral ("/tmp/.X11-unix/X99"))) {
        GTEST_SKIP() << "a server answers on :99";
    }
    const QString aLink = Path (QStringLiteral ("tornavell"));
    ASSERT_TRUE (QFile::link (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), aLink));
    for (const char* aPlatform : { "", "xcb" }) {
        SCOPED_TRACE (aPlatform);
        QProcessEnvironment anEnv = myUser.Environment();
        anEnv.remove (QStringLiteral ("WAYLAND_DISPLAY"));
        anEnv.remove (QStringLiteral ("QT_QPA_PLATFORM"));
        if (*aPlatform) {
            anEnv.insert (QStringLiteral ("QT_QPA_PLATFORM"), QLatin1String (aPlatform));
        }
        anEnv.insert (QStringLiteral ("DISPLAY"), QStringLiteral (":99"));
        const TornavellTest::Result aResult = TornavellTest::Run (aLink, { Screw() }, anEnv, myDir.path());
        EXPECT_EQ (aResult.myStatus, 1) << Text (aResult);
        EXPECT_EQ (aResult.myErr, aLink + QStringLiteral (": the desktop program needs a display, and the display \":99\" of DISPLAY cannot be "
                                                          "opened: start its X server, set DISPLAY to a display that runs, or run the program "
                                                          "under a virtual display (xvfb-run ")
                                      + aLink + QStringLiteral (" ...).\n"))
            << Text (aResult);
        EXPECT_TRUE (aResult.myOut.isEmpty()) << Text (aResult);
    }
}

// Small words as a user reads them: the SAT header names the version it is
// written as, a layer without a name is said to be unnamed, the STL
// exporter's group written in capitals is its own, and a native write that
// leaves a mesh out by its switch says so.
TEST_F (TornavellCli_CommandTest, SmallWordsSayWhatTheyMean)
{
    const QString aSample = Root() + QStringLiteral ("/doc/samples/block-with-hole.step");

    // The SAT header's version string, at each version the writer writes.
    Write (QStringLiteral ("sat4.ini"), QByteArray ("[%7B62c7c279-ae3a-47ac-9342-d471ec37c2b8%7D]\nformat=0\n"));
    const struct { const char* mySettings; const char* myFirst; const char* myString; } THE_SATS[] = {
        { nullptr, "700 ", "@8 ACIS 7.0 @" },
        { "sat4.ini", "400 ", " 8 ACIS 4.0 " },
    };
    for (const auto& aCase : THE_SATS) {
        SCOPED_TRACE (aCase.myFirst);
        QStringList anArgs { QStringLiteral ("-i"), aSample, QStringLiteral ("-e"), QStringLiteral ("out.sat") };
        if (aCase.mySettings) {
            anArgs = QStringList { QStringLiteral ("-s"), QLatin1String (aCase.mySettings) } + anArgs;
        }
        const TornavellTest::Result aResult = Convert (anArgs);
        ASSERT_EQ (aResult.myStatus, 0) << Text (aResult);
        const QList<QByteArray> aLines = Read (QStringLiteral ("out.sat")).split ('\n');
        ASSERT_GT (aLines.size(), 2);
        EXPECT_TRUE (aLines.at (0).startsWith (aCase.myFirst)) << aLines.at (0).toStdString();
        EXPECT_TRUE (aLines.at (1).contains (aCase.myString)) << aLines.at (1).toStdString();
        EXPECT_FALSE (aLines.at (1).contains ("28.0")) << aLines.at (1).toStdString();
    }

    // A layer without a name, which a writer without layers loses.
    QByteArray aLayered = TornavellTest::ReadBytes (aSample);
    const int anEnd = aLayered.lastIndexOf ("ENDSEC;");
    ASSERT_GT (anEnd, 0);
    aLayered.insert (anEnd, "#900=PRESENTATION_LAYER_ASSIGNMENT('L1','',(#9));\n");
    Write (QStringLiteral ("layered.step"), aLayered);
    Write (QStringLiteral ("layers.ini"), QByteArray ("[%7B8c4d235e-957b-428a-be5f-f3d3fa4cf9ec%7D]\nsavelayers=true\n"));
    const TornavellTest::Result aNative = Convert ({ QStringLiteral ("-s"), QStringLiteral ("layers.ini"), QStringLiteral ("-i"),
                                                     QStringLiteral ("layered.step"), QStringLiteral ("-e"), QStringLiteral ("layered.xml") });
    ASSERT_EQ (aNative.myStatus, 0) << Text (aNative);
    QByteArray anXml = Read (QStringLiteral ("layered.xml"));
    ASSERT_TRUE (anXml.contains ("<layer name=\"L1\"")) << anXml.left (600).toStdString();
    Write (QStringLiteral ("unnamed.xml"), anXml.replace ("<layer name=\"L1\"", "<layer name=\"\""));
    const TornavellTest::Result aLost =
        Convert ({ QStringLiteral ("-i"), QStringLiteral ("unnamed.xml"), QStringLiteral ("-e"), QStringLiteral ("out.x_t") });
    EXPECT_EQ (aLost.myStatus, 0) << Text (aLost);
    EXPECT_TRUE (aLost.myErr.contains (QStringLiteral ("WARNING: XT writer: the file keeps no layers; layer (unnamed) is lost\n"))) << Text (aLost);
    EXPECT_FALSE (aLost.myErr.contains (QStringLiteral ("\"\""))) << Text (aLost);

    // The STL exporter's group in capitals: its switch is taken (an ASCII
    // file, which assimp reads whole) and a misspelt key in it is told as
    // one of the STL exporter.
    const QString aSpider = TornavellTest::DataPath (QStringLiteral ("stl/Spider_binary.stl"));
    Write (QStringLiteral ("caps.ini"), QByteArray ("[%7BEF0714CA-FD0E-4D98-9FD5-94648099AF56%7D]\nascii.mode=true\nunitz=2\n"));
    const TornavellTest::Result aCaps =
        Convert ({ QStringLiteral ("-s"), QStringLiteral ("caps.ini"), QStringLiteral ("-i"), aSpider, QStringLiteral ("-e"), QStringLiteral ("caps.stl") });
    EXPECT_EQ (aCaps.myStatus, 0) << Text (aCaps);
    EXPECT_FALSE (aCaps.myErr.contains (QStringLiteral ("no installed plug-in object"))) << Text (aCaps);
    EXPECT_TRUE (aCaps.myErr.contains (QStringLiteral ("WARNING: caps.ini, line 3: the key \"unitz\" is no setting of the STL exporter")))
        << Text (aCaps);
    EXPECT_TRUE (Read (QStringLiteral ("caps.stl")).startsWith ("solid ")) << Read (QStringLiteral ("caps.stl")).left (80).toStdString();
    // (The writer leaves out the spider's 56 facets of no area, and says so.)
    EXPECT_EQ (Read (QStringLiteral ("caps.stl")).count ("facet normal"), 1312);
    EXPECT_GT (Faces (Path (QStringLiteral ("caps.stl"))), 0);

    // savepoly=false on a mesh without a B-rep leaves the part without
    // geometry: a WARNING says so, and xmllint finds no mesh in the file.
    Write (QStringLiteral ("nopoly.ini"), QByteArray ("[%7B8c4d235e-957b-428a-be5f-f3d3fa4cf9ec%7D]\nsavepoly=false\n"));
    const TornavellTest::Result aNoPoly =
        Convert ({ QStringLiteral ("-s"), QStringLiteral ("nopoly.ini"), QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("stl/triangle.stl")),
                   QStringLiteral ("-e"), QStringLiteral ("nopoly.xml") });
    EXPECT_EQ (aNoPoly.myStatus, 0) << Text (aNoPoly);
    EXPECT_TRUE (aNoPoly.myErr.contains (QStringLiteral ("WARNING: native writer: savepoly=false leaves out the mesh of 1 part without a B-rep "
                                                         "(\"testTriangle\"): it is written without geometry\n")))
        << Text (aNoPoly);
    const TornavellTest::Result aMeshes =
        TornavellTest::Run (QStringLiteral ("xmllint"), { QStringLiteral ("--xpath"), QStringLiteral ("count(//mesh)"), Path (QStringLiteral ("nopoly.xml")) },
                            QProcessEnvironment::systemEnvironment());
    EXPECT_EQ (aMeshes.myOut.trimmed(), QStringLiteral ("0")) << aMeshes.myErr.toStdString();
    // The JT writer's switch alike.
    Write (QStringLiteral ("jtnopoly.ini"), QByteArray ("[%7B5129dc5b-43dc-4a18-a041-964a7440339e%7D]\nsavepoly=false\nsplit=0\n"));
    const TornavellTest::Result aJT =
        Convert ({ QStringLiteral ("-s"), QStringLiteral ("jtnopoly.ini"), QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("stl/triangle.stl")),
                   QStringLiteral ("-e"), QStringLiteral ("nopoly.jt") });
    EXPECT_EQ (aJT.myStatus, 0) << Text (aJT);
    EXPECT_TRUE (aJT.myErr.contains (QStringLiteral ("WARNING: JT writer: savepoly=false leaves out the mesh of 1 part without a B-rep "
                                                     "(\"testTriangle\"): it is written without geometry\n")))
        << Text (aJT);
    // A B-rep part keeps its geometry without its mesh: nothing to tell.
    const TornavellTest::Result aBRep = Convert ({ QStringLiteral ("-s"), QStringLiteral ("nopoly.ini"), QStringLiteral ("-i"), aSample,
                                                   QStringLiteral ("-e"), QStringLiteral ("brep.xml") });
    EXPECT_EQ (aBRep.myStatus, 0) << Text (aBRep);
    EXPECT_TRUE (aBRep.myErr.isEmpty()) << Text (aBRep);
}

// An OBJ written from an STL shares its vertices: one "v" line for each
// point of the STL's corners (counted here by Python from the STL's bytes),
// and assimp reads every triangle.
TEST_F (TornavellCli_CommandTest, ObjFromStlSharesItsVertices)
{
    const QString aSpider = TornavellTest::DataPath (QStringLiteral ("stl/Spider_binary.stl"));
    const TornavellTest::Result aResult = Convert ({ QStringLiteral ("-i"), aSpider, QStringLiteral ("-e"), QStringLiteral ("spider.obj") });
    ASSERT_EQ (aResult.myStatus, 0) << Text (aResult);
    const std::pair<int, int> aCounts = StlTrianglesAndPoints (aSpider);
    ASSERT_GT (aCounts.second, 0);
    const QList<QByteArray> aLines = Read (QStringLiteral ("spider.obj")).split ('\n');
    const auto aCount = [&aLines] (const char* thePrefix) {
        return int (std::count_if (aLines.begin(), aLines.end(), [thePrefix] (const QByteArray& theLine) { return theLine.startsWith (thePrefix); }));
    };
    EXPECT_EQ (aCount ("v "), aCounts.second);
    EXPECT_EQ (aCount ("f "), aCounts.first);
    EXPECT_EQ (Faces (Path (QStringLiteral ("spider.obj"))), aCounts.first);
}

// The other mesh formats share an STL's points alike: each reader finds one
// vertex for each point of the STL's corners and every triangle (the glTF
// writer leaves out the spider's 56 triangles of no area, and says so).
// Coin3D counts the VRML's coordinates, assimp the X3D's and the GLB's,
// pycollada the Collada's and fbx-parser the FBX's control points.
TEST_F (TornavellCli_CommandTest, MeshFormatsFromStlShareTheirVertices)
{
    const QString aSpider = TornavellTest::DataPath (QStringLiteral ("stl/Spider_binary.stl"));
    const std::pair<int, int> aCounts = StlTrianglesAndPoints (aSpider);
    ASSERT_GT (aCounts.second, 0);
    const QStringList anOutputs { QStringLiteral ("spider.wrl"), QStringLiteral ("spider.x3d"), QStringLiteral ("spider.glb"),
                                  QStringLiteral ("spider.dae"), QStringLiteral ("spider.fbx") };
    const TornavellTest::Result aResult = Convert (QStringList { QStringLiteral ("-i"), aSpider, QStringLiteral ("-e") } + anOutputs);
    ASSERT_EQ (aResult.myStatus, 0) << Text (aResult);

    const QProcessEnvironment aSystem = QProcessEnvironment::systemEnvironment();
    const auto aMatch = [] (const QString& theText, const char* thePattern) {
        const QRegularExpressionMatch aFound = QRegularExpression (QLatin1String (thePattern)).match (theText);
        return aFound.hasMatch() ? aFound.captured (1).toInt() : -1;
    };
    //! The vertices and triangles a judge reads of the file, and its console.
    struct Reading { int myVertices; int myTriangles; QString myText; };
    const auto aCoin = [&] (const QString& thePath) {
        const TornavellTest::Result aRun = TornavellTest::Run (TornavellTest::BuildDir() + QStringLiteral ("/bin/vrml_coin_oracle"), { thePath }, aSystem);
        const QJsonObject aRoot = QJsonDocument::fromJson (aRun.myOut.toUtf8()).object();
        return Reading { aRoot.value (QStringLiteral ("points")).toInt (-1), aRoot.value (QStringLiteral ("triangles")).toInt (-1), aRun.myErr };
    };
    const auto anAssimp = [&] (const QString& thePath) {
        // -r: as the file holds them, without assimp's joining of vertices.
        const TornavellTest::Result aRun = TornavellTest::Run (QStringLiteral ("assimp"), { QStringLiteral ("info"), thePath, QStringLiteral ("-r") }, aSystem);
        return Reading { aMatch (aRun.myOut, "Vertices:\\s+(\\d+)"), aMatch (aRun.myOut, "Faces:\\s+(\\d+)"), aRun.myErr };
    };
    const auto aPycollada = [&] (const QString& thePath) {
        const TornavellTest::Result aRun = TornavellTest::Run (
            QStringLiteral ("/usr/bin/python3"),
            { QStringLiteral ("-c"),
              QStringLiteral ("import collada, sys\n"
                              "d = collada.Collada(sys.argv[1])\n"
                              "p = [p for g in d.geometries for p in g.primitives]\n"
                              "print(sum(len(q.vertex) for q in p), sum(len(q) for q in p))\n"),
              thePath },
            aSystem);
        return Reading { aMatch (aRun.myOut, "^(\\d+) "), aMatch (aRun.myOut, " (\\d+)"), aRun.myErr };
    };
    const auto aFbxParser = [&] (const QString& thePath) {
        QProcessEnvironment anEnv = aSystem;
        anEnv.insert (QStringLiteral ("NODE_PATH"), QString::fromStdString (VeltoNpmOracles::NodeModules ("FBX")));
        const TornavellTest::Result aRun = TornavellTest::Run (
            QStringLiteral ("node"), { Root() + QStringLiteral ("/FBX/tests/common/fbx_oracle.mjs"), QStringLiteral ("tree"), thePath }, anEnv);
        return Reading { aMatch (aRun.myOut, "points=(\\d+)"), aMatch (aRun.myOut, "polygons=(\\d+)"), aRun.myErr };
    };
    const int aWithArea = aCounts.first - 56;
    const struct { const char* myFile; std::function<Reading (const QString&)> myJudge; int myTriangles; } THE_CASES[] = {
        { "spider.wrl", aCoin, aCounts.first },      { "spider.x3d", anAssimp, aCounts.first }, { "spider.glb", anAssimp, aWithArea },
        { "spider.dae", aPycollada, aCounts.first }, { "spider.fbx", aFbxParser, aCounts.first },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myFile);
        const Reading aReading = aCase.myJudge (Path (QLatin1String (aCase.myFile)));
        EXPECT_EQ (aReading.myVertices, aCounts.second) << aReading.myText.toStdString();
        EXPECT_EQ (aReading.myTriangles, aCase.myTriangles) << aReading.myText.toStdString();
    }
}

// VELTO_DETERMINISTIC_WRITE=1: every writer's file (the JT part files too)
// is the same bytes from run to run, its time the fixed 1 January 2000
// (pycollada reads it from the Collada asset). Without it, two runs at one
// instant of a frozen clock (faketime, where installed) give the same bytes
// too, but for the native XML's document id: the files differ by the time
// they hold alone.
TEST_F (TornavellCli_CommandTest, DeterministicWritesGiveTheSameBytes)
{
    const QString     anAssembly = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    const QStringList anOutputs { QStringLiteral ("a.jt"),  QStringLiteral ("a.fbx"), QStringLiteral ("a.vnr"),  QStringLiteral ("a.xml"),
                                  QStringLiteral ("a.json"), QStringLiteral ("a.dae"), QStringLiteral ("a.igs"),  QStringLiteral ("a.step"),
                                  QStringLiteral ("a.x_t"), QStringLiteral ("a.sat"), QStringLiteral ("a.3dm"), QStringLiteral ("a.glb") };
    //! Writes every output into the folder; the files written, by name.
    const auto aWrite = [&] (const QString& theFolder, const QProcessEnvironment& theEnv, const QString& theFaketime) {
        QDir().mkpath (Path (theFolder));
        QStringList anArgs = QStringList { QStringLiteral ("-i"), anAssembly, QStringLiteral ("-e") } + anOutputs;
        const QString aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
        const TornavellTest::Result aResult =
            theFaketime.isEmpty() ? TornavellTest::Run (aConverter, anArgs, theEnv, Path (theFolder))
                                  : TornavellTest::Run (theFaketime, QStringList { QStringLiteral ("-f"), QStringLiteral ("2024-03-01 10:00:00"), aConverter } + anArgs,
                                                        theEnv, Path (theFolder));
        EXPECT_EQ (aResult.myStatus, 0) << Text (aResult);
        std::map<QString, QByteArray> aFiles;
        QDirIterator anIt (Path (theFolder), QDir::Files, QDirIterator::Subdirectories);
        while (anIt.hasNext()) {
            const QString aFile = anIt.next();
            aFiles[aFile.mid (Path (theFolder).size() + 1)] = TornavellTest::ReadBytes (aFile);
        }
        return aFiles;
    };

    QProcessEnvironment aFixed = myUser.Environment();
    aFixed.insert (QStringLiteral ("VELTO_DETERMINISTIC_WRITE"), QStringLiteral ("1"));
    const std::map<QString, QByteArray> aFirst = aWrite (QStringLiteral ("d1"), aFixed, QString());
    ::sleep (1);
    const std::map<QString, QByteArray> aSecond = aWrite (QStringLiteral ("d2"), aFixed, QString());
    ASSERT_EQ (aFirst.size(), aSecond.size());
    EXPECT_GT (aFirst.size(), size_t (anOutputs.size())) << "the JT part files";
    for (const auto& aFile : aFirst) {
        EXPECT_TRUE (aSecond.count (aFile.first) && aSecond.at (aFile.first) == aFile.second) << aFile.first.toStdString();
    }
    const TornavellTest::Result aCollada = TornavellTest::Run (
        QStringLiteral ("/usr/bin/python3"),
        { QStringLiteral ("-c"), QStringLiteral ("import collada, sys\nprint(collada.Collada(sys.argv[1]).assetInfo.created.isoformat())"),
          Path (QStringLiteral ("d1/a.dae")) },
        QProcessEnvironment::systemEnvironment());
    EXPECT_EQ (aCollada.myOut.trimmed(), QStringLiteral ("2000-01-01T00:00:00")) << aCollada.myErr.toStdString();

    const QString aFaketime = QStandardPaths::findExecutable (QStringLiteral ("faketime"));
    if (aFaketime.isEmpty()) {
        GTEST_SKIP() << "faketime is not installed: the runs without the setting are not compared";
    }
    const std::map<QString, QByteArray> aThird  = aWrite (QStringLiteral ("f1"), myUser.Environment(), aFaketime);
    const std::map<QString, QByteArray> aFourth = aWrite (QStringLiteral ("f2"), myUser.Environment(), aFaketime);
    ASSERT_EQ (aThird.size(), aFirst.size());
    for (const auto& aFile : aThird) {
        SCOPED_TRACE (aFile.first.toStdString());
        ASSERT_TRUE (aFourth.count (aFile.first));
        if (aFile.first == QLatin1String ("a.xml")) {
            // The document's id is new at every write.
            const QRegularExpression anId (QStringLiteral ("uuid=\"[0-9a-f-]{36}\""));
            EXPECT_EQ (QString::fromUtf8 (aFile.second).replace (anId, QString()),
                       QString::fromUtf8 (aFourth.at (aFile.first)).replace (anId, QString()));
        } else {
            EXPECT_TRUE (aFourth.at (aFile.first) == aFile.second);
        }
    }
}
