/*
 * Rebuilds knot vectors and weights from the compact form in which JT stores them, and checks the
 * knots before the kernel sees them. Knots and weights are streams shared by all curves of a
 * table, so the caller keeps one cursor of each sort and visits the entities in index order,
 * without leaving any out. Knots falls back on FillTrivialKnots for an entity that no sub-list
 * names. Its result goes through IsValidKnotVector, and ToArray then turns it into kernel arrays.
 */
#include <JTBRepGGeom_GeomEntityDriverHelper.hxx>

#include <JTCodec_CompressedControlPointWeightsData.hxx>
#include <JTCodec_CompressedEntityListForNonTrivialKnotVector.hxx>

#include <Geom_BSplineCurve.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

void JTBRepGGeom_GeomEntityDriverHelper::FillTrivialKnots (int theDegree, int theKnotCount, std::vector<double>& theKnots, std::vector<int>& theMultiplicities)
{
    theKnots.clear();
    theMultiplicities.clear();
    const int p = theDegree < 1 ? 1 : theDegree;
    // d is the number of distinct interior knots, each of multiplicity p. Degree 3 with 11 knots
    // gives d = 1 and s = 0.4: knots 0, 0.4, 1 with multiplicities 4, 3, 4. A remainder of the
    // division is dropped, so 9 knots at degree 3 yield multiplicities summing to 8, which
    // IsValidKnotVector refuses.
    const int d = theKnotCount - 2 * (p + 1) >= 0 ? (theKnotCount - 2 * (p + 1)) / p : 0;
    double    s = 2.0 / static_cast<double> (theKnotCount - 2 * p);
    // With degree 1 and 6 knots, d is 2 and s would be 0.5, putting the second interior knot on
    // the end knot 1. Spacing by 1/3 keeps the knots increasing.
    if (p == 1 && d >= 2) {
        s = 1.0 / static_cast<double> (d + 1);
    }
    // There are at least two entries, so front and back are always different elements.
    theKnots.resize (static_cast<size_t> (d + 2));
    theMultiplicities.assign (static_cast<size_t> (d + 2), p);
    theKnots.front()          = 0.0;
    theMultiplicities.front() = p + 1;
    for (int k = 1; k <= d; ++k) {
        theKnots[static_cast<size_t> (k)] = theKnots[static_cast<size_t> (k - 1)] + s;
    }
    theKnots.back()          = 1.0;
    theMultiplicities.back() = p + 1;
}

void JTBRepGGeom_GeomEntityDriverHelper::FillTrivialKnots (int                                            theDegree,
                                                           int                                            theKnotCount,
                                                           opencascade::handle<TColStd_HArray1OfReal>&    theKnots,
                                                           opencascade::handle<TColStd_HArray1OfInteger>& theMultiplicities)
{
    // Computes into vectors first, because the array length is known only afterwards, then shifts
    // the indices from 0 to 1.
    std::vector<double> aKnots;
    std::vector<int>    aMults;
    FillTrivialKnots (theDegree, theKnotCount, aKnots, aMults);
    const int e       = static_cast<int> (aKnots.size());
    theKnots          = new TColStd_HArray1OfReal (1, e);
    theMultiplicities = new TColStd_HArray1OfInteger (1, e);
    for (int i = 1; i <= e; ++i) {
        theKnots->SetValue (i, aKnots[static_cast<size_t> (i - 1)]);
        theMultiplicities->SetValue (i, aMults[static_cast<size_t> (i - 1)]);
    }
}

bool JTBRepGGeom_GeomEntityDriverHelper::Knots (const JTCodec_CompressedEntityListForNonTrivialKnotVector& theList,
                                                const std::vector<double>&                                 theValues,
                                                KnotCursor&                                                theCursor,
                                                int                                                        theIndex,
                                                int                                                        theDegree,
                                                int                                                        theNbPoles,
                                                std::vector<double>&                                       theKnots,
                                                std::vector<int>&                                          theMultiplicities)
{
    const int aFlat = theDegree + theNbPoles + 1;
    int       aKind = -1;
    // Only the entry under each sub-list's cursor is compared, which finds an entity only if
    // indices ascend in the sub-lists and in the calls. The first sub-list that matches decides
    // the kind, and just its cursor moves.
    for (int k = 0; k < 4 && aKind < 0; ++k) {
        const std::vector<int32_t>& aSubList = theList.Lists[k];
        if (theCursor.SubList[k] < aSubList.size() && aSubList[theCursor.SubList[k]] == theIndex) {
            aKind = k;
            ++theCursor.SubList[k];
        }
    }
    // No stored value is consumed here. The result is true whatever the degree and pole count, so
    // the caller still has to check the knot vector.
    if (aKind < 0) {
        FillTrivialKnots (theDegree, aFlat, theKnots, theMultiplicities);
        return true;
    }
    theKnots.clear();
    theMultiplicities.clear();
    // Ensures that the two clamped ends of degree + 1 knots fit in the flat vector without
    // overlapping, which the index arithmetic below relies on.
    if (theDegree < 0 || theNbPoles < 0 || aFlat < 2 * (theDegree + 1)) {
        return false;
    }
    bool anOk   = true;
    // Reads the next stored value. Once the values run out it clears anOk and returns the default,
    // leaving the cursor at the end.
    auto aNext  = [&] (double theDefault) {
        if (theCursor.Value >= theValues.size()) {
            anOk = false;
            return theDefault;
        }
        return theValues[theCursor.Value++];
    };
    std::vector<double> aKnots (static_cast<size_t> (aFlat), 0.0);
    // Kinds 1 and 3 store both end knots, the others take 0 and 1. Kinds 0 and 1 store each
    // interior knot once for two equal flat knots. Degree 2 with 5 poles has 8 flat knots, so kind
    // 0 reads one value v and gives 0 0 0 v v 1 1 1, while kind 1 reads three values.
    const bool          isStoredEnds = aKind == 1 || aKind == 3;
    const bool          isDoubled    = aKind == 0 || aKind == 1;
    // The stored order is start, interior, end, so the start must be read before the loop and the
    // end after it.
    const double        aStart       = isStoredEnds ? aNext (0.0) : 0.0;
    for (int j = 0; j <= theDegree; ++j) {
        aKnots[static_cast<size_t> (j)] = aStart;
    }
    for (int j = theDegree + 1; j < aFlat - theDegree - 1 && anOk;) {
        const double aValue = aNext (0.0);
        aKnots[static_cast<size_t> (j)] = aValue;
        // With an odd number of interior slots the second copy lands in the first end slot, where
        // the end loop below overwrites it.
        if (isDoubled && j + 1 < aFlat) {
            aKnots[static_cast<size_t> (j + 1)] = aValue;
            j += 2;
        } else {
            j += 1;
        }
    }
    const double anEnd = isStoredEnds ? aNext (1.0) : 1.0;
    for (int j = aFlat - theDegree - 1; j < aFlat; ++j) {
        aKnots[static_cast<size_t> (j)] = anEnd;
    }
    if (!anOk) {
        return false;
    }
    // Folds runs of exactly equal neighbours into knot and multiplicity: 0 0 0 v v 1 1 1 becomes
    // 0, v, 1 with 3, 2, 3. Values that decrease are kept as they come and are left for
    // IsValidKnotVector to refuse.
    for (size_t i = 0; i < aKnots.size(); ++i) {
        if (i > 0 && aKnots[i] == aKnots[i - 1]) {
            ++theMultiplicities.back();
        } else {
            theKnots.push_back (aKnots[i]);
            theMultiplicities.push_back (1);
        }
    }
    return true;
}

