// Faces whose boundary the 3D curves of their edges do not fix, through the
// converter's STEP and IGES writers, read back by the kernel: a boundary
// along the seam of a closed surface, a face narrower than the file's
// uncertainty, edges lying off their p-curves beyond their tolerance,
// solids whose faces the 3D curves alone leave ambiguous, and a solid whose
// void touches its outer shell. Without its
// resource file the kernel heals with plain
// defaults at the file's uncertainty; with it, as its sequence for STEP says.

#include <BRepWriters_Shapes.hxx>
#include <TornavellTest.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace {

//! The kernel's resource folder of its STEP reader, where this machine has
//! it; empty when it has none.
QString BRepWriters_PCurvesTest_Resources()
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
TopoDS_Shape BRepWriters_PCurvesTest_Read (const QString& thePath, const QString& theResources)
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

//! The kernel reads thePath as one valid face of theExpected's area within
//! theTolerance, without its resource file and with it.
void BRepWriters_PCurvesTest_ExpectOneFace (const QString& thePath, const BRepWriters::Figures& theExpected, const double theTolerance)
{
    const QString aResources = BRepWriters_PCurvesTest_Resources();
    ASSERT_FALSE (aResources.isEmpty()) << "the kernel's XSTEPResource folder is not found";
    for (const QString& aMode : { QString(), aResources }) {
        SCOPED_TRACE (aMode.isEmpty() ? "without resources" : "with the resource file");
        const TopoDS_Shape         aShape = BRepWriters_PCurvesTest_Read (thePath, aMode);
        const BRepWriters::Figures aRead  = BRepWriters::Measure (aShape, BRepWriters::Box::None);
        EXPECT_EQ (aRead.myFaces, 1) << aRead.Text();
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
        EXPECT_LE (BRepWriters::Relative (aRead.myArea, theExpected.myArea), theTolerance) << aRead.Text() << " / " << theExpected.Text();
    }
}

//! The fixture theName under the tests' data/BRepWriters.
QString BRepWriters_PCurvesTest_Fixture (const char* theName)
{
    const QByteArray aTests = qgetenv ("VELTO_TESTS_DIR");
    return (aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests)) + QStringLiteral ("/data/BRepWriters/")
         + QString::fromLatin1 (theName);
}

//! The converter run on theSource into theOut, in theDir.
TornavellTest::Result BRepWriters_PCurvesTest_Convert (const QString& theSource, const QString& theOut, const QString& theDir)
{
    TornavellTest::User aUser;
    return TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                               { QStringLiteral ("-i"), theSource, QStringLiteral ("-e"), theOut }, aUser.Environment(), theDir);
}

//! A one-face fixture through the converter: the figures of the fixture,
//! the file written and the console text.
struct BRepWriters_PCurvesTest_FaceRun
{
    BRepWriters::Figures myExpected;
    QString              myOut;
    std::string          myText;
    bool                 isDone = false;
};

//! The converter run on the one-face fixture theName into theOut.
BRepWriters_PCurvesTest_FaceRun BRepWriters_PCurvesTest_ConvertFace (const char* theName, const QTemporaryDir& theDir, const char* theOut)
{
    BRepWriters_PCurvesTest_FaceRun aRun;
    const QString aSource = BRepWriters_PCurvesTest_Fixture (theName);
    aRun.myExpected       = BRepWriters::Measure (BRepWriters::ReadWithKernel (aSource), BRepWriters::Box::None);
    EXPECT_EQ (aRun.myExpected.myFaces, 1);
    aRun.myOut                          = theDir.path() + QStringLiteral ("/") + QString::fromLatin1 (theOut);
    const TornavellTest::Result aResult = BRepWriters_PCurvesTest_Convert (aSource, aRun.myOut, theDir.path());
    aRun.myText                         = (aResult.myOut + aResult.myErr).toStdString();
    EXPECT_EQ (aResult.myStatus, 0) << aRun.myText;
    aRun.isDone = aResult.myStatus == 0 && aRun.myExpected.myFaces == 1;
    return aRun;
}

