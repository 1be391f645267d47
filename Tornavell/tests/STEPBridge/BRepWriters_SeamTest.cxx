// Faces whose boundary runs along the seam of their closed surface, through
// the converter's STEP writer, read back by the kernel with and without its
// STEP resource file (without it, it heals at the file's uncertainty alone).

#include <BRepWriters_Shapes.hxx>
#include <TornavellTest.hxx>

#include <BRepCheck_Analyzer.hxx>

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

//! The kernel's resource folder of its STEP reader, where this machine has
//! it; empty when it has none.
QString BRepWriters_SeamTest_Resources()
{
    const QByteArray aRoot = qgetenv ("CASROOT");
    for (const QString& aDir : { QString::fromLocal8Bit (aRoot) + QStringLiteral ("/src/XSTEPResource"),
                                 QStringLiteral ("/usr/share/opencascade/resources/XSTEPResource"),
                                 QStringLiteral ("/usr/local/share/opencascade/resources/XSTEPResource") }) {
        if (QFileInfo::exists (aDir + QStringLiteral ("/STEP"))) {
            return aDir;
        }
    }
    return QString();
}

//! The kernel's reading of thePath with its resource folder theResources
//! (none when empty); the variable is as before afterwards.
TopoDS_Shape BRepWriters_SeamTest_Read (const QString& thePath, const QString& theResources)
{
    const QByteArray aBefore = qgetenv ("CSF_STEPDefaults");
    const bool       hadOne  = qEnvironmentVariableIsSet ("CSF_STEPDefaults");
    if (theResources.isEmpty()) {
        qunsetenv ("CSF_STEPDefaults");
    } else {
        qputenv ("CSF_STEPDefaults", theResources.toLocal8Bit());
    }
    const TopoDS_Shape aShape = BRepWriters::ReadWithKernel (thePath);
    if (hadOne) {
        qputenv ("CSF_STEPDefaults", aBefore);
    } else {
        qunsetenv ("CSF_STEPDefaults");
    }
    return aShape;
}

} // namespace

// Face 83 of openNURBS's example_files/V4/v4_TreeFrog.3dm (openNURBS
// licence, permissive), the frog's skin, alone in the converter's X_B file
// of it: a closed B-spline surface with poles at both ends whose boundary
// runs along the seam three times, from pole to pole, with bites into both
// sides between, and five holes. Edges on the seam lie exactly on it. From
// the 3D curves alone the kernel put the boundary on the wrong sides of the
// seam and read six faces of 260 mm2 instead of one of 1,183 mm2; the whole
// frog came back as six solids of half its volume.
TEST (BRepWriters_SeamTest, BoundaryAlongTheSeamReadsAsOneFace)
{
    const QByteArray aTests  = qgetenv ("VELTO_TESTS_DIR");
    const QString    aSource = (aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests))
                           + QStringLiteral ("/data/BRepWriters/treefrog_face83.x_b");
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const QString               aStep   = aDir.path() + QStringLiteral ("/skin.step");
    const QString               aBRep   = aDir.path() + QStringLiteral ("/skin.brep");
    const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                              { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), aStep, aBRep },
                                                              aUser.Environment(), aDir.path());
    const std::string aText = (aResult.myOut + aResult.myErr).toStdString();
    ASSERT_EQ (aResult.myStatus, 0) << aText;
    EXPECT_EQ (aText.find ("ERROR"), std::string::npos) << aText;

    const BRepWriters::Figures anExpected = BRepWriters::Measure (BRepWriters::ReadWithKernel (aBRep), BRepWriters::Box::None);
    ASSERT_EQ (anExpected.myFaces, 1);
    ASSERT_GT (anExpected.myArea, 1180.);

    // Without the resource file the kernel heals with plain defaults at the
    // file's uncertainty; with it, as its sequence for STEP says.
    const QString aResources = BRepWriters_SeamTest_Resources();
    ASSERT_FALSE (aResources.isEmpty()) << "the kernel's XSTEPResource folder is not found";
    for (const QString& aMode : { QString(), aResources }) {
        SCOPED_TRACE (aMode.isEmpty() ? "without resources" : "with the resource file");
        const TopoDS_Shape         aShape = BRepWriters_SeamTest_Read (aStep, aMode);
        const BRepWriters::Figures aRead  = BRepWriters::Measure (aShape, BRepWriters::Box::None);
        EXPECT_EQ (aRead.myFaces, 1) << aRead.Text();
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
        EXPECT_LE (BRepWriters::Relative (aRead.myArea, anExpected.myArea), 1e-5) << aRead.Text() << " / " << anExpected.Text();
    }
}
