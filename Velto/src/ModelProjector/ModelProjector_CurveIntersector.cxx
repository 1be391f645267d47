/*
 * Cuts projected 2D curves at their crossings, overlaps, folds and inflections, and cuts outlines
 * where they meet edges. Cheap tests on boxes and hulls come first, and the costly kernel
 * intersection runs on the pairs that remain. Curves that run along each other or fold back on
 * themselves are recognised from 17 sample points and handled apart from that intersection. For a
 * whole collection the cuts gather in one list per curve, possibly from several threads, and a
 * serial pass then sorts them and hands the pieces back.
 */
#include <ModelProjector_CurveIntersector.hxx>

#include <Base_Logger.hxx>
#include <ModelProjector_BoxTree.hxx>
#include <ModelProjector_GeometryHelper.hxx>
#include <ModelProjector_ProjectionGeneratorCollection.hxx>

#include <BRep_Tool.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <gp_Vec2d.hxx>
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

// Tasks for different curves append to the same list at once, which a concurrent vector allows
// without a lock.
typedef tbb::concurrent_vector<double, tbb::cache_aligned_allocator<double>> ModelProjector_SplitParameters;

// Appends pairs of (parameter on the first curve, parameter on the second). An overlap segment
// gives two pairs, one for either end, so the shared stretch becomes a piece of its own. On
// failure the list stays as it was.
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

// Sorts its own copy and drops values closer than 1e-7 to the last one kept, not to their direct
// neighbour. So 0, 0.6e-7 and 1.2e-7 reduce to 0 and 1.2e-7. Without this, crossings found twice
// would make pieces of almost no length.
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

//! Distance from a point to the chord [theA, theB].
double ModelProjector_ChordDistance (const gp_Pnt2d& theP, const gp_Pnt2d& theA, const gp_Pnt2d& theB)
{
    return ModelProjector_GeometryHelper::SegmentDistance (theP.XY(), theA.XY(), theB.XY());
}

//! The index of the middle point of the first run of three or more
//! consecutive points of theFrom that lie near a chord of theTo accepted by
//! theChordOk (point index, chord index), or -1.
template <typename ChordOk>
int ModelProjector_FindRun (const ModelProjector_CurveIntersector::Samples& theFrom,
                            const ModelProjector_CurveIntersector::Samples& theTo, double theTolerance, ChordOk theChordOk)
{
    int aRun = 0;
    for (size_t k = 0; k < theFrom.myPoints.size(); ++k) {
        bool aNear = false;
        for (size_t j = 0; j + 1 < theTo.myPoints.size() && !aNear; ++j) {
            aNear = theChordOk (k, j)
                 && ModelProjector_ChordDistance (theFrom.myPoints[k], theTo.myPoints[j], theTo.myPoints[j + 1]) <= theTolerance;
        }
        aRun = aNear ? aRun + 1 : 0;
        // The run ends at k, so its middle is k - 1: near points 4, 5 and 6 give 5. Callers may
        // therefore read the samples on both sides of the result without a range check.
        if (aRun == 3) {
            return static_cast<int> (k) - 1;
        }
    }
    return -1;
}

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

// Takes 17 points at equal parameter steps. A null curve gives an empty record, which the searches
// treat as having no points. The adaptor looks through trimming, so an arc still counts as a
// circle and as analytic.
ModelProjector_CurveIntersector::Samples ModelProjector_CurveIntersector::Sample (const opencascade::handle<Geom2d_Curve>& theCurve)
{
    Samples aSamples;
    if (theCurve.IsNull()) {
        return aSamples;
    }
    const Geom2dAdaptor_Curve anAdaptor (theCurve);
    const GeomAbs_CurveType   aType = anAdaptor.GetType();
    aSamples.myIsAnalytic = aType == GeomAbs_Line || aType == GeomAbs_Circle || aType == GeomAbs_Ellipse || aType == GeomAbs_Hyperbola
                         || aType == GeomAbs_Parabola;
    const int    aNb = 16;
    const double aF = theCurve->FirstParameter(), aL = theCurve->LastParameter();
    for (int k = 0; k <= aNb; ++k) {
        const double aT = aF + (aL - aF) * k / aNb;
        aSamples.myParameters.push_back (aT);
        aSamples.myPoints.push_back (theCurve->Value (aT));
    }
    // The deflection is the largest distance from a chord to the curve point at the middle
    // parameter of its step. It is an estimate, not a strict bound; a quarter circle of radius 10
    // gives about 0.012.
    for (int k = 0; k < aNb; ++k) {
        const gp_Pnt2d aMiddle = theCurve->Value (0.5 * (aSamples.myParameters[k] + aSamples.myParameters[k + 1]));
        aSamples.myDeflection  = std::max (aSamples.myDeflection,
                                          ModelProjector_ChordDistance (aMiddle, aSamples.myPoints[k], aSamples.myPoints[k + 1]));
    }
    return aSamples;
}

