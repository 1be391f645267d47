// The converter's DXF output of a STEP part, read by ezdxf: its faces lie
// where the kernel's reader puts the part's solid (z stays up), in the
// unit its header declares.

#include <BRepWriters_Shapes.hxx>
#include <TornavellTest.hxx>

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

//! "key value..." lines of the DXF tests' ezdxf oracle for theDrawing.
std::map<std::string, std::vector<double> > DXFBridge_ExportTest_Check (const QString& theDrawing)
{
    const QByteArray  aTests  = qgetenv ("VELTO_TESTS_DIR");
    const std::string aScript = (aTests.isEmpty() ? std::string ("Tornavell/tests") : aTests.toStdString())
                              + "/../../DXF/tests/oracle/dxf_oracle.py";
    QProcess anOracle;
    anOracle.start (QStringLiteral ("/usr/bin/python3"), { QString::fromStdString (aScript), QStringLiteral ("check"), theDrawing });
    std::map<std::string, std::vector<double> > aLines;
    EXPECT_TRUE (anOracle.waitForFinished (60000));
    EXPECT_EQ (anOracle.exitCode(), 0) << anOracle.readAllStandardError().toStdString();
    std::istringstream aText (anOracle.readAllStandardOutput().toStdString());
    for (std::string aLine; std::getline (aText, aLine);) {
        std::istringstream aWords (aLine);
        std::string        aKey;
        aWords >> aKey;
        for (double aValue; aWords >> aValue;) {
            aLines[aKey].push_back (aValue);
        }
    }
    return aLines;
}

} // namespace

TEST (DXFBridge_ExportTest, StepPartKeepsItsAxes)
{
    const QString              aSource   = TornavellTest::DataPath (QStringLiteral ("step/screw.step"));
    const BRepWriters::Figures aExpected = BRepWriters::Measure (BRepWriters::ReadWithKernel (aSource));
    ASSERT_EQ (aExpected.mySolids, 1);

    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const QString               aDrawing = aDir.path() + QStringLiteral ("/screw.dxf");
    const TornavellTest::Result aResult  = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                               { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), aDrawing },
                                                               aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Done."))) << aResult.myOut.toStdString();

    std::map<std::string, std::vector<double> > aRead = DXFBridge_ExportTest_Check (aDrawing);
    EXPECT_EQ (aRead["errors"], std::vector<double> { 0.0 });
    const std::vector<double>& aCorners = aRead["3DFACE-box"];
    ASSERT_EQ (aCorners.size(), 6u);
    // Written in centimetres, declared so.
    EXPECT_EQ (aRead["$INSUNITS"], std::vector<double> { 5.0 });
    EXPECT_EQ (aRead["$MEASUREMENT"], std::vector<double> { 1.0 });
    Bnd_Box aBox;
    aBox.Update (10.0 * aCorners[0], 10.0 * aCorners[1], 10.0 * aCorners[2], 10.0 * aCorners[3], 10.0 * aCorners[4], 10.0 * aCorners[5]);
    // The mesh's corners lie on the solid, within the mesher's deflection.
    EXPECT_LE (BRepWriters::BoxDeviation (aBox, aExpected.myBox), 1e-2);
}
