#include <ModelProjector_CurveIntersector.hxx>

#include <Base_Logger.hxx>
#include <ModelProjector_GeometryHelper.hxx>
#include <ModelProjector_ProjectionGeneratorCollection.hxx>

#include <BRep_Tool.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>
#include <Geom2dLProp_CurAndInf2d.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <IntRes2d_IntersectionPoint.hxx>
#include <IntRes2d_IntersectionSegment.hxx>
#include <StdFail_NotDone.hxx>

#include <tbb/blocked_range.h>
#include <tbb/cache_aligned_allocator.h>
#include <tbb/concurrent_vector.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

typedef tbb::concurrent_vector<double, tbb::cache_aligned_allocator<double>> ModelProjector_SplitParameters;

bool ModelProjector_CurveIntersector::CollectIntersections (const Geom2dAPI_InterCurveCurve&        theIntersection,
                                                            std::vector<std::pair<double, double>>& theParameters)
{
    const Geom2dInt_GInter& anIntersector = theIntersection.Intersector();
    if (!anIntersector.IsDone()) {
        VELTO_LOG_WARNING ("Projection: a curve intersection failed; the curves are not cut there");
        return false;
    }
    for (int i = 1; i <= anIntersector.NbPoints(); ++i) {
        const IntRes2d_IntersectionPoint& aPoint = anIntersector.Point (i);
        theParameters.emplace_back (aPoint.ParamOnFirst(), aPoint.ParamOnSecond());
    }
    for (int i = 1; i <= anIntersector.NbSegments(); ++i) {
        const IntRes2d_IntersectionSegment& aSegment = anIntersector.Segment (i);
        const IntRes2d_IntersectionPoint&   aFirst   = aSegment.FirstPoint();
        theParameters.emplace_back (aFirst.ParamOnFirst(), aFirst.ParamOnSecond());
        const IntRes2d_IntersectionPoint& aLast = aSegment.LastPoint();
        theParameters.emplace_back (aLast.ParamOnFirst(), aLast.ParamOnSecond());
    }
    return true;
}

std::vector<double> ModelProjector_CurveIntersector::ReduceParameters (std::vector<double> theValues)
{
    std::sort (theValues.begin(), theValues.end());
    std::vector<double> aKept;
    for (double aValue : theValues) {
        if (aKept.empty() || aValue - aKept.back() >= 1e-7) {
            aKept.push_back (aValue);
        }
    }
    return aKept;
}

namespace {

//! Runs a 2D intersection; a StdFail_NotDone raised inside counts as a
//! failed intersection like one that reports itself not done.
template <typename Init>
bool ModelProjector_RunIntersection (Init theInit, std::vector<std::pair<double, double>>& theParameters)
{
    Geom2dAPI_InterCurveCurve anIntersection;
    try {
        theInit (anIntersection);
    } catch (const StdFail_NotDone&) {
        VELTO_LOG_WARNING ("Projection: a curve intersection failed; the curves are not cut there");
        return false;
    }
    return ModelProjector_CurveIntersector::CollectIntersections (anIntersection, theParameters);
}

} // namespace

