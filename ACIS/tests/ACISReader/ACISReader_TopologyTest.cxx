// Faces, loops, coedges and edges as the reader builds them: faces on one
// shared surface each get a surface of their own with their pcurves moved
// onto it, reversed coedges reverse their pcurves, a seam closes on its
// face, a closed edge whose curve the reader lost is told, not made a
// degenerate one, and only a root that gives no shape is counted as a
// failure.

#include <ACISTestFixtures.hxx>

#include <ACIS_Reader.hxx>
#include <ACISBase_Model.hxx>
#include <ACISModelXDEG_BRepRepresentationProvider.hxx>
#include <ACISTopo_Face.hxx>
#include <Base_RWInfo.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <tbb/global_control.h>

#include <cmath>
#include <thread>
#include <vector>
#include <sstream>

namespace {

//! Two unit-high rectangles side by side on one exact surface
//! P(u, v) = (u, v, 0) (or a plane), every coedge with its explicit pcurve.
//! Face 3 spans u 0..0.5, face 4 u 0.5..1; edge 17 at u 0.5 is shared, its
//! coedge 15 in face 4 runs against it, so that coedge's pcurve is stored
//! over -1..0 (the coedge's parameter is minus the edge's). Records:
//! 0 body, 1 lump, 2 shell, 3 and 4 faces, 5 and 6 loops, 7 surface,
//! 8-11 coedges of face 3, 12-15 of face 4, 16-22 edges, 23-28 vertices,
//! 29-34 points, 35-41 lines, 42-49 pcurves of coedges 8-15.
std::string TwoFacesOnOneSurface (bool theIsPlane)
{
    auto aPCurve = [] (const char* theKnots, const char* theUV) {
        return std::string ("pcurve $-1 -1 $-1 0 forward { exppc nubs 1 open 2 ") + theKnots + " " + theUV
             + " 1e-06 plane 0 0 0 0 0 1 1 0 0 forward_v I I I I } 0 0";
    };
    const std::string aBlock   = "nubs 1 1 open open none none 2 2 0 1 1 1 0 1 1 1 0 0 0 1 0 0 0 1 0 1 1 0";
    const std::string aSurface = theIsPlane ? "plane-surface $-1 -1 $-1 0 0 0 0 0 1 1 0 0 forward_v I I I I"
                                            : ACISTest::SplineRecord (700, "exactsur", "full " + aBlock + " 0.001 0 0 0 0 0 0 F 0 F 1 F 0 F 1");
    return ACISTest::SatText (
        700, -1,
        {"body $-1 -1 $-1 $1 $-1 $-1", "lump $-1 -1 $-1 $-1 $2 $0", "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1",
         "face $-1 -1 $-1 $4 $5 $2 $-1 $7 forward single", "face $-1 -1 $-1 $-1 $6 $2 $-1 $7 forward single",
         "loop $-1 -1 $-1 $-1 $8 $3", "loop $-1 -1 $-1 $-1 $12 $4", aSurface,
         "coedge $-1 -1 $-1 $9 $11 $-1 $16 forward $5 $42", "coedge $-1 -1 $-1 $10 $8 $15 $17 forward $5 $43",
         "coedge $-1 -1 $-1 $11 $9 $-1 $18 forward $5 $44", "coedge $-1 -1 $-1 $8 $10 $-1 $19 forward $5 $45",
         "coedge $-1 -1 $-1 $13 $15 $-1 $20 forward $6 $46", "coedge $-1 -1 $-1 $14 $12 $-1 $21 forward $6 $47",
         "coedge $-1 -1 $-1 $15 $13 $-1 $22 forward $6 $48", "coedge $-1 -1 $-1 $12 $14 $9 $17 reversed $6 $49",
         "edge $-1 -1 $-1 $23 0 $24 0.5 $8 $35 forward @7 unknown", "edge $-1 -1 $-1 $24 0 $25 1 $9 $36 forward @7 unknown",
         "edge $-1 -1 $-1 $25 0 $26 0.5 $10 $37 forward @7 unknown", "edge $-1 -1 $-1 $26 0 $23 1 $11 $38 forward @7 unknown",
         "edge $-1 -1 $-1 $24 0 $27 0.5 $12 $39 forward @7 unknown", "edge $-1 -1 $-1 $27 0 $28 1 $13 $40 forward @7 unknown",
         "edge $-1 -1 $-1 $28 0 $25 0.5 $14 $41 forward @7 unknown",
         "vertex $-1 -1 $-1 $16 $29", "vertex $-1 -1 $-1 $16 $30", "vertex $-1 -1 $-1 $17 $31", "vertex $-1 -1 $-1 $18 $32",
         "vertex $-1 -1 $-1 $20 $33", "vertex $-1 -1 $-1 $21 $34",
         "point $-1 -1 $-1 0 0 0", "point $-1 -1 $-1 0.5 0 0", "point $-1 -1 $-1 0.5 1 0", "point $-1 -1 $-1 0 1 0",
         "point $-1 -1 $-1 1 0 0", "point $-1 -1 $-1 1 1 0",
         "straight-curve $-1 -1 $-1 0 0 0 1 0 0 I I", "straight-curve $-1 -1 $-1 0.5 0 0 0 1 0 I I",
         "straight-curve $-1 -1 $-1 0.5 1 0 -1 0 0 I I", "straight-curve $-1 -1 $-1 0 1 0 0 -1 0 I I",
         "straight-curve $-1 -1 $-1 0.5 0 0 1 0 0 I I", "straight-curve $-1 -1 $-1 1 0 0 0 1 0 I I",
         "straight-curve $-1 -1 $-1 1 1 0 -1 0 0 I I",
         aPCurve ("0 1 0.5 1", "0 0 0.5 0"), aPCurve ("0 1 1 1", "0.5 0 0.5 1"), aPCurve ("0 1 0.5 1", "0.5 1 0 1"),
         aPCurve ("0 1 1 1", "0 1 0 0"), aPCurve ("0 1 0.5 1", "0.5 0 1 0"), aPCurve ("0 1 1 1", "1 0 1 1"),
         aPCurve ("0 1 0.5 1", "1 1 0.5 1"), aPCurve ("-1 1 0 1", "0.5 1 0.5 0")});
}

//! A cylinder of radius 5 and height 10 whose side is one face of one loop:
//! the bottom circle, a seam line up, the top circle backwards and the seam
//! down. Records: 0 body, 1 lump, 2 shell; 3 side, 4 bottom, 5 top face;
//! 6-8 their loops; 9 cone, 10 and 11 planes; 12, 16, 17, 13 the side's
//! coedges in loop order, 14 and 15 those of the bottom and top faces;
//! 18, 19 the circle edges, 20 the seam; 21, 22 vertices; 23, 24 circles;
//! 25, 26 points; 27 the seam's line.
std::string SeamCylinderText()
{
    return ACISTest::SatText (
        700, -1,
        {"body $-1 -1 $-1 $1 $-1 $-1", "lump $-1 -1 $-1 $-1 $2 $0", "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1",
         "face $-1 -1 $-1 $4 $6 $2 $-1 $9 forward single", "face $-1 -1 $-1 $5 $7 $2 $-1 $10 forward single",
         "face $-1 -1 $-1 $-1 $8 $2 $-1 $11 forward single", "loop $-1 -1 $-1 $-1 $12 $3", "loop $-1 -1 $-1 $-1 $14 $4",
         "loop $-1 -1 $-1 $-1 $15 $5", "cone-surface $-1 -1 $-1 0 0 0 0 0 1 5 0 0 1 I I 0 1 5 forward I I I I",
         "plane-surface $-1 -1 $-1 0 0 0 0 0 -1 1 0 0 forward_v I I I I",
         "plane-surface $-1 -1 $-1 0 0 10 0 0 1 1 0 0 forward_v I I I I",
         "coedge $-1 -1 $-1 $16 $13 $14 $18 forward $6 $-1", "coedge $-1 -1 $-1 $12 $17 $16 $20 reversed $6 $-1",
         "coedge $-1 -1 $-1 $14 $14 $12 $18 reversed $7 $-1", "coedge $-1 -1 $-1 $15 $15 $17 $19 forward $8 $-1",
         "coedge $-1 -1 $-1 $17 $12 $13 $20 forward $6 $-1", "coedge $-1 -1 $-1 $13 $16 $15 $19 reversed $6 $-1",
         "edge $-1 -1 $-1 $21 0 $21 6.2831853071795862 $12 $23 forward @7 unknown",
         "edge $-1 -1 $-1 $22 0 $22 6.2831853071795862 $15 $24 forward @7 unknown",
         "edge $-1 -1 $-1 $21 0 $22 10 $16 $27 forward @7 unknown", "vertex $-1 -1 $-1 $18 $25", "vertex $-1 -1 $-1 $19 $26",
         "ellipse-curve $-1 -1 $-1 0 0 0 0 0 1 5 0 0 1 I I", "ellipse-curve $-1 -1 $-1 0 0 10 0 0 1 5 0 0 1 I I",
         "point $-1 -1 $-1 5 0 0", "point $-1 -1 $-1 5 0 10", "straight-curve $-1 -1 $-1 5 0 0 0 0 1 I I"});
}

TopoDS_Shape ReadShape (const std::string& theText, bool theIsHealing, bool theIsConcurrent)
{
    velto::ACIS_Reader aReader;
    aReader.Parameters().Impl()->myApplyShapeHealing = theIsHealing;
    aReader.Parameters().Impl()->myConcurrency       = theIsConcurrent;
    velto::ModelData_Model aModel;
    if (!aReader.ReadMemory (theText.data(), theText.size()) || !aReader.Transfer (aModel)) {
        return TopoDS_Shape();
    }
    return velto::ModelData_ShapeConverter::Convert (aModel);
}

TopTools_IndexedMapOfShape MapOf (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes (theShape, theType, aMap);
    return aMap;
}

//! The edge of the face whose 3D midpoint is thePoint.
TopoDS_Edge EdgeAt (const TopoDS_Face& theFace, const gp_Pnt& thePoint)
{
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        double             aFirst = 0.0, aLast = 0.0;
        const auto         aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
        if (!aCurve.IsNull() && aCurve->Value (0.5 * (aFirst + aLast)).Distance (thePoint) < 1e-9) {
            return anEdge;
        }
    }
    return TopoDS_Edge();
}