// Returns true when the curves share a stretch, and the caller then skips the general
// intersection; the pairs added are the ends of that stretch. On false nothing has been added, so
// the caller can pass the same list on. Two analytic curves are left to the general intersection.
bool ModelProjector_CurveIntersector::IntersectRunningTogether (const opencascade::handle<Geom2d_Curve>& theFirst,
                                                                const Samples&                           theFirstSamples,
                                                                const opencascade::handle<Geom2d_Curve>& theSecond,
                                                                const Samples&                           theSecondSamples,
                                                                double theTolerance, std::vector<std::pair<double, double>>& theParameters)
{
    if (theFirstSamples.myIsAnalytic && theSecondSamples.myIsAnalytic) {
        return false;
    }
    auto anAny = [] (size_t, size_t) { return true; };
    // Points on a curve lie off the other's chords by up to its deflection;
    // the exact projections below settle it.
    const double   aSlack = std::max (theFirstSamples.myDeflection, theSecondSamples.myDeflection) + theTolerance;
    const Samples* aProbe = &theFirstSamples;
    const opencascade::handle<Geom2d_Curve>* anOther = &theSecond;
    // Both directions are tried because a short curve may lie along a small part of a long one.
    // The long curve's samples can then be too far apart for three of them to fall near the short
    // one, while the short curve's samples all do.
    int aRun = ModelProjector_FindRun (theFirstSamples, theSecondSamples, aSlack, anAny);
    if (aRun < 0) {
        aProbe  = &theSecondSamples;
        anOther = &theFirst;
        aRun    = ModelProjector_FindRun (theSecondSamples, theFirstSamples, aSlack, anAny);
    }
    if (aRun < 0) {
        return false;
    }
    // The chord test was loose by the deflection, so three neighbouring samples must also project
    // onto the other curve within the plain tolerance. One miss means the curves are close or
    // crossing, not running together.
    for (int d = -1; d <= 1; ++d) {
        Geom2dAPI_ProjectPointOnCurve aProjector (aProbe->myPoints[static_cast<size_t> (aRun + d)], *anOther);
        if (aProjector.NbPoints() == 0 || aProjector.LowerDistance() > theTolerance) {
            return false;
        }
    }
    // The overlap ends where one curve's end lies on the other.
    for (const double aT : {theFirst->FirstParameter(), theFirst->LastParameter()}) {
        // If the first curve ends at 10 and that point lies on the second at 4, the pair is (10,
        // 4). The caller ignores the 10, being an end of the first curve, and cuts the second at
        // 4.
        Geom2dAPI_ProjectPointOnCurve aProjector (theFirst->Value (aT), theSecond);
        if (aProjector.NbPoints() > 0 && aProjector.LowerDistance() <= theTolerance) {
            theParameters.emplace_back (aT, aProjector.LowerDistanceParameter());
        }
    }
    for (const double aT : {theSecond->FirstParameter(), theSecond->LastParameter()}) {
        Geom2dAPI_ProjectPointOnCurve aProjector (theSecond->Value (aT), theFirst);
        if (aProjector.NbPoints() > 0 && aProjector.LowerDistance() <= theTolerance) {
            theParameters.emplace_back (aProjector.LowerDistanceParameter(), aT);
        }
    }
    return true;
}

