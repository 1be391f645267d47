#include <ModelAlgo_FaceArea.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Lin.hxx>
#include <gp_Pnt.hxx>

#include <algorithm>
#include <vector>

namespace velto {
namespace internal {

namespace {

// Points along each edge's curve in space: a face's area, integrated over
// its parameter-space boundary, is only as sound as that boundary, and a
// damaged face whose pcurves stray may integrate to nothing while its
// edges span a surface the kernel's mesher can still cover.
bool ModelAlgo_FaceArea_Sample (const TopoDS_Face& theFace, std::vector<gp_Pnt>& thePoints)
{
    const int aSamples = 8;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        if (BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        // A seam closes a surface around: the face spans what lies between
        // its two uses, however thin its edges look in space.
        if (BRep_Tool::IsClosed (anEdge, theFace) || !BRep_Tool::IsGeometric (anEdge)) {
            return false;
        }
        const BRepAdaptor_Curve aCurve (anEdge);
        const double aFirst = aCurve.FirstParameter(), aLast = aCurve.LastParameter();
        for (int i = 0; i <= aSamples; ++i) {
            thePoints.push_back (aCurve.Value (aFirst + (aLast - aFirst) * i / aSamples));
        }
    }
    return thePoints.size() >= 2;
}

} // namespace

bool ModelAlgo_FaceArea::HoldsNoArea (const TopoDS_Face& theFace)
{
    try {
        std::vector<gp_Pnt> aPoints;
        if (!ModelAlgo_FaceArea_Sample (theFace, aPoints)) {
            return false;
        }
        const double aWidth = std::max (BRep_Tool::MaxTolerance (theFace, TopAbs_EDGE), BRep_Tool::MaxTolerance (theFace, TopAbs_VERTEX));
        // The line through the two points farthest from the first.
        gp_Pnt anEnd = aPoints.front(), anOtherEnd = aPoints.front();
        for (const gp_Pnt& aPoint : aPoints) {
            if (aPoint.SquareDistance (aPoints.front()) > anEnd.SquareDistance (aPoints.front())) {
                anEnd = aPoint;
            }
        }
        for (const gp_Pnt& aPoint : aPoints) {
            if (aPoint.SquareDistance (anEnd) > anOtherEnd.SquareDistance (anEnd)) {
                anOtherEnd = aPoint;
            }
        }
        // A tolerance that reaches across the face tells of damage, not of a
        // sliver: such a face may still span a surface worth meshing.
        if (2.0 * aWidth >= anEnd.Distance (anOtherEnd)) {
            return false;
        }
        // Each edge lies within the tolerance of the line the face runs
        // along, and so do the two points that stand for that line here:
        // the others lie within twice the tolerance of it.
        const gp_Lin aLine (anEnd, gp_Dir (gp_Vec (anEnd, anOtherEnd)));
        return std::all_of (aPoints.begin(), aPoints.end(), [&] (const gp_Pnt& aPoint) { return aLine.Distance (aPoint) <= 2.0 * aWidth; });
    } catch (const Standard_Failure&) {
        // A face whose edges cannot be followed is not known to hold nothing.
        return false;
    }
}

} // namespace internal
} // namespace velto