//! A wire body of one edge on a right-handed helix about (1, 2, 3) + s (0, 0, 2):
//! radius 5, pitch 10, two turns. Records: 0 body, 1 wire, 2 coedge,
//! 3 edge, 4 and 5 vertices, 6 helix, 7 and 8 points.
std::string HelixWireText()
{
    return ACISTest::SatText (
        700, -1,
        {"body $-1 -1 $-1 $-1 $1 $-1", "wire $-1 -1 $-1 $-1 $2 $0 $-1 out", "coedge $-1 -1 $-1 $-1 $-1 $-1 $3 forward $1 $-1",
         "edge $-1 -1 $-1 $4 0 $5 12.566370614359172 $2 $6 forward @7 unknown", "vertex $-1 -1 $-1 $3 $7",
         "vertex $-1 -1 $-1 $3 $8", "helix-curve $-1 -1 $-1 1 2 3 0 0 2 5 0 0 10 T 1 0 F 0 F 12.566370614359172 I I",
         "point $-1 -1 $-1 6 2 3", "point $-1 -1 $-1 6 2 23"});
}

//! Counts, volume, area (by their bits) and validity of what a text reads
//! into, for comparing reads exactly.
std::string Dump (const std::string& theText, bool theIsConcurrent)
{
    const TopoDS_Shape aShape = ReadShape (theText, true, theIsConcurrent);
    std::string        aDump;
    for (const TopAbs_ShapeEnum aType : {TopAbs_SOLID, TopAbs_SHELL, TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX}) {
        aDump += std::to_string (MapOf (aShape, aType).Extent()) + " ";
    }
    GProp_GProps aVolume, anArea;
    BRepGProp::VolumeProperties (aShape, aVolume);
    BRepGProp::SurfaceProperties (aShape, anArea);
    return aDump + ACISTest::RealBits (aVolume.Mass()) + " " + ACISTest::RealBits (anArea.Mass()) + " "
         + (BRepCheck_Analyzer (aShape).IsValid() ? "valid" : "invalid");
}

