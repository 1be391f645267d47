// Faces the XT, JT and SAT writers meet in a damaged model: a shell whose
// two faces run along their shared edge the same way, a face whose wire is
// open. The converter must not end with "Done." over a face it left out:
// a face it cannot write is an ERROR naming it (status 3); one it keeps
// another way is a WARNING naming it. What the written file reads back as
// (through the converter's own reader, into a .brep the kernel reads) shows
// which of the two happened; a 3dm file is also read by rhino3dm, which we
// did not write.

#include "BRepWriters_Rhino.hxx"
#include <TornavellTest.hxx>
#include <TornavellTest_Models.hxx>
#include <BRepWriters_Shapes.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Plane.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

//! The unit square of the plane z = 0 from x = theX.
TopoDS_Face BRepWriters_Square (double theX)
{
    return BRepBuilderAPI_MakeFace (
               BRepBuilderAPI_MakePolygon (gp_Pnt (theX, 0., 0.), gp_Pnt (theX + 1., 0., 0.), gp_Pnt (theX + 1., 1., 0.), gp_Pnt (theX, 1., 0.), true)
                   .Wire())
        .Face();
}

//! A closed square face beside a face whose wire has three sides of a
//! square: the second face bounds nothing.
TopoDS_Shape BRepWriters_OpenWire()
{
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    aBuilder.Add (aShell, BRepWriters_Square (0.));
    TopoDS_Wire anOpen;
    aBuilder.MakeWire (anOpen);
    aBuilder.Add (anOpen, BRepBuilderAPI_MakeEdge (gp_Pnt (3., 0., 0.), gp_Pnt (4., 0., 0.)).Edge());
    aBuilder.Add (anOpen, BRepBuilderAPI_MakeEdge (gp_Pnt (4., 0., 0.), gp_Pnt (4., 1., 0.)).Edge());
    aBuilder.Add (anOpen, BRepBuilderAPI_MakeEdge (gp_Pnt (4., 1., 0.), gp_Pnt (3., 1., 0.)).Edge());
    TopoDS_Face aFace;
    aBuilder.MakeFace (aFace, new Geom_Plane (gp_Pln()), 1e-7);
    aBuilder.Add (aFace, anOpen);
    aBuilder.Add (aShell, aFace);
    return aShell;
}

//! A closed square face beside a face of the plane z = 0 whose square wire
//! lies at z = 5, and one whose edges have curves on the plane only.
TopoDS_Shape BRepWriters_OffSurface (bool theIsWithout3d)
{
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    aBuilder.Add (aShell, BRepWriters_Square (0.));
    const opencascade::handle<Geom_Plane> aPlane = new Geom_Plane (gp_Pln());
    TopoDS_Face                           aFace;
    aBuilder.MakeFace (aFace, aPlane, 1e-7);
    TopoDS_Wire aWire;
    if (theIsWithout3d) {
        const gp_Pnt2d aCorners[] = { gp_Pnt2d (3., 0.), gp_Pnt2d (4., 0.), gp_Pnt2d (4., 1.), gp_Pnt2d (3., 1.) };
        aBuilder.MakeWire (aWire);
        TopoDS_Vertex aVertices[4];
        for (int i = 0; i < 4; ++i) {
            aBuilder.MakeVertex (aVertices[i], gp_Pnt (aCorners[i].X(), aCorners[i].Y(), 0.), 1e-7);
        }
        for (int i = 0; i < 4; ++i) {
            const gp_Pnt2d& aStart  = aCorners[i];
            const gp_Pnt2d& anEnd   = aCorners[(i + 1) % 4];
            const double    aLength = aStart.Distance (anEnd);
            TopoDS_Edge     anEdge;
            aBuilder.MakeEdge (anEdge);
            aBuilder.UpdateEdge (anEdge, new Geom2d_Line (aStart, gp_Dir2d (gp_Vec2d (aStart, anEnd))), aPlane, TopLoc_Location(), 1e-7);
            aBuilder.Range (anEdge, 0., aLength);
            aBuilder.Add (anEdge, aVertices[i].Oriented (TopAbs_FORWARD));
            aBuilder.Add (anEdge, aVertices[(i + 1) % 4].Oriented (TopAbs_REVERSED));
            aBuilder.Add (aWire, anEdge);
        }
    } else {
        aWire = BRepBuilderAPI_MakePolygon (gp_Pnt (3., 0., 5.), gp_Pnt (4., 0., 5.), gp_Pnt (4., 1., 5.), gp_Pnt (3., 1., 5.), true).Wire();
    }
    aBuilder.Add (aFace, aWire);
    aBuilder.Add (aShell, aFace);
    return aShell;
}

