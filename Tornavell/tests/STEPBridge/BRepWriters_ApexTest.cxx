// A face that ends in a cone's apex without closing around the cone:
// OCC8842_cone_CATIA.igs holds two half cones of revolution. The kernel,
// reading the converter's STEP file, finds the faces the IGES file gives
// it, with their apex edges and their areas.

#include <BRepWriters_Rhino.hxx>
#include <BRepWriters_Shapes.hxx>
#include <TornavellTest.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <Geom_Line.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Geom_Plane.hxx>
#include <StepShape_EdgeCurve.hxx>
#include <StepToGeom.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <TopoDS_Compound.hxx>
#include <gp.hxx>
#include <gp_Ax2.hxx>

#include <QProcessEnvironment>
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

namespace {

//! A square of side 10 whose corner holds an edge 0.37 um long from the
//! corner's vertex back to it, within the vertex's tolerance of 1.7 um, as a
//! teapot of openNURBS's example files has one: a point, not an edge.
TopoDS_Face BRepWriters_ApexTest_SquareWithAPointEdge()
{
    BRep_Builder        aBuilder;
    const double        aSide = 10.;
    const gp_Pnt        aCorners[4] = { gp_Pnt (0., 0., 0.), gp_Pnt (aSide, 0., 0.), gp_Pnt (aSide, aSide, 0.), gp_Pnt (0., aSide, 0.) };
    TopoDS_Vertex       aVertices[4];
    for (int i = 0; i < 4; ++i) {
        aBuilder.MakeVertex (aVertices[i], aCorners[i], 1e-7);
    }
    aBuilder.UpdateVertex (aVertices[0], 1.74e-3);
    BRepBuilderAPI_MakeWire aWire;
    for (int i = 0; i < 4; ++i) {
        aWire.Add (BRepBuilderAPI_MakeEdge (aVertices[i], aVertices[(i + 1) % 4]).Edge());
    }
    // The point edge: along the first side's line, from and to the corner.
    TopoDS_Edge aPoint;
    aBuilder.MakeEdge (aPoint, new Geom_Line (aCorners[0], gp_Dir (1., 0., 0.)), 1e-7);
    aBuilder.Add (aPoint, aVertices[0].Oriented (TopAbs_FORWARD));
    aBuilder.Add (aPoint, aVertices[0].Oriented (TopAbs_REVERSED));
    aBuilder.Range (aPoint, 0., 3.68e-4);
    aWire.Add (aPoint);
    return aWire.IsDone() ? BRepBuilderAPI_MakeFace (new Geom_Plane (gp_Pnt(), gp::DZ()), aWire.Wire(), true).Face() : TopoDS_Face();
}

//! theFace written as .brep in theDir and converted by tornavellconv to
//! theOutput there; the run's status and console.
TornavellTest::Result BRepWriters_ApexTest_Convert (const TopoDS_Face& theFace, const QString& theDir, const QString& theOutput,
                                                    const QProcessEnvironment& theEnvironment)
{
    const QString aBRep = theDir + QStringLiteral ("/square.brep");
    EXPECT_TRUE (BRepTools::Write (theFace, aBRep.toLocal8Bit().constData()));
    return TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                               { QStringLiteral ("-i"), aBRep, QStringLiteral ("-e"), theDir + QLatin1Char ('/') + theOutput },
                               theEnvironment, theDir);
}

} // namespace

// The square with a point edge at its corner (see above). Written, the
// point was an EDGE_CURVE of one vertex along an open curve. The kernel
// reads no such edge in the converter's STEP file, and the square whole.
TEST (BRepWriters_ApexTest, EdgeWithinItsVertexIsLeftOut)
{
    const TopoDS_Face aFace = BRepWriters_ApexTest_SquareWithAPointEdge();
    ASSERT_FALSE (aFace.IsNull());
    const double        aSide = 10.;
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aStep = aDir.path() + QStringLiteral ("/square.step");
    const TornavellTest::Result aResult = BRepWriters_ApexTest_Convert (aFace, aDir.path(), QStringLiteral ("square.step"), aUser.Environment());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();

    STEPControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile (aStep.toLocal8Bit().constData()), IFSelect_RetDone);
    int aNbEdgeCurves = 0;
    for (int i = 1; i <= aReader.Model()->NbEntities(); ++i) {
        const opencascade::handle<StepShape_EdgeCurve> anEdge = opencascade::handle<StepShape_EdgeCurve>::DownCast (aReader.Model()->Value (i));
        if (anEdge.IsNull()) {
            continue;
        }
        ++aNbEdgeCurves;
        const opencascade::handle<Geom_Curve> aCurve = StepToGeom::MakeCurve (anEdge->EdgeGeometry());
        ASSERT_FALSE (aCurve.IsNull());
        if (anEdge->EdgeStart() == anEdge->EdgeEnd()) {
            EXPECT_TRUE (aCurve->IsClosed()) << "EDGE_CURVE #" << i << " of one vertex along an open curve";
        }
    }
    EXPECT_EQ (aNbEdgeCurves, 4);
    ASSERT_GT (aReader.TransferRoots(), 0);
    const TopoDS_Shape         aShape = aReader.OneShape();
    const BRepWriters::Figures aRead  = BRepWriters::Measure (aShape, BRepWriters::Box::None);
    EXPECT_EQ (aRead.myFaces, 1);
    EXPECT_EQ (aRead.myEdges, 4) << aRead.Text();
    EXPECT_NEAR (aRead.myArea, aSide * aSide, 1e-9 * aSide * aSide);
    EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
}