//! The bodies of the procedural and topological drivers: a revolved
//! torus, faces sharing a spline surface, a seam, a helix.
std::vector<std::string> CurvedSet()
{
    return {ACISTest::SatText (700, -1,
                               {"body $-1 -1 $-1 $1 $-1 $-1", "lump $-1 -1 $-1 $-1 $2 $0", "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1",
                                "face $-1 -1 $-1 $-1 $-1 $2 $-1 $4 forward single",
                                "spline-surface $-1 -1 $-1 forward { rot_spl_sur ellipse 3 0 0 0 1 0 1 0 0 1 I I 0 0 0 0 0 1 "
                                "none F 0 F 1 F 2 F 3 periodic open low unknown 0 0 0 0 0 0 } I I I I"}),
            TwoFacesOnOneSurface (false), SeamCylinderText(), HelixWireText()};
}

} // namespace

TEST (ACISReader_Topology, FacesOnASharedSurfaceGetTheirOwnSurfaceWithTheirPcurves)
{
    const std::string aText = TwoFacesOnOneSurface (false);
    for (const bool isConcurrent : {false, true}) {
        SCOPED_TRACE (isConcurrent ? "concurrency on" : "concurrency off");
        const TopoDS_Shape               aShape = ReadShape (aText, false, isConcurrent);
        const TopTools_IndexedMapOfShape aFaces = MapOf (aShape, TopAbs_FACE);
        ASSERT_EQ (aFaces.Extent(), 2);
        EXPECT_EQ (MapOf (aShape, TopAbs_EDGE).Extent(), 7);
        EXPECT_EQ (MapOf (aShape, TopAbs_VERTEX).Extent(), 6);
        // Whichever face came first keeps the converted surface; the other
        // one's pcurves followed it to its copy, edge by edge.
        EXPECT_NE (BRep_Tool::Surface (TopoDS::Face (aFaces (1))), BRep_Tool::Surface (TopoDS::Face (aFaces (2))));
        for (int f = 1; f <= 2; ++f) {
            const TopoDS_Face&                aFace = TopoDS::Face (aFaces (f));
            const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace);
            for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                double aFirst = 0.0, aLast = 0.0;
                bool   isStored = false;
                EXPECT_FALSE (BRep_Tool::CurveOnSurface (TopoDS::Edge (anExp.Current()), aSurface, TopLoc_Location(), aFirst, aLast,
                                                         &isStored)
                                  .IsNull());
                EXPECT_TRUE (isStored) << "face " << f;
            }
        }
        // The shared edge runs up at u 0.5; the coedge of the right-hand face
        // runs down, and its pcurve, stored over -1..0, comes back reversed
        // onto the edge's own parameters.
        for (int f = 1; f <= 2; ++f) {
            const TopoDS_Face& aFace  = TopoDS::Face (aFaces (f));
            const TopoDS_Edge  anEdge = EdgeAt (aFace, gp_Pnt (0.5, 0.5, 0.0));
            ASSERT_FALSE (anEdge.IsNull());
            double                                  aFirst = 0.0, aLast = 0.0;
            const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (anEdge, aFace, aFirst, aLast);
            ASSERT_FALSE (aPCurve.IsNull());
            EXPECT_LT (aPCurve->Value (0.0).Distance (gp_Pnt2d (0.5, 0.0)), 1e-12) << "face " << f;
            EXPECT_LT (aPCurve->Value (1.0).Distance (gp_Pnt2d (0.5, 1.0)), 1e-12) << "face " << f;
        }
    }
    const TopoDS_Shape aHealed = ReadShape (aText, true, true);
    EXPECT_TRUE (BRepCheck_Analyzer (aHealed).IsValid());
    GProp_GProps anArea;
    BRepGProp::SurfaceProperties (aHealed, anArea, 1e-10);
    EXPECT_NEAR (anArea.Mass(), 1.0, 1e-9);
}

