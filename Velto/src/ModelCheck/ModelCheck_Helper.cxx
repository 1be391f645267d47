/*
 * Compares two curves by sampling, gathers distinct sub-shapes, and pairs shapes whose bounding
 * boxes meet. The two shape operations are meant to be chained: the queue that one returns is what
 * the other takes, and both treat shapes as equal under IsSame through the hash and equality
 * functors here. The curve comparison stands apart and turns runs of neighbouring samples into
 * parameter ranges. No state outlives a call.
 */
#include <ModelCheck_Helper.hxx>

#include <Base_ShapeHash.hxx>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ShapeMapHasher.hxx>

#include <cfloat>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace velto {
namespace internal {

namespace {

// Serves twice: as the slack at both ends of the reference curve's range, and as the width a range
// must exceed to be kept.
const double THE_MODELCHECK_PARAMETER_GAP = 9.999999999999999e-10;

// Orders curve types by complexity so that the caller can sample the higher one. A type not listed
// ranks above the others and is therefore the one sampled.
int ModelCheck_Helper_Rank (GeomAbs_CurveType theType)
{
    switch (theType) {
        case GeomAbs_Line: return 0;
        case GeomAbs_Circle:
        case GeomAbs_Ellipse:
        case GeomAbs_Hyperbola:
        case GeomAbs_Parabola: return 1;
        case GeomAbs_BezierCurve:
        case GeomAbs_BSplineCurve: return 2;
        case GeomAbs_OtherCurve: return 3;
        default: return 100500;
    }
}

// Must give equal values for shapes that the equality functor accepts, or the set and the map
// would hold duplicates.
struct ModelCheck_Helper_SameHash
{
    size_t operator() (const TopoDS_Shape& theShape) const { return static_cast<size_t> (Base_ShapeHashCode (theShape)); }
};

// IsSame compares the underlying shape and its location but not the orientation, so an edge and
// its reversed twin count as one.
struct ModelCheck_Helper_SameEqual
{
    bool operator() (const TopoDS_Shape& theLeft, const TopoDS_Shape& theRight) const { return theLeft.IsSame (theRight); }
};

} // namespace

ModelCheck_Helper::SegmentList ModelCheck_Helper::ComputeDeviationSegments (const Adaptor3d_Curve& theCurve1,
                                                                            const Adaptor3d_Curve& theCurve2,
                                                                            double                 theTolerance,
                                                                            bool                   theIsDeviation,
                                                                            bool                   theSameParameter,
                                                                            uint64_t               theNbPoints)
{
    SegmentList aResult;
    // On equal ranks the first curve is sampled. A line (0) against a B-spline (2) samples the
    // B-spline, whichever argument it is.
    const bool  aSecondSampled = ModelCheck_Helper_Rank (theCurve2.GetType()) > ModelCheck_Helper_Rank (theCurve1.GetType());
    const Adaptor3d_Curve& aSampled   = aSecondSampled ? theCurve2 : theCurve1;
    const Adaptor3d_Curve& aReference = aSecondSampled ? theCurve1 : theCurve2;
    if (theNbPoints == 0) {
        return aResult;
    }
    // Both ends are sampled: a range of 0 to 1 with five samples gives a step of 0.25.
    const double aFirst = aSampled.FirstParameter(), aLast = aSampled.LastParameter();
    // One sample would divide by zero: the first parameter alone is taken.
    const double aStep      = theNbPoints > 1 ? (aLast - aFirst) / static_cast<double> (theNbPoints - 1) : 0.;
    // The worst value for the max or min below, so the first hit of a run replaces it.
    const double aStartDist = theIsDeviation ? -DBL_MAX : DBL_MAX;
    const double aRefFirst = aReference.FirstParameter(), aRefLast = aReference.LastParameter();

    ModelCheck_DeviationSegment aSegment;
    aSegment.Distance() = aStartDist;
    // Ends the current run: puts its ranges in order, stores it if wide enough, and resets the
    // segment for the next run.
    const auto aClose = [&]() {
        ModelCheck_DeviationSegment::Range& aRange2 = aSegment.Curve2Params();
        // Samples run upwards, but their projections run downwards when the curves point in
        // opposite directions.
        if (aRange2.first > aRange2.second) {
            std::swap (aRange2.first, aRange2.second);
        }
        // While sampling, the first range belongs to the sampled curve. This swap restores the
        // caller's order and has to come before the segment is stored.
        if (aSecondSampled) {
            std::swap (aSegment.Curve1Params(), aSegment.Curve2Params());
        }
        const ModelCheck_DeviationSegment::Range& a1 = aSegment.Curve1Params();
        const ModelCheck_DeviationSegment::Range& a2 = aSegment.Curve2Params();
        // Both ranges must be wide enough. Hits at 0.25 and 0.5 give the range 0.25 to 0.5, while
        // a lone hit has zero width and is dropped.
        if (a1.second - a1.first > THE_MODELCHECK_PARAMETER_GAP && a2.second - a2.first > THE_MODELCHECK_PARAMETER_GAP) {
            aResult.push_back (aSegment);
        }
        aSegment            = ModelCheck_DeviationSegment();
        aSegment.Distance() = aStartDist;
    };

    ShapeAnalysis_Curve aProjector;
    for (uint64_t i = 0; i < theNbPoints; ++i) {
        const double q = aFirst + static_cast<double> (i) * aStep;
        const gp_Pnt aP = aSampled.Value (q);
        double d = 0., r = q;
        if (theSameParameter) {
            d = aP.Distance (aReference.Value (q));
        } else {
            gp_Pnt aProjection;
            d = aProjector.Project (aReference, aP, 1e-7, aProjection, r, true);
        }
        // A parameter beyond the reference curve's range counts as a miss and so ends a run,
        // whatever the distance. This matters mostly at equal parameters, where the two ranges may
        // differ.
        const bool anInside = !(r < aRefFirst - THE_MODELCHECK_PARAMETER_GAP) && !(r > aRefLast + THE_MODELCHECK_PARAMETER_GAP);
        const bool aHit     = anInside && (theIsDeviation ? d > theTolerance : d < theTolerance);
        if (aHit) {
            double& aDistance = aSegment.Distance();
            // Keeps the largest deviation of the run, or the smallest distance when looking for
            // closeness.
            aDistance         = theIsDeviation ? std::max (aDistance, d) : std::min (aDistance, d);
            if (aSegment.IsEmpty()) {
                aSegment.Curve1Params().first = q;
                aSegment.Curve2Params().first = r;
            }
            aSegment.Curve1Params().second = q;
            aSegment.Curve2Params().second = r;
        } else if (!aSegment.IsEmpty()) {
            aClose();
        }
    }
    // A run that reaches the last sample has met no miss to close it.
    if (!aSegment.IsEmpty()) {
        aClose();
    }
    return aResult;
}

ModelCheck_Helper::ShapeQueue ModelCheck_Helper::CollectSubShapes (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    ShapeQueue                                                                             aResult;
    // The explorer returns a shared sub-shape once for each parent: a box yields 24 edges that
    // way, and the set reduces them to 12.
    std::unordered_set<TopoDS_Shape, ModelCheck_Helper_SameHash, ModelCheck_Helper_SameEqual> aSeen;
    for (TopExp_Explorer anExp (theShape, theType); anExp.More(); anExp.Next()) {
        if (aSeen.insert (anExp.Current()).second) {
            aResult.push_back (anExp.Current());
        }
    }
    return aResult;
}

ModelCheck_Helper::ShapePairList ModelCheck_Helper::IntersectByBBox (const ShapeQueue& theFirst, const ShapeQueue& theSecond)
{
    // Each shape's box is computed once, since the loops below ask for it again in each pair. Both
    // queues fill the map, so the lookups with at() always find their key.
    std::unordered_map<TopoDS_Shape, Bnd_Box, ModelCheck_Helper_SameHash, ModelCheck_Helper_SameEqual> aBoxes;
    for (const ShapeQueue* aQueue : {&theFirst, &theSecond}) {
        for (const TopoDS_Shape& aShape : *aQueue) {
            if (aBoxes.find (aShape) == aBoxes.end()) {
                Bnd_Box aBox;
                BRepBndLib::Add (aShape, aBox, true);
                aBoxes.emplace (aShape, aBox);
            }
        }
    }
    ShapePairList aPairs;
    const auto    aMeet = [&aBoxes] (const TopoDS_Shape& theA, const TopoDS_Shape& theB) {
        // A box that stayed void is out of everything, so its shape appears in no pair.
        return !aBoxes.at (theA).IsOut (aBoxes.at (theB));
    };
    if (!theSecond.empty()) {
        for (const TopoDS_Shape& a : theFirst) {
            for (const TopoDS_Shape& b : theSecond) {
                if (aMeet (a, b)) {
                    aPairs.Append (std::make_pair (a, b));
                }
            }
        }
        return aPairs;
    }
    // Starting at i + 1 gives each pair once and no shape with itself: three shapes give (0,1),
    // (0,2) and (1,2).
    for (size_t i = 0; i < theFirst.size(); ++i) {
        for (size_t j = i + 1; j < theFirst.size(); ++j) {
            if (aMeet (theFirst[i], theFirst[j])) {
                aPairs.Append (std::make_pair (theFirst[i], theFirst[j]));
            }
        }
    }
    return aPairs;
}

} // namespace internal
} // namespace velto