// Finds where a curve reverses and retraces itself in the plane. True tells the caller to use
// these parameters instead of a self-intersection, even when the list is empty because the curve
// merely stands still somewhere. False adds nothing.
bool ModelProjector_CurveIntersector::FindFolds (const opencascade::handle<Geom2d_Curve>& theCurve, const Samples& theSamples,
                                                 double theTolerance, std::vector<double>& theParameters)
{
    const std::vector<gp_Pnt2d>& aP = theSamples.myPoints;
    if (theSamples.myIsAnalytic || aP.size() < 3) {
        return false;
    }
    // A stretch that runs along the view stands still in the plane.
    bool aStands = false;
    for (size_t k = 0; k + 1 < aP.size() && !aStands; ++k) {
        aStands = aP[k].Distance (aP[k + 1]) <= theTolerance;
    }
    std::vector<size_t> aTurns;
    size_t              aLast = 0;
    for (size_t k = 1; k + 1 < aP.size(); ++k) {
        // Samples that have not moved away from the last one used are passed over. Their direction
        // would be noise, and a turn could be seen where the curve only rests.
        if (aP[k].Distance (aP[aLast]) <= theTolerance) {
            continue;
        }
        size_t aNext = k + 1;
        while (aNext + 1 < aP.size() && aP[aNext].Distance (aP[k]) <= theTolerance) {
            ++aNext;
        }
        const gp_Vec2d aBefore (aP[aLast], aP[k]), anAfter (aP[k], aP[aNext]);
        // A negative dot product means a turn of more than 90 degrees. Samples at x = 0, 1, 2, 1.5
        // on a line give steps of 1 and -0.5 at the third point, so the turn is noted there.
        if (anAfter.Magnitude() > theTolerance && aBefore.Dot (anAfter) < 0.0) {
            aTurns.push_back (k);
        }
        aLast = k;
    }
    if (!aStands) {
        // A sharp turn alone is no fold: the curve must come back over itself.
        auto aFar = [] (size_t k, size_t j) {
            // Chord j joins points j and j + 1, and the chords around point k are near it on any
            // curve. For k = 8, chords 6 to 9 are left out. The signed type matters: k - 2 would
            // wrap around for k below 2.
            const long aK = static_cast<long> (k), aJ = static_cast<long> (j);
            return aJ < aK - 2 || aJ > aK + 1;
        };
        if (aTurns.empty() || ModelProjector_FindRun (theSamples, theSamples, theSamples.myDeflection + theTolerance, aFar) < 0) {
            return false;
        }
    }
    for (size_t k : aTurns) {
        // The turning point lies farthest along the incoming direction.
        const gp_Vec2d anAxis (aP[k - 1], aP[k]);
        // The turn was seen at sample k but may lie on either side of it, so the search spans both
        // neighbours. They exist, since k runs from 1 to the last but one.
        double         aLo = theSamples.myParameters[k - 1], aHi = theSamples.myParameters[k + 1];
        // A ternary search for the farthest point, which relies on the distance rising and then
        // falling across the span. A step keeps two thirds of it, so 40 steps shrink it to about
        // 1e-7 of its width.
        for (int i = 0; i < 40; ++i) {
            const double aM1 = aLo + (aHi - aLo) / 3.0, aM2 = aHi - (aHi - aLo) / 3.0;
            if (anAxis.Dot (gp_Vec2d (aP[k - 1], theCurve->Value (aM1))) < anAxis.Dot (gp_Vec2d (aP[k - 1], theCurve->Value (aM2)))) {
                aLo = aM1;
            } else {
                aHi = aM2;
            }
        }
        theParameters.push_back (0.5 * (aLo + aHi));
    }
    return true;
}

