// A face that ends in a cone's apex without closing around the cone:
// OCC8842_cone_CATIA.igs holds two half cones of revolution. The kernel,
// reading the converter's STEP file, finds the faces the IGES file gives
// it, with their apex edges and their areas.

#include <BRepWriters_Shapes.hxx>
#include <TornavellTest.hxx>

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