//! A box one of whose edges has its range backwards: the kernel can
//! neither bound nor integrate the faces along it.
TopoDS_Shape BRepWriters_BackwardsEdge()
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    BRep_Builder().Range (TopoDS::Edge (TopExp_Explorer (aBox, TopAbs_EDGE).Current()), 5., -5.);
    return aBox;
}

//! One damaged model through one writer.
//! A square face beside a face of the plane z = 0 whose one wire runs twice
//! around a pentagon the same way, the second time along an arc instead of
//! each of two of its sides, its edges stored out of order. The writers
//! order them as the face runs, which meets three of its edges twice the
//! same way (as a slab's face in IfcOpenShell's files/377 does).
TopoDS_Shape BRepWriters_TwiceAround()
{
    const gp_Pnt  aCorners[] = { gp_Pnt (0., 0., 0.), gp_Pnt (2., 0., 0.), gp_Pnt (2., 2., 0.), gp_Pnt (1., 3., 0.), gp_Pnt (0., 2., 0.) };
    TopoDS_Vertex aVertices[5];
    for (int i = 0; i < 5; ++i) {
        aVertices[i] = BRepBuilderAPI_MakeVertex (aCorners[i]).Vertex();
    }
    std::vector<TopoDS_Edge> anEdges;
    for (int i = 0; i < 5; ++i) {
        anEdges.push_back (BRepBuilderAPI_MakeEdge (aVertices[i], aVertices[(i + 1) % 5]).Edge());
    }
    // The second time around: sides 1 and 2 again, an arc for side 3, side
    // 4 again, an arc for side 5.
    const TopoDS_Edge anArc3 =
        BRepBuilderAPI_MakeEdge (GC_MakeArcOfCircle (aCorners[2], gp_Pnt (1.8, 2.8, 0.), aCorners[3]).Value(), aVertices[2], aVertices[3]).Edge();
    const TopoDS_Edge anArc5 =
        BRepBuilderAPI_MakeEdge (GC_MakeArcOfCircle (aCorners[4], gp_Pnt (-0.5, 1., 0.), aCorners[0]).Value(), aVertices[4], aVertices[0]).Edge();
    const TopoDS_Edge aRound[] = { anEdges[0], anEdges[1], anEdges[2], anEdges[3], anEdges[4],
                                   anEdges[0], anEdges[1], anArc3,     anEdges[3], anArc5 };
    BRep_Builder aBuilder;
    TopoDS_Wire  aWire;
    aBuilder.MakeWire (aWire);
    for (const int i : { 0, 5, 1, 6, 2, 7, 3, 8, 4, 9 }) {
        aBuilder.Add (aWire, aRound[i]);
    }
    TopoDS_Face aFace;
    aBuilder.MakeFace (aFace, new Geom_Plane (gp_Pln()), 1e-7);
    aBuilder.Add (aFace, aWire);
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    aBuilder.Add (aShell, BRepWriters_Square (5.));
    aBuilder.Add (aShell, aFace);
    return aShell;
}

//! A 10 mm box whose first face has the curve of its first edge moved 2 mm
//! off along both parameters: the face's loop of curves does not close, on
//! the body's NURBS conversion as on its own.
TopoDS_Shape BRepWriters_StrayCurve()
{
    const TopoDS_Shape    aBox  = BRepPrimAPI_MakeBox (10., 10., 10.).Shape();
    const TopoDS_Face     aFace = TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current());
    const TopoDS_Edge     anEdge = TopoDS::Edge (TopExp_Explorer (aFace, TopAbs_EDGE).Current());
    double                aFirst = 0., aLast = 0.;
    Handle (Geom2d_Curve) aCurve = Handle (Geom2d_Curve)::DownCast (BRep_Tool::CurveOnSurface (anEdge, aFace, aFirst, aLast)->Copy());
    aCurve->Translate (gp_Vec2d (2., 2.));
    BRep_Builder().UpdateEdge (anEdge, aCurve, aFace, BRep_Tool::Tolerance (anEdge));
    return aBox;
}