// Works in phases: boxes, tree, samples and hulls, cuts, pieces. The curves and their count are
// taken at the start, so records added at the end are not cut again. Null curves keep their slots,
// to keep indices equal across the arrays, but yield no pieces.
void ModelProjector_CurveIntersector::IntersectAllProjectedCurves (ModelProjector_ProjectionGeneratorCollection& theCollection,
                                                                   double theTolerance, bool theParallel)
{
    const size_t aNb = theCollection.NumOfCurves();
    std::vector<Bnd_Box2d>                         aBoxes (aNb);
    std::vector<ModelProjector_SplitParameters>    aSplits (aNb);
    std::vector<opencascade::handle<Geom2d_Curve>> aCurves (aNb);
    for (size_t i = 0; i < aNb; ++i) {
        aCurves[i] = theCollection.Curve2d (i);
    }
    // Returns after the last task has finished, so one phase can rely on the results of the one
    // before. Tasks passed here write to the slot of their own index alone.
    auto aRun = [&] (const auto& theTask) {
        if (theParallel && aNb > 0) {
            tbb::parallel_for (tbb::blocked_range<size_t> (0, aNb), [&] (const tbb::blocked_range<size_t>& theRange) {
                for (size_t g = theRange.begin(); g != theRange.end(); ++g) {
                    theTask (g);
                }
            });
        } else {
            for (size_t g = 0; g < aNb; ++g) {
                theTask (g);
            }
        }
    };
    // Each curve's box touches that curve alone (a periodic spline's basis
    // is the trimmed curve's own copy).
    aRun ([&] (size_t i) {
        const opencascade::handle<Geom2d_Curve>& aCurve = aCurves[i];
        if (aCurve.IsNull()) {
            return;
        }
        BndLib_Add2dCurve::Add (aCurve, 1e-6, aBoxes[i]);
        opencascade::handle<Geom2d_TrimmedCurve> aTrimmed = opencascade::handle<Geom2d_TrimmedCurve>::DownCast (aCurve);
        if (!aTrimmed.IsNull()) {
            opencascade::handle<Geom2d_BSplineCurve> aBasis = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aTrimmed->BasisCurve());
            if (!aBasis.IsNull() && aBasis->IsPeriodic()) {
                // For a trimmed periodic spline, the general box is replaced by one computed over
                // the trimmed parameter range.
                aBoxes[i] = ModelProjector_GeometryHelper::ComputeBSplineBBox (aBasis, aCurve->FirstParameter(), aCurve->LastParameter());
            }
        }
    });

    // Curves whose hulls lie apart by much more than the tolerance cannot
    // meet: the kernel, which would find nothing, is not asked.
    const double                                           aGap = 10.0 * theTolerance;
    std::vector<Samples>                                   aSamples (aNb);
    std::vector<std::vector<ModelProjector_GeometryHelper::Box>> aHulls (aNb);
    auto aPrepare = [&] (size_t i) {
        aSamples[i] = Sample (aCurves[i]);
        aHulls[i]   = ModelProjector_GeometryHelper::EnclosingBoxes (aCurves[i], 16);
    };
    // Every curve against every other box is quadratic on large models: a
    // tree over the boxes gives each curve the ones that overlap its box.
    typedef ModelProjector_BoxTree<2> Tree;
    // Slots start inside out, so a null curve or a void box never turns up in a query, while the
    // tree's indices still match the curves.
    std::vector<Tree::Box>            aTreeBoxes (aNb, Tree::Box {{{1e300, 1e300}}, {{-1e300, -1e300}}});
    for (size_t i = 0; i < aNb; ++i) {
        if (!aCurves[i].IsNull() && !aBoxes[i].IsVoid()) {
            double aXMin, aYMin, aXMax, aYMax;
            aBoxes[i].Get (aXMin, aYMin, aXMax, aYMax);
            aTreeBoxes[i] = Tree::Box {{{aXMin, aYMin}}, {{aXMax, aYMax}}};
        }
    }
    const Tree aTree (aTreeBoxes);

    // A curve's own cuts (self-crossings, inflections) and its cuts with the
    // others are three tasks: one costly curve then does not hold up the
    // end of the run on one thread. The order of the cuts of a curve does
    // not matter: they are sorted before use.
    auto aSelfWork = [&] (size_t g) {
        const opencascade::handle<Geom2d_Curve>& aCG = aCurves[g];
        if (aCG.IsNull()) {
            return;
        }
        const double aFG = aCG->FirstParameter(), aLG = aCG->LastParameter();
        // Both ends go in first and unconditionally. The last loop depends on it: a list of two
        // entries means that the curve was not cut.
        aSplits[g].push_back (aFG);
        aSplits[g].push_back (aLG);
        std::vector<std::pair<double, double>> aParams;
        std::vector<double>                    aFolds;
        if (FindFolds (aCG, aSamples[g], theTolerance, aFolds)) {
            for (double aT : aFolds) {
                aSplits[g].push_back (aT);
            }
        } else {
            ModelProjector_RunIntersection ([&] (Geom2dAPI_InterCurveCurve& theInter) { theInter.Init (aCG, theTolerance); }, aParams);
        }
        // The curve passes a point where it crosses itself twice: both
        // passes are cut there, or the piece through the second one could be
        // half hidden and yet judged whole.
        for (const auto& aP : aParams) {
            for (const double aT : {aP.first, aP.second}) {
                // Strict comparisons keep the ends from being entered again. A repeated end would
                // raise the count to three, and an uncut curve would then be rebuilt instead of
                // duplicated.
                if (aFG < aT && aT < aLG) {
                    aSplits[g].push_back (aT);
                }
            }
        }
    };
    auto anInflectionWork = [&] (size_t g) {
        const opencascade::handle<Geom2d_Curve>& aCG = aCurves[g];
        if (aCG.IsNull()) {
            return;
        }
        Geom2dLProp_CurAndInf2d anInflections;
        anInflections.PerformInf (aCG);
        // A search that is not done simply adds no cuts; those from the other two tasks still
        // hold.
        if (anInflections.IsDone()) {
            for (int k = 1; k <= anInflections.NbPoints(); ++k) {
                if (anInflections.Type (k) == LProp_Inflection) {
                    aSplits[g].push_back (anInflections.Parameter (k));
                }
            }
        }
    };
    auto aPairWork = [&] (size_t g) {
        const opencascade::handle<Geom2d_Curve>& aCG = aCurves[g];
        if (aCG.IsNull()) {
            return;
        }
        const double        aFG = aCG->FirstParameter(), aLG = aCG->LastParameter();
        std::vector<size_t> anOthers;
        aTree.Query (aTreeBoxes[g], [&] (size_t i) {
            // A pair is handled once, by its lower index: curves 2 and 5 meet in the task of 2,
            // which records cuts for both. The test also drops the curve itself, since its own box
            // is among the answers.
            if (i > g) {
                anOthers.push_back (i);
            }
        });
        auto aPair = [&] (size_t i) {
            const opencascade::handle<Geom2d_Curve>& aCI = aCurves[i];
            // The tests run from cheap to costly. Overlapping boxes are common for slanted or
            // curved pieces, and the hulls of smaller boxes then rule out many pairs that one box
            // cannot.
            if (aCI.IsNull() || aBoxes[g].IsOut (aBoxes[i]) || ModelProjector_GeometryHelper::AreApart (aHulls[g], aHulls[i], aGap)) {
                return;
            }
            std::vector<std::pair<double, double>> aPairParams;
            // General intersection is unreliable along a shared stretch, so it runs when no such
            // stretch was found. If it fails, the list stays empty and the pair goes uncut.
            if (!IntersectRunningTogether (aCG, aSamples[g], aCI, aSamples[i], theTolerance, aPairParams)) {
                ModelProjector_RunIntersection ([&] (Geom2dAPI_InterCurveCurve& theInter) { theInter.Init (aCG, aCI, theTolerance); },
                                                aPairParams);
            }
            const double aFI = aCI->FirstParameter(), aLI = aCI->LastParameter();
            for (const auto& aP : aPairParams) {
                if (aFG < aP.first && aP.first < aLG) {
                    aSplits[g].push_back (aP.first);
                }
                if (aFI < aP.second && aP.second < aLI) {
                    // This writes to another curve's list while that curve's own tasks may be
                    // doing the same, hence the concurrent vectors.
                    aSplits[i].push_back (aP.second);
                }
            }
        };
        // A long curve crossing many others would hold up the end of the
        // run on one thread: its pairs are shared out as well.
        if (theParallel && anOthers.size() > 16) {
            tbb::parallel_for (tbb::blocked_range<size_t> (0, anOthers.size(), 8), [&] (const tbb::blocked_range<size_t>& theRange) {
                for (size_t k = theRange.begin(); k != theRange.end(); ++k) {
                    aPair (anOthers[k]);
                }
            });
        } else {
            for (const size_t i : anOthers) {
                aPair (i);
            }
        }
    };
    // Must finish before the cutting starts: a pair reads the samples and hulls of both its
    // curves, not just those of its own index.
    aRun (aPrepare);
    if (theParallel && aNb > 0) {
        // One range covers the three kinds of task. With 10 curves, 0 to 9 are self cuts, 10 to 19
        // inflections and 20 to 29 pairs, so task 23 handles the pairs of curve 3.
        tbb::parallel_for (tbb::blocked_range<size_t> (0, 3 * aNb), [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t t = theRange.begin(); t != theRange.end(); ++t) {
                if (t < aNb) {
                    aSelfWork (t);
                } else if (t < 2 * aNb) {
                    anInflectionWork (t - aNb);
                } else {
                    aPairWork (t - 2 * aNb);
                }
            }
        });
    } else {
        for (size_t g = 0; g < aNb; ++g) {
            aSelfWork (g);
            anInflectionWork (g);
            aPairWork (g);
        }
    }

    // Runs on one thread and in index order, so the order of the pieces does not depend on how the
    // tasks were scheduled; sorting the cuts removes the last trace of it.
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
        // Neighbouring cuts bound a piece: 0, 2.5 and 10 give the pieces 0 to 2.5 and 2.5 to 10.
        // Pieces share their end parameter, so no gap opens between them.
        for (size_t k = 0; k + 1 < aCuts.size(); ++k) {
            theCollection.DuplicateItemWithCurveUpdate (j, new Geom2d_TrimmedCurve (aCurve, aCuts[k], aCuts[k + 1], true, true));
        }
    }
}

