#include <IFCGTopo_Polyhedron.hxx>

#include <Algo_Shape.hxx>

#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Pln.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velto {
namespace internal {

namespace IFCGTopo_PolyhedronLocal {

//! Of a solid's size, the share that is a rounding of its coordinates.
const double THE_ROUNDING = 1e-12;

//! Whether theShape is held forward or reversed.
bool IsOriented (const TopoDS_Shape& theShape)
{
    return theShape.Orientation() == TopAbs_FORWARD || theShape.Orientation() == TopAbs_REVERSED;
}

//! The distance from thePoint to theBox; 0 inside it.
double Distance (const Bnd_Box& theBox, const gp_XYZ& thePoint)
{
    if (theBox.IsVoid()) {
        return std::numeric_limits<double>::infinity();
    }
    double x0 = 0., y0 = 0., z0 = 0., x1 = 0., y1 = 0., z1 = 0.;
    theBox.Get (x0, y0, z0, x1, y1, z1);
    const double dx = std::max ({ x0 - thePoint.X(), 0., thePoint.X() - x1 });
    const double dy = std::max ({ y0 - thePoint.Y(), 0., thePoint.Y() - y1 });
    const double dz = std::max ({ z0 - thePoint.Z(), 0., thePoint.Z() - z1 });
    return std::sqrt (dx * dx + dy * dy + dz * dz);
}

//! The distance from thePoint to the segment from theA to theB.
double SegmentDistance (const gp_XYZ& thePoint, const gp_XYZ& theA, const gp_XYZ& theB)
{
    const gp_XYZ aSide = theB - theA;
    const double aLength = aSide.SquareModulus();
    double       t = aLength > 0. ? (thePoint - theA).Dot (aSide) / aLength : 0.;
    t = std::min (1., std::max (0., t));
    return (theA + aSide * t - thePoint).Modulus();
}

//! The solid angle of the triangle theA theB theC seen from the origin,
//! positive where the triangle turns counterclockwise seen from there
//! (Van Oosterom and Strackee).
double SolidAngle (const gp_XYZ& theA, const gp_XYZ& theB, const gp_XYZ& theC)
{
    const double a = theA.Modulus(), b = theB.Modulus(), c = theC.Modulus();
    const double aNumerator = theA.Dot (theB.Crossed (theC));
    const double aDenominator = a * b * c + theA.Dot (theB) * c + theA.Dot (theC) * b + theB.Dot (theC) * a;
    return 2. * std::atan2 (aNumerator, aDenominator);
}

} // namespace IFCGTopo_PolyhedronLocal

IFCGTopo_Polyhedron::IFCGTopo_Polyhedron (const TopoDS_Shape& theShape)
{
    namespace L = IFCGTopo_PolyhedronLocal;
    // Solids alone: no face, edge or corner outside them.
    if (theShape.IsNull() || !TopExp_Explorer (theShape, TopAbs_SOLID).More() || TopExp_Explorer (theShape, TopAbs_FACE, TopAbs_SOLID).More()
        || TopExp_Explorer (theShape, TopAbs_EDGE, TopAbs_FACE).More() || TopExp_Explorer (theShape, TopAbs_VERTEX, TopAbs_EDGE).More()
        || !Algo_Shape::IsClosed (theShape)) {
        return;
    }
    TopTools_IndexedMapOfShape aVertices;
    TopExp::MapShapes (theShape, TopAbs_VERTEX, aVertices);
    if (aVertices.IsEmpty()) {
        return;
    }
    myOrigin = BRep_Tool::Pnt (TopoDS::Vertex (aVertices (1))).XYZ();
    myCorners.reserve (aVertices.Extent());
    for (int i = 1; i <= aVertices.Extent(); ++i) {
        myCorners.push_back (BRep_Tool::Pnt (TopoDS::Vertex (aVertices (i))).XYZ() - myOrigin);
        myBox.Add (gp_Pnt (myCorners.back()));
    }
    for (TopExp_Explorer aSolids (theShape, TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
        double aVolume = 0.;
        for (TopExp_Explorer aFaces (aSolids.Current(), TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            const TopoDS_Face& aFace = TopoDS::Face (aFaces.Current());
            TopLoc_Location    aLocation;
            const opencascade::handle<Geom_Plane> aPlane = opencascade::handle<Geom_Plane>::DownCast (BRep_Tool::Surface (aFace, aLocation));
            if (aPlane.IsNull() || !L::IsOriented (aFace)) {
                return;
            }
            Face   aRead;
            gp_Dir aNormal = aPlane->Pln().Transformed (aLocation.Transformation()).Axis().Direction();
            if (aFace.Orientation() == TopAbs_REVERSED) {
                aNormal.Reverse();
            }
            aRead.Normal = aNormal.XYZ();
            // The explorer composes the face's orientation into each edge's:
            // the edges run as the boundary of the face, seen from outside.
            for (TopExp_Explorer anEdges (aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
                const TopoDS_Edge&                    anEdge = TopoDS::Edge (anEdges.Current());
                TopLoc_Location                       aCurveLocation;
                double                                aFirst = 0., aLast = 0.;
                const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aCurveLocation, aFirst, aLast);
                if (aCurve.IsNull() || aCurve->DynamicType() != STANDARD_TYPE (Geom_Line) || !L::IsOriented (anEdge)) {
                    return;
                }
                TopoDS_Vertex aStart, anEnd;
                TopExp::Vertices (anEdge, aStart, anEnd, true);
                const int a = aVertices.FindIndex (aStart) - 1, b = aVertices.FindIndex (anEnd) - 1;
                if (a < 0 || b < 0 || a == b) {
                    return;
                }
                aRead.Firsts.push_back (a);
                aRead.Lasts.push_back (b);
                aRead.Tolerances.push_back (std::max ({ BRep_Tool::Tolerance (anEdge), BRep_Tool::Tolerance (aStart), BRep_Tool::Tolerance (anEnd) }));
                aRead.Tolerance = std::max (aRead.Tolerance, aRead.Tolerances.back());
                aRead.Box.Add (gp_Pnt (myCorners[a]));
            }
            if (aRead.Firsts.empty()) {
                return;
            }
            // The offset of the plane through the face's corners, which the
            // plane's own location may lie far from.
            aRead.Offset = aRead.Normal.Dot (myCorners[aRead.Firsts.front()]);
            // Tetrahedra from the origin over the triangles the face's
            // first corner fans its edges into.
            const gp_XYZ& anApex = myCorners[aRead.Firsts.front()];
            for (size_t i = 0; i < aRead.Firsts.size(); ++i) {
                aVolume += anApex.Dot (myCorners[aRead.Firsts[i]].Crossed (myCorners[aRead.Lasts[i]])) / 6.;
            }
            myTolerance = std::max (myTolerance, aRead.Tolerance);
            myFaces.push_back (std::move (aRead));
        }
        if (!(aVolume > 0.)) {
            return;
        }
    }
    myIsRead = !myFaces.empty();
}

double IFCGTopo_Polyhedron::Distance (const Face& theFace, const gp_XYZ& thePoint) const
{
    namespace L = IFCGTopo_PolyhedronLocal;
    const double aHeight = theFace.Normal.Dot (thePoint) - theFace.Offset;
    // The foot on the plane inside the face's edges: their winding about it,
    // the plane seen along the axis nearest its normal.
    const gp_XYZ aFoot = thePoint - theFace.Normal * aHeight;
    const double nx = std::abs (theFace.Normal.X()), ny = std::abs (theFace.Normal.Y()), nz = std::abs (theFace.Normal.Z());
    const int    aDropped = nx >= ny && nx >= nz ? 0 : ny >= nz ? 1 : 2;
    const int    u = aDropped == 0 ? 1 : 0, v = aDropped == 2 ? 1 : 2;
    const double pu = aFoot.Coord (u + 1), pv = aFoot.Coord (v + 1);
    int          aWinding = 0;
    double       anEdge = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < theFace.Firsts.size(); ++i) {
        const gp_XYZ& a = myCorners[theFace.Firsts[i]];
        const gp_XYZ& b = myCorners[theFace.Lasts[i]];
        const double  au = a.Coord (u + 1), av = a.Coord (v + 1), bu = b.Coord (u + 1), bv = b.Coord (v + 1);
        const double  aSide = (bu - au) * (pv - av) - (pu - au) * (bv - av);
        if (av <= pv && bv > pv && aSide > 0.) {
            ++aWinding;
        } else if (bv <= pv && av > pv && aSide < 0.) {
            --aWinding;
        }
        anEdge = std::min (anEdge, L::SegmentDistance (thePoint, a, b));
    }
    return aWinding != 0 ? std::min (std::abs (aHeight), anEdge) : anEdge;
}

bool IFCGTopo_Polyhedron::IsOn (const Face& theFace, const gp_XYZ& thePoint, double theTolerance) const
{
    namespace L = IFCGTopo_PolyhedronLocal;
    if (L::Distance (theFace.Box, thePoint) > std::max (theTolerance, theFace.Tolerance)) {
        return false;
    }
    if (Distance (theFace, thePoint) <= theTolerance) {
        return true;
    }
    // The kernel's classifier takes a point within a corner's or an edge's
    // own tolerance for one on the solid, whatever it is asked with.
    for (size_t i = 0; theFace.Tolerance > theTolerance && i < theFace.Firsts.size(); ++i) {
        if (theFace.Tolerances[i] > theTolerance
            && L::SegmentDistance (thePoint, myCorners[theFace.Firsts[i]], myCorners[theFace.Lasts[i]]) <= theFace.Tolerances[i]) {
            return true;
        }
    }
    return false;
}

double IFCGTopo_Polyhedron::Winding (const gp_XYZ& thePoint) const
{
    namespace L = IFCGTopo_PolyhedronLocal;
    // A face whose plane passes through the point, which lies off the face
    // (State asks only then), spans no angle about it; the triangles of its
    // fan that hold the point would each count a half turn, of the sign of
    // a rounding. Within a rounding of the box's size of the plane, what
    // it spans is as small.
    const double aPlaneGap = L::THE_ROUNDING * std::max (1., std::sqrt (myBox.SquareExtent()));
    double       anAngle = 0.;
    for (const Face& aFace : myFaces) {
        if (std::abs (aFace.Normal.Dot (thePoint) - aFace.Offset) <= aPlaneGap) {
            continue;
        }
        const int     anApexIndex = aFace.Firsts.front();
        const gp_XYZ& anApex = myCorners[anApexIndex];
        for (size_t i = 0; i < aFace.Firsts.size(); ++i) {
            if (aFace.Firsts[i] != anApexIndex && aFace.Lasts[i] != anApexIndex) {
                anAngle += L::SolidAngle (anApex - thePoint, myCorners[aFace.Firsts[i]] - thePoint, myCorners[aFace.Lasts[i]] - thePoint);
            }
        }
    }
    return anAngle / (4. * M_PI);
}

TopAbs_State IFCGTopo_Polyhedron::State (const gp_Pnt& thePoint, double theTolerance) const
{
    namespace L = IFCGTopo_PolyhedronLocal;
    const gp_XYZ aPoint = thePoint.XYZ() - myOrigin;
    if (!myIsRead || L::Distance (myBox, aPoint) > std::max (theTolerance, myTolerance)) {
        return TopAbs_OUT;
    }
    for (const Face& aFace : myFaces) {
        if (IsOn (aFace, aPoint, theTolerance)) {
            return TopAbs_ON;
        }
    }
    return Winding (aPoint) > 0.5 ? TopAbs_IN : TopAbs_OUT;
}

double IFCGTopo_Polyhedron::Distance (const gp_Pnt& thePoint) const
{
    namespace L = IFCGTopo_PolyhedronLocal;
    const gp_XYZ aPoint = thePoint.XYZ() - myOrigin;
    double       aNearest = std::numeric_limits<double>::infinity();
    for (const Face& aFace : myFaces) {
        if (L::Distance (aFace.Box, aPoint) < aNearest) {
            aNearest = std::min (aNearest, Distance (aFace, aPoint));
        }
    }
    return aNearest;
}

} // namespace internal
} // namespace velto