//! A turned part: a B-spline profile revolved about Z (a face of
//! revolution, its seam in the XZ plane), with a blind hole across the
//! seam drilled by a cylinder already converted to NURBS (a B-spline face
//! with a seam of its own). The hole splits the revolved face's seam in
//! two, and the body's NURBS conversion gives the lower piece both its
//! curves on the same side of the face: the face's trims do not close.
TopoDS_Shape BRepWriters_SplitSeam()
{
    // The profile's radius every 10 mm up.
    const double       aRadii[] = { 10., 11., 11., 11., 10. };
    TColgp_Array1OfPnt aProfile (1, 5);
    for (int i = 0; i < 5; ++i) {
        aProfile (i + 1) = gp_Pnt (aRadii[i], 0., 10. * i);
    }
    BRepBuilderAPI_MakeWire aWire;
    aWire.Add (BRepBuilderAPI_MakeEdge (GeomAPI_PointsToBSpline (aProfile).Curve()).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (10., 0., 40.), gp_Pnt (0., 0., 40.)).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 40.), gp_Pnt (0., 0., 0.)).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (10., 0., 0.)).Edge());
    const TopoDS_Shape aTurned =
        BRepPrimAPI_MakeRevol (BRepBuilderAPI_MakeFace (aWire.Wire(), true).Face(), gp_Ax1 (gp_Pnt (0., 0., 0.), gp::DZ())).Shape();
    const TopoDS_Shape aDrill =
        BRepBuilderAPI_NurbsConvert (BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (5., 0., 20.), gp::DX()), 2., 10.).Shape()).Shape();
    return BRepAlgoAPI_Cut (aTurned, aDrill).Shape();
}

//! A box beside a face of the plane z = 0 without any wire: the face
//! stands for the whole plane, which no writer can write.
TopoDS_Shape BRepWriters_BareUnboundedFace()
{
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    aBuilder.Add (aCompound, BRepPrimAPI_MakeBox (1., 2., 3.).Shape());
    TopoDS_Face aFace;
    aBuilder.MakeFace (aFace, new Geom_Plane (gp_Pln()), 1e-7);
    aBuilder.Add (aCompound, aFace);
    return aCompound;
}

//! The box beside an edge along a whole line, without vertices.
TopoDS_Shape BRepWriters_BoxAndUnboundedLine()
{
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    aBuilder.Add (aCompound, BRepPrimAPI_MakeBox (1., 2., 3.).Shape());
    aBuilder.Add (aCompound, BRepBuilderAPI_MakeEdge (gp_Lin (gp_Pnt (0., 0., 5.), gp::DX())).Edge());
    return aCompound;
}

struct BRepWriters_LostFaceRow
{
    const char*                   myName;    //!< the input file's base name, which is the part's name
    std::function<TopoDS_Shape()> myShape;
    const char*                   myWriter;  //!< the written extension
    int                           myStatus;  //!< of the converter
    std::string                   myMessage; //!< a line of its console text
    int                           myFaces;   //!< faces read back from the written file; -1: not read back
    //! The file the converter reads the shape from: ".brep", or ".xml" for
    //! a face the B-rep reader would heal before the writer meets it.
    const char* myCarrier = ".brep";
};

void PrintTo (const BRepWriters_LostFaceRow& theRow, std::ostream* theStream)
{
    *theStream << theRow.myName << " as " << theRow.myWriter;
}

