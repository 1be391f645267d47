/*
 * Holds the results computed at single parameters of a curve and keeps them ordered in a vector. A
 * record starts with no derivative orders held; callers fill in positions, derivatives and
 * normals, and the update methods turn these into contact tangents, unit normals and the tangency
 * flag. The unit normals must therefore be set before tangency is tested. The stored orders tell
 * the cache tests how much of a record can be reused. Lookups in the vector are binary searches,
 * so its records must stay in increasing parameter order.
 */
#include <AlgoBlend_PointData.hxx>

#include <AlgoGeom_EvaluationHelper.hxx>
#include <AlgoGeom_ProceduralGeometryHelper.hxx>

#include <Bnd_Box.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <exception>

namespace velto {
namespace internal {

namespace {
// One unit in the last place below 1e-9: parameters closer than this are one.
const double THE_POINTDATA_PARAM_TOL = 1e-7 / 100.;
}

AlgoBlend_PointData::AlgoBlend_PointData()
    : Parameter (0.), IsTangency (0), XOrder (0), TOrder (0), Kind (0)
{
    for (SupportData& aSupport : Supports) {
        aSupport.IsValid = 0;
    }
    // Replaces the zero orders of the initializer list with -1, so a cache test for order 0 or
    // higher fails until a caller raises them.
    Init (DBL_MAX);
}

void AlgoBlend_PointData::Init (double theT)
{
    Parameter  = theT;
    IsTangency = 0;
    XOrder     = -1;
    TOrder     = -1;
    Kind       = 0;
}

void AlgoBlend_PointData::Init (double theT, const AlgoBlend_PointData& theA, const AlgoBlend_PointData& theB)
{
    Parameter      = theT;
    // Parameters 2 and 4 with theT 2.5 give aF 0.25, so u values 0.4 and 0.8 become 0.5. theA and
    // theB need different parameters, and neither may be this record, whose Parameter is already
    // overwritten.
    const double aF = (theT - theA.Parameter) / (theB.Parameter - theA.Parameter);
    for (int j = 0; j < 2; ++j) {
        if (theA.Supports[j].IsValid && theB.Supports[j].IsValid) {
            Supports[j].Parameters = gp_Pnt2d ((1. - aF) * theA.Supports[j].Parameters.XY()
                                               + aF * theB.Supports[j].Parameters.XY());
            Supports[j].IsValid = 1;
        } else {
            Supports[j].IsValid = 0;
        }
    }
    IsTangency = 0;
    XOrder     = -1;
    TOrder     = -1;
}

bool AlgoBlend_PointData::IsCacheValid (double theT, int theN) const
{
    return std::abs (Parameter - theT) < THE_POINTDATA_PARAM_TOL && XOrder >= theN;
}

bool AlgoBlend_PointData::IsCacheValid (double theT, int theN, int theM) const
{
    return IsCacheValid (theT, theN) && TOrder >= theM;
}

bool AlgoBlend_PointData::IsOverlapping (const AlgoBlend_PointData& theOther, double theTol) const
{
    if (theTol <= 0.) {
        theTol = AlgoGeom_ProceduralGeometryHelper::PMinDiff();
    }
    // Comes before the distance tests, so a listed point survives even when it coincides with its
    // neighbour.
    if (Kind == 1 || theOther.Kind == 1) {
        return false;
    }
    if (Position.SquareDistance (theOther.Position) < AlgoGeom_ProceduralGeometryHelper::MinSqDist()) {
        return true;
    }
    return theTol > std::abs (Parameter - theOther.Parameter);
}

void AlgoBlend_PointData::UpdateTangent (size_t theJ, int theOrder)
{
    SupportData& aBlock = Supports[theJ];
    AlgoGeom_EvaluationHelper::ComputeDerivativesOnSurface (theOrder, aBlock.CrvDerivatives, aBlock.SrfDerivatives,
                                                           aBlock.Derivatives);
}

void AlgoBlend_PointData::UpdateNormal (size_t theJ)
{
    SupportData& aBlock = Supports[theJ];
    const double aLength = aBlock.Normal.Magnitude();
    // The zero vector marks a degenerate normal; its cross product with the other normal is zero,
    // so UpdateIsTangent reports tangency for a positive tolerance.
    aBlock.UnitNormal[0] = aLength > 1e-7 ? aBlock.Normal / aLength : gp_Vec (0., 0., 0.);
}

void AlgoBlend_PointData::UpdateUnitNormalDerivatives (const gp_Vec* theND, int theJ, int theOrder)
{
    AlgoGeom_EvaluationHelper::ComputeDerivativesOfNormalizedVector (theOrder, theND, Supports[theJ].UnitNormal);
}

void AlgoBlend_PointData::UpdateIsTangent (double theTol)
{
    if (!Supports[0].IsValid || !Supports[1].IsValid) {
        IsTangency = 1;
        return;
    }
    // For unit normals this is the squared sine of their angle: a theTol of 1e-4 accepts about
    // 0.01 radian, and opposite normals count as parallel too.
    IsTangency = theTol > Supports[0].UnitNormal[0].Crossed (Supports[1].UnitNormal[0]).SquareMagnitude() ? 1 : 0;
}

AlgoBlend_PointDataVec::const_iterator AlgoBlend_PointDataVec::Locate (double theT) const
{
    const_iterator anIt = std::lower_bound (begin(), end(), theT, [] (const AlgoBlend_PointData& theRecord, double theValue) {
        return theRecord.Parameter < theValue;
    });
    // lower_bound passes over a record lying just below theT. With records at 1 and 2 and theT 1 +
    // 5e-10 it finds 2, and this step goes back to 1.
    if (anIt != begin() && std::abs (theT - std::prev (anIt)->Parameter) < THE_POINTDATA_PARAM_TOL) {
        return std::prev (anIt);
    }
    return anIt;
}

bool AlgoBlend_PointDataVec::Locate (double theT, int& theI) const
{
    const const_iterator anIt = Locate (theT);
    if (anIt == end()) {
        throw std::exception();
    }
    theI = static_cast<int> (anIt - begin());
    bool anIsAt = true;
    if (!(std::abs (anIt->Parameter - theT) < THE_POINTDATA_PARAM_TOL)) {
        if (theI == 0) {
            throw std::exception();
        }
        // With records at 0, 1 and 2, theT 1.5 finds index 2 and steps back to 1, the start of the
        // interval.
        --theI;
        anIsAt = false;
    }
    const AlgoBlend_PointData& aRecord = (*this)[theI];
    const bool aFromOk = theT >= aRecord.Parameter || std::abs (theT - aRecord.Parameter) < THE_POINTDATA_PARAM_TOL;
    // The next parameter must be strictly greater, so two records with the same parameter at theT
    // end in the exception.
    const bool aToOk   = theI + 1 >= static_cast<int> (size()) || (*this)[theI + 1].Parameter > theT;
    if (!aFromOk || !aToOk) {
        throw std::exception();
    }
    return anIsAt;
}

double AlgoBlend_PointDataVec::BBoxSqDiag() const
{
    Bnd_Box aBox;
    for (const AlgoBlend_PointData& aRecord : *this) {
        aBox.Add (aRecord.Position);
    }
    // An empty vector leaves the box void, and Get raises an exception on a void box.
    if (aBox.IsVoid()) {
        return 0.;
    }
    double aMin[3], aMax[3];
    aBox.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    // Get widens by the gap already; the diagonal counts it on both sides.
    double aSum = 0.;
    for (int i = 0; i < 3; ++i) {
        const double aD = aMax[i] - aMin[i];
        aSum += aD * aD;
    }
    return std::sqrt (aSum);
}

bool AlgoBlend_PointDataVec::RemoveOverlapping()
{
    if (size() < 2) {
        return false;
    }
    // When the first and last parameters are equal this is zero, and IsOverlapping falls back to
    // PMinDiff.
    const double aTol = (back().Parameter - front().Parameter) * 1e-4;
    bool anAny = false;
    for (size_t i = 0; i + 1 < size() && !anAny; ++i) {
        anAny = (*this)[i].IsOverlapping ((*this)[i + 1], aTol);
    }
    if (!anAny) {
        return false;
    }
    base_type aKept;
    aKept.reserve (size() - 1);
    aKept.push_back (front());
    for (size_t i = 1; i < size(); ++i) {
        const AlgoBlend_PointData& aRecord = (*this)[i];
        if (aKept.back().IsOverlapping (aRecord, aTol)) {
            // Keeps the end of the range in place: parameters 0, 0.5, 0.99995 and 1 at distinct
            // positions have tolerance 1e-4 and become 0, 0.5 and 1.
            if (i + 1 == size()) {
                aKept.back() = aRecord;
            }
        } else {
            aKept.push_back (aRecord);
        }
    }
    // Exchanges the records only; myFlags keeps its value.
    base_type::swap (aKept);
    return true;
}

} // namespace internal
} // namespace velto
