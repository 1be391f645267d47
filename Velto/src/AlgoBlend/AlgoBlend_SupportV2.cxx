/*
 * Ranks projection candidates and runs the retrying Newton projection that supports share. An
 * analytical support is passed straight to its own Project; any other gets one solve from the
 * caller's parameters and, if that is not good enough, further solves from starts found by
 * FindApproximation. ReInitializeExtrema readies the grid behind those starts, and the Helper
 * template at the end does the building for both kinds of support. A projection may therefore
 * change the support's grid state, so calls on one support must not overlap.
 */
#include <AlgoBlend_SupportV2.hxx>

#include <AlgoBlend_CurveSupport.hxx>
#include <AlgoBlend_PointData.hxx>
#include <AlgoBlend_ProjSFunc.hxx>
#include <AlgoBlend_SurfaceSupport.hxx>
#include <AlgoGeom_DeflectionCurveGridProvider.hxx>
#include <AlgoGeom_DeflectionSurfaceGridProvider.hxx>
#include <AlgoGeom_ProceduralGeometryHelper.hxx>
#include <AlgoGeom_SupSupFuncApplier.hxx>
#include <Base_Logger.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

// An inside candidate with deviation 8e-6 replaces an outside best of 2e-6, because it is within
// 1e-5, and that outside one could not displace it afterwards. Against an inside best of 3e-3,
// however, an outside candidate at 1e-3 wins. Between two candidates on the same side of the
// boundary the comparison is strict, so a tie above 1e-5 keeps the first.
bool AlgoBlend_SupportV2::ExtremaChoice::Offer (double theDeviation, bool theIsInside)
{
    bool aTake = false;
    if (theIsInside) {
        aTake = theDeviation < Best || (Outside && theDeviation <= 1e-5);
    } else {
        aTake = Outside ? theDeviation < Best : (theDeviation < Best && Best > 1e-5);
    }
    if (aTake) {
        Best    = theDeviation;
        Outside = !theIsInside;
        Taken   = true;
    }
    return aTake;
}

int AlgoBlend_SupportV2::ProjectWithApproximation (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV, gp_Pnt& theS,
                                                   double theMaxDev)
{
    // This route has no boundary status, so the result here is 0 or 2 and never 1.
    if (IsAnalytical()) {
        return Project (theP, theR, theUV, theS, -1.0) ? 0 : 2;
    }
    const DomainType    aDomain = BasisDomain();
    const double        aSpan[2] = {aDomain[0][1] - aDomain[0][0], aDomain[1][1] - aDomain[1][0]};
    AlgoBlend_ProjSFunc aFunc (this, 0);
    const double        aR = std::abs (theR);

    AlgoBlend_PointData aRecords[4];
    int                 aCodes[4]  = {2, 2, 2, 2};
    double              aDev[4]    = {0., 0., 0., 0.};
    double              aRel[4]    = {0., 0., 0., 0.};
    const auto aSetUp = [&] (AlgoBlend_PointData& theRecord) {
        theRecord                       = AlgoBlend_PointData();
        theRecord.Position              = theP;
        theRecord.Supports[0].IsValid   = 1;
        theRecord.Supports[0].Parameters = theUV;
        theRecord.XOrder                = -1;
    };
    // theUV still holds the caller's start, since it is written only after the loop. The relative
    // move is the larger of the two directions: 2 over a span of 10 and 1 over a span of 20 give
    // 0.2. A periodic span of 4e100 fails the limit and does not count.
    const auto aMeasure = [&] (int theK) {
        const gp_Pnt2d& aUV = aRecords[theK].Supports[0].Parameters;
        aDev[theK]          = std::abs (theP.Distance (aRecords[theK].Supports[0].Position) - aR);
        double aMax         = 0.;
        const double aDiff[2] = {std::abs (theUV.X() - aUV.X()), std::abs (theUV.Y() - aUV.Y())};
        for (int i = 0; i < 2; ++i) {
            // A curve's fixed second parameter has no span.
            if (std::abs (aSpan[i]) < 1e100 && aSpan[i] > 0.) {
                aMax = std::max (aMax, aDiff[i] / aSpan[i]);
            }
        }
        aRel[theK] = aMax;
    };

    aSetUp (aRecords[0]);
    aCodes[0] = AlgoGeom_SupSupFuncApplier::FindSolution (aFunc, aRecords[0], aRecords[0]);
    aMeasure (0);

    int aResult = -1;
    if (aCodes[0] <= 1 && aDev[0] <= theMaxDev) {
        aResult = 0;
    } else {
        for (int k = 1; k <= 3; ++k) {
            // A grid already at density k or more was used by the previous attempt, so a new
            // search would repeat it. With density 3 left from an earlier call, k = 1 searches
            // that dense grid and k = 2 and 3 copy its record.
            if (k == 1 || ExtremaDensity() < k) {
                aSetUp (aRecords[k]);
                ReInitializeExtrema (k);
                if (!FindApproximation (theP, theR, aRecords[k].Supports[0].Parameters)) {
                    continue;
                }
                aCodes[k] = AlgoGeom_SupSupFuncApplier::FindSolution (aFunc, aRecords[k], aRecords[k]);
            } else {
                aRecords[k] = aRecords[k - 1];
                aCodes[k]   = aCodes[k - 1];
            }
            aMeasure (k);
            if (aCodes[k] <= 1 && aDev[k] <= theMaxDev) {
                // The first acceptable retry ends the loop but must clearly beat record 0: a
                // deviation of 8e-4 against 1e-3 does, 9.5e-4 does not, unless it also moved less
                // than half as far from the caller's start.
                const bool aBetter = (aDev[0] > AlgoGeom_ProceduralGeometryHelper::ParasolidConfusion() && aDev[k] < 0.9 * aDev[0])
                                  || aRel[k] < 0.5 * aRel[0];
                aResult = aBetter ? k : 0;
                break;
            }
        }
    }
    // No attempt met both conditions, so the first solve is returned with its own code.
    if (aResult < 0) {
        aResult = 0;
    }
    theUV = aRecords[aResult].Supports[0].Parameters;
    theS  = aRecords[aResult].Supports[0].Position;
    return aCodes[aResult];
}

