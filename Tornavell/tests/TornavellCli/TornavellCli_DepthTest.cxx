// Deep assembly structures through the converter's writers and readers: a
// chain of nested assemblies, each one instance of the one below moved by
// 1 mm, over the sphere part of the shared test file bug24283_spheres.stp
// (read in place, its native XML made by the converter). Each output is
// read back by assimp, pycollada or the converter's own reader, and judged
// by its triangles and where they lie.

#include <TornavellTest.hxx>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

//! The number of triangles and the extent in x of a binary STL file: the
//! count is that of its header, checked against its size.
struct TornavellCli_DepthTest_Extent
{
    int    myTriangles = -1;
    double myMinX      = std::numeric_limits<double>::max();
    double myMaxX      = -std::numeric_limits<double>::max();
};

TornavellCli_DepthTest_Extent TornavellCli_DepthTest_Stl (const QString& thePath)
{
    TornavellCli_DepthTest_Extent anExtent;
    const QByteArray              aBytes = TornavellTest::ReadBytes (thePath);
    if (aBytes.size() < 84) {
        return anExtent;
    }
    quint32 aCount = 0;
    std::memcpy (&aCount, aBytes.constData() + 80, 4);
    if (static_cast<qint64> (aBytes.size()) != 84 + 50 * static_cast<qint64> (aCount)) {
        return anExtent;
    }
    anExtent.myTriangles = static_cast<int> (aCount);
    for (quint32 i = 0; i < aCount; ++i) {
        for (int k = 0; k < 3; ++k) {
            float anX = 0.f;
            std::memcpy (&anX, aBytes.constData() + 84 + 50 * i + 12 + 12 * k, 4);
            anExtent.myMinX = std::min (anExtent.myMinX, static_cast<double> (anX));
            anExtent.myMaxX = std::max (anExtent.myMaxX, static_cast<double> (anX));
        }
    }
    return anExtent;
}

//! The same, as pycollada reads a Collada file (in millimetres).
TornavellCli_DepthTest_Extent TornavellCli_DepthTest_Collada (const QString& thePath)
{
    const QString aScript = QStringLiteral (
        "import collada, sys\n"
        "d = collada.Collada(sys.argv[1])\n"
        "n = 0; xs = []\n"
        "for g in d.scene.objects('geometry'):\n"
        "    for p in g.primitives():\n"
        "        v = p.vertex[p.vertex_index].reshape(-1, 3)\n"
        "        n += len(v) // 3; xs += [x * 1000. for x in v[:, 0]]\n"
        "print(n, min(xs), max(xs))\n");
    const TornavellTest::Result aRun =
        TornavellTest::Run (QStringLiteral ("/usr/bin/python3"), { QStringLiteral ("-c"), aScript, thePath }, QProcessEnvironment::systemEnvironment());
    TornavellCli_DepthTest_Extent anExtent;
    const QStringList aWords = aRun.myOut.split (QLatin1Char (' '), Qt::SkipEmptyParts);
    if (aRun.myStatus == 0 && aWords.size() == 3) {
        anExtent.myTriangles = aWords.at (0).toInt();
        anExtent.myMinX      = aWords.at (1).toDouble();
        anExtent.myMaxX      = aWords.at (2).toDouble();
    }
    return anExtent;
}

//! The same, as Coin3D reads a VRML file (in millimetres; -1 triangles when
//! it cannot), through the oracle built beside the tests.
TornavellCli_DepthTest_Extent TornavellCli_DepthTest_Coin (const QString& thePath)
{
    const QString               anOracle = QCoreApplication::applicationDirPath() + QStringLiteral ("/../bin/vrml_coin_oracle");
    const TornavellTest::Result aRun     = TornavellTest::Run (anOracle, { thePath }, QProcessEnvironment::systemEnvironment());
    TornavellCli_DepthTest_Extent anExtent;
    const QJsonObject             aRead = QJsonDocument::fromJson (aRun.myOut.toUtf8()).object();
    const QJsonArray              aBox  = aRead.value (QStringLiteral ("box")).toArray();
    if (aRun.myStatus == 0 && aBox.size() == 6) {
        anExtent.myTriangles = aRead.value (QStringLiteral ("triangles")).toInt();
        anExtent.myMinX      = aBox.at (0).toDouble() * 1000.;
        anExtent.myMaxX      = aBox.at (3).toDouble() * 1000.;
    }
    return anExtent;
}

