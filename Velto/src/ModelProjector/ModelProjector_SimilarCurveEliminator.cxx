#include <ModelProjector_SimilarCurveEliminator.hxx>

#include <ModelProjector_BoxTree.hxx>
#include <ModelProjector_CurveIntersector.hxx>
#include <ModelProjector_GeometryHelper.hxx>
#include <ModelProjector_ProjectionGeneratorCollection.hxx>

#include <BndLib_Add2dCurve.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <deque>

namespace velto {
namespace internal {

std::vector<std::vector<size_t>> ModelProjector_SimilarCurveEliminator::PrepareToDelete (
  const std::vector<std::pair<size_t, size_t>>& theSimilarPairs) const
{
    std::vector<std::vector<size_t>> aGroups;
    for (const auto& aPair : theSimilarPairs) {
        bool anIsDone = false, anIsKnown = false;
        for (std::vector<size_t>& aGroup : aGroups) {
            const bool aHasA = std::find (aGroup.begin(), aGroup.end(), aPair.first) != aGroup.end();
            const bool aHasB = std::find (aGroup.begin(), aGroup.end(), aPair.second) != aGroup.end();
            if (aHasA && !aHasB) {
                aGroup.push_back (aPair.second);
                anIsDone = true;
                break;
            }
            if (aHasA && aHasB) {
                anIsKnown = true;
                continue;
            }
            if (aHasB) {
                aGroup.push_back (aPair.first);
                anIsDone = true;
                break;
            }
        }
        if (!anIsDone && !anIsKnown) {
            aGroups.push_back ({aPair.first, aPair.second});
        }
    }
    for (std::vector<size_t>& aGroup : aGroups) {
        aGroup.pop_back();
    }
    return aGroups;
}

double ModelProjector_SimilarCurveEliminator::DistanceToCurve (const gp_Pnt2d& thePoint, const opencascade::handle<Geom2d_Curve>& theCurve,
                                                              double& theParameter)
{
    theParameter               = theCurve->FirstParameter();
    double       aDistance     = thePoint.Distance (theCurve->Value (theParameter));
    const double aLastDistance = thePoint.Distance (theCurve->Value (theCurve->LastParameter()));
    if (aLastDistance < aDistance) {
        aDistance    = aLastDistance;
        theParameter = theCurve->LastParameter();
    }
    Geom2dAPI_ProjectPointOnCurve aProjector (thePoint, theCurve);
    if (aProjector.NbPoints() > 0 && aProjector.LowerDistance() < aDistance) {
        aDistance    = aProjector.LowerDistance();
        theParameter = aProjector.LowerDistanceParameter();
    }
    return aDistance;
}

size_t ModelProjector_SimilarCurveEliminator::RemoveRepeatedOutlines (ModelProjector_ProjectionGeneratorCollection& theCollection,
                                                                      double theTolerance) const
{
    const size_t aNbOutlines = theCollection.ProjectedOutlines().size();
    const size_t aNb         = theCollection.NumOfPrjCurves();
    if (aNbOutlines == 0) {
        return 0;
    }
    typedef ModelProjector_BoxTree<2> Tree;
    std::vector<Tree::Box>            aBoxes (aNb);
    for (size_t i = 0; i < aNb; ++i) {
        const opencascade::handle<Geom2d_Curve> aCurve = theCollection.Curve2dPrj (i);
        Bnd_Box2d                               aBox;
        if (!aCurve.IsNull()) {
            BndLib_Add2dCurve::Add (aCurve, theTolerance, aBox);
        }
        if (aBox.IsVoid()) {
            // Far outside every query: such an item covers nothing.
            aBoxes[i] = Tree::Box {{{1e300, 1e300}}, {{-1e300, -1e300}}};
            continue;
        }
        double aXMin, aYMin, aXMax, aYMax;
        aBox.Get (aXMin, aYMin, aXMax, aYMax);
        aBoxes[i] = Tree::Box {{{aXMin, aYMin}}, {{aXMax, aYMax}}};
    }
    const Tree aTree (aBoxes);

    auto aPoint3d = [&] (size_t theIndex, double theParameter) {
        return theCollection.IsOutline (theIndex) ? theCollection.ComputePntOfOutlineByParam (theIndex, theParameter)
                                                  : theCollection.CurvePrj (theIndex)->Value (theParameter);
    };
    // The exact distance to a long spline is costly: a sampled copy of each
    // piece, made when first needed, rejects the far ones first. The copies
    // of a view's pieces (tens of thousands on a coil) keep their points
    // only, in one chunked store that never moves what it holds.
    struct SampledPiece
    {
        uint32_t myFirst;
        uint32_t myCount;
        double   myReach;
    };
    const uint32_t            aNotSampled = UINT32_MAX;
    std::vector<uint32_t>     aSampleIndex (aNb, aNotSampled);
    std::vector<SampledPiece> aSampled;
    std::deque<gp_Pnt2d>      aSamplePoints;
    auto aMayBeNear = [&] (const gp_Pnt2d& thePoint, size_t theIndex) {
        // A point within the tolerance of a piece lies in the piece's box,
        // which holds the tolerance.
        const Tree::Box& aBox = aBoxes[theIndex];
        if (thePoint.X() < aBox.myMin[0] || thePoint.X() > aBox.myMax[0] || thePoint.Y() < aBox.myMin[1] || thePoint.Y() > aBox.myMax[1]) {
            return false;
        }
        if (aSampleIndex[theIndex] == aNotSampled) {
            const ModelProjector_CurveIntersector::Samples aS = ModelProjector_CurveIntersector::Sample (theCollection.Curve2dPrj (theIndex));
            aSampleIndex[theIndex] = static_cast<uint32_t> (aSampled.size());
            aSampled.push_back ({static_cast<uint32_t> (aSamplePoints.size()), static_cast<uint32_t> (aS.myPoints.size()),
                                 theTolerance + 2.0 * aS.myDeflection});
            aSamplePoints.insert (aSamplePoints.end(), aS.myPoints.begin(), aS.myPoints.end());
        }
        const SampledPiece& aPiece = aSampled[aSampleIndex[theIndex]];
        for (size_t k = aPiece.myFirst; k + 1 < size_t (aPiece.myFirst) + aPiece.myCount; ++k) {
            const gp_XY  aD  = aSamplePoints[k + 1].XY() - aSamplePoints[k].XY();
            const double aL2 = aD.SquareModulus();
            double       aT  = aL2 > 0.0 ? (thePoint.XY() - aSamplePoints[k].XY()).Dot (aD) / aL2 : 0.0;
            aT               = std::min (1.0, std::max (0.0, aT));
            if (thePoint.Distance (gp_Pnt2d (aSamplePoints[k].XY() + aD * aT)) <= aPiece.myReach) {
                return true;
            }
        }
        return false;
    };
    std::vector<bool> aRemoved (aNbOutlines, false);
    size_t            aNbRemoved = 0;
    const int         aNbSamples = 8;
    for (size_t o = 0; o < aNbOutlines; ++o) {
        const opencascade::handle<Geom2d_Curve> aCurve = theCollection.Curve2dPrj (o);
        if (aCurve.IsNull()) {
            continue;
        }
        const bool          anIsVisible = theCollection.GetVisibilityStatus (o) == ModelProjector_Curve::Visible;
        std::vector<size_t> aCandidates;
        aTree.Query (aBoxes[o], [&] (size_t theIndex) {
            // A visible outline over a hidden piece is the one that shows.
            if (theIndex != o && !(theIndex < aNbOutlines && aRemoved[theIndex])
                && !(anIsVisible && theCollection.GetVisibilityStatus (theIndex) == ModelProjector_Curve::Hidden)) {
                aCandidates.push_back (theIndex);
            }
        });
        // The result must not depend on the tree's order: lower indices first.
        std::sort (aCandidates.begin(), aCandidates.end());
        // Each sample must lie on some piece running along it there: the
        // outline may repeat a chain of edges, cut elsewhere than it is.
        bool   anIsCovered = !aCandidates.empty();
        size_t aLastCover  = 0;
        for (int k = 0; k <= aNbSamples && anIsCovered; ++k) {
            const double aT = aCurve->FirstParameter() + (aCurve->LastParameter() - aCurve->FirstParameter()) * k / aNbSamples;
            gp_Pnt2d     aPoint;
            gp_Vec2d     aTangent;
            aCurve->D1 (aT, aPoint, aTangent);
            auto aCovers = [&] (size_t p) {
                const opencascade::handle<Geom2d_Curve> aCover = theCollection.Curve2dPrj (p);
                const bool aBothVisible = anIsVisible && theCollection.GetVisibilityStatus (p) == ModelProjector_Curve::Visible;
                double     aCoverT      = 0.0;
                if (!aMayBeNear (aPoint, p) || DistanceToCurve (aPoint, aCover, aCoverT) > theTolerance) {
                    return false;
                }
                // A curve that only crosses the outline there does not draw
                // it. Not asked at the ends: a piece may end at a cusp.
                gp_Pnt2d aFoot;
                gp_Vec2d aCoverTangent;
                aCover->D1 (aCoverT, aFoot, aCoverTangent);
                if (k > 0 && k < aNbSamples && aTangent.Magnitude() > 1e-12 && aCoverTangent.Magnitude() > 1e-12
                    && std::abs (aTangent.Normalized().Crossed (aCoverTangent.Normalized())) > 0.2) {
                    return false;
                }
                // Two visible pieces draw one line whatever their depths (an
                // outline traced across a face seen edge-on lies on its rim's
                // line); hidden ones are one line only at one depth.
                return aBothVisible || aPoint3d (o, aT).Distance (aPoint3d (p, aCoverT)) <= 10.0 * theTolerance;
            };
            if (k > 0 && aCovers (aLastCover)) {
                continue;
            }
            anIsCovered = false;
            for (size_t p : aCandidates) {
                if (aCovers (p)) {
                    anIsCovered = true;
                    aLastCover  = p;
                    break;
                }
            }
        }
        if (anIsCovered) {
            aRemoved[o] = true;
            ++aNbRemoved;
        }
    }
    if (aNbRemoved > 0) {
        theCollection.RemoveProjectedOutlines (aRemoved);
    }
    return aNbRemoved;
}

} // namespace internal
} // namespace velto