//! The converter's STEP file of the fixture theName read by the kernel as
//! one face of the fixture's area within 1e-6; the converter's console text.
std::string BRepWriters_PCurvesTest_ExpectOneFaceThroughStep (const char* theName)
{
    QTemporaryDir                         aDir;
    const BRepWriters_PCurvesTest_FaceRun aRun = BRepWriters_PCurvesTest_ConvertFace (theName, aDir, "face.step");
    if (aRun.isDone) {
        BRepWriters_PCurvesTest_ExpectOneFace (aRun.myOut, aRun.myExpected, 1e-6);
    }
    return aRun.myText;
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
TEST (BRepWriters_PCurvesTest, BoundaryAlongTheSeamReadsAsOneFace)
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

    BRepWriters_PCurvesTest_ExpectOneFace (aStep, anExpected, 1e-5);
}

// A sliver on a cylinder of radius 10: one edge on the circle z = 0 over
// 0.45 rad, the other back along an arch that rises to theHeight (as
// face 19 of v4_TreeFrog.3dm, 4.4 mm long and 0.04 mm wide). The face's
// tolerance of 0.124 mm, which no reader sees, makes the body's largest
// tolerance, which the file states as its uncertainty (the frog's came from
// an edge elsewhere). The kernel projected the arch to that precision onto
// the circle and read a face of no area.
class BRepWriters_PCurvesSliverTest : public testing::TestWithParam<double>
{
};