//! The solids OCCT reads from a .brep file, their volume and the x of their
//! centre of mass.
struct TornavellCli_DepthTest_Solids
{
    int    myNbSolids = -1;
    double myVolume   = 0.;
    double myMidX     = 0.;
};

TornavellCli_DepthTest_Solids TornavellCli_DepthTest_Brep (const QString& thePath)
{
    TornavellCli_DepthTest_Solids aSolids;
    TopoDS_Shape                  aShape;
    BRep_Builder                  aBuilder;
    if (!BRepTools::Read (aShape, thePath.toLocal8Bit().constData(), aBuilder)) {
        return aSolids;
    }
    aSolids.myNbSolids = 0;
    for (TopExp_Explorer anExp (aShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        ++aSolids.myNbSolids;
    }
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (aShape, aProps);
    aSolids.myVolume = aProps.Mass();
    aSolids.myMidX   = aSolids.myVolume > 0. ? aProps.CentreOfMass().X() : 0.;
    return aSolids;
}

} // namespace

class TornavellCli_DepthTest : public ::testing::Test, public TornavellTest::Workspace
{
protected:
    //! The native XML of a chain of theLevels assemblies over the sphere
    //! part, written as chain.xml: the part sits theLevels mm along x.
    void WriteChain (int theLevels)
    {
        const TornavellTest::Result aSeed = Convert ({ QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("step/bug24283_spheres.stp")),
                                                       QStringLiteral ("-e"), QStringLiteral ("seed.xml") });
        ASSERT_EQ (aSeed.myStatus, 0) << Text (aSeed);
        const QByteArray aText = TornavellTest::ReadBytes (Path (QStringLiteral ("seed.xml")));
        const int        aGraph = aText.indexOf ("  <graph");
        const QRegularExpressionMatch aPart =
            QRegularExpression (QStringLiteral ("<part name=\"[^\"]*\" id=\"(\\d+)\"[^>]*/>")).match (QString::fromUtf8 (aText));
        ASSERT_TRUE (aGraph > 0 && aPart.hasMatch());
        QByteArray aChain = aText.left (aGraph);
        QByteArray anElements = "    " + aPart.captured (0).toUtf8() + "\n";
        int        aBelow     = aPart.captured (1).toInt();
        int        anId       = 100000;
        for (int i = 0; i < theLevels; ++i) {
            anElements += "    <instance id=\"" + QByteArray::number (anId) + "\" ref=\"" + QByteArray::number (aBelow)
                        + "\"><transformation rotation=\"1 0 0 0 1 0 0 0 1\" translation=\"1 0 0\"/></instance>\n";
            anElements += "    <assembly name=\"a" + QByteArray::number (i) + "\" id=\"" + QByteArray::number (anId + 1) + "\" children=\""
                        + QByteArray::number (anId) + "\"/>\n";
            aBelow = anId + 1;
            anId += 2;
        }
        aChain += "  <graph size=\"" + QByteArray::number (2 * theLevels + 1) + "\" roots=\"" + QByteArray::number (aBelow) + "\">\n" + anElements
                + "  </graph>\n</velto>\n";
        ASSERT_TRUE (TornavellTest::WriteBytes (Path (QStringLiteral ("chain.xml")), aChain));
        // The seed's own sphere, read back, gives the count to expect.
        const TornavellTest::Result aPlain = Convert ({ QStringLiteral ("-i"), QStringLiteral ("seed.xml"), QStringLiteral ("-e"), QStringLiteral ("seed.stl") });
        ASSERT_EQ (aPlain.myStatus, 0) << Text (aPlain);
    }
};