const BRepWriters_LostFaceRow THE_BRepWriters_LostFaceRows[] = {
    // XT turns a square over and writes the shell as one sheet. A band that
    // no turning makes agree is written as sheets of faces that agree,
    // which keep every face.
    { "inconsistent", TornavellTest::TwoSquaresOneWay, "x_t", 0, "", 2 },
    { "inconsistent", TornavellTest::TwoSquaresOneWay, "x_b", 0, "", 2 },
    { "inconsistent", TornavellTest::TwoSquaresOneWay, "jt", 0, "", 2 },
    { "inconsistent", TornavellTest::TwoSquaresOneWay, "sat", 0, "", 2 },
    { "moebius", TornavellTest::MoebiusBand, "x_t", 0,
      "WARNING: XT writer: body 1 of an unnamed part: its faces run the same way along a shared edge however they are turned", 24 },
    { "moebius", TornavellTest::MoebiusBand, "x_b", 0,
      "WARNING: XT writer: body 1 of an unnamed part: its faces run the same way along a shared edge however they are turned", 24 },
    { "moebius", TornavellTest::MoebiusBand, "jt", 0,
      "WARNING: JT writer: body 1 of an unnamed part: its faces run the same way along a shared edge however they are turned", 24 },
    // The open face is written as it is.
    { "open", BRepWriters_OpenWire, "x_t", 0, "", 2 },
    { "open", BRepWriters_OpenWire, "sat", 0, "", 2 },
    // Edges 5 off their plane, with a tolerance of 1e-7. XT and JT write
    // them by their curves on the plane alone, which readers keep: the face
    // comes back as it bounds the plane, and is not named.
    { "off", [] { return BRepWriters_OffSurface (false); }, "x_t", 0, "", 2 },
    { "off", [] { return BRepWriters_OffSurface (false); }, "jt", 0, "", 2 },
    // SAT writes them as they are, and the face is named.
    { "off", [] { return BRepWriters_OffSurface (false); }, "sat", 0, "WARNING: SAT writer: face 2 of body 1 of an unnamed part: its edges lie up to 5 off its surface, beyond their tolerance", 2 },
    // The faces along the backwards edge are left out and named; the
    // measure of the faces' edge ends, and the mesh the SAT and JT writers
    // make of the box, must not take the part down with them. SAT loses the
    // two faces along the edge, XT and JT four.
    { "backwards", BRepWriters_BackwardsEdge, "x_t", 3, "ERROR: XT writer: face 1 of body 1 of an unnamed part is left out", 2 },
    { "backwards", BRepWriters_BackwardsEdge, "sat", 3, "ERROR: SAT writer: face 1 of body 1 of an unnamed part is left out", 4 },
    { "backwards", BRepWriters_BackwardsEdge, "jt", 3, "ERROR: JT writer: face 1 of body 1 of an unnamed part is left out", 2 },
    // The mesh writers write the faces that could be meshed and name the
    // rest; an STL or OBJ reads back as one face per triangle, two per face
    // of the box. The converter writes glTF only: not read back.
    { "backwards", BRepWriters_BackwardsEdge, "stl", 3, "ERROR: STL writer: face 1 of body 1 of an unnamed part could not be meshed and is missing from the mesh", 8 },
    { "backwards", BRepWriters_BackwardsEdge, "obj", 3, "ERROR: OBJ writer: face 3 of body 1 of an unnamed part could not be meshed and is missing from the mesh", 8 },
    { "backwards", BRepWriters_BackwardsEdge, "glb", 3, "ERROR: glTF writer: face 1 of body 1 of an unnamed part could not be meshed and is missing from the mesh", -1 },
    // A writer that does not name the faces leaves the mesher's count as
    // the only word on them.
    { "backwards", BRepWriters_BackwardsEdge, "fbx", 0, "WARNING: Mesher: 2 faces could not be meshed and are missing from the mesh", -1 },
    // The 3dm writer cannot convert the box to NURBS as a whole: it writes
    // the faces that convert alone, as one B-rep, and names the others.
    { "backwards", BRepWriters_BackwardsEdge, "3dm", 3,
      "ERROR: 3dm writer: face 1 of body 1 of an unnamed part is left out: the kernel's conversion to NURBS failed (Standard_ConstructionError)", 4 },
    // The face whose curves do not close converts, but its trims do not
    // close either: tried again alone, it is still not written, and the
    // box comes back with five faces.
    { "stray", BRepWriters_StrayCurve, "3dm", 3,
      "ERROR: 3dm writer: 1 face(s) of body 1 of an unnamed part could not be written as B-rep faces and are left out", 5 },
    // The face of revolution the body's conversion cannot trim is
    // converted alone and joined to its neighbours: the part comes back
    // whole and closed.
    { "seam", BRepWriters_SplitSeam, "3dm", 0, "", 5 },
    // The body of the bare face is told left out, and is: each file reads
    // back as the box alone, not with an infinite face (area 2e100) beside it.
    { "bare", BRepWriters_BareUnboundedFace, "brep", 3, "ERROR: out.brep: 1 of 2 bodies could not be converted and are left out", 6 },
    { "bare", BRepWriters_BareUnboundedFace, "igs", 3, "ERROR: out.igs: 1 of 2 bodies could not be converted and are left out", 6 },
    { "bare", BRepWriters_BareUnboundedFace, "x_t", 3, "ERROR: out.x_t: 1 of 2 bodies could not be converted and are left out", 6 },
    { "bare", BRepWriters_BareUnboundedFace, "jt", 3, "ERROR: out.jt: 1 of 2 bodies could not be converted and are left out", 6 },
    { "bare", BRepWriters_BareUnboundedFace, "sat", 3, "ERROR: out.sat: 1 of 2 bodies could not be converted and are left out", 6 },
    { "bare", BRepWriters_BareUnboundedFace, "stp", 3, "ERROR: out.stp: 1 of 2 bodies could not be converted and are left out", 6 },
    { "bare", BRepWriters_BareUnboundedFace, "3dm", 3, "ERROR: out.3dm: 1 of 2 bodies could not be converted and are left out", 6 },
    // An unbounded line beside the box (a construction line of a curve
    // set) has no ends for SAT's vertices nor a NURBS form for 3dm: each
    // writer says it leaves it out, where it wrote a file that reads back
    // without it, or that its reader refuses, and said "Done.".
    { "line", BRepWriters_BoxAndUnboundedLine, "sat", 3, "ERROR: Edge of an unbounded curve, without ends. Skipped", 6 },
    { "line", BRepWriters_BoxAndUnboundedLine, "3dm", 3,
      "ERROR: 3dm writer: 1 curve(s) of body 1 of an unnamed part could not be written as NURBS curves and are left out", 6 },
    { "line", BRepWriters_BoxAndUnboundedLine, "igs", 3, "ERROR: An unbounded curve range cannot be written", 6 },
    { "no3d", [] { return BRepWriters_OffSurface (true); }, "x_t", 3, "ERROR: XT writer: face 2 of body 1 of an unnamed part is left out", 1 },
    { "no3d", [] { return BRepWriters_OffSurface (true); }, "jt", 3, "ERROR: JT writer: face 2 of body 1 of an unnamed part is left out", 1 },
    { "no3d", [] { return BRepWriters_OffSurface (true); }, "sat", 3, "ERROR: SAT writer: face 2 of body 1 of an unnamed part is left out", 1 },
    // The wire twice around: SAT writes the face with a coedge for each
    // time its wire runs along an edge and tells the boundary it reads back
    // with; the rest of the model is written. XT and JT cannot hold the
    // wire and leave the face out. Read from a .brep file, the face would be
    // healed first: the native file brings it as it is.
    { "twice", BRepWriters_TwiceAround, "sat", 3, "ERROR: SAT writer: face 2 of body 1 of an unnamed part: it reads back with another boundary", 2, ".xml" },
    { "twice", BRepWriters_TwiceAround, "x_t", 3, "ERROR: XT writer: face 2 of body 1 of an unnamed part is left out", 1, ".xml" },
    { "twice", BRepWriters_TwiceAround, "jt", 3, "ERROR: JT writer: face 2 of body 1 of an unnamed part is left out", 1, ".xml" },
};

