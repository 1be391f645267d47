/*
 * Spreads the parts of an assembly tree by moving each presentation along the line from the centre
 * of the root box to the centre of its own box. Construction computes a scale per node from how
 * its box overlaps others, and TransformWithShiftValue combines that scale with the requested
 * shift. Offsets are worked out from the stored boxes on each call, so they do not build up from
 * one shift to the next.
 */
#include <ModelPrs_AssemblyExplodeHelper.hxx>

#include <ModelPrs_AssemblyExplodeNode.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>

#include <Bnd_Box.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace velto {
namespace internal {

namespace {

ModelData_Point AEH_BoxCentre (const ModelData_Box& theBox)
{
    const gp_Pnt& aMin = theBox.MinCorner();
    const gp_Pnt& aMax = theBox.MaxCorner();
    return ModelData_Point ((aMin.X() + aMax.X()) * 0.5, (aMin.Y() + aMax.Y()) * 0.5, (aMin.Z() + aMax.Z()) * 0.5);
}

//! Pre-order: each node before its children, children in order.
template <typename Visitor>
void AEH_Walk (ModelPrs_AssemblyExplodeNode* theNode, Visitor& theVisitor)
{
    // Null children are skipped here, so visitors can rely on a valid node. The order matters to
    // the precomputation, which settles equal volumes by position in the walk.
    if (!theNode) {
        return;
    }
    theVisitor (theNode);
    for (ModelPrs_AssemblyExplodeNode* aChild : theNode->myChildren) {
        AEH_Walk (aChild, theVisitor);
    }
}

Bnd_Box AEH_MovedBox (const ModelData_Box& theBox, const gp_Vec& theOffset)
{
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (theOffset);
    return Bnd_Box (theBox).Transformed (aTrsf);
}

bool AEH_Overlap (const Bnd_Box& theA, const Bnd_Box& theB)
{
    // Boxes that merely touch count as overlapping, while a void box overlaps nothing.
    return !theA.IsOut (theB) || !theB.IsOut (theA);
}

double AEH_Volume (const ModelData_Box& theBox)
{
    const gp_Pnt& aMin = theBox.MinCorner();
    const gp_Pnt& aMax = theBox.MaxCorner();
    return (aMax.X() - aMin.X()) * (aMax.Y() - aMin.Y()) * (aMax.Z() - aMin.Z());
}

} // namespace

// Takes ownership of theRoot, which may be null. Boxes and presentations must be filled in
// beforehand, because the scales are computed only here.
ModelPrs_AssemblyExplodeHelper::ModelPrs_AssemblyExplodeHelper (ModelPrs_AssemblyExplodeNode* theRoot, double theMaxShift)
: myShift (0.0), myMaxShift (theMaxShift), myRoot (theRoot)
{
    PrecomputeShiftScaleValues();
}

ModelPrs_AssemblyExplodeHelper::~ModelPrs_AssemblyExplodeHelper()
{
    delete myRoot;
}

ModelData_Point ModelPrs_AssemblyExplodeHelper::GetTranslationVector (const ModelData_Point& theA,
                                                                      const ModelData_Point& theB,
                                                                      double                 theFactor) const
{
    return ModelData_Point ((theB.X() - theA.X()) * theFactor, (theB.Y() - theA.Y()) * theFactor,
                            (theB.Z() - theA.Z()) * theFactor);
}

void ModelPrs_AssemblyExplodeHelper::TransformWithShiftValue (double theShift)
{
    // Only the upper end is limited: with a maximum of 3, a request of 5 gives 3, while a negative
    // value passes and pulls parts towards the centre.
    myShift = std::min (theShift, myMaxShift);
    if (!myRoot) {
        return;
    }
    const ModelData_Point aRootCentre = AEH_BoxCentre (myRoot->myBox);
    auto aMove = [&] (ModelPrs_AssemblyExplodeNode* theNode) {
        const ModelPrs_View3dObjectImpl* anImpl = theNode->myPresentation.Impl();
        if (!anImpl || anImpl->Object().IsNull()) {
            return;
        }
        // The factor is shift * (1 + scale), so a shift of 2 with a scale of 2/9 gives about 2.44.
        // The root lies at the reference centre and gets a zero offset.
        const ModelData_Point anOffset =
            GetTranslationVector (aRootCentre, AEH_BoxCentre (theNode->myBox), myShift + myShift * theNode->myShiftScale);
        gp_Vec aVec (anOffset.X(), anOffset.Y(), anOffset.Z());
        const_cast<ModelPrs_View3dObjectImpl*> (anImpl)->SetTranslation (aVec);
    };
    AEH_Walk (myRoot, aMove);
}

void ModelPrs_AssemblyExplodeHelper::PrecomputeShiftScaleValues()
{
    if (!myRoot) {
        return;
    }
    std::vector<ModelPrs_AssemblyExplodeNode*> aNodes;
    auto                                       aList = [&] (ModelPrs_AssemblyExplodeNode* theNode) {
        if (!theNode->myPresentation.Base_PublicObject::IsNull()) {
            aNodes.push_back (theNode);
        }
    };
    AEH_Walk (myRoot, aList);

    const ModelData_Point aRootCentre = AEH_BoxCentre (myRoot->myBox);
    const size_t          aCount      = aNodes.size();
    std::vector<Bnd_Box>  aBoxes (aCount);
    std::vector<double>   aVolumes (aCount);
    for (size_t anIndex = 0; anIndex < aCount; ++anIndex) {
        // Overlap is judged after a trial spread, not at rest. Unit cubes centred 1 and 1.5 from
        // the root centre along X overlap at rest, but move to 6 and 9 and are then apart.
        const ModelData_Point aTrial = GetTranslationVector (aRootCentre, AEH_BoxCentre (aNodes[anIndex]->myBox), 5.0);
        aBoxes[anIndex]   = AEH_MovedBox (aNodes[anIndex]->myBox, gp_Vec (aTrial.X(), aTrial.Y(), aTrial.Z()));
        aVolumes[anIndex] = AEH_Volume (aNodes[anIndex]->myBox);
    }

    // Every pair of overlapping boxes is found by a sweep along X instead of
    // comparing all pairs: boxes apart along X are apart for the kernel's
    // test too, and the pairs left get that exact test.
    std::vector<size_t> anOrder;
    std::vector<double> aXMin (aCount), aXMax (aCount);
    for (size_t anIndex = 0; anIndex < aCount; ++anIndex) {
        // Get raises an exception on a void box. Such a node stays out of the sweep, keeps a count
        // of 1 and ends with scale 0.
        if (aBoxes[anIndex].IsVoid()) {
            continue;
        }
        double aYMin, aZMin, aYMax, aZMax;
        aBoxes[anIndex].Get (aXMin[anIndex], aYMin, aZMin, aXMax[anIndex], aYMax, aZMax);
        anOrder.push_back (anIndex);
    }
    std::sort (anOrder.begin(), anOrder.end(), [&] (size_t theA, size_t theB) { return aXMin[theA] < aXMin[theB]; });

    // The count starts at 1 for the node itself. Three boxes of volume 8, 1 and 1 that all overlap
    // end with 1, 2 and 3.
    std::vector<int> aCounts (aCount, 1);
    for (size_t aPos = 0; aPos < anOrder.size(); ++aPos) {
        const size_t anA = anOrder[aPos];
        // Starts are sorted, so the first box beginning beyond aXMax ends the search: later ones
        // begin no earlier.
        for (size_t aNext = aPos + 1; aNext < anOrder.size() && aXMin[anOrder[aNext]] <= aXMax[anA]; ++aNext) {
            const size_t aB = anOrder[aNext];
            if (!AEH_Overlap (aBoxes[anA], aBoxes[aB])) {
                continue;
            }
            // The larger node records the smaller; on equal volumes the
            // earlier node of the walk records the later one.
            const size_t anI = std::min (anA, aB);
            const size_t aJ  = std::max (anA, aB);
            ++aCounts[aVolumes[anI] >= aVolumes[aJ] ? aJ : anI];
        }
    }
    for (size_t anIndex = 0; anIndex < aCount; ++anIndex) {
        // The square root slows the growth: a count of 4 gives 2/9, a count of 9 gives 3/9. A
        // count of 1 gives no extra shift.
        aNodes[anIndex]->myShiftScale = aCounts[anIndex] >= 2 ? std::sqrt (static_cast<double> (aCounts[anIndex])) / 9.0 : 0.0;
    }
}

bool ModelPrs_AssemblyExplodeHelper::IsInsideWithShiftValue (const ModelData_Box&   theBox1,
                                                             const ModelData_Box&   theBox2,
                                                             double                 theShift,
                                                             const ModelData_Point& thePoint)
{
    // Uses theShift as given, without the maximum or the node scales, and spreads both boxes from
    // thePoint instead of the root centre.
    const ModelData_Point anOffset1 = GetTranslationVector (thePoint, AEH_BoxCentre (theBox1), theShift);
    const ModelData_Point anOffset2 = GetTranslationVector (thePoint, AEH_BoxCentre (theBox2), theShift);
    return AEH_Overlap (AEH_MovedBox (theBox1, gp_Vec (anOffset1.X(), anOffset1.Y(), anOffset1.Z())),
                    AEH_MovedBox (theBox2, gp_Vec (anOffset2.X(), anOffset2.Y(), anOffset2.Z())));
}

} // namespace internal
} // namespace velto
