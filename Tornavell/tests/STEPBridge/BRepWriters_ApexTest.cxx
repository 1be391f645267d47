// A face that ends in a cone's apex without closing around the cone:
// OCC8842_cone_CATIA.igs holds two half cones of revolution. The kernel,
// reading the converter's STEP file, finds the faces the IGES file gives
// it, with their apex edges and their areas.

#include <BRepWriters_Shapes.hxx>
#include <TornavellTest.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <TopoDS_Compound.hxx>
#include <gp.hxx>
#include <gp_Ax2.hxx>

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST (BRepWriters_ApexTest, HalfConesKeepTheirArea)
{
    const QString              aSource   = TornavellTest::DataPath (QStringLiteral ("iges/OCC8842_cone_CATIA.igs"));
    const BRepWriters::Figures anExpected = BRepWriters::Measure (BRepWriters::ReadWithKernel (aSource));
    ASSERT_EQ (anExpected.myFaces, 3);

    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aStep = aDir.path() + QStringLiteral ("/cone.step");
    const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                              { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), aStep },
                                                              aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();

    const BRepWriters::Figures aRead = BRepWriters::Measure (BRepWriters::ReadWithKernel (aStep));
    EXPECT_EQ (aRead.myFaces, anExpected.myFaces);
    EXPECT_EQ (aRead.myEdges, anExpected.myEdges) << aRead.Text();
    EXPECT_LE (BRepWriters::Relative (aRead.myArea, anExpected.myArea), 1e-6) << aRead.Text() << " / " << anExpected.Text();
    EXPECT_LE (BRepWriters::BoxDeviation (aRead.myBox, anExpected.myBox), 1e-6);
}

// A sphere's poles and a cone's apex are degenerated edges, which a STEP
// loop does not carry: the writer leaves them out without an error, and the
// kernel reads closed valid solids of the source's volumes.
TEST (BRepWriters_ApexTest, PolesAndApexesWriteNoError)
{
    TopoDS_Compound aSource;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aSource);
    aBuilder.Add (aSource, BRepPrimAPI_MakeSphere (gp_Pnt (0., 0., 0.), 10.).Shape());
    aBuilder.Add (aSource, BRepPrimAPI_MakeCone (gp_Ax2 (gp_Pnt (40., 0., 0.), gp::DZ()), 8., 0., 15.).Shape());
    const BRepWriters::Figures anExpected = BRepWriters::Measure (aSource, BRepWriters::Box::None);
    ASSERT_EQ (anExpected.mySolids, 2);

    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aBRep = aDir.path() + QStringLiteral ("/poles.brep");
    const QString       aStep = aDir.path() + QStringLiteral ("/poles.step");
    ASSERT_TRUE (BRepTools::Write (aSource, aBRep.toLocal8Bit().constData()));
    const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                              { QStringLiteral ("-i"), aBRep, QStringLiteral ("-e"), aStep },
                                                              aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    const QString aConsole = aResult.myOut + aResult.myErr;
    EXPECT_FALSE (aConsole.contains (QStringLiteral ("ERROR"))) << aConsole.toStdString();

    const TopoDS_Shape         aShape = BRepWriters::ReadWithKernel (aStep);
    const BRepWriters::Figures aRead  = BRepWriters::Measure (aShape, BRepWriters::Box::None);
    ASSERT_EQ (aRead.mySolids, 2) << aRead.Text();
    EXPECT_EQ (aRead.myClosedShells, 2) << aRead.Text();
    EXPECT_EQ (aRead.myOpenShells, 0) << aRead.Text();
    EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
    for (size_t i = 0; i < aRead.myVolumes.size(); ++i) {
        EXPECT_LE (BRepWriters::Relative (aRead.myVolumes[i], anExpected.myVolumes[i]), 1e-6) << aRead.Text();
    }
}