// Both faces' coedge rings close on their second coedge instead of the
// first: the face copying its surface walks each coedge once and ends.
TEST (ACISReader_Topology, RingsThatCloseOnALaterCoedgeEnd)
{
    std::string aText = TwoFacesOnOneSurface (false);
    for (const auto& aChange : {std::pair<std::string, std::string> ("coedge $-1 -1 $-1 $8 $10 $-1 $19", "coedge $-1 -1 $-1 $9 $10 $-1 $19"),
                                std::pair<std::string, std::string> ("coedge $-1 -1 $-1 $12 $14 $9 $17", "coedge $-1 -1 $-1 $13 $14 $9 $17")}) {
        const size_t aPos = aText.find (aChange.first);
        ASSERT_NE (aPos, std::string::npos) << aChange.first;
        aText.replace (aPos, aChange.first.size(), aChange.second);
    }
    for (const bool isConcurrent : {false, true}) {
        SCOPED_TRACE (isConcurrent ? "concurrency on" : "concurrency off");
        const TopoDS_Shape aShape = ReadShape (aText, false, isConcurrent);
        EXPECT_EQ (MapOf (aShape, TopAbs_FACE).Extent(), 2);
    }
}

TEST (ACISReader_Topology, PlanesTakeNoStoredPcurves)
{
    const TopoDS_Shape               aShape = ReadShape (TwoFacesOnOneSurface (true), false, false);
    const TopTools_IndexedMapOfShape aFaces = MapOf (aShape, TopAbs_FACE);
    ASSERT_EQ (aFaces.Extent(), 2);
    for (int f = 1; f <= 2; ++f) {
        const TopoDS_Face&                      aFace    = TopoDS::Face (aFaces (f));
        const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace);
        for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            double aFirst = 0.0, aLast = 0.0;
            bool   isStored = true;
            BRep_Tool::CurveOnSurface (TopoDS::Edge (anExp.Current()), aSurface, TopLoc_Location(), aFirst, aLast, &isStored);
            EXPECT_FALSE (isStored);
        }
    }
}

