// The B-rep writers leave the model they write as the user gave it: the
// converter writes its outputs one after the other from one model, so a
// writer that gave mesh-only parts a B-rep of their own would change what
// every later output of the same run holds.

#include <BRepWriters_Shapes.hxx>
#include <TornavellTest.hxx>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

//! A native file's text without what every file gets afresh: its
//! identifier and the second it was made in (the run may pass into the
//! next second between the first output and the last).
std::string BRepWriters_ModelTest_Text (const QString& thePath)
{
    return TornavellTest::ReadText (thePath)
        .remove (QRegularExpression (QStringLiteral (" uuid=\"[^\"]*\"")))
        .remove (QRegularExpression (QStringLiteral ("<property name=\"creation time\" value=\"[^\"]*\"/>")))
        .toStdString();
}

} // namespace

// A mesh-only model (a closed tetrahedron and an open square of two
// triangles) to the native format, IGES, .brep, SAT and the native format
// again: both native files are the same, and the kernel reads from the
// IGES and .brep files every triangle, joined as in the mesh: a closed
// solid and one open shell, their 11 edges shared.
TEST (BRepWriters_ModelTest, WritersLeaveTheModelAsGiven)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aSource = aDir.path() + QStringLiteral ("/mesh.obj");
    ASSERT_TRUE (TornavellTest::WriteText (aSource, QStringLiteral ("v 0 0 0\nv 10 0 0\nv 0 10 0\nv 0 0 10\n"
                                                                    "f 1 3 2\nf 1 2 4\nf 2 3 4\nf 3 1 4\n"
                                                                    "v 20 0 0\nv 30 0 0\nv 20 10 0\nv 30 10 0\n"
                                                                    "f 5 6 7\nf 6 8 7\n")));
    const QStringList aNames = { QStringLiteral ("first.xml"), QStringLiteral ("out.igs"), QStringLiteral ("out.brep"),
                                 QStringLiteral ("out.sat"), QStringLiteral ("last.xml") };
    QStringList       anArgs = { QStringLiteral ("-i"), aSource, QStringLiteral ("-e") };
    for (const QString& aName : aNames) {
        anArgs << aDir.path() + QLatin1Char ('/') + aName;
    }
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), anArgs, aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();

    const std::string aFirst = BRepWriters_ModelTest_Text (aDir.path() + QStringLiteral ("/first.xml"));
    ASSERT_FALSE (aFirst.empty());
    EXPECT_EQ (BRepWriters_ModelTest_Text (aDir.path() + QStringLiteral ("/last.xml")), aFirst);

    // Three right triangles of legs 10, one equilateral of side 10 sqrt 2,
    // and the square.
    const double anArea = 150. + std::sqrt (3.) / 4. * 200. + 100.;
    for (const QString& aName : { QStringLiteral ("out.igs"), QStringLiteral ("out.brep") }) {
        SCOPED_TRACE (aName.toStdString());
        const BRepWriters::Figures aRead = BRepWriters::Measure (BRepWriters::ReadWithKernel (aDir.path() + QLatin1Char ('/') + aName));
        EXPECT_EQ (aRead.myFaces, 6) << aRead.Text();
        EXPECT_EQ (aRead.myEdges, 11) << aRead.Text();
        EXPECT_EQ (aRead.mySolids, 1) << aRead.Text();
        EXPECT_EQ (aRead.myClosedShells, 1) << aRead.Text();
        EXPECT_EQ (aRead.myOpenShells, 1) << aRead.Text();
        EXPECT_EQ (aRead.myLooseFaces, 0) << aRead.Text();
        EXPECT_LE (BRepWriters::Relative (aRead.myArea, anArea), 1e-9) << aRead.Text();
    }
}