class BRepWriters_LostFaceTest : public testing::TestWithParam<BRepWriters_LostFaceRow>
{
};

//! Runs the converter; its status and console text.
int BRepWriters_LostFaceRun (const QStringList& theArgs, const QString& theDir, std::string& theText)
{
    TornavellTest::User         aUser;
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), theArgs, aUser.Environment(), theDir);
    theText = (aResult.myOut + aResult.myErr).toStdString();
    return aResult.myStatus;
}

int BRepWriters_NbOf (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theKind)
{
    int aNb = 0;
    for (TopExp_Explorer anExp (theShape, theKind); anExp.More(); anExp.Next()) {
        ++aNb;
    }
    return aNb;
}

int BRepWriters_NbFaces (const TopoDS_Shape& theShape)
{
    return BRepWriters_NbOf (theShape, TopAbs_FACE);
}

int BRepWriters_NbSolids (const TopoDS_Shape& theShape)
{
    return BRepWriters_NbOf (theShape, TopAbs_SOLID);
}

TEST_P (BRepWriters_LostFaceTest, LossIsToldAndNamed)
{
    const BRepWriters_LostFaceRow& aRow = GetParam();
    QTemporaryDir                  aDir;
    const QString aSource = aDir.path() + QStringLiteral ("/") + QString::fromLatin1 (aRow.myName) + QString::fromLatin1 (aRow.myCarrier);
    const QString anOut   = aDir.path() + QStringLiteral ("/out.") + QString::fromLatin1 (aRow.myWriter);
    const QString aBack   = aDir.path() + QStringLiteral ("/back.brep");
    if (std::strcmp (aRow.myCarrier, ".xml") == 0) {
        ASSERT_TRUE (BRepWriters::WriteNative (aRow.myShape(), aSource));
    } else {
        ASSERT_TRUE (BRepTools::Write (aRow.myShape(), aSource.toLocal8Bit().constData()));
    }

    std::string aText;
    const int   aStatus = BRepWriters_LostFaceRun ({ QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), anOut }, aDir.path(), aText);
    EXPECT_EQ (aStatus, aRow.myStatus) << aText;
    if (aRow.myMessage.empty()) {
        EXPECT_EQ (aText.find ("ERROR"), std::string::npos) << aText;
    } else {
        EXPECT_NE (aText.find (aRow.myMessage), std::string::npos) << aText;
    }
    if (aRow.myStatus == 3) {
        EXPECT_NE (aText.find ("Done, with losses: see the errors above"), std::string::npos) << aText;
        // Each lost face is told once, in the writer's words: the mesher's
        // count of the same faces is not added. The JT writer names the
        // faces its B-rep lacks, not those of the meshes it also writes,
        // which keep the mesher's count.
        if (std::strcmp (aRow.myWriter, "jt") != 0) {
            EXPECT_EQ (aText.find ("Mesher: "), std::string::npos) << aText;
        }
    }

    if (aRow.myFaces < 0) {
        return;
    }
    std::string aBackText;
    ASSERT_EQ (BRepWriters_LostFaceRun ({ QStringLiteral ("-i"), anOut, QStringLiteral ("-e"), aBack }, aDir.path(), aBackText), 0) << aBackText;
    TopoDS_Shape aRead;
    BRep_Builder aBuilder;
    ASSERT_TRUE (BRepTools::Read (aRead, aBack.toLocal8Bit().constData(), aBuilder));
    EXPECT_EQ (BRepWriters_NbFaces (aRead), aRow.myFaces);
    if (std::strcmp (aRow.myWriter, "3dm") == 0) {
        EXPECT_EQ (BRepWriters::NbRhinoFaces (anOut), aRow.myFaces);
    }
    // A solid written with nothing lost comes back as closed solids.
    const int aNbSolids = BRepWriters_NbSolids (aRow.myShape());
    if (aRow.myStatus == 0 && aNbSolids > 0) {
        EXPECT_EQ (BRepWriters_NbSolids (aRead), aNbSolids);
        for (TopExp_Explorer anExp (aRead, TopAbs_SHELL); anExp.More(); anExp.Next()) {
            EXPECT_TRUE (BRep_Tool::IsClosed (anExp.Current()));
        }
        if (std::strcmp (aRow.myWriter, "3dm") == 0) {
            EXPECT_EQ (BRepWriters::NbRhinoSolids (anOut), aNbSolids);
        }
    }
}