// A chain of 10,000 assemblies, as deep as the native file holds it,
// through every writer: none crashes (STL walked the scene by recursion,
// assimp's Collada writer too), and the mesh writers place the sphere
// 10,000 mm out, whole. Collada keeps 200 levels of nodes, the rest as
// nodes of the last, each with its placement, and says so.
TEST_F (TornavellCli_DepthTest, DeepChainsAreWrittenWhole)
{
    WriteChain (10000);
    const int aSphere = TornavellCli_DepthTest_Stl (Path (QStringLiteral ("seed.stl"))).myTriangles / 2;
    ASSERT_GT (aSphere, 100);
    for (const char* aSuffix : { "stl", "dae", "obj", "glb", "wrl", "fbx", "dxf", "3dm", "stp", "igs", "x_t", "sat", "jt", "xml", "brep", "x3d" }) {
        SCOPED_TRACE (aSuffix);
        const QString               anOutput = QStringLiteral ("c.") + QLatin1String (aSuffix);
        const TornavellTest::Result aRun     = Convert ({ QStringLiteral ("-i"), QStringLiteral ("chain.xml"), QStringLiteral ("-e"), anOutput });
        // The X3D writer leaves out, with an ERROR, what lies deeper than
        // the 512 levels its readers take.
        EXPECT_EQ (aRun.myStatus, QByteArray (aSuffix) == "x3d" ? 3 : 0) << Text (aRun);
        EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("unhandled"))) << Text (aRun);
    }
    const TornavellCli_DepthTest_Extent anStl = TornavellCli_DepthTest_Stl (Path (QStringLiteral ("c.stl")));
    EXPECT_EQ (anStl.myTriangles, aSphere);
    EXPECT_NEAR (anStl.myMinX, 9999., 1e-2);
    EXPECT_NEAR (anStl.myMaxX, 10001., 1e-2);
    const TornavellCli_DepthTest_Extent aDae = TornavellCli_DepthTest_Collada (Path (QStringLiteral ("c.dae")));
    EXPECT_EQ (aDae.myTriangles, aSphere);
    EXPECT_NEAR (aDae.myMinX, 9999., 1e-2);
    EXPECT_NEAR (aDae.myMaxX, 10001., 1e-2);
    const TornavellTest::Result anInfo = TornavellTest::Run (QStringLiteral ("assimp"), { QStringLiteral ("info"), Path (QStringLiteral ("c.obj")) },
                                                             QProcessEnvironment::systemEnvironment());
    EXPECT_TRUE (anInfo.myOut.contains (QRegularExpression (QStringLiteral ("Faces:\\s+%1\\b").arg (aSphere)))) << anInfo.myOut.toStdString();
    // The VRML writer keeps 255 levels of groups, the rest as children of
    // the last, each with its placement: Coin3D, which reads nodes by
    // recursion (a file of 20,000 nested groups overflowed its stack), and
    // our reader, which refuses more than 512, read the sphere where it is.
    const TornavellCli_DepthTest_Extent aCoin = TornavellCli_DepthTest_Coin (Path (QStringLiteral ("c.wrl")));
    EXPECT_EQ (aCoin.myTriangles, aSphere);
    EXPECT_NEAR (aCoin.myMinX, 9999., 1e-2);
    EXPECT_NEAR (aCoin.myMaxX, 10001., 1e-2);
    const TornavellTest::Result aBack = Convert ({ QStringLiteral ("-i"), QStringLiteral ("c.wrl"), QStringLiteral ("-e"), QStringLiteral ("wrl.stl") });
    EXPECT_EQ (aBack.myStatus, 0) << Text (aBack);
    const TornavellCli_DepthTest_Extent aWrl = TornavellCli_DepthTest_Stl (Path (QStringLiteral ("wrl.stl")));
    EXPECT_EQ (aWrl.myTriangles, aSphere);
    EXPECT_NEAR (aWrl.myMinX, 9999., 1e-2);
    EXPECT_NEAR (aWrl.myMaxX, 10001., 1e-2);
}