void ModelProjector_CurveIntersector::IntersectAllProjectedCurves (ModelProjector_ProjectionGeneratorCollection& theCollection,
                                                                   double theTolerance, bool theParallel)
{
    const size_t aNb = theCollection.NumOfCurves();
    std::vector<Bnd_Box2d>                         aBoxes (aNb);
    std::vector<ModelProjector_SplitParameters>    aSplits (aNb);
    std::vector<opencascade::handle<Geom2d_Curve>> aCurves (aNb);
    for (size_t i = 0; i < aNb; ++i) {
        aCurves[i] = theCollection.Curve2d (i);
        const opencascade::handle<Geom2d_Curve>& aCurve = aCurves[i];
        if (aCurve.IsNull()) {
            continue;
        }
        BndLib_Add2dCurve::Add (aCurve, 1e-6, aBoxes[i]);
        opencascade::handle<Geom2d_TrimmedCurve> aTrimmed = opencascade::handle<Geom2d_TrimmedCurve>::DownCast (aCurve);
        if (!aTrimmed.IsNull()) {
            opencascade::handle<Geom2d_BSplineCurve> aBasis = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aTrimmed->BasisCurve());
            if (!aBasis.IsNull() && aBasis->IsPeriodic()) {
                aBoxes[i] = ModelProjector_GeometryHelper::ComputeBSplineBBox (aBasis, aCurve->FirstParameter(), aCurve->LastParameter());
            }
        }
    }

    auto aWork = [&] (size_t g) {
        const opencascade::handle<Geom2d_Curve>& aCG = aCurves[g];
        if (aCG.IsNull()) {
            return;
        }
        const double aFG = aCG->FirstParameter(), aLG = aCG->LastParameter();
        aSplits[g].push_back (aFG);
        aSplits[g].push_back (aLG);
        std::vector<std::pair<double, double>> aParams;
        ModelProjector_RunIntersection ([&] (Geom2dAPI_InterCurveCurve& theInter) { theInter.Init (aCG, theTolerance); }, aParams);
        for (const auto& aP : aParams) {
            if (aFG < aP.first && aP.first < aLG) {
                aSplits[g].push_back (aP.first);
            }
        }
        Geom2dLProp_CurAndInf2d anInflections;
        anInflections.PerformInf (aCG);
        if (anInflections.IsDone()) {
            for (int k = 1; k <= anInflections.NbPoints(); ++k) {
                if (anInflections.Type (k) == LProp_Inflection) {
                    aSplits[g].push_back (anInflections.Parameter (k));
                }
            }
        }
        for (size_t i = g + 1; i < aNb; ++i) {
            const opencascade::handle<Geom2d_Curve>& aCI = aCurves[i];
            if (aCI.IsNull() || aBoxes[g].IsOut (aBoxes[i])) {
                continue;
            }
            aParams.clear();
            ModelProjector_RunIntersection ([&] (Geom2dAPI_InterCurveCurve& theInter) { theInter.Init (aCG, aCI, theTolerance); },
                                            aParams);
            const double aFI = aCI->FirstParameter(), aLI = aCI->LastParameter();
            for (const auto& aP : aParams) {
                if (aFG < aP.first && aP.first < aLG) {
                    aSplits[g].push_back (aP.first);
                }
                if (aFI < aP.second && aP.second < aLI) {
                    aSplits[i].push_back (aP.second);
                }
            }
        }
    };
    if (theParallel && aNb > 0) {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, aNb), [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t g = theRange.begin(); g != theRange.end(); ++g) {
                aWork (g);
            }
        });
    } else {
        for (size_t g = 0; g < aNb; ++g) {
            aWork (g);
        }
    }

    for (size_t j = 0; j < aNb; ++j) {
        const opencascade::handle<Geom2d_Curve>& aCurve = aCurves[j];
        if (aCurve.IsNull()) {
            continue;
        }
        if (aSplits[j].size() < 3) {
            theCollection.DuplicateItem (j);
            continue;
        }
        const std::vector<double> aCuts = ReduceParameters (std::vector<double> (aSplits[j].begin(), aSplits[j].end()));
        for (size_t k = 0; k + 1 < aCuts.size(); ++k) {
            theCollection.DuplicateItemWithCurveUpdate (j, new Geom2d_TrimmedCurve (aCurve, aCuts[k], aCuts[k + 1], true, true));
        }
    }
}

std::vector<opencascade::handle<Geom2d_Curve>> ModelProjector_CurveIntersector::IntersectOutlineWithEdges (
  const opencascade::handle<Geom2d_Curve>& theOutline, const ModelProjector_EdgeCurveVector& theEdgeCurves,
  ModelProjector_EdgeParamMap& theEdgeParams, double theTolerance)
{
    std::vector<double> anOutlineParams;
    for (const auto& anEntry : theEdgeCurves) {
        const TopoDS_Edge&                       anEdge  = anEntry.first;
        const opencascade::handle<Geom2d_Curve>& aCurve  = anEntry.second;
        const double                             anEdgeTolerance = BRep_Tool::Tolerance (anEdge);
        const double                             aF = aCurve->FirstParameter(), aL = aCurve->LastParameter();
        auto anAddToEdge = [&] (double theValue) {
            std::vector<double>& aList = theEdgeParams[anEdge];
            for (double anOld : aList) {
                if (std::abs (anOld - theValue) < theTolerance) {
                    return;
                }
            }
            aList.push_back (theValue);
        };
        anAddToEdge (aF);
        anAddToEdge (aL);

        // An outline that ends on an edge's end may miss the crossing test by
        // a hair; the nearer end point decides.
        for (const gp_Pnt2d& anEnd : {aCurve->Value (aF), aCurve->Value (aL)}) {
            Geom2dAPI_ProjectPointOnCurve aProjector (anEnd, theOutline);
            if (aProjector.NbPoints() > 0 && aProjector.LowerDistance() < anEdgeTolerance) {
                anOutlineParams.push_back (aProjector.LowerDistanceParameter());
                break;
            }
        }

        std::vector<std::pair<double, double>> aParams;
        ModelProjector_RunIntersection ([&] (Geom2dAPI_InterCurveCurve& theInter) { theInter.Init (theOutline, aCurve, 0.001); },
                                        aParams);
        for (const auto& aP : aParams) {
            anOutlineParams.push_back (aP.first);
            if (aF < aP.second && aP.second < aL) {
                anAddToEdge (aP.second);
            }
        }
    }
    anOutlineParams.push_back (theOutline->FirstParameter());
    anOutlineParams.push_back (theOutline->LastParameter());

    const std::vector<double>                      aCuts = ReduceParameters (anOutlineParams);
    std::vector<opencascade::handle<Geom2d_Curve>> aPieces;
    for (size_t k = 0; k + 1 < aCuts.size(); ++k) {
        aPieces.push_back (new Geom2d_TrimmedCurve (theOutline, aCuts[k], aCuts[k + 1], true, true));
    }
    return aPieces;
}

} // namespace internal
} // namespace velto