TEST (BRepWriters_LostFacePlacedTest, PartPlacedTwiceIsNamedOnceIn3dmVersion2)
{
    // Two placements of one damaged box: the converter reads them as one
    // part placed twice. A 3dm file of version 2 has no blocks, so the part
    // is written, and converted, once per placement.
    const TopoDS_Shape aBox = BRepWriters_BackwardsEdge();
    gp_Trsf            aMove;
    aMove.SetTranslation (gp_Vec (10., 0., 0.));
    BRep_Builder    aBuilder;
    TopoDS_Compound aTwice;
    aBuilder.MakeCompound (aTwice);
    aBuilder.Add (aTwice, aBox);
    aBuilder.Add (aTwice, aBox.Moved (TopLoc_Location (aMove)));

    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aSource = aDir.path() + QStringLiteral ("/twice.brep");
    const QString       anOut   = aDir.path() + QStringLiteral ("/twice.3dm");
    ASSERT_TRUE (BRepTools::Write (aTwice, aSource.toLocal8Bit().constData()));
    // The 3dm exporter's first format is version 2.
    ASSERT_TRUE (QDir().mkpath (aUser.SettingsDir()));
    ASSERT_TRUE (TornavellTest::WriteText (aUser.File (QString()), QStringLiteral ("[{2d3d3a68-5a9d-443d-824a-054f80186e2e}]\nformat=0\n")));
    const TornavellTest::Result aResult = TornavellTest::Run (
        TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), anOut },
        aUser.Environment(), aDir.path());
    const std::string aText = (aResult.myOut + aResult.myErr).toStdString();
    EXPECT_EQ (aResult.myStatus, 3) << aText;
    EXPECT_NE (aText.find ("Done, with losses: see the errors above"), std::string::npos) << aText;
    QFile aFile (anOut);
    ASSERT_TRUE (aFile.open (QIODevice::ReadOnly));
    EXPECT_TRUE (aFile.read (32).endsWith ("2")) << "not a file of version 2";
    // Each lost face is named, once (the writer's own log is checked for
    // that beside the 3dm writer's tests).
    for (const char* aFace : { "face 1 of body 1", "face 3 of body 1" }) {
        const std::string aLine = std::string ("ERROR: 3dm writer: ") + aFace + " of an unnamed part is left out";
        const size_t      aFirst = aText.find (aLine);
        EXPECT_NE (aFirst, std::string::npos) << aText;
        EXPECT_EQ (aText.find (aLine, aFirst + 1), std::string::npos) << aText;
    }
    // Both placements are written, with the four faces that convert.
    EXPECT_EQ (BRepWriters::NbRhinoFaces (anOut), 8);
}

