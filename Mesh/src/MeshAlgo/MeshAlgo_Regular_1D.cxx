/*
 * Splits an edge into segments of equal arc length and lists their end points in order of rising
 * curve parameter. Compute asks Limit for the longest segment allowed, and Limit combines the
 * stored maximum with a size that the shared provider gives for the edge. The two end points come
 * from the edge's vertices, the inner ones from its curve.
 */
#include <MeshAlgo_Regular_1D.hxx>

#include <Mesh_ShapeSizeProvider.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GCPnts_UniformAbscissa.hxx>
#include <Geom_Curve.hxx>
#include <TopExp.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

MeshAlgo_Regular_1D::MeshAlgo_Regular_1D (const std::shared_ptr<Mesh_ShapeSizeProvider>& theSizes, double theLocalFactor,
                                          double theMaxLength)
    : mySizes (theSizes), myLocalFactor (theLocalFactor), myMaxLength (theMaxLength)
{}

double MeshAlgo_Regular_1D::LocalFactor (double theFactor, double theMaxLength)
{
    if (theFactor > 0.) {
        return theFactor;
    }
    // With factor 0, a maximum of 10 gives 0 here, which Lowered ignores, so 10 stays; a maximum
    // of 1e100 gives 0.05, so a size of 200 lowers the limit to 10.
    return std::abs (theMaxLength) >= 1e100 ? 0.05 : 0.;
}

double MeshAlgo_Regular_1D::Lowered (double theLimit, double theFactor, double theSize)
{
    const double aLocal = theFactor * theSize;
    return aLocal > 0. ? std::min (theLimit, aLocal) : theLimit;
}

double MeshAlgo_Regular_1D::Limit (const TopoDS_Edge& theEdge) const
{
    return Lowered (myMaxLength, LocalFactor (myLocalFactor, myMaxLength), mySizes->BBDiag (theEdge, true));
}

void MeshAlgo_Regular_1D::Compute (const TopoDS_Edge& theEdge, MeshAlgo_NetgenMesher::EdgeInfo& theInfo) const
{
    double t0 = 0., t1 = 0.;
    if (BRep_Tool::Curve (theEdge, t0, t1).IsNull()) {
        return;
    }
    const BRepAdaptor_Curve aCurve (theEdge);
    const double aLength = GCPnts_AbscissaPoint::Length (aCurve, t0, t1);
    const double aLimit  = Limit (theEdge);
    // A limit that is not a positive size leaves the edge whole.
    const double aRatio  = aLimit > 0. ? aLength / aLimit : 1.;
    // The tiny shrink absorbs rounding: a ratio of 4.000000000001 gives 4 segments, not 5. Capping
    // while still a double keeps the cast within int range.
    const int    aCount  = aRatio < 1. ? 1 : static_cast<int> (std::min (std::ceil (aRatio * (1. - 1e-12)), 1e7));

    // Passing false ignores the edge's orientation, so the first vertex pairs with t0 on a
    // reversed edge too.
    const gp_Pnt aFirst = BRep_Tool::Pnt (TopExp::FirstVertex (theEdge, false));
    const gp_Pnt aLast  = BRep_Tool::Pnt (TopExp::LastVertex (theEdge, false));
    theInfo.myPoints.push_back ({ aFirst.X(), aFirst.Y(), aFirst.Z(), t0 });
    if (aCount >= 2) {
        GCPnts_UniformAbscissa aDivision (aCurve, aCount + 1, t0, t1);
        // If the division fails or returns another count, only the two ends remain and the edge is
        // one segment.
        if (aDivision.IsDone() && aDivision.NbPoints() == aCount + 1) {
            for (int i = 2; i <= aCount; ++i) {
                const double aParameter = aDivision.Parameter (i);
                const gp_Pnt aPoint     = aCurve.Value (aParameter);
                theInfo.myPoints.push_back ({ aPoint.X(), aPoint.Y(), aPoint.Z(), aParameter });
            }
        }
    }
    theInfo.myPoints.push_back ({ aLast.X(), aLast.Y(), aLast.Z(), t1 });
}

} // namespace internal
} // namespace velto