// What a writer writes of a deep model, its reader reads back whole: a
// chain of 300 assemblies beside the assembly as1 through STEP (the shared
// case chain_300.xml, made here as it was), whose reader cut it at 200
// levels with a WARNING, and a chain of 1,024 assemblies through IGES, 3dm,
// STEP, XT (text and binary) and JT, whose readers cut theirs at 200, 32,
// 200, 500 (XT: the writer left out what lay deeper) and 512 (JT: 1,024
// nodes, an instance and its node a level), and through VRML, whose reader
// refused what its writer wrote of more than 255 levels (two groups a
// level): the writer now flattens what lies deeper, with a WARNING.
// Deeper than the readers' bound, the writers flatten the chain. Each file read back is written as STL, its
// triangles counted by assimp, and as BRep, its solids measured by OCCT;
// the VRML file is read by Coin3D too.
TEST_F (TornavellCli_DepthTest, DeepChainsWrittenAreReadBack)
{
    struct Back
    {
        int                           myStatus = -1;
        QString                       myErr;
        QString                       myWriteErr;
        int                           myFaces = -1;
        TornavellCli_DepthTest_Solids mySolids;
    };
    const auto aRoundTrip = [this] (const QStringList& theInputs, const QString& theVia) {
        const TornavellTest::Result aWrite = Convert (QStringList { QStringLiteral ("-i") } + theInputs + QStringList { QStringLiteral ("-e"), theVia });
        EXPECT_EQ (aWrite.myStatus, 0) << Text (aWrite);
        QFile::remove (Path (QStringLiteral ("back.stl")));
        QFile::remove (Path (QStringLiteral ("back.brep")));
        const TornavellTest::Result aRead =
            Convert ({ QStringLiteral ("-i"), theVia, QStringLiteral ("-e"), QStringLiteral ("back.stl"), QStringLiteral ("back.brep") });
        Back aBack;
        aBack.myStatus   = aRead.myStatus;
        aBack.myErr      = aRead.myErr;
        aBack.myWriteErr = aWrite.myErr;
        const TornavellTest::Result anInfo = TornavellTest::Run (QStringLiteral ("assimp"), { QStringLiteral ("info"), Path (QStringLiteral ("back.stl")) },
                                                                 QProcessEnvironment::systemEnvironment());
        const QRegularExpressionMatch aFaces = QRegularExpression (QStringLiteral ("Faces:\\s+(\\d+)")).match (anInfo.myOut);
        aBack.myFaces  = aFaces.hasMatch() ? aFaces.captured (1).toInt() : -1;
        aBack.mySolids = TornavellCli_DepthTest_Brep (Path (QStringLiteral ("back.brep")));
        return aBack;
    };
    WriteChain (300);
    const QString anAs1  = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    const int     aWhole = aRoundTrip ({ anAs1 }, QStringLiteral ("as1.stp")).myFaces;
    ASSERT_GT (aWhole, 1000);
    const int  aSphere300 = aRoundTrip ({ QStringLiteral ("seed.xml") }, QStringLiteral ("seed.stp")).myFaces / 2;
    const Back aBoth      = aRoundTrip ({ QStringLiteral ("chain.xml"), anAs1 }, QStringLiteral ("both.stp"));
    EXPECT_EQ (aBoth.myStatus, 0) << aBoth.myErr.toStdString();
    EXPECT_FALSE (aBoth.myErr.contains (QStringLiteral ("nested deeper"))) << aBoth.myErr.toStdString();
    EXPECT_EQ (aBoth.myFaces, aWhole + aSphere300) << aBoth.myErr.toStdString();

    // The formats read back as solids, and VRML, read back as a mesh.
    WriteChain (1024);
    for (const char* aSuffix : { "igs", "3dm", "stp", "x_t", "x_b", "jt", "wrl" }) {
        SCOPED_TRACE (aSuffix);
        const bool isMesh = QByteArray (aSuffix) == "wrl";
        // The sphere alone through the same format: what to expect.
        const Back aSeed = aRoundTrip ({ QStringLiteral ("seed.xml") }, QStringLiteral ("seed.") + QLatin1String (aSuffix));
        ASSERT_GT (aSeed.myFaces, 200);
        const Back aBack = aRoundTrip ({ QStringLiteral ("chain.xml") }, QStringLiteral ("chain.") + QLatin1String (aSuffix));
        EXPECT_EQ (aBack.myStatus, 0) << aBack.myErr.toStdString();
        EXPECT_EQ (aBack.myFaces, aSeed.myFaces / 2) << aBack.myErr.toStdString();
        if (isMesh) {
            EXPECT_TRUE (aBack.myWriteErr.contains (QStringLiteral ("WARNING: VRML writer: the scene nests 2050 levels of groups; those below level 255")))
                << aBack.myWriteErr.toStdString();
            const TornavellCli_DepthTest_Extent aCoin = TornavellCli_DepthTest_Coin (Path (QStringLiteral ("chain.wrl")));
            EXPECT_EQ (aCoin.myTriangles, aSeed.myFaces / 2);
            EXPECT_NEAR (aCoin.myMinX, 1023., 1e-2);
            EXPECT_NEAR (aCoin.myMaxX, 1025., 1e-2);
            continue;
        }
        // One sphere of the two, 1,024 mm out.
        ASSERT_EQ (aSeed.mySolids.myNbSolids, 2);
        EXPECT_EQ (aBack.mySolids.myNbSolids, 1);
        EXPECT_NEAR (aBack.mySolids.myVolume, aSeed.mySolids.myVolume / 2, 1e-3 * aSeed.mySolids.myVolume);
        EXPECT_NEAR (aBack.mySolids.myMidX, 1024., 1e-3);
    }
    // Deeper than the readers' bound, the writers flatten the chain for them
    // (WritersFlattenWhatTheirReadersWouldRefuse).
}

