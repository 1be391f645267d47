#include <ModelProjector_SimilarCurveEliminator.hxx>

#include <ModelProjector_BoxTree.hxx>
#include <ModelProjector_GeometryHelper.hxx>
#include <ModelProjector_ProjectionGeneratorCollection.hxx>

#include <BndLib_Add2dCurve.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>

#include <algorithm>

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

bool ModelProjector_SimilarCurveEliminator::IsCoveredBy (const opencascade::handle<Geom2d_Curve>& theCurve,
                                                         const opencascade::handle<Geom2d_Curve>& theOther, double theTolerance)
{
    for (const double aT : {theCurve->FirstParameter(), theCurve->LastParameter()}) {
        Geom2dAPI_ProjectPointOnCurve aProjector (theCurve->Value (aT), theOther);
        if (aProjector.NbPoints() == 0 || aProjector.LowerDistance() > theTolerance) {
            return false;
        }
    }
    return CurvesIsSame (theCurve, theOther, theTolerance, 8);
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
    std::vector<bool> aRemoved (aNbOutlines, false);
    size_t            aNbRemoved = 0;
    for (size_t o = 0; o < aNbOutlines; ++o) {
        const opencascade::handle<Geom2d_Curve> aCurve = theCollection.Curve2dPrj (o);
        if (aCurve.IsNull()) {
            continue;
        }
        const Tree::Box& aBox = aBoxes[o];
        std::vector<size_t> aCandidates;
        aTree.Query (aBox, [&] (size_t theIndex) { aCandidates.push_back (theIndex); });
        // The result must not depend on the tree's order: lower indices first.
        std::sort (aCandidates.begin(), aCandidates.end());
        const double aMiddle = 0.5 * (aCurve->FirstParameter() + aCurve->LastParameter());
        for (size_t p : aCandidates) {
            if (p == o || (p < aNbOutlines && aRemoved[p])) {
                continue;
            }
            // A covering piece's box holds the covered one's (both enlarged by the tolerance).
            const Tree::Box& anOther = aBoxes[p];
            if (anOther.myMin[0] > aBox.myMin[0] + theTolerance || anOther.myMin[1] > aBox.myMin[1] + theTolerance
                || anOther.myMax[0] < aBox.myMax[0] - theTolerance || anOther.myMax[1] < aBox.myMax[1] - theTolerance) {
                continue;
            }
            // A visible outline over a hidden piece is the one that shows.
            if (theCollection.GetVisibilityStatus (o) == ModelProjector_Curve::Visible
                && theCollection.GetVisibilityStatus (p) == ModelProjector_Curve::Hidden) {
                continue;
            }
            const opencascade::handle<Geom2d_Curve> aCover = theCollection.Curve2dPrj (p);
            if (!IsCoveredBy (aCurve, aCover, theTolerance)) {
                continue;
            }
            // Two visible pieces draw one line whatever their depths (an
            // outline traced across a face seen edge-on lies on its rim's
            // line); hidden ones are one line only at one depth.
            const bool aBothVisible = theCollection.GetVisibilityStatus (o) == ModelProjector_Curve::Visible
                                   && theCollection.GetVisibilityStatus (p) == ModelProjector_Curve::Visible;
            Geom2dAPI_ProjectPointOnCurve aProjector (aCurve->Value (aMiddle), aCover);
            if (!aBothVisible
                && (aProjector.NbPoints() == 0
                    || aPoint3d (o, aMiddle).Distance (aPoint3d (p, aProjector.LowerDistanceParameter())) > 10.0 * theTolerance)) {
                continue;
            }
            aRemoved[o] = true;
            ++aNbRemoved;
            break;
        }
    }
    if (aNbRemoved > 0) {
        theCollection.RemoveProjectedOutlines (aRemoved);
    }
    return aNbRemoved;
}

} // namespace internal
} // namespace velto
