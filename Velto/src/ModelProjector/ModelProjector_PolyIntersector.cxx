/*
 * Splits projected segments at their mutual crossings and returns the pieces with matching 3D
 * ends. The projected points must already be set on the input, since the boxes and crossings are
 * computed from them. A box tree narrows the candidate pairs, a first pass computes their
 * crossings, a serial step passes these on to the higher-numbered partner, and a second pass
 * merges them with the segment's ends into one point list. A last serial loop builds the result in
 * input order, with pieces standing where their segment stood.
 */
#include <ModelProjector_PolyIntersector.hxx>

#include <ModelProjector_BoxTree.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace {

//! A point joins the cut points unless one within 0.001 is there already.
void ModelProjector_OfferCut (std::vector<gp_Pnt2d>& thePoints, const gp_Pnt2d& thePoint)
{
    // The first point to arrive wins, so the order of the calls decides which one stays. Points
    // kept are pairwise more than 0.001 apart, which rules out pieces shorter than that.
    for (const gp_Pnt2d& aP : thePoints) {
        if (aP.Distance (thePoint) <= 0.001) {
            return;
        }
    }
    thePoints.push_back (thePoint);
}

} // namespace

ModelProjector_PolyCurveVector ModelProjector_PolyIntersector::Perform (const ModelProjector_PolyCurveVector& theCurves, bool theParallel)
{
    const size_t aNb = theCurves.size();
    typedef ModelProjector_BoxTree<2> Tree;
    std::vector<Tree::Box> aBoxes (aNb);
    for (size_t i = 0; i < aNb; ++i) {
        const gp_Pnt2d& aQ1 = theCurves[i]->FirstProjected();
        const gp_Pnt2d& aQ2 = theCurves[i]->SecondProjected();
        aBoxes[i].myMin     = {std::min (aQ1.X(), aQ2.X()), std::min (aQ1.Y(), aQ2.Y())};
        aBoxes[i].myMax     = {std::max (aQ1.X(), aQ2.X()), std::max (aQ1.Y(), aQ2.Y())};
    }
    // A tree over the segment boxes yields exactly the pairs whose boxes
    // touch, without testing every pair.
    const Tree aTree (aBoxes);
    // Which of two points within 0.001 stays depends on the order they come
    // in, so each segment's crossings are gathered first (segment i keeps
    // those with later partners) and offered afterwards in the order of a
    // scan over the pairs (i, j > i): the earlier partners, the segment's
    // ends, the later partners. Parallel and serial runs then cut alike.
    std::vector<std::vector<std::pair<size_t, gp_Pnt2d>>> aLater (aNb);

    auto aWork = [&] (size_t i) {
        const gp_Pnt2d& aQ1i = theCurves[i]->FirstProjected();
        const gp_Pnt2d& aQ2i = theCurves[i]->SecondProjected();
        std::vector<size_t> aPartners;
        aTree.Query (aBoxes[i], [&] (size_t j) {
            // Taking only higher numbers computes a pair once, by its lower member, and also drops
            // the segment's match with itself.
            if (j > i) {
                aPartners.push_back (j);
            }
        });
        std::sort (aPartners.begin(), aPartners.end());
        const double aX1i = aQ1i.X(), aY1i = aQ1i.Y(), aX2i = aQ2i.X(), aY2i = aQ2i.Y();
        for (size_t j : aPartners) {
            const gp_Pnt2d& aQ1j = theCurves[j]->FirstProjected();
            const gp_Pnt2d& aQ2j = theCurves[j]->SecondProjected();
            const double    aX1j = aQ1j.X(), aY1j = aQ1j.Y(), aX2j = aQ2j.X(), aY2j = aQ2j.Y();
            const double    aD   = (aX1i - aX2i) * (aY1j - aY2j) - (aY1i - aY2i) * (aX1j - aX2j);
            // aD is the cross product of the two directions: zero for parallel lines or a segment
            // of zero length. Skipping these avoids the division below, and collinear overlapping
            // segments do not cut each other.
            if (std::abs (aD) < 1e-7) {
                continue;
            }
            const double aCi = aX1i * aY2i - aX2i * aY1i;
            const double aCj = aX1j * aY2j - aX2j * aY1j;
            // Intersection of the two infinite lines. For (0,0)-(4,4) and (0,4)-(4,0), aD = -32,
            // aCi = 0 and aCj = -16, which gives the point (2, 2).
            const double aPx = (aCi * (aX1j - aX2j) - aCj * (aX1i - aX2i)) / aD;
            const double aPy = (aCi * (aY1j - aY2j) - aCj * (aY1i - aY2i)) / aD;
            auto anInside = [aPx, aPy] (double theX1, double theY1, double theX2, double theY2) {
                // The margin is needed for axis-parallel segments, whose range in one coordinate
                // is empty: with both ends at y = 3, values between 2.99 and 3.01 pass.
                return std::min (theX1, theX2) - 0.01 < aPx && aPx < std::max (theX1, theX2) + 0.01
                    && std::min (theY1, theY2) - 0.01 < aPy && aPy < std::max (theY1, theY2) + 0.01;
            };
            if (anInside (aX1i, aY1i, aX2i, aY2i) && anInside (aX1j, aY1j, aX2j, aY2j)) {
                aLater[i].emplace_back (j, gp_Pnt2d (aPx, aPy));
            }
        }
    };
    if (theParallel) {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, aNb), [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                aWork (i);
            }
        });
    } else {
        for (size_t i = 0; i < aNb; ++i) {
            aWork (i);
        }
    }
    // Crossings with earlier partners, by ascending partner.
    std::vector<std::vector<gp_Pnt2d>> anEarlier (aNb);
    // Stays serial because several segments can append to the same list; ascending i also gives
    // the ascending partner order.
    for (size_t i = 0; i < aNb; ++i) {
        for (const auto& aCrossing : aLater[i]) {
            anEarlier[aCrossing.first].push_back (aCrossing.second);
        }
    }
    std::vector<std::vector<gp_Pnt2d>> aLists (aNb);
    auto                               aGather = [&] (size_t i) {
        std::vector<gp_Pnt2d>& aPoints = aLists[i];
        for (const gp_Pnt2d& aP : anEarlier[i]) {
            ModelProjector_OfferCut (aPoints, aP);
        }
        // A crossing with an earlier partner within 0.001 of an end replaces that end in the list,
        // while one with a later partner gives way to it.
        ModelProjector_OfferCut (aPoints, theCurves[i]->FirstProjected());
        ModelProjector_OfferCut (aPoints, theCurves[i]->SecondProjected());
        for (const auto& aCrossing : aLater[i]) {
            ModelProjector_OfferCut (aPoints, aCrossing.second);
        }
    };
    if (theParallel) {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, aNb), [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                aGather (i);
            }
        });
    } else {
        for (size_t i = 0; i < aNb; ++i) {
            aGather (i);
        }
    }

    ModelProjector_PolyCurveVector aResult;
    aResult.reserve (aNb);
    for (size_t i = 0; i < aNb; ++i) {
        std::vector<gp_Pnt2d>& aPoints = aLists[i];
        // Two points or fewer mean no inner cut. The original goes out with its exact ends, even
        // if a nearby crossing took an end's place in the list.
        if (aPoints.size() <= 2) {
            aResult.push_back (theCurves[i]);
            continue;
        }
        const ModelProjector_PolyCurve& aCurve = *theCurves[i];
        const gp_Pnt2d                  aQ1    = aCurve.FirstProjected();
        const double                    aLen2d = aQ1.Distance (aCurve.SecondProjected());
        std::sort (aPoints.begin(), aPoints.end(),
                   [&aQ1] (const gp_Pnt2d& theA, const gp_Pnt2d& theB) { return aQ1.Distance (theA) < aQ1.Distance (theB); });
        const gp_XYZ aP1 = aCurve.FirstPoint().XYZ();
        const gp_XYZ aP2 = aCurve.SecondPoint().XYZ();
        auto         aLift = [&] (const gp_Pnt2d& theP) {
            // Carries the fraction of the projected length over to 3D: a cut 1 along a projected
            // length of 4 lies a quarter of the way from aP1 to aP2. aLen2d is not zero here, as a
            // zero-length segment has no crossings.
            return gp_Pnt (aP1 + (aP2 - aP1) * (aQ1.Distance (theP) / aLen2d));
        };
        for (size_t k = 0; k + 1 < aPoints.size(); ++k) {
            // The copy brings the type and visibility along; only the points are replaced.
            boost::intrusive_ptr<ModelProjector_PolyCurve> aPiece (new ModelProjector_PolyCurve (aCurve));
            aPiece->SetProjected (aPoints[k], aPoints[k + 1]);
            aPiece->SetPoints (aLift (aPoints[k]), aLift (aPoints[k + 1]));
            aResult.push_back (aPiece);
        }
    }
    return aResult;
}

} // namespace internal
} // namespace velto