// The 3dm writer left the square out ("could not be written as B-rep
// faces", a mesh of it in its place): its trims met at the point edge's
// one vertex. rhino3dm reads one valid B-rep face, and the converter's
// reading of the file the square whole, of four edges.
TEST (BRepWriters_ApexTest, EdgeWithinItsVertexIsNoTrimOf3dm)
{
    const TopoDS_Face aFace = BRepWriters_ApexTest_SquareWithAPointEdge();
    ASSERT_FALSE (aFace.IsNull());
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const TornavellTest::Result aResult = BRepWriters_ApexTest_Convert (aFace, aDir.path(), QStringLiteral ("square.3dm"), aUser.Environment());
    const QString               aText   = aResult.myOut + aResult.myErr;
    ASSERT_EQ (aResult.myStatus, 0) << aText.toStdString();
    EXPECT_FALSE (aText.contains (QStringLiteral ("ERROR"))) << aText.toStdString();
    const QString a3dm = aDir.path() + QStringLiteral ("/square.3dm");
    EXPECT_EQ (BRepWriters::NbRhinoFaces (a3dm), 1);
    EXPECT_EQ (BRepWriters::NbRhinoInvalid (a3dm), 0);
    const TornavellTest::Result aBack = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                            { QStringLiteral ("-i"), a3dm, QStringLiteral ("-e"), a3dm + QStringLiteral (".brep") },
                                                            aUser.Environment(), aDir.path());
    ASSERT_EQ (aBack.myStatus, 0) << aBack.myOut.toStdString() << aBack.myErr.toStdString();
    const BRepWriters::Figures aRead = BRepWriters::Measure (BRepWriters::ReadWithKernel (a3dm + QStringLiteral (".brep")), BRepWriters::Box::None);
    EXPECT_EQ (aRead.myFaces, 1) << aRead.Text();
    EXPECT_EQ (aRead.myEdges, 4) << aRead.Text();
    EXPECT_NEAR (aRead.myArea, 100., 1e-9 * 100.);
}

// IGES keeps no tolerances: the point edge, written, was a gap of its
// length in its loop, and the kernel read the square as an invalid face of
// five edges, whether faces are written as trimmed surfaces or as B-rep
// faces of an edge list.
TEST (BRepWriters_ApexTest, EdgeWithinItsVertexIsNoEdgeOfIges)
{
    const TopoDS_Face aFace = BRepWriters_ApexTest_SquareWithAPointEdge();
    ASSERT_FALSE (aFace.IsNull());
    for (const char* aBRepMode : { "0", "1" }) {
        SCOPED_TRACE (std::string ("VELTO_IGES_WRITE_BREPMODE=") + aBRepMode);
        TornavellTest::User aUser;
        QTemporaryDir       aDir;
        QProcessEnvironment anEnvironment = aUser.Environment();
        anEnvironment.insert (QStringLiteral ("VELTO_IGES_WRITE_BREPMODE"), QString::fromLatin1 (aBRepMode));
        const TornavellTest::Result aResult = BRepWriters_ApexTest_Convert (aFace, aDir.path(), QStringLiteral ("square.igs"), anEnvironment);
        const QString               aText   = aResult.myOut + aResult.myErr;
        ASSERT_EQ (aResult.myStatus, 0) << aText.toStdString();
        EXPECT_FALSE (aText.contains (QStringLiteral ("ERROR"))) << aText.toStdString();
        const TopoDS_Shape         aShape = BRepWriters::ReadWithKernel (aDir.path() + QStringLiteral ("/square.igs"));
        const BRepWriters::Figures aRead  = BRepWriters::Measure (aShape, BRepWriters::Box::None);
        EXPECT_EQ (aRead.myFaces, 1) << aRead.Text();
        EXPECT_EQ (aRead.myEdges, 4) << aRead.Text();
        EXPECT_NEAR (aRead.myArea, 100., 1e-9 * 100.);
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
    }
}