namespace {

void AlgoBlend_SupportV2_InitGrid (AlgoGeom_SurfaceGrid& theGrid, AlgoBlend_SurfaceSupport& theSupport, bool theIsNew)
{
    if (theIsNew) {
        theGrid.SetGridProvider (std::allocate_shared<AlgoGeom_DeflectionSurfaceGridProvider> (
            Base_Allocator<AlgoGeom_DeflectionSurfaceGridProvider>(),
            AlgoGeom_DeflectionCurveGridProvider::DefaultAngularDeflection()));
    }
    const double aTol = 1e-7 / 100.;
    theGrid.Init (theSupport.Surface(), {{aTol, aTol}});
}

void AlgoBlend_SupportV2_InitGrid (AlgoGeom_CurveGrid& theGrid, AlgoBlend_CurveSupport& theSupport, bool theIsNew)
{
    if (theIsNew) {
        theGrid.SetGridProvider (std::allocate_shared<AlgoGeom_DeflectionCurveGridProvider> (
            Base_Allocator<AlgoGeom_DeflectionCurveGridProvider>(),
            AlgoGeom_DeflectionCurveGridProvider::DefaultAngularDeflection()));
    }
    theGrid.Init (theSupport.Curve(), 1e-7 / 100.);
}

} // namespace

template <class S>
void AlgoBlend_SupportV2::Helper::DoReInitializeExtrema (S& theSupport, int theDensity)
{
    const bool anIsNew = !theSupport.myGridExtrema.has_value();
    if (anIsNew) {
        theSupport.myGridExtrema.emplace();
    }
    auto& anExtrema = *theSupport.myGridExtrema;
    AlgoBlend_SupportV2_InitGrid (anExtrema.Grid(), theSupport, anIsNew);
    // The function is built on this support's address, which ties the extrema to this one object.
    anExtrema.SetFunction (new AlgoBlend_ProjSFunc (&theSupport, 0));
    if (theDensity > 1) {
        anExtrema.Grid().IncreaseGridDensity();
        VELTO_LOG_TRACE ("Increased grid density (factor = " << theDensity - 1 << ")");
    }
}

// The template body is visible only here, so a further kind of support needs its own instantiation
// line.
template void AlgoBlend_SupportV2::Helper::DoReInitializeExtrema<AlgoBlend_SurfaceSupport> (AlgoBlend_SurfaceSupport&, int);
template void AlgoBlend_SupportV2::Helper::DoReInitializeExtrema<AlgoBlend_CurveSupport> (AlgoBlend_CurveSupport&, int);

} // namespace internal
} // namespace velto
