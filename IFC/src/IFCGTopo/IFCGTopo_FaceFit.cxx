/*
 * Fits a plane to a wire of straight edges that is not quite flat, and finds the planar faces
 * whose outer corners stray from their plane. The fit collects the ends of each edge, derives a
 * centre and a normal from them, then accepts the plane only if the farthest corner lies beyond
 * the gap but within a bound tied to size; the outputs are written on success alone. The search
 * measures the faces afresh, so it needs no record of which were fitted.
 */
#include <IFCGTopo_FaceFit.hxx>

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

bool IFCGTopo_FaceFit::FitPlane (const TopoDS_Wire& theWire, double theGap, gp_Pln& thePlane, double& theWarp)
{
    std::vector<gp_XYZ> aStarts, anEnds;
    for (TopoDS_Iterator anIt (theWire); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_EDGE) {
            return false;
        }
        const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Value());
        double             aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
        if (aCurve.IsNull() || aCurve->DynamicType() != STANDARD_TYPE (Geom_Line)) {
            return false;
        }
        // Ends are taken with the edge's orientation, so that a reversed edge still runs the
        // wire's way; otherwise its term below would cancel area instead of adding to it.
        const TopoDS_Vertex aStart = TopExp::FirstVertex (anEdge, true), anEnd = TopExp::LastVertex (anEdge, true);
        if (aStart.IsNull() || anEnd.IsNull()) {
            return false;
        }
        aStarts.push_back (BRep_Tool::Pnt (aStart).XYZ());
        anEnds.push_back (BRep_Tool::Pnt (anEnd).XYZ());
    }
    if (aStarts.size() < 3) {
        return false;
    }
    gp_XYZ aCentre (0., 0., 0.);
    for (const gp_XYZ& aPoint : aStarts) {
        aCentre += aPoint;
    }
    aCentre /= static_cast<double> (aStarts.size());
    // The area vector: its direction is the plane's of least squares for a
    // polygon, and as the wire runs, whatever the order of its edges.
    gp_XYZ aNormal (0., 0., 0.);
    double aSize = 0.;
    for (size_t i = 0; i < aStarts.size(); ++i) {
        // Each term is twice the area of the triangle from the centre to one edge: a unit square
        // gives four of 0.5, a sum of 2.
        aNormal += (aStarts[i] - aCentre).Crossed (anEnds[i] - aCentre);
        aSize = std::max (aSize, (aStarts[i] - aCentre).Modulus());
    }
    const double aTwiceArea = aNormal.Modulus();
    // Measured against the size squared, so the test for a sliver does not depend on scale; the
    // negated form turns down NaN too.
    if (!(aTwiceArea > 1e-6 * aSize * aSize)) {
        return false;
    }
    aNormal /= aTwiceArea;
    // Twice the farthest corner's distance from the centre stands for the wire's size: 3350 gives
    // a bound of 0.67, and from 5000 on MaxWarp caps it at 1.
    const double aBound = std::min (MaxWarp(), RelativeWarp() * 2. * aSize);
    double       aWarp = 0.;
    for (const std::vector<gp_XYZ>* aPoints : { &aStarts, &anEnds }) {
        for (const gp_XYZ& aPoint : *aPoints) {
            aWarp = std::max (aWarp, std::abs ((aPoint - aCentre).Dot (aNormal)));
        }
    }
    // Within the gap the plane finder's answer stands: a bound it finds no
    // plane of encloses no area.
    if (!(aWarp <= aBound) || aWarp <= theGap) {
        return false;
    }
    thePlane = gp_Pln (gp_Pnt (aCentre), gp_Dir (aNormal));
    theWarp = aWarp;
    return true;
}

std::vector<TopoDS_Shape> IFCGTopo_FaceFit::Warped (const std::vector<TopoDS_Shape>& theFaces, double theGap)
{
    std::vector<TopoDS_Shape> aWarped;
    for (const TopoDS_Shape& aShape : theFaces) {
        if (aShape.ShapeType() != TopAbs_FACE) {
            continue;
        }
        const TopoDS_Face&                    aFace = TopoDS::Face (aShape);
        TopLoc_Location                       aLocation;
        const opencascade::handle<Geom_Plane> aPlane = opencascade::handle<Geom_Plane>::DownCast (BRep_Tool::Surface (aFace, aLocation));
        const TopoDS_Wire                     anOuter = BRepTools::OuterWire (aFace);
        if (aPlane.IsNull() || anOuter.IsNull()) {
            continue;
        }
        // The surface comes in its own coordinates with the location apart, while vertex points
        // come already placed; the plane must be moved before the two are compared.
        const gp_Pln aPln = aLocation.IsIdentity() ? aPlane->Pln() : aPlane->Pln().Transformed (aLocation.Transformation());
        bool         isWarped = false;
        for (TopoDS_Iterator anEdges (anOuter); anEdges.More() && !isWarped; anEdges.Next()) {
            for (TopoDS_Iterator aVertices (anEdges.Value()); aVertices.More() && !isWarped; aVertices.Next()) {
                isWarped = aPln.Distance (BRep_Tool::Pnt (TopoDS::Vertex (aVertices.Value()))) > theGap;
            }
        }
        if (isWarped) {
            aWarped.push_back (aShape);
        }
    }
    return aWarped;
}

} // namespace internal
} // namespace velto