TEST_P (BRepWriters_PCurvesSliverTest, NarrowerThanTheUncertaintyKeepsItsArea)
{
    const double aHeight = GetParam(), anAngle = 0.45;
    const opencascade::handle<Geom_CylindricalSurface> aSurface = new Geom_CylindricalSurface (gp_Ax3(), 10.);
    const TopoDS_Edge aCircle = BRepBuilderAPI_MakeEdge (new Geom2d_Line (gp_Pnt2d (0., 0.), gp_Dir2d (1., 0.)), aSurface, 0., anAngle);
    TColgp_Array1OfPnt2d    aPoles (1, 3);
    TColStd_Array1OfReal    aKnots (1, 2);
    TColStd_Array1OfInteger aMults (1, 2);
    aPoles (1) = gp_Pnt2d (anAngle, 0.);
    aPoles (2) = gp_Pnt2d (anAngle / 2., 2. * aHeight);
    aPoles (3) = gp_Pnt2d (0., 0.);
    aKnots (1) = 0.;
    aKnots (2) = 1.;
    aMults (1) = aMults (2) = 3;
    TopoDS_Vertex aStart, anEnd;
    TopExp::Vertices (aCircle, aStart, anEnd);
    const TopoDS_Edge anArch = BRepBuilderAPI_MakeEdge (new Geom2d_BSplineCurve (aPoles, aKnots, aMults, 2), aSurface, anEnd, aStart);
    TopoDS_Face       aFace  = BRepBuilderAPI_MakeFace (aSurface, BRepBuilderAPI_MakeWire (aCircle, anArch));
    ASSERT_TRUE (BRepLib::BuildCurves3d (aFace));
    BRep_Builder().UpdateFace (aFace, 0.124);
    const BRepWriters::Figures anExpected = BRepWriters::Measure (aFace, BRepWriters::Box::None);
    ASSERT_GT (anExpected.myArea, 0.5 * anAngle * 10. * aHeight);

    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aBRep = aDir.path() + QStringLiteral ("/sliver.brep");
    const QString       aStep = aDir.path() + QStringLiteral ("/sliver.step");
    ASSERT_TRUE (BRepTools::Write (aFace, aBRep.toLocal8Bit().constData()));
    const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                              { QStringLiteral ("-i"), aBRep, QStringLiteral ("-e"), aStep },
                                                              aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();

    BRepWriters_PCurvesTest_ExpectOneFace (aStep, anExpected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P (Heights, BRepWriters_PCurvesSliverTest, testing::Values (0.005, 0.04, 0.1));

// Face 103 of OCCT's data/step/trj8_b1-ec-214.stp (LGPL-2.1 with the OCCT
// exception) as the converter reads it back from its own XT file: a
// triangle of 1.56 mm2, 2.4 mm a side, on a B-spline surface. The file's
// uncertainty is the model's largest tolerance, 0.55 mm (one edge of this
// face carries 0.49, its 3D curve parametrised apart from its p-curve), kept
// here as the face's own tolerance. Projected at that precision, the kernel
// split the triangle in two of 1.18 mm2 (the model of 415 faces read as
// 419).
TEST (BRepWriters_PCurvesTest, SmallFaceUnderACoarseUncertaintyReadsWhole)
{
    BRepWriters_PCurvesTest_ExpectOneFaceThroughStep ("trj8_b1_face103.brep");
}

// Face 5 of OCCT's data/brep/OCC25712_comp16.brep (LGPL-2.1 with the OCCT
// exception), cut out alone: a B-spline face whose edges state a
// tolerance of 1e-7 and lie up to 3.4 um off their p-curves. From the 3D
// curves alone the kernel read the IGES file's face 3.8e-4 larger (and the
// file's face 11 with no area: the model 2 % smaller). Through the default
// curve mode the written p-curves bound it.
TEST (BRepWriters_PCurvesTest, EdgesOffTheirPCurvesKeepTheFaceThroughIges)
{
    QTemporaryDir                         aDir;
    const BRepWriters_PCurvesTest_FaceRun aRun = BRepWriters_PCurvesTest_ConvertFace ("OCC25712_comp16_face5.brep", aDir, "face.igs");
    ASSERT_TRUE (aRun.isDone);
    EXPECT_EQ (aRun.myText.find ("ERROR"), std::string::npos) << aRun.myText;
    EXPECT_EQ (aRun.myText.find ("WARNING"), std::string::npos) << aRun.myText;

    const TopoDS_Shape         aShape = BRepWriters::ReadWithKernel (aRun.myOut);
    const BRepWriters::Figures aRead  = BRepWriters::Measure (aShape, BRepWriters::Box::None);
    EXPECT_EQ (aRead.myFaces, 1) << aRead.Text();
    EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
    EXPECT_LE (BRepWriters::Relative (aRead.myArea, aRun.myExpected.myArea), 1e-6) << aRead.Text() << " / " << aRun.myExpected.Text();
}

// Face 11 of the same file, cut out alone: a B-spline face of 1,707 mm2
// whose edges state 1e-7 and lie up to 0.17 um off their p-curves. The STEP
// file stated the tolerance as its uncertainty; the kernel, healing to it,
// dropped or replaced the p-curves lying farther off and read the face with
// no area (0.016 mm2). The file states the distance instead.
TEST (BRepWriters_PCurvesTest, EdgesOffTheirPCurvesKeepTheFaceThroughStep)
{
    const std::string aText = BRepWriters_PCurvesTest_ExpectOneFaceThroughStep ("OCC25712_comp16_face11.brep");
    EXPECT_EQ (aText.find ("ERROR"), std::string::npos) << aText;
}

// Faces 2, 3 and 948 of 3dmodels/Sensor.3dshapes/BMV080.step of
// github.com/sparkfun/SparkFun-KiCad-Libraries (CC-BY-4.0), as the converter
// reads it: a band round a surface of revolution, its bottom circle in two
// halves whose p-curves are lines along u tilted by 5e-12, and two faces
// beside it. The STEP writer wrote the tilted lines; the kernel, which
// takes only exact iso-lines for iso-lines, read the band spanning
// [-0.44, 2pi] with no area and the whole solid as 20 solids (43.44 mm3
// for 37.147120).
TEST (BRepWriters_PCurvesTest, IsoLinesTiltedByRoundingReadAsIsoLines)
{
    QTemporaryDir               aDir;
    const QString               aSource = BRepWriters_PCurvesTest_Fixture ("bmv080_revolution_band.brep");
    const QString               aStep   = aDir.path() + QStringLiteral ("/band.step");
    const TornavellTest::Result aResult = BRepWriters_PCurvesTest_Convert (aSource, aStep, aDir.path());
    const std::string           aText   = (aResult.myOut + aResult.myErr).toStdString();
    ASSERT_EQ (aResult.myStatus, 0) << aText;
    EXPECT_EQ (aText.find ("ERROR"), std::string::npos) << aText;
    const BRepWriters::Figures anExpected = BRepWriters::Measure (BRepWriters::ReadWithKernel (aSource), BRepWriters::Box::None);
    ASSERT_EQ (anExpected.myFaces, 3);
    const TopoDS_Shape         aShape = BRepWriters::ReadWithKernel (aStep);
    const BRepWriters::Figures aRead  = BRepWriters::Measure (aShape, BRepWriters::Box::None);
    EXPECT_EQ (aRead.myFaces, 3) << aRead.Text();
    EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
    EXPECT_LE (BRepWriters::Relative (aRead.myArea, anExpected.myArea), 1e-6) << aRead.Text() << " / " << anExpected.Text();
}

// Shapes of OCCT's data/brep (LGPL-2.1 with the OCCT exception), their
// pictures and meshes left out, through the STEP and IGES writers, each read
// back by the kernel as the same shape.
// buc60703d.brep: a band of a sphere of radius 5.5 between the planes
// x = -1 and x = 1, whose seam crosses the band, and the two discs. The
// sphere's position is left-handed and its face reversed, so the STEP writer
// writes the right-handed sphere and turns the face's sense. The band's two
// loops bound it alone: taken the wrong way round they bound the two caps
// beside it, and the kernel read the band as the whole sphere (380 mm2 for
// 69, the solid 697 mm3 for 188).
// bug13515_fuse1.brep: a sphere of radius 100 fused with a box that cuts a
// notch into it beside its seam, the boundary running along the seam in
// five edges. The IGES writer gave the loop of a solid's face on an
// elementary surface no parameter-space curves, and the kernel put the notch
// a period over, counted twice: the sphere's face 141,372 mm2 for 109,956,
// the solid turned inside out.
// shading_140.brep: three faces on surfaces of linear extrusion whose
// B-spline curves lie in the plane x = 191.5 and are extruded along z, in
// that plane: each surface covers its plane more than once, and the kernel
// projected the STEP file's edges onto another sheet (the first face
// 582 mm2 for 17,051).
// OCC126-2.brep: a face of a sphere of radius 1 less the octant that
// reaches its north pole, in one loop: the seam twice, the poles, and the
// octant's three arcs, which pass the pole. Without parameter-space curves
// the loop bounds the octant as well as the rest, and the kernel read the
// octant from the STEP file (1.5708 mm2 for 10.9956).
// bug27929_f1.brep: a face on a patch, offset by -5, of a B-spline cut to
// less than its knots run, bounded by the patch's own edges. The IGES writer
// wrote the face as the bare offset of the whole B-spline, the cut left only
// in its parameter-range fields, and the kernel read 7243 mm2 for 7137.
// bug28385_face.brep: a sphere of radius 50 less an octant beside its seam,
// the loop along the seam three times (once where the octant is gone). The
// IGES writer started the loop on the seam, and the kernel, bringing the
// other edges into that edge's period, moved the once-used seam edge to
// the seam's other side: it read the octant (3927 mm2 for 27489).
// bug27045_bean.brep: a solid with two faces offset by 8 from left-handed
// spindle tori. The IGES writer wrote each torus as a surface of revolution
// turning the other way round the axis: the face came back mirrored, and
// its offset on the other side (1812 mm2 each for 291; the solid read
// 25,323 mm3 for 74,157).
// bug32332_2.brep: a solid of four faces, one a sphere of radius 10 less a
// small region of four arcs that straddles its seam, in one loop along two
// seam edges whose circles run over [4.71, 6.24] and [6.54, 7.85]. The
// kernel moves the ends of a p-curve line that runs in the sphere's
// latitude into [0, pi] as if it were a period: the seams came off the
// sphere, and it read the face as the small region (25.57 mm2 for 1,231.07, the solid
// 5,539 mm3 for 9,727).
// bug23386_a_void.brep: the solid of OCCT's data/brep/bug23386_a.brep cut to
// a box around its void, whole: a prism of 288 mm3 that touches the outer
// shell along four edges. The kernel takes a shell for a void by the first
// of its vertices it meets off the outer shell; after three on it, it read
// the void as a second solid (1,615 mm3 for 1,039).
struct BRepWriters_PCurvesSolidCase
{
    const char* myFile;
    const char* myFormat;
};

class BRepWriters_PCurvesSolidTest : public testing::TestWithParam<BRepWriters_PCurvesSolidCase>
{
};

TEST_P (BRepWriters_PCurvesSolidTest, ShapeReadsBackAsItWas)
{
    const BRepWriters_PCurvesSolidCase& aCase  = GetParam();
    const QString                       aSource = BRepWriters_PCurvesTest_Fixture (aCase.myFile);
    const BRepWriters::Figures anExpected = BRepWriters::Measure (BRepWriters::ReadWithKernel (aSource), BRepWriters::Box::None);
    ASSERT_GT (anExpected.myFaces, 0) << anExpected.Text();
    ASSERT_GE (anExpected.myVolume, 0.) << anExpected.Text();

    QTemporaryDir               aDir;
    const QString               anOut   = aDir.path() + QStringLiteral ("/solid.") + QString::fromLatin1 (aCase.myFormat);
    const TornavellTest::Result aResult = BRepWriters_PCurvesTest_Convert (aSource, anOut, aDir.path());
    const std::string aText = (aResult.myOut + aResult.myErr).toStdString();
    ASSERT_EQ (aResult.myStatus, 0) << aText;
    EXPECT_EQ (aText.find ("ERROR"), std::string::npos) << aText;

    const TopoDS_Shape         aShape = BRepWriters::ReadWithKernel (anOut);
    const BRepWriters::Figures aRead  = BRepWriters::Measure (aShape, BRepWriters::Box::None);
    EXPECT_EQ (aRead.mySolids, anExpected.mySolids) << aRead.Text();
    EXPECT_EQ (aRead.myFaces, anExpected.myFaces) << aRead.Text();
    EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
    EXPECT_LE (BRepWriters::Relative (aRead.myArea, anExpected.myArea), 1e-6) << aRead.Text() << " / " << anExpected.Text();
    if (anExpected.mySolids > 0) {
        EXPECT_LE (BRepWriters::Relative (aRead.myVolume, anExpected.myVolume), 1e-6) << aRead.Text() << " / " << anExpected.Text();
    }
}

INSTANTIATE_TEST_SUITE_P (
  Files, BRepWriters_PCurvesSolidTest,
  testing::Values (BRepWriters_PCurvesSolidCase { "buc60703d_band.brep", "step" }, BRepWriters_PCurvesSolidCase { "buc60703d_band.brep", "igs" },
                   BRepWriters_PCurvesSolidCase { "bug13515_fuse1_notch.brep", "step" },
                   BRepWriters_PCurvesSolidCase { "bug13515_fuse1_notch.brep", "igs" },
                   BRepWriters_PCurvesSolidCase { "shading_140_extrusions.brep", "step" },
                   BRepWriters_PCurvesSolidCase { "shading_140_extrusions.brep", "igs" },
                   BRepWriters_PCurvesSolidCase { "OCC126-2.brep", "step" },
                   BRepWriters_PCurvesSolidCase { "bug27929_f1.brep", "igs" },
                   BRepWriters_PCurvesSolidCase { "OCC126-2.brep", "igs" },
                   BRepWriters_PCurvesSolidCase { "bug28385_face.brep", "igs" },
                   BRepWriters_PCurvesSolidCase { "bug27045_bean.brep", "igs" },
                   BRepWriters_PCurvesSolidCase { "bug32332_2.brep", "step" },
                   BRepWriters_PCurvesSolidCase { "bug23386_a_void.brep", "step" }),
  [] (const testing::TestParamInfo<BRepWriters_PCurvesSolidCase>& theInfo) {
      std::string aName = std::string (theInfo.param.myFile) + "_" + theInfo.param.myFormat;
      for (char& aChar : aName) {
          aChar = std::isalnum (static_cast<unsigned char> (aChar)) ? aChar : '_';
      }
      return aName;
  });

// The same shapes through the XT, XT binary and JT writers, which write no
// p-curves, read back by the converter's own reader into a .brep file and
// measured by the kernel. The XT loop of OCC126-2's face is the seam as a
// slit and the octant's three arcs, clockwise seen from outside: a hole,
// the face the rest of the sphere (the kernel's healing turned the loop
// round and read the octant itself, 1.5708 mm2 for 10.9956): it is healed
// again with the loop's orientation kept. Where the read face still lies
// on the wrong side of its loops, the reader says so: face 1 of OCCT's
// data/brep/bug21246.brep (LGPL-2.1 with the OCCT exception), a band of a
// cylinder of 1181.8 mm2 whose boundary runs along the seam, was read
// back turned over, -1172.1 mm2, silently. It holds a wire of three
// internal edges, which the XT writer wrote as a loop of its own (kept as
// the writer wrote it then, in bug21246_face1_internal_loop.x_t, read as it
// is); it leaves them out now, says so, and the band reads back the right
// way round.
struct BRepWriters_PCurvesXtCase
{
    const char* myFile;
    const char* myFormat;
    bool        myIsSame; //!< read back as it was; else told
    const char* myLoss      = nullptr; //!< what the writer must say it leaves out, if anything
    double      myTolerance = 1e-6;    //!< the relative change of area and volume allowed
    const char* myWritten   = nullptr; //!< the file as an earlier writer wrote it, read instead of writing one
};

void PrintTo (const BRepWriters_PCurvesXtCase& theCase, std::ostream* theStream)
{
    *theStream << theCase.myFile << " as " << (theCase.myWritten ? theCase.myWritten : theCase.myFormat);
}

class BRepWriters_PCurvesXtTest : public testing::TestWithParam<BRepWriters_PCurvesXtCase>
{
};

TEST_P (BRepWriters_PCurvesXtTest, ShapeReadsBackAsItWasOrIsTold)
{
    const BRepWriters_PCurvesXtCase& aCase      = GetParam();
    const QString                    aSource    = BRepWriters_PCurvesTest_Fixture (aCase.myFile);
    const BRepWriters::Figures       anExpected = BRepWriters::Measure (BRepWriters::ReadWithKernel (aSource), BRepWriters::Box::None);
    ASSERT_GT (anExpected.myFaces, 0) << anExpected.Text();

    QTemporaryDir aDir;
    QString       anOut = aCase.myWritten ? BRepWriters_PCurvesTest_Fixture (aCase.myWritten) : QString();
    const QString aBack = aDir.path() + QStringLiteral ("/back.brep");
    if (!aCase.myWritten) {
        anOut                              = aDir.path() + QStringLiteral ("/shape.") + QString::fromLatin1 (aCase.myFormat);
        const TornavellTest::Result aWrite = BRepWriters_PCurvesTest_Convert (aSource, anOut, aDir.path());
        const std::string           aWritten = (aWrite.myOut + aWrite.myErr).toStdString();
        if (aCase.myLoss) {
            ASSERT_EQ (aWrite.myStatus, 3) << aWritten;
            EXPECT_NE (aWritten.find (aCase.myLoss), std::string::npos) << aWritten;
        } else {
            ASSERT_EQ (aWrite.myStatus, 0) << aWritten;
        }
    }
    const TornavellTest::Result aRead = BRepWriters_PCurvesTest_Convert (anOut, aBack, aDir.path());
    const std::string           aText = (aRead.myOut + aRead.myErr).toStdString();
    ASSERT_TRUE (aRead.myStatus == 0 || (!aCase.myIsSame && aRead.myStatus == 3)) << aText;

    const BRepWriters::Figures aFigures = BRepWriters::Measure (BRepWriters::ReadWithKernel (aBack), BRepWriters::Box::None);
    const bool isSame = BRepWriters::Relative (aFigures.myArea, anExpected.myArea) <= aCase.myTolerance
                     && (anExpected.mySolids == 0 || BRepWriters::Relative (aFigures.myVolume, anExpected.myVolume) <= aCase.myTolerance);
    if (aCase.myIsSame) {
        EXPECT_TRUE (isSame) << aFigures.Text() << " / " << anExpected.Text();
        EXPECT_EQ (aText.find ("WARNING"), std::string::npos) << aText;
        EXPECT_EQ (aText.find ("ERROR"), std::string::npos) << aText;
    } else {
        EXPECT_TRUE (isSame || (aText.find ("ERROR") != std::string::npos && aText.find ("came out on the wrong side of their boundaries") != std::string::npos))
          << aText << aFigures.Text() << " / " << anExpected.Text();
    }
}

INSTANTIATE_TEST_SUITE_P (
  Files, BRepWriters_PCurvesXtTest,
  testing::Values (BRepWriters_PCurvesXtCase { "OCC126-2.brep", "x_t", true }, BRepWriters_PCurvesXtCase { "OCC126-2.brep", "x_b", true },
                   BRepWriters_PCurvesXtCase { "OCC126-2.brep", "jt", true },
                   BRepWriters_PCurvesXtCase { "bug21246_face1.brep", "x_t", false, nullptr, 1e-6, "bug21246_face1_internal_loop.x_t" },
                   // The band alone, without the internal edges, reads back
                   // 1181.866 mm2 for 1181.813 through XT too.
                   BRepWriters_PCurvesXtCase { "bug21246_face1.brep", "x_t", true, "  ERROR: No edges converted\n  WARNING: Failed to convert wire 2\n", 1e-4 },
                   // Sphere faces less a notch on their seam, read as the notch's
                   // other side until the loops were chained round the poles.
                   BRepWriters_PCurvesXtCase { "bug13515_fuse1_notch.brep", "x_t", true },
                   BRepWriters_PCurvesXtCase { "bug13515_fuse1_notch.brep", "jt", true },
                   BRepWriters_PCurvesXtCase { "bug32332_2.brep", "x_t", true },
                   BRepWriters_PCurvesXtCase { "bug32332_2.brep", "jt", true }),
  [] (const testing::TestParamInfo<BRepWriters_PCurvesXtCase>& theInfo) {
      std::string aName = theInfo.param.myWritten ? std::string (theInfo.param.myWritten) : std::string (theInfo.param.myFile) + "_" + theInfo.param.myFormat;
      for (char& aChar : aName) {
          aChar = std::isalnum (static_cast<unsigned char> (aChar)) ? aChar : '_';
      }
      return aName;
  });

// seam_one_pcurve.ifc (generated): a slab with a blind pocket and a round
// opening through the pocket's side. The cut leaves an edge of the
// opening's cylinder that keeps both curves of the closed surface but is
// used once in its face: written as a SEAM_CURVE of one PCURVE, which a
// seam may not have, it made the kernel drop the whole solid. Written as a
// SURFACE_CURVE, the kernel reads the one solid of the cut, of the volume
// the kernel finds for the reader's own body (5,578,423,314.8 mm3), and
// every SEAM_CURVE of the file lists two PCURVEs.
TEST (BRepWriters_PCurvesTest, EdgeUsedOnceOnAClosedSurfaceIsNoSeam)
{
    QTemporaryDir               aDir;
    const QString               aStep   = aDir.path() + QStringLiteral ("/cut.stp");
    const TornavellTest::Result aResult = BRepWriters_PCurvesTest_Convert (BRepWriters_PCurvesTest_Fixture ("seam_one_pcurve.ifc"), aStep, aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aResult.myErr.toStdString();
    const BRepWriters::Figures aRead = BRepWriters::Measure (BRepWriters::ReadWithKernel (aStep), BRepWriters::Box::None);
    EXPECT_EQ (aRead.mySolids, 1) << aRead.Text();
    EXPECT_LE (BRepWriters::Relative (aRead.myVolume, 5578423314.8), 1e-9) << aRead.Text();
    const QString aText = TornavellTest::ReadText (aStep);
    const QRegularExpression aSeam (QStringLiteral ("SEAM_CURVE\\('[^']*',#[0-9]+,\\(([^)]*)\\)"));
    for (QRegularExpressionMatchIterator anIt = aSeam.globalMatch (aText); anIt.hasNext();) {
        const QRegularExpressionMatch aMatch = anIt.next();
        EXPECT_EQ (aMatch.captured (1).count (QLatin1Char ('#')), 2) << aMatch.captured (0).toStdString();
    }
}