// Convenience form for a single caller: it gathers the offers in a local list and then applies
// them to the map in one go.
std::vector<opencascade::handle<Geom2d_Curve>> ModelProjector_CurveIntersector::IntersectOutlineWithEdges (
  const opencascade::handle<Geom2d_Curve>& theOutline, const ModelProjector_EdgeCurveVector& theEdgeCurves,
  ModelProjector_EdgeParamMap& theEdgeParams, double theTolerance)
{
    ModelProjector_EdgeParamOffers                       anOffers;
    const std::vector<opencascade::handle<Geom2d_Curve>> aPieces =
      IntersectOutlineWithEdges (theOutline, theEdgeCurves, anOffers, theTolerance);
    ModelProjector_OutlineDetectionHelper::ApplyEdgeParamOffers (anOffers, theEdgeParams);
    return aPieces;
}

// Returns the outline's pieces and appends the edge parameters to the offers, without touching any
// shared map. The outline and the edge curves are used without a null test, so they must be set.
// Offers may repeat a parameter.
std::vector<opencascade::handle<Geom2d_Curve>> ModelProjector_CurveIntersector::IntersectOutlineWithEdges (
  const opencascade::handle<Geom2d_Curve>& theOutline, const ModelProjector_EdgeCurveVector& theEdgeCurves,
  ModelProjector_EdgeParamOffers& theOffers, double theTolerance)
{
    std::vector<double> anOutlineParams;
    // Edges far from the outline are neither projected onto it nor
    // intersected with it: the kernel would find nothing there.
    const std::vector<ModelProjector_GeometryHelper::Box> anOutlineHull = ModelProjector_GeometryHelper::EnclosingBoxes (theOutline, 1024);
    for (const auto& anEntry : theEdgeCurves) {
        const TopoDS_Edge&                       anEdge  = anEntry.first;
        const opencascade::handle<Geom2d_Curve>& aCurve  = anEntry.second;
        const double                             anEdgeTolerance = BRep_Tool::Tolerance (anEdge);
        const double                             aF = aCurve->FirstParameter(), aL = aCurve->LastParameter();
        auto anAddToEdge = [&] (double theValue) { theOffers.push_back (ModelProjector_EdgeParamOffer {anEdge, theValue, theTolerance}); };
        // The ends are offered before any distance test, so an edge far from the outline still has
        // its full range on record.
        anAddToEdge (aF);
        anAddToEdge (aL);

        // An outline that ends on an edge's end may miss the crossing test by
        // a hair; the nearer end point decides.
        for (const gp_Pnt2d& anEnd : {aCurve->Value (aF), aCurve->Value (aL)}) {
            // Twice the edge's tolerance is a coarse filter that saves the projection; the
            // decision below uses the tolerance itself.
            if (ModelProjector_GeometryHelper::IsApart (anEnd, anOutlineHull, 2.0 * anEdgeTolerance)) {
                continue;
            }
            Geom2dAPI_ProjectPointOnCurve aProjector (anEnd, theOutline);
            if (aProjector.NbPoints() > 0 && aProjector.LowerDistance() < anEdgeTolerance) {
                anOutlineParams.push_back (aProjector.LowerDistanceParameter());
                break;
            }
        }

        std::vector<std::pair<double, double>> aParams;
        // The gap is ten times the 0.001 used for the intersection. Skipping here keeps a cut
        // already found from an end point above.
        if (ModelProjector_GeometryHelper::AreApart (anOutlineHull, ModelProjector_GeometryHelper::EnclosingBoxes (aCurve, 4), 0.01)) {
            continue;
        }
        ModelProjector_RunIntersection ([&] (Geom2dAPI_InterCurveCurve& theInter) { theInter.Init (theOutline, aCurve, 0.001); },
                                        aParams);
        for (const auto& aP : aParams) {
            anOutlineParams.push_back (aP.first);
            // The edge's ends have been offered already, so just interior parameters are added.
            // The outline's parameter goes in unchecked, because repeats are dropped when the cuts
            // are reduced.
            if (aF < aP.second && aP.second < aL) {
                anAddToEdge (aP.second);
            }
        }
    }
    // Adding both ends makes an outline that meets nothing come back as one piece. An outline from
    // 0 to 6 with a crossing at 2 gives cuts 0, 2 and 6, thus two pieces.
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
