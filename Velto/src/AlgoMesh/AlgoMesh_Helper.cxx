/*
 * Answers small geometric questions about points, boxes and wires in a face's UV plane, and
 * measures how far a chord strays from a surface. No state is held here: results go back by return
 * value or, for the rectangle test, through a box the caller owns. GetSortedWires builds on
 * CollectBBoxes, which makes one UV box per wire, and on GetAreaBBox, which turns a box into a
 * number to compare.
 */
#include <AlgoMesh_Helper.hxx>
#include <AlgoMesh_PCurveCache.hxx>

#include <Algo_Curve.hxx>
#include <Base_OCCHelper.hxx>

#include <Adaptor3d_Surface.hxx>
#include <BRep_Tool.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <Standard_Failure.hxx>

#include <AlgoMesh_BoostGeometry.hxx>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/segment.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velto {
namespace internal {

// The sign is that of the cross product AB x BC. With A (0,0), B (1,0), C (1,1) it is 1, a left
// turn; C (1,-1) gives -1. FillHole skips a corner when this returns true, so straight corners are
// not cut into flat triangles.
bool AlgoMesh_Helper::IsLeftTurn (const ModelData_Point2d& theA, const ModelData_Point2d& theB, const ModelData_Point2d& theC)
{
    const double aCross = (theC.Y() - theB.Y()) * (theB.X() - theA.X()) - (theC.X() - theB.X()) * (theB.Y() - theA.Y());
    return aCross > 0. || std::fabs (aCross) < 1e-7 * 1e-7;
}

bool AlgoMesh_Helper::IsPointOnSegment (const gp_Pnt2d& theA, const gp_Pnt2d& theB, const gp_Pnt2d& theP)
{
    const double aCross = (theB.X() - theA.X()) * (theP.Y() - theA.Y()) - (theB.Y() - theA.Y()) * (theP.X() - theA.X());
    // The cross product is twice a triangle's area, not a distance, so the allowed offset shrinks
    // as the segment grows: 1e-7 for a length of 0.01, 1e-9 for a length of 1.
    if (std::fabs (aCross) > 1e-7 / 100.) {
        return false;
    }
    const double aDA = theP.Distance (theA);
    const double aDB = theP.Distance (theB);
    if (aDA <= 1e-7 || aDB <= 1e-7) {
        return false;
    }
    const double aLength = theA.Distance (theB);
    // Being on the line is not enough: with A (0,0), B (4,0), P (5,0) the cross product is 0, but
    // aDA is 5 against a length of 4.
    return aLength > aDA && aLength > aDB;
}

bool AlgoMesh_Helper::IntersectingSegSeg (const gp_Pnt2d& theA, const gp_Pnt2d& theB, const gp_Pnt2d& theC, const gp_Pnt2d& theD)
{
    typedef boost::geometry::model::d2::point_xy<double> Point;
    typedef boost::geometry::model::segment<Point>      Segment;
    const Segment aFirst (Point (theA.X(), theA.Y()), Point (theB.X(), theB.Y()));
    const Segment aSecond (Point (theC.X(), theC.Y()), Point (theD.X(), theD.Y()));
    return boost::geometry::intersects (aFirst, aSecond);
}

double AlgoMesh_Helper::GetAreaBBox (Bnd_Box2d theBox)
{
    // Get raises an exception on a void box, so a wire that yielded no pcurve counts as area 0.
    if (theBox.IsVoid()) {
        return 0.;
    }
    double aXMin, aYMin, aXMax, aYMax;
    theBox.Get (aXMin, aYMin, aXMax, aYMax);
    return std::fabs (aXMax - aXMin) * std::fabs (aYMax - aYMin);
}

bool AlgoMesh_Helper::CheckDomainIsValid (const ModelData_Box2d& theBox)
{
    return std::fabs (theBox.MaxCorner().X() - theBox.MinCorner().X()) >= 1e-7
        && std::fabs (theBox.MaxCorner().Y() - theBox.MinCorner().Y()) >= 1e-7;
}

// Each distance tried is measured to a real surface point, so the result is an upper bound. The
// search ends once that bound is within theDeflection: it tells whether the chord is close enough,
// not the exact minimum.
double AlgoMesh_Helper::ChordDeviation (const Adaptor3d_Surface& theSurface, const ModelData_Box2d& theRange, double theU, double theV,
                                        const gp_XYZ& thePoint, double theDeflection)
{
    double aDistance = (theSurface.Value (theU, theV).XYZ() - thePoint).Modulus();
    for (int anIter = 0; anIter < 4 && aDistance > theDeflection; ++anIter) {
        gp_Pnt aP;
        gp_Vec aDU, aDV;
        try {
            theSurface.D1 (theU, theV, aP, aDU, aDV);
        } catch (const Standard_Failure&) {
            break; // no derivatives here (an offset surface at its singularity): the bound stays
        }
        const double a = aDU.Dot (aDU), b = aDU.Dot (aDV), c = aDV.Dot (aDV);
        const double aDet = a * c - b * b;
        // aDet is a * c times the squared sine of the angle between the derivatives, so zero or
        // nearly parallel ones stop here, before the division. The negated form also catches NaN.
        if (!(aDet > 1e-24 * a * c)) {
            break; // at a pole: the parameters do not move the point
        }
        const gp_XYZ aMiss = thePoint - aP.XYZ();
        const double aRU = aDU.XYZ().Dot (aMiss), aRV = aDV.XYZ().Dot (aMiss);
        // Cramer's rule on the 2x2 normal equations gives the step.
        theU = std::min (std::max (theU + (c * aRU - b * aRV) / aDet, theRange.MinCorner().X()), theRange.MaxCorner().X());
        theV = std::min (std::max (theV + (a * aRV - b * aRU) / aDet, theRange.MinCorner().Y()), theRange.MaxCorner().Y());
        aDistance = std::min (aDistance, (theSurface.Value (theU, theV).XYZ() - thePoint).Modulus());
    }
    return aDistance;
}

TopoDS_Shape AlgoMesh_Helper::FromTShape (const TopoDS_Shape& theShape)
{
    TopoDS_Shape aShape = theShape;
    aShape.Location (Base_OCCHelper::IdentityLocation());
    aShape.Orientation (TopAbs_FORWARD);
    return aShape;
}

TopoDS_Shape AlgoMesh_Helper::FromTShape (const TopoDS_TShape& theTShape)
{
    TopoDS_Shape aShape;
    aShape.TShape (const_cast<TopoDS_TShape*> (&theTShape));
    // A default-constructed TopoDS_Shape is oriented EXTERNAL, hence the explicit FORWARD.
    aShape.Orientation (TopAbs_FORWARD);
    return aShape;
}

bool AlgoMesh_Helper::IsRectangularDomain (const TopoDS_Face& theFace, ModelData_Box2d& theBox)
{
    int aWires = 0;
    int anEdges = 0;
    for (TopExp_Explorer aWExp (theFace, TopAbs_WIRE); aWExp.More(); aWExp.Next()) {
        ++aWires;
        for (TopExp_Explorer anEExp (aWExp.Current(), TopAbs_EDGE); anEExp.More(); anEExp.Next()) {
            ++anEdges;
        }
    }
    // The explorer counts occurrences, so a seam used twice makes two of the four edges.
    if (aWires != 1 || anEdges != 4) {
        return false;
    }
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        double             aF, aL;
        const opencascade::handle<Geom2d_Curve> aPCurve = AlgoMesh_PCurveCache::PCurve (anEdge, theFace, aF, aL);
        if (aPCurve.IsNull() || BRep_Tool::Curve (anEdge, aF, aL).IsNull()) {
            return false;
        }
        gp_Pnt2d aP1, aP2;
        BRep_Tool::UVPoints (anEdge, theFace, aP1, aP2);
        // One coordinate must stay constant: (0,0) to (0,2) passes, (0,0) to (1,2) does not. The
        // ends cannot show a bulge between them, so the pcurve itself is tested next.
        if (std::fabs (aP1.X() - aP2.X()) > 1e-7 / 100. && std::fabs (aP1.Y() - aP2.Y()) > 1e-7 / 100.) {
            return false;
        }
        if (!Algo_Curve::IsIsoLike (*aPCurve)) {
            return false;
        }
        // The box grows edge by edge, so after a false return it may already hold the ends of
        // earlier edges.
        theBox.Add (ModelData_Point2d (aP1));
        theBox.Add (ModelData_Point2d (aP2));
    }
    return true;
}