double JTBRepGGeom_GeomEntityDriverHelper::NextWeight (const JTCodec_CompressedControlPointWeightsData& theWeights, WeightCursor& theCursor)
{
    // Indices holds ascending numbers of the points that have a stored weight, counted over all
    // rational curves. With Indices 1, 4 and Weights 0.5, 2, five calls return 1, 0.5, 1, 1, 2.
    double aWeight = 1.0;
    if (theCursor.Entry < theWeights.Indices.size() && theWeights.Indices[theCursor.Entry] == theCursor.Point) {
        if (theCursor.Entry < theWeights.Weights.size()) {
            aWeight = theWeights.Weights[theCursor.Entry];
        }
        // Moves on even if the weight itself is absent. Otherwise the entry would stay behind
        // Point and no later index could match.
        ++theCursor.Entry;
    }
    ++theCursor.Point;
    return aWeight;
}

void JTBRepGGeom_GeomEntityDriverHelper::SkipWeights (const JTCodec_CompressedControlPointWeightsData& theWeights,
                                                      WeightCursor&                                    theCursor,
                                                      int64_t                                          theCount)
{
    if (theCount <= 0) {
        return;
    }
    theCursor.Point += theCount;
    // The comparison is strict, so an entry for the point that comes next is kept. From point 0,
    // skipping 3 with Indices 1, 4 passes the entry for 1 and stops at the one for 4.
    while (theCursor.Entry < theWeights.Indices.size() && theWeights.Indices[theCursor.Entry] < theCursor.Point) {
        ++theCursor.Entry;
    }
}

TColStd_Array1OfReal JTBRepGGeom_GeomEntityDriverHelper::ToArray (const std::vector<double>& theValues)
{
    // An empty input still gives one element, not set here, because bounds of 1 and 0 make no
    // array.
    TColStd_Array1OfReal anArray (1, std::max (1, static_cast<int> (theValues.size())));
    for (size_t i = 0; i < theValues.size(); ++i) {
        anArray.SetValue (static_cast<int> (i) + 1, theValues[i]);
    }
    return anArray;
}

TColStd_Array1OfInteger JTBRepGGeom_GeomEntityDriverHelper::ToArray (const std::vector<int>& theValues)
{
    TColStd_Array1OfInteger anArray (1, std::max (1, static_cast<int> (theValues.size())));
    for (size_t i = 0; i < theValues.size(); ++i) {
        anArray.SetValue (static_cast<int> (i) + 1, theValues[i]);
    }
    return anArray;
}

bool JTBRepGGeom_GeomEntityDriverHelper::IsValidKnotVector (int                        theDegree,
                                                            int                        theNbPoles,
                                                            const std::vector<double>& theKnots,
                                                            const std::vector<int>&    theMultiplicities)
{
    // The size comparison must precede the loop, which indexes both vectors with the same i.
    if (theDegree < 1 || theDegree > Geom_BSplineCurve::MaxDegree() || theNbPoles < theDegree + 1 || theKnots.size() < 2
        || theKnots.size() != theMultiplicities.size()) {
        return false;
    }
    // Summed in 64 bits so that large multiplicities or pole counts can't overflow. Degree 3 with
    // 5 poles needs 9, for example 4, 1, 4.
    int64_t aSum = 0;
    for (size_t i = 0; i < theKnots.size(); ++i) {
        if (!std::isfinite (theKnots[i]) || (i > 0 && !(theKnots[i] > theKnots[i - 1]))) {
            return false;
        }
        const bool isEnd = i == 0 || i + 1 == theKnots.size();
        if (theMultiplicities[i] < 1 || theMultiplicities[i] > theDegree + (isEnd ? 1 : 0)) {
            return false;
        }
        aSum += theMultiplicities[i];
    }
    return aSum == static_cast<int64_t> (theNbPoles) + theDegree + 1;
}

} // namespace internal
} // namespace velto