// A chain of 1,100 assemblies (the shared case xmlchain.py 1100 over the
// sphere of bug24283_spheres.stp, made here as it was) through XT (text
// and binary), JT, IGES, STEP and 3dm, whose readers take 1,024 to 1,025
// levels: each writer flattens what lies below level 1,024 with a WARNING,
// so that its reader reads the file back whole, without an ERROR. The
// file read back is written as binary STL: one sphere's triangles of the
// two of the part through the same format, placed 1,100 mm out as in the
// chain, as this reader of STL counts them and as assimp does.
TEST_F (TornavellCli_DepthTest, WritersFlattenWhatTheirReadersWouldRefuse)
{
    WriteChain (1100);
    const struct { const char* mySuffix; const char* myWriter; } THE_CASES[] = {
        { "x_t", "XT writer" }, { "x_b", "XT writer" }, { "jt", "JT writer" }, { "igs", "IGES writer" }, { "stp", "STEP writer" },
        { "3dm", "3dm writer" }
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.mySuffix);
        // The two spheres through the same format: what to expect of one.
        const QString               aSeedVia = QStringLiteral ("seed.") + QLatin1String (aCase.mySuffix);
        const TornavellTest::Result aSeed = Convert ({ QStringLiteral ("-i"), QStringLiteral ("seed.xml"), QStringLiteral ("-e"), aSeedVia });
        ASSERT_EQ (aSeed.myStatus, 0) << Text (aSeed);
        const TornavellTest::Result aSeedBack = Convert ({ QStringLiteral ("-i"), aSeedVia, QStringLiteral ("-e"), QStringLiteral ("seed.stl") });
        ASSERT_EQ (aSeedBack.myStatus, 0) << Text (aSeedBack);
        const TornavellCli_DepthTest_Extent aSphere = TornavellCli_DepthTest_Stl (Path (QStringLiteral ("seed.stl")));
        ASSERT_GT (aSphere.myTriangles, 200);
        const QString               aVia   = QStringLiteral ("chain.") + QLatin1String (aCase.mySuffix);
        const TornavellTest::Result aWrite = Convert ({ QStringLiteral ("-i"), QStringLiteral ("chain.xml"), QStringLiteral ("-e"), aVia });
        EXPECT_EQ (aWrite.myStatus, 0) << Text (aWrite);
        EXPECT_TRUE (aWrite.myErr.contains (QStringLiteral ("WARNING: %1: the model nests 1100 levels of assemblies, deeper than the 1024 its reader takes; "
                                                            "the parts below level 1024 are written as instances of their assembly at that level")
                                                .arg (QLatin1String (aCase.myWriter))))
            << Text (aWrite);
        QFile::remove (Path (QStringLiteral ("back.stl")));
        const TornavellTest::Result aRead = Convert ({ QStringLiteral ("-i"), aVia, QStringLiteral ("-e"), QStringLiteral ("back.stl") });
        EXPECT_EQ (aRead.myStatus, 0) << Text (aRead);
        EXPECT_FALSE (aRead.myErr.contains (QStringLiteral ("ERROR"))) << Text (aRead);
        const TornavellCli_DepthTest_Extent aBack = TornavellCli_DepthTest_Stl (Path (QStringLiteral ("back.stl")));
        EXPECT_EQ (aBack.myTriangles, aSphere.myTriangles / 2);
        EXPECT_EQ (Faces (Path (QStringLiteral ("back.stl"))), aSphere.myTriangles / 2);
        EXPECT_NEAR (aBack.myMinX, 1099., 1e-2);
        EXPECT_NEAR (aBack.myMaxX, 1101., 1e-2);
    }
}