AlgoMesh_Helper::EdgeList AlgoMesh_Helper::GetEdges (const TopoDS_Wire& theWire)
{
    EdgeList anEdges;
    for (TopExp_Explorer anExp (theWire, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        if (!anExp.Current().IsNull()) {
            anEdges.push_back (TopoDS::Edge (anExp.Current()));
        }
    }
    return anEdges;
}

AlgoMesh_Helper::BoxList AlgoMesh_Helper::CollectBBoxes (const TopoDS_Face& theFace, const WireList& theWires)
{
    BoxList aBoxes;
    aBoxes.reserve (theWires.size());
    for (const TopoDS_Wire& aWire : theWires) {
        Bnd_Box2d aBox;
        for (TopExp_Explorer anExp (aWire, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            double aF, aL;
            const opencascade::handle<Geom2d_Curve> aPCurve =
                AlgoMesh_PCurveCache::PCurve (TopoDS::Edge (anExp.Current()), theFace, aF, aL);
            if (!aPCurve.IsNull()) {
                BndLib_Add2dCurve::Add (aPCurve, aF, aL, 1e-7, aBox);
            }
        }
        // Pushed even when void, so that box k belongs to wire k, as GetSortedWires needs.
        aBoxes.push_back (aBox);
    }
    return aBoxes;
}

AlgoMesh_Helper::WireList AlgoMesh_Helper::GetSortedWires (const TopoDS_Face& theFace)
{
    WireList aWires;
    for (TopExp_Explorer anExp (theFace, TopAbs_WIRE); anExp.More(); anExp.Next()) {
        if (!anExp.Current().IsNull()) {
            aWires.push_back (TopoDS::Wire (anExp.Current()));
        }
    }
    if (aWires.size() < 2) {
        return aWires;
    }
    BoxList aBoxes = CollectBBoxes (theFace, aWires);
    double  aBest  = GetAreaBBox (aBoxes[0]);
    for (size_t k = 1; k < aWires.size(); ++k) {
        const double anArea = GetAreaBBox (aBoxes[k]);
        // Only the first place is settled: areas 1, 2, 3 end up as 3, 1, 2. Boxes swap along with
        // the wires so that later indices still match.
        if (anArea > aBest) {
            std::swap (aWires[0], aWires[k]);
            std::swap (aBoxes[0], aBoxes[k]);
            aBest = anArea;
        }
    }
    return aWires;
}

} // namespace internal
} // namespace velto
