/*
 * Reads knots and vertex values from XT B-spline nodes and refuses unusable ones. The functions
 * share no state. Knots copies into new arrays, while Vertices returns a pointer into the node's
 * own storage, valid only while the node lives and its vector is not resized. FarVertex takes such
 * a raw array without a length check, so theCount times theDim values must be there.
 */
#include <ParaGGeom_BSplineData.hxx>

#include <ParaSchema_BSPLINE_VERTICES.hxx>
#include <ParaSchema_KNOT_MULT.hxx>
#include <ParaSchema_KNOT_SET.hxx>

#include <cmath>

namespace velto {
namespace internal {

bool ParaGGeom_BSplineData::Knots (const ParaBase_EntityRef&                      theKnotSet,
                                   const ParaBase_EntityRef&                      theKnotMult,
                                   int                                            theDegree,
                                   int                                            theNbVertices,
                                   opencascade::handle<TColStd_HArray1OfReal>&    theKnots,
                                   opencascade::handle<TColStd_HArray1OfInteger>& theMults)
{
    const KNOT_SET*  aKnotSet = dynamic_cast<const KNOT_SET*> (theKnotSet.get());
    const KNOT_MULT* aMultSet = dynamic_cast<const KNOT_MULT*> (theKnotMult.get());
    if (!aKnotSet || !aMultSet || aMultSet->mult.empty() || theNbVertices < 1) {
        return false;
    }
    // Degree 3 with 4 vertices expects 8. Multiplicities 4, 4, 1 reach 8 at the second entry, and
    // the third is dropped; 4, 5 overshoot at the last entry and pass; 4, 5, 1 overshoot earlier
    // and are refused, as are 4, 3, which stop at 7.
    const long long anExpected = static_cast<long long> (theDegree) + 1 + theNbVertices;
    const size_t    aCount     = aMultSet->mult.size();
    long long       aSum       = 0;
    size_t          j          = 0;
    for (; j < aCount; ++j) {
        aSum += aMultSet->mult[j];
        if (aSum >= anExpected) {
            break;
        }
    }
    if (j != aCount - 1 && aSum != anExpected) {
        return false;
    }
    if (j == aCount) {
        j = aCount - 1;
    }
    const size_t aUsed = j + 1;
    if (aKnotSet->knots.size() < aUsed) {
        return false;
    }
    // The output handles are replaced before the values are checked, so they mean something only
    // after a true return.
    theKnots = new TColStd_HArray1OfReal (1, static_cast<int> (aUsed));
    theMults = new TColStd_HArray1OfInteger (1, static_cast<int> (aUsed));
    for (size_t i = 0; i < aUsed; ++i) {
        if (!std::isfinite (aKnotSet->knots[i]) || aMultSet->mult[i] < 1) {
            return false;
        }
        theKnots->SetValue (static_cast<int> (i) + 1, aKnotSet->knots[i]);
        theMults->SetValue (static_cast<int> (i) + 1, aMultSet->mult[i]);
    }
    return true;
}

const double* ParaGGeom_BSplineData::Vertices (const ParaBase_EntityRef& theVertices, size_t theCount)
{
    const BSPLINE_VERTICES* aVertices = dynamic_cast<const BSPLINE_VERTICES*> (theVertices.get());
    if (!aVertices || aVertices->vertices.size() < theCount) {
        return nullptr;
    }
    for (size_t i = 0; i < theCount; ++i) {
        if (!std::isfinite (aVertices->vertices[i])) {
            return nullptr;
        }
    }
    return aVertices->vertices.data();
}

long long ParaGGeom_BSplineData::FarVertex (const double* theValues, size_t theCount, int theDim, bool theIsRational)
{
    const int aCoordinates = theIsRational ? theDim - 1 : theDim;
    for (size_t i = 0; i < theCount; ++i) {
        const double* v = theValues + i * static_cast<size_t> (theDim);
        const double  w = theIsRational ? std::fabs (v[theDim - 1]) : 1.0;
        for (int k = 0; k < aCoordinates; ++k) {
            // Multiplying the limit by the weight avoids a division by a zero weight: with weight
            // 2, a stored 60000 passes against 100000. The negated comparison also reports NaN as
            // far.
            if (!(std::fabs (v[k]) <= Reach() * w)) {
                return static_cast<long long> (i);
            }
        }
    }
    return -1;
}

} // namespace internal
} // namespace velto