TEST (ACISReader_Topology, SeamCoedgesGiveOneEdgeClosedOnTheSide)
{
    for (const bool isConcurrent : {false, true}) {
        SCOPED_TRACE (isConcurrent ? "concurrency on" : "concurrency off");
        const TopoDS_Shape aShape = ReadShape (SeamCylinderText(), true, isConcurrent);
        EXPECT_EQ (MapOf (aShape, TopAbs_FACE).Extent(), 3);
        EXPECT_EQ (MapOf (aShape, TopAbs_EDGE).Extent(), 3);
        EXPECT_EQ (MapOf (aShape, TopAbs_VERTEX).Extent(), 2);
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
        GProp_GProps aVolume;
        BRepGProp::VolumeProperties (aShape, aVolume);
        EXPECT_NEAR (aVolume.Mass(), 250.0 * M_PI, 1e-7 * 250.0 * M_PI);
        int aSeams = 0;
        for (TopExp_Explorer aFace (aShape, TopAbs_FACE); aFace.More(); aFace.Next()) {
            for (TopExp_Explorer anEdge (aFace.Current(), TopAbs_EDGE); anEdge.More(); anEdge.Next()) {
                aSeams += BRep_Tool::IsClosed (TopoDS::Edge (anEdge.Current()), TopoDS::Face (aFace.Current())) ? 1 : 0;
            }
        }
        // Met twice, once in each orientation.
        EXPECT_EQ (aSeams, 2);
    }
}

