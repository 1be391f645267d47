#include <AlgoGeom_ProceduralGeometryHelper.hxx>

#include <Base_Debugger.hxx>

#include <GeomAPI_Interpolate.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfBoolean.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include <boost/container/small_vector.hpp>

#include <cmath>
#include <exception>
#include <vector>

namespace velto {
namespace internal {

namespace {

bool ProceduralHelper_IsBounded (double theA, double theB)
{
    return std::abs (theA) < 1e100 && std::abs (theB) < 1e100;
}

} // namespace

bool AlgoGeom_ProceduralGeometryHelper::IsInLowerBand (double theX, double theA, double theB)
{
    if (!ProceduralHelper_IsBounded (theA, theB)) {
        return false;
    }
    const double aD = theB - theA;
    return theA - 0.01 * aD <= theX && theX <= theA + 1e-4 * aD;
}

bool AlgoGeom_ProceduralGeometryHelper::IsInUpperBand (double theX, double theA, double theB)
{
    if (!ProceduralHelper_IsBounded (theA, theB)) {
        return false;
    }
    const double aD = theB - theA;
    return theB - 1e-4 * aD <= theX && theX <= theB + 0.01 * aD;
}

bool AlgoGeom_ProceduralGeometryHelper::IsAtBoundary (const gp_Pnt2d& thePoint, const DomainType& theDomain)
{
    const double aX[2] = {thePoint.X(), thePoint.Y()};
    for (int i = 0; i < 2; ++i) {
        if (IsInLowerBand (aX[i], theDomain[i][0], theDomain[i][1])
            || IsInUpperBand (aX[i], theDomain[i][0], theDomain[i][1])) {
            return true;
        }
    }
    return false;
}

boost::intrusive_ptr<Geom_BSplineCurve> AlgoGeom_ProceduralGeometryHelper::Interpolate (const PointFunction&   thePoint,
                                                                                        const TangentFunction& theTangent,
                                                                                        PointIterator          theFirst,
                                                                                        PointIterator          theLast)
{
    const size_t aN = static_cast<size_t> (theLast - theFirst);
    std::vector<gp_Pnt> aPositions;
    std::vector<double> aParams;
    std::vector<gp_Vec> aTangents;
    std::vector<bool>   aFlags;
    aPositions.reserve (aN);
    aParams.reserve (aN);
    aTangents.reserve (aN);
    aFlags.reserve (aN);
    size_t k = 0;
    for (PointIterator anIt = theFirst; anIt != theLast; ++anIt, ++k) {
        const gp_Pnt aP = thePoint (*anIt);
        const bool anIsLast = k + 1 == aN;
        if (!aPositions.empty() && aP.SquareDistance (aPositions.back()) < MinSqDist()
            && !(anIsLast && aPositions.size() == 1)) {
            continue;
        }
        aPositions.push_back (aP);
        aParams.push_back (anIt->Parameter);
        gp_Vec aV = theTangent (*anIt);
        if (aV.SquareMagnitude() < 1e-12 && aN > 2 && anIsLast) {
            // The end condition of a natural spline: the chord slope doubled
            // less the previous tangent.
            const gp_Pnt& aPrev  = aPositions[aPositions.size() - 2];
            const double  aTPrev = aParams[aParams.size() - 2];
            aV = gp_Vec (aP, aPrev) * (2. / (aTPrev - anIt->Parameter)) - theTangent (*(anIt - 1));
        }
        aTangents.push_back (aV);
        aFlags.push_back (aV.SquareMagnitude() >= 1e-12);
    }
    if (aPositions.size() == 2 && aPositions[0].SquareDistance (aPositions[1]) < 1e-9) {
        aPositions[0].ChangeCoord() -= gp_XYZ (1e-9, 1e-9, 0.);
        aPositions[1].ChangeCoord() += gp_XYZ (1e-9, 1e-9, 0.);
    }
    try {
        const int aCount = static_cast<int> (aPositions.size());
        opencascade::handle<TColgp_HArray1OfPnt>   aPoints = new TColgp_HArray1OfPnt (1, aCount);
        opencascade::handle<TColStd_HArray1OfReal> aTimes  = new TColStd_HArray1OfReal (1, aCount);
        for (int i = 0; i < aCount; ++i) {
            aPoints->SetValue (i + 1, aPositions[i]);
            aTimes->SetValue (i + 1, aParams[i]);
        }
        GeomAPI_Interpolate anInterpolation (aPoints, aTimes, false, 1e-9);
        if (aCount > 2) {
            TColgp_Array1OfVec aVectors (1, aCount);
            opencascade::handle<TColStd_HArray1OfBoolean> anImposed = new TColStd_HArray1OfBoolean (1, aCount);
            for (int i = 0; i < aCount; ++i) {
                aVectors (i + 1) = aTangents[i];
                anImposed->SetValue (i + 1, aFlags[i]);
            }
            anInterpolation.Load (aVectors, anImposed, false);
        }
        anInterpolation.Perform();
        if (!anInterpolation.IsDone()) {
            return nullptr;
        }
        opencascade::handle<Geom_BSplineCurve> aCurve = anInterpolation.Curve();
        if (aCurve->IsClosed() && !aCurve->IsPeriodic() && aCurve->Degree() > 1) {
            aCurve->SetPeriodic();
        }
        return aCurve.get();
    } catch (const Standard_Failure&) {
        throw std::exception();
    }
}

boost::intrusive_ptr<Geom_BSplineCurve> AlgoGeom_ProceduralGeometryHelper::ComputeCurve3d (AlgoBlend_PointDataVec& thePoints)
{
    const size_t aN = thePoints.size();
    if (aN < 2) {
        return nullptr;
    }
    const auto aQuotient = [&thePoints] (size_t theA, size_t theB) {
        const AlgoBlend_PointData& aA = thePoints[theA];
        const AlgoBlend_PointData& aB = thePoints[theB];
        return gp_Vec (aA.Position, aB.Position) / (aB.Parameter - aA.Parameter);
    };
    const auto aHasDerivative = [&thePoints] (size_t theK) {
        return thePoints[theK].Derivatives[0].SquareMagnitude() > 0.;
    };
    boost::container::small_vector<gp_Vec, 32> aTangents (aN);
    for (size_t k = 1; k + 1 < aN; ++k) {
        aTangents[k] = aHasDerivative (k) ? thePoints[k].Derivatives[0]
                                          : 0.5 * (aQuotient (k - 1, k) + aQuotient (k, k + 1));
    }
    aTangents[0] = thePoints[0].Derivatives[0];
    if (!aHasDerivative (0) && aN > 2) {
        aTangents[0] = 2. * aQuotient (0, 1) - aTangents[1];
    }
    aTangents[aN - 1] = thePoints[aN - 1].Derivatives[0];
    if (!aHasDerivative (aN - 1) && aN > 2) {
        aTangents[aN - 1] = 2. * aQuotient (aN - 2, aN - 1) - aTangents[aN - 2];
    }
    for (size_t k = 0; k < aN; ++k) {
        if (!aHasDerivative (k)) {
            thePoints[k].Derivatives[0] = aTangents[k];
        }
    }
    boost::intrusive_ptr<Geom_BSplineCurve> aCurve = Interpolate (
        [] (const AlgoBlend_PointData& theP) { return theP.Position; },
        [] (const AlgoBlend_PointData& theP) { return theP.Derivatives[0]; },
        thePoints.cbegin(), thePoints.cend());
    Base_Debugger& aDebugger = Base_Debugger::GlobalInstance();
    if (aDebugger.DebugLevel() != 0 && aDebugger.IsSaving()) {
        aDebugger.Save (opencascade::handle<Standard_Transient> (aCurve.get()), "interpolation");
    }
    return aCurve;
}

} // namespace internal
} // namespace velto
