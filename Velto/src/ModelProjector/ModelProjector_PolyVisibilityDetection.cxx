#include <ModelProjector_PolyVisibilityDetection.hxx>

#include <ModelProjector_BoxTree.hxx>
#include <ModelProjector_PolyProjector.hxx>
#include <ModelSimplifier_Helper.hxx>

#include <Geom_Plane.hxx>
#include <gp_Ax1.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>

namespace velto {
namespace internal {

void ModelProjector_PolyVisibilityDetection::Perform (const ModelData_Plane& thePlane, const ModelProjector_TriangleVector& theTriangles,
                                                      bool theParallel, ModelProjector_PolyCurveVector& theCurves)
{
    const opencascade::handle<Geom_Plane>& aPlane = thePlane;
    typedef ModelProjector_BoxTree<2>      Tree;
    std::vector<Tree::Box>                 aBoxes (theTriangles.size());
    for (size_t t = 0; t < theTriangles.size(); ++t) {
        Tree::Box& aBox = aBoxes[t];
        aBox.myMin      = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
        aBox.myMax      = {-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
        for (const gp_Pnt& aCorner : theTriangles[t]) {
            const gp_Pnt2d aP = ModelProjector_PolyProjector::ProjectPointOnPlane (aPlane, aCorner);
            aBox.myMin        = {std::min (aBox.myMin[0], aP.X()), std::min (aBox.myMin[1], aP.Y())};
            aBox.myMax        = {std::max (aBox.myMax[0], aP.X()), std::max (aBox.myMax[1], aP.Y())};
        }
    }
    // The triangles whose projected box holds a segment's midpoint are
    // exactly those a full scan would test; a tree finds them directly.
    const Tree   aTree (aBoxes);
    const gp_Dir aDirection = aPlane->Position().Direction().Reversed();

    auto aWork = [&] (size_t i) {
        ModelProjector_PolyCurve& aCurve = *theCurves[i];
        const gp_XY  aM2 = (aCurve.FirstProjected().XY() + aCurve.SecondProjected().XY()) * 0.5;
        const gp_Pnt aM3 ((aCurve.FirstPoint().XYZ() + aCurve.SecondPoint().XYZ()) * 0.5);
        const gp_Ax1 aRay (aM3, aDirection);
        Tree::Box    aQuery;
        aQuery.myMin = {aM2.X(), aM2.Y()};
        aQuery.myMax = aQuery.myMin;
        aTree.Query (aQuery, [&] (size_t t) {
            double aParameter = 0.0;
            if (ModelSimplifier_Helper::ComputeRayTriangleIntersection (aRay, theTriangles[t], aParameter)
                && aParameter > 1e-7 / 100.0) {
                aCurve.SetVisibility (ModelProjector_Curve::Hidden);
            }
        });
    };
    if (theParallel) {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, theCurves.size()), [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                aWork (i);
            }
        });
    } else {
        for (size_t i = 0; i < theCurves.size(); ++i) {
            aWork (i);
        }
    }
}

} // namespace internal
} // namespace velto