TEST (ACISReader_Topology, ClosedEdgeNamingALostCurveIsToldNotMadeDegenerate)
{
    // Edge 18, closed on vertex 21, is the seam cylinder's bottom circle,
    // curve 23. Without a curve at all it is a degenerate edge, as the
    // file means; one whose curve is skipped as it is read (a centre at
    // 1e300), is of another type (the point 25) or is not in the file was
    // made the same degenerate edge, unsaid.
    const std::string anEdge  = "edge $-1 -1 $-1 $21 0 $21 6.2831853071795862 $12 $23 forward @7 unknown";
    const std::string aCircle = "ellipse-curve $-1 -1 $-1 0 0 0 0 0 1 5 0 0 1 I I";
    const struct
    {
        const char* myName;
        std::string myOld;
        std::string myNew;
        const char* myLost;        //!< the curve's record told, or none
        int         myDegenerate;  //!< degenerate edges in the faces
    } aCases[] = {
        { "whole", anEdge, anEdge, nullptr, 0 },
        { "no curve", anEdge, "edge $-1 -1 $-1 $21 0 $21 6.2831853071795862 $12 $-1 forward @7 unknown", nullptr, 2 },
        { "skipped curve", aCircle, "ellipse-curve $-1 -1 $-1 0 0 1e300 0 0 1 5 0 0 1 I I", "23", 0 },
        { "curve of another type", anEdge, "edge $-1 -1 $-1 $21 0 $21 6.2831853071795862 $12 $25 forward @7 unknown", "25", 0 },
        { "curve not in the file", anEdge, "edge $-1 -1 $-1 $21 0 $21 6.2831853071795862 $12 $98 forward @7 unknown", "98", 0 },
    };
    for (const auto& aCase : aCases) {
        for (const bool isConcurrent : {false, true}) {
            SCOPED_TRACE (std::string (aCase.myName) + (isConcurrent ? ", concurrency on" : ", concurrency off"));
            std::string aText = SeamCylinderText();
            ASSERT_NE (aText.find (aCase.myOld), std::string::npos);
            aText.replace (aText.find (aCase.myOld), aCase.myOld.size(), aCase.myNew);
            VeltoTest::LogCapture aLog;
            const TopoDS_Shape    aShape = ReadShape (aText, false, isConcurrent);
            int                   aNbDegenerate = 0;
            for (TopExp_Explorer anExp (aShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                aNbDegenerate += BRep_Tool::Degenerated (TopoDS::Edge (anExp.Current())) ? 1 : 0;
            }
            EXPECT_EQ (aNbDegenerate, aCase.myDegenerate);
            EXPECT_EQ (aLog.Count (", is lost: the edge is made from the curves of its faces"), aCase.myLost ? 1u : 0u) << aLog.All();
            if (aCase.myLost) {
                EXPECT_EQ (aLog.Count (std::string ("ACIS record 18 (edge): its curve, record ") + aCase.myLost + ", is lost: "), 1u)
                    << aLog.All();
            }
        }
    }
}

TEST (ACISReader_Topology, OnlyRootsThatGiveNoShapeAreCountedAsFailed)
{
    // A face without surface converts to nothing: as the root it fails the
    // part; inside the seam cylinder it costs that face alone, and its own
    // Fail message is no failed root.
    std::string aCylinder = SeamCylinderText();
    const std::string aTopFace = "face $-1 -1 $-1 $-1 $8 $2 $-1 $11 forward single";
    ASSERT_NE (aCylinder.find (aTopFace), std::string::npos);
    aCylinder.replace (aCylinder.find (aTopFace), aTopFace.size(), "face $-1 -1 $-1 $-1 $8 $2 $-1 $-1 forward single");
    const struct
    {
        const char* myName;
        std::string myText;
        int         myRoot;
        bool        myIsConverted;
    } aCases[] = {
        {"lone face", ACISTest::SatText (700, -1, {"body $-1 -1 $-1 $1 $-1 $-1", "lump $-1 -1 $-1 $-1 $2 $0",
                                                   "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1",
                                                   "face $-1 -1 $-1 $-1 $-1 $2 $-1 $-1 forward single"}),
         3, false},
        {"body with a lost face", aCylinder, 0, true},
    };
    for (const auto& aCase : aCases) {
        for (const bool isConcurrent : {false, true}) {
            SCOPED_TRACE (std::string (aCase.myName) + (isConcurrent ? ", concurrency on" : ", concurrency off"));
            const ACISTest::ModelPtr anAcis = ACISTest::Parse (aCase.myText);
            ASSERT_TRUE (anAcis);
            const opencascade::handle<velto::internal::ACISBase_Entity> aRoot = anAcis->Find (aCase.myRoot);
            ASSERT_FALSE (aRoot.IsNull());
            velto::ACIS_ReaderParameters aParameters;
            aParameters.Impl()->myConcurrency = isConcurrent;
            const std::shared_ptr<velto::internal::Base_RWInfo> anInfo = velto::internal::Base_RWInfo::Create();
            velto::ModelData_Model                              aModel;
            velto::internal::ACISModelXDEG_BRepRepresentationProvider aProvider (
                anAcis, aRoot, TCollection_ExtendedString ("lost part"), aParameters, anInfo,
                aModel.Impl()->AppearanceRepository());
            aProvider.UnitCoef() = 1.0;
            velto::ModelData_BRepRepresentation aRep (velto::ModelData_BaseObject::initialized {});
            VeltoTest::LogCapture               aLog;
            aProvider.Feed (aRep);
            // Every case logs the lost face's own Fail.
            EXPECT_NE (aLog.All().find ("ERROR"), std::string::npos) << aLog.All();
            if (aCase.myIsConverted) {
                EXPECT_EQ (aRep.Get().Size(), 1u);
                EXPECT_EQ (aLog.Count ("Failed to convert a root entity"), 0u) << aLog.All();
                EXPECT_EQ (anInfo->myFailCount.load(), 0u);
            } else {
                EXPECT_EQ (aRep.Get().Size(), 0u);
                EXPECT_EQ (aLog.Count ("Failed to convert a root entity"), 1u) << aLog.All();
                EXPECT_NE (aLog.All().find ("lost part"), std::string::npos) << aLog.All();
                EXPECT_EQ (anInfo->myFailCount.load(), 1u);
            }
        }
    }
}

TEST (ACISReader_Topology, HelixEdgeOfAWireBodyFollowsItsClosedForm)
{
    const std::string aText = HelixWireText();
    for (const double aUnit : {1.0, 25.4}) {
        SCOPED_TRACE (aUnit);
        std::string  aScaled = aText;
        const size_t aLine   = aScaled.find ("\n1 9.9999999999999995e-08");
        ASSERT_NE (aLine, std::string::npos);
        aScaled.replace (aLine + 1, 1, aUnit == 1.0 ? "1" : "25.4");
        const TopoDS_Shape               aShape = ReadShape (aScaled, true, true);
        const TopTools_IndexedMapOfShape anEdges = MapOf (aShape, TopAbs_EDGE);
        ASSERT_EQ (anEdges.Extent(), 1);
        EXPECT_EQ (MapOf (aShape, TopAbs_VERTEX).Extent(), 2);
        double                                aFirst = 0.0, aLast = 0.0;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (TopoDS::Edge (anEdges (1)), aFirst, aLast);
        ASSERT_FALSE (aCurve.IsNull());
        EXPECT_NEAR (aFirst, 0.0, 1e-12);
        EXPECT_NEAR (aLast, 4.0 * M_PI, 1e-12);
        double aWorst = 0.0;
        for (int i = 0; i <= 1000; ++i) {
            const double t = 4.0 * M_PI * i / 1000.0;
            const gp_Pnt anExpected (aUnit * (1.0 + 5.0 * std::cos (t)), aUnit * (2.0 + 5.0 * std::sin (t)),
                                     aUnit * (3.0 + 10.0 * t / (2.0 * M_PI)));
            aWorst = std::max (aWorst, aCurve->Value (t).Distance (anExpected));
        }
        EXPECT_LT (aWorst, 1e-7 * aUnit);
    }
}

TEST (ACISReader_Topology, ConcurrencyAtEightThreadsAndTwentyParallelReadsAgree)
{
    const std::vector<std::string> aTexts = CurvedSet();
    std::vector<std::string>       aSerial;
    for (const std::string& aText : aTexts) {
        aSerial.push_back (Dump (aText, false));
    }
    {
        tbb::global_control anEight (tbb::global_control::max_allowed_parallelism, 8);
        for (size_t i = 0; i < aTexts.size(); ++i) {
            EXPECT_EQ (Dump (aTexts[i], true), aSerial[i]) << i;
        }
    }
    std::vector<std::vector<std::string>> aParallel (20);
    std::vector<std::thread>              aThreads;
    for (size_t k = 0; k < aParallel.size(); ++k) {
        aThreads.emplace_back ([&aTexts, &aParallel, k]() {
            for (const std::string& aText : aTexts) {
                aParallel[k].push_back (Dump (aText, k % 2 == 0));
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    for (const std::vector<std::string>& aDumps : aParallel) {
        EXPECT_EQ (aDumps, aSerial);
    }
}

TEST (ACISReader_Topology, DelayedConversionConvertsOnlyThePartAsked)
{
    // Two bodies: a sphere, and a face without surface whose conversion
    // fails loudly. Records: 0-4 the sphere's body, lump, shell, face and
    // surface; 5-8 the second body, lump, shell and face.
    const std::string aText = ACISTest::SatText (
        700, -1,
        {"body $-1 -1 $-1 $1 $-1 $-1", "lump $-1 -1 $-1 $-1 $2 $0", "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1",
         "face $-1 -1 $-1 $-1 $-1 $2 $-1 $4 forward single", "sphere-surface $-1 -1 $-1 0 0 0 5 1 0 0 0 0 1 forward_v I I I I",
         "body $-1 -1 $-1 $6 $-1 $-1", "lump $-1 -1 $-1 $-1 $7 $5", "shell $-1 -1 $-1 $-1 $-1 $8 $-1 $6",
         "face $-1 -1 $-1 $-1 $-1 $7 $-1 $-1 forward single"});
    velto::ACIS_Reader aReader;
    aReader.Parameters().DelayedConversion() = true;
    ASSERT_TRUE (aReader.ReadMemory (aText.data(), aText.size()));
    velto::ModelData_Model aModel;
    VeltoTest::LogCapture  aLog;
    ASSERT_TRUE (aReader.Transfer (aModel));
    EXPECT_EQ (aLog.Count ("Failed to translate a surface"), 0u) << aLog.All();
    std::vector<velto::ModelData_BRepRepresentation> aReps;
    for (velto::ModelData_Model::ElementIterator anIt (aModel); anIt.HasNext();) {
        const velto::ModelData_SceneGraphElement& anElement = anIt.Next();
        ASSERT_EQ (anElement.TypeId(), velto::ModelData_Part::GetTypeId());
        aReps.push_back (static_cast<const velto::ModelData_Part&> (anElement).BRepRepresentation());
    }
    ASSERT_EQ (aReps.size(), 2u);
    GProp_GProps aVolume;
    BRepGProp::VolumeProperties (aReps[0].Get().ToOCC(), aVolume);
    EXPECT_NEAR (aVolume.Mass(), 500.0 * M_PI / 3.0, 1e-6);
    EXPECT_EQ (aLog.Count ("Failed to translate a surface"), 0u) << aLog.All();
    EXPECT_EQ (aReps[1].Get().Size(), 0u);
    EXPECT_EQ (aLog.Count ("Failed to translate a surface"), 1u) << aLog.All();
}