std::string BRepWriters_LostFaceRowName (const testing::TestParamInfo<BRepWriters_LostFaceRow>& theInfo)
{
    return std::string (theInfo.param.myName) + "_" + theInfo.param.myWriter;
}

// A mesh writer names the part as it is named, letters beyond ASCII
// intact: the box of the backwards edge under a name given in the native
// file, as UTF-8 like every line of the console.
TEST (BRepWriters_LostFaceNamedTest, PartNameKeepsItsLetters)
{
    QTemporaryDir aDir;
    const QString aSource = aDir.path() + QStringLiteral ("/backwards.brep");
    const QString aNative = aDir.path() + QStringLiteral ("/named.xml");
    ASSERT_TRUE (BRepTools::Write (BRepWriters_BackwardsEdge(), aSource.toLocal8Bit().constData()));
    std::string aText;
    ASSERT_EQ (BRepWriters_LostFaceRun ({ QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), aNative }, aDir.path(), aText), 0) << aText;
    QFile aFile (aNative);
    ASSERT_TRUE (aFile.open (QIODevice::ReadOnly));
    QByteArray aBytes = aFile.readAll();
    aFile.close();
    ASSERT_TRUE (aBytes.contains ("<part id=\"0\""));
    aBytes.replace ("<part id=\"0\"", "<part name=\"Gel\xC3\xA4nde \xE2\x84\x96 1\" id=\"0\"");
    ASSERT_TRUE (aFile.open (QIODevice::WriteOnly) && aFile.write (aBytes) == aBytes.size());
    aFile.close();
    const int aStatus = BRepWriters_LostFaceRun ({ QStringLiteral ("-i"), aNative, QStringLiteral ("-e"), aDir.path() + QStringLiteral ("/out.obj") },
                                                 aDir.path(), aText);
    EXPECT_EQ (aStatus, 3) << aText;
    EXPECT_NE (aText.find ("ERROR: OBJ writer: face 3 of body 1 of \"Gel\xC3\xA4nde \xE2\x84\x96 1\" could not be meshed"), std::string::npos) << aText;
}

INSTANTIATE_TEST_SUITE_P (Damaged, BRepWriters_LostFaceTest, testing::ValuesIn (THE_BRepWriters_LostFaceRows), BRepWriters_LostFaceRowName);

} // namespace
