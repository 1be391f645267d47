#include <ModelProjector_PolyVisibilityDetection.hxx>

#include <ModelProjector_BoxTree.hxx>
#include <ModelSimplifier_Helper.hxx>

#include <ElSLib.hxx>
#include <Geom_Plane.hxx>
#include <gp_Pln.hxx>
#include <gp_Ax1.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>

namespace velto {
namespace internal {

void ModelProjector_PolyVisibilityDetection::Perform (const ModelData_Plane& thePlane, const ModelProjector_TriangleVector& theTriangles,
                                                      bool theParallel, ModelProjector_PolyCurveVector& theCurves)
{
    const opencascade::handle<Geom_Plane>& aPlane = thePlane;
    typedef ModelProjector_BoxTree<2>      Tree;
    const gp_Pln                           aPln = aPlane->Pln();
    const gp_Dir                           aDirection = aPlane->Position().Direction().Reversed();
    // A segment is hidden when a triangle whose projected box holds its
    // midpoint lies in front of that midpoint. There are far fewer segments
    // than triangles, so the tree holds the midpoints and each triangle asks
    // it for the midpoints in its box: the same pairs as a full scan, with a
    // small tree and a pass over the triangles that splits across threads.
    const size_t           aNbCurves = theCurves.size();
    std::vector<Tree::Box> aMidpoints (aNbCurves);
    for (size_t i = 0; i < aNbCurves; ++i) {
        const gp_XY aM2 = (theCurves[i]->FirstProjected().XY() + theCurves[i]->SecondProjected().XY()) * 0.5;
        aMidpoints[i].myMin = {aM2.X(), aM2.Y()};
        aMidpoints[i].myMax = aMidpoints[i].myMin;
    }
    const Tree                      aTree (aMidpoints);
    std::unique_ptr<std::atomic<bool>[]> aHidden (new std::atomic<bool>[aNbCurves]);
    for (size_t i = 0; i < aNbCurves; ++i) {
        aHidden[i].store (false, std::memory_order_relaxed);
    }

    auto aWork = [&] (size_t t) {
        Tree::Box aBox;
        aBox.myMin = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
        aBox.myMax = {-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
        for (const gp_Pnt& aCorner : theTriangles[t]) {
            double aU = 0.0, aV = 0.0;
            ElSLib::Parameters (aPln, aCorner, aU, aV);
            aBox.myMin = {std::min (aBox.myMin[0], aU), std::min (aBox.myMin[1], aV)};
            aBox.myMax = {std::max (aBox.myMax[0], aU), std::max (aBox.myMax[1], aV)};
        }
        aTree.Query (aBox, [&] (size_t i) {
            // One triangle in front decides; the rest cannot undo it.
            if (aHidden[i].load (std::memory_order_relaxed)) {
                return;
            }
            const ModelProjector_PolyCurve& aCurve = *theCurves[i];
            const gp_Ax1 aRay (gp_Pnt ((aCurve.FirstPoint().XYZ() + aCurve.SecondPoint().XYZ()) * 0.5), aDirection);
            double       aParameter = 0.0;
            if (ModelSimplifier_Helper::ComputeRayTriangleIntersection (aRay, theTriangles[t], aParameter)
                && aParameter > 1e-7 / 100.0) {
                aHidden[i].store (true, std::memory_order_relaxed);
            }
        });
    };
    if (theParallel) {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, theTriangles.size()), [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t t = theRange.begin(); t != theRange.end(); ++t) {
                aWork (t);
            }
        });
    } else {
        for (size_t t = 0; t < theTriangles.size(); ++t) {
            aWork (t);
        }
    }
    for (size_t i = 0; i < aNbCurves; ++i) {
        if (aHidden[i].load (std::memory_order_relaxed)) {
            theCurves[i]->SetVisibility (ModelProjector_Curve::Hidden);
        }
    }
}

} // namespace internal
} // namespace velto
