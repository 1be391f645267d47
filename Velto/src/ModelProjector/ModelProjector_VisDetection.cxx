#include <ModelProjector_VisDetection.hxx>

#include <ModelProjector_BoxTree.hxx>
#include <ModelProjector_FaceIntersectors.hxx>
#include <ModelProjector_FaceRayIntersector.hxx>

#include <BRepBndLib.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <gp_Lin.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <cmath>

namespace velto {
namespace internal {

void ModelProjector_VisDetection::Perform (const opencascade::handle<Geom_Plane>& thePlane, double theCoeff, bool theParallel,
                                           ModelProjector_ProjectionGeneratorCollection& theCollection,
                                           ModelProjector_FaceIntersectors*              theIntersectors)
{
    ModelProjector_FaceBoxVector aFaces = ModelProjector_ProjectionGeneratorHelper::ComputeFacesBndBox (theCollection, theParallel);
    const gp_Dir                 aDirection = thePlane->Position().Direction().Reversed();
    IntersectFacesAndRays (std::move (aFaces), aDirection, theCoeff, theParallel, theCollection, theIntersectors);
}

ModelProjector_RayOriginVector ModelProjector_VisDetection::ComputeRaysOrigins (const ModelProjector_ProjectionGeneratorCollection& theCollection)
{
    const size_t                   aNb = theCollection.NumOfPrjCurves();
    ModelProjector_RayOriginVector anOrigins (aNb);
    for (size_t i = 0; i < aNb; ++i) {
        const opencascade::handle<Geom2d_Curve> aCurve = theCollection.Curve2dPrj (i);
        if (aCurve.IsNull()) {
            continue;
        }
        const double aT = (aCurve->FirstParameter() + aCurve->LastParameter()) * 0.5;
        anOrigins[i].first  = aCurve->Value (aT);
        anOrigins[i].second = theCollection.IsOutline (i) ? theCollection.ComputePntOfOutlineByParam (i, aT)
                                                          : theCollection.CurvePrj (i)->Value (aT);
    }
    return anOrigins;
}

ModelProjector_CandidateVector ModelProjector_VisDetection::FindRaysCandidatesForIntersection (
  ModelProjector_FaceBoxVector theFaces, const ModelProjector_ProjectionGeneratorCollection& theCollection,
  ModelProjector_RayOriginVector theOrigins, bool theParallel)
{
    (void) theParallel;
    ModelProjector_CandidateVector aCandidates (theFaces.size());
    const size_t                   aNbCurves = std::min (theOrigins.size(), theCollection.NumOfPrjCurves());
    // Every origin against every face box is quadratic on large models: a
    // tree over the face boxes answers each origin; walking the origins in
    // order keeps each face's list ascending, as the full scan gives it.
    typedef ModelProjector_BoxTree<2> Tree;
    std::vector<Tree::Box>            aBoxes (theFaces.size());
    for (size_t f = 0; f < theFaces.size(); ++f) {
        const Bnd_Box2d& aBox = theFaces[f].first;
        if (aBox.IsVoid()) {
            aBoxes[f] = Tree::Box {{{1e300, 1e300}}, {{-1e300, -1e300}}};
            continue;
        }
        double aXMin, aYMin, aXMax, aYMax;
        aBox.Get (aXMin, aYMin, aXMax, aYMax);
        aBoxes[f] = Tree::Box {{{aXMin, aYMin}}, {{aXMax, aYMax}}};
    }
    const Tree aTree (aBoxes);
    for (size_t i = 0; i < aNbCurves; ++i) {
        const gp_Pnt2d&  aP = theOrigins[i].first;
        const Tree::Box aQuery {{{aP.X(), aP.Y()}}, {{aP.X(), aP.Y()}}};
        aTree.Query (aQuery, [&] (size_t f) {
            // The kernel's own test has the last word (its gap, open boxes).
            if (!theFaces[f].first.IsOut (aP)) {
                aCandidates[f].push_back (i);
            }
        });
    }
    return aCandidates;
}

void ModelProjector_VisDetection::IntersectFacesAndRays (ModelProjector_FaceBoxVector theFaces, const gp_Dir& theDirection,
                                                         double theCoeff, bool theParallel,
                                                         ModelProjector_ProjectionGeneratorCollection& theCollection,
                                                         ModelProjector_FaceIntersectors*              theIntersectors)
{
    const ModelProjector_RayOriginVector anOrigins   = ComputeRaysOrigins (theCollection);
    const ModelProjector_CandidateVector aCandidates = FindRaysCandidatesForIntersection (theFaces, theCollection, anOrigins, theParallel);
    const double                         aCoeff      = std::abs (theCoeff);

    // A face wholly behind a ray's origin cannot hide it (only hits beyond
    // the origin do): such rays skip the costly intersection. The faces
    // nearest the viewer go first: they hide most pieces, and a hidden piece
    // is not tested again.
    std::vector<double> aNearest (theFaces.size(), std::numeric_limits<double>::max());
    auto                aDepthOf = [&] (size_t f) {
        if (aCandidates[f].empty()) {
            return;
        }
        Bnd_Box aBox;
        BRepBndLib::Add (theFaces[f].second, aBox, false);
        if (aBox.IsVoid() || aBox.IsOpen()) {
            return;
        }
        double aXMin, aYMin, aZMin, aXMax, aYMax, aZMax;
        aBox.Get (aXMin, aYMin, aZMin, aXMax, aYMax, aZMax);
        double aMax = -std::numeric_limits<double>::max();
        for (double aX : {aXMin, aXMax}) {
            for (double aY : {aYMin, aYMax}) {
                for (double aZ : {aZMin, aZMax}) {
                    aMax = std::max (aMax, gp_XYZ (aX, aY, aZ).Dot (theDirection.XYZ()));
                }
            }
        }
        aNearest[f] = aMax;
    };
    std::vector<size_t> anOrder (theFaces.size());
    for (size_t f = 0; f < theFaces.size(); ++f) {
        anOrder[f] = f;
    }
    if (theParallel) {
        tbb::parallel_for (size_t (0), theFaces.size(), aDepthOf);
    } else {
        std::for_each (anOrder.begin(), anOrder.end(), aDepthOf);
    }
    std::stable_sort (anOrder.begin(), anOrder.end(), [&] (size_t theLeft, size_t theRight) { return aNearest[theLeft] > aNearest[theRight]; });

    auto aChunk = [&] (size_t f, size_t theBegin, size_t theEnd) {
        const TopoDS_Face&                                 aFace = theFaces[f].second;
        std::unique_ptr<ModelProjector_FaceRayIntersector> anIntersector =
          theIntersectors ? theIntersectors->Take (aFace)
                          : std::unique_ptr<ModelProjector_FaceRayIntersector> (new ModelProjector_FaceRayIntersector (aFace));
        const double aFarthest = aNearest[f];
        for (size_t k = theBegin; k < theEnd; ++k) {
            const size_t v = aCandidates[f][k];
            if (theCollection.Curve2dPrj (v).IsNull()) {
                theCollection.SetVisibilityStatus (v, ModelProjector_Curve::Hidden);
                continue;
            }
            if (theCollection.GetVisibilityStatus (v) == ModelProjector_Curve::Hidden) {
                continue;
            }
            if (aFarthest <= anOrigins[v].second.XYZ().Dot (theDirection.XYZ())) {
                continue;
            }
            // Hits at or behind the origin never hide (the threshold below is
            // positive), so the line starts at the origin.
            double aTolerance = std::max (theCollection.Tolerance (v), 1e-5);
            aTolerance        = theCollection.UpdateTolerance (v, aFace, aTolerance);
            aTolerance        = std::min (aTolerance, 0.1);
            if (anIntersector->Hides (gp_Lin (anOrigins[v].second, theDirection), aCoeff * aTolerance)) {
                theCollection.SetVisibilityStatus (v, ModelProjector_Curve::Hidden);
            }
        }
        if (theIntersectors) {
            theIntersectors->Give (std::move (anIntersector));
        }
    };
    auto aFaceWork = [&] (size_t f) {
        const size_t aNb = aCandidates[f].size();
        if (aNb == 0) {
            return;
        }
        if (theParallel) {
            tbb::parallel_for (tbb::blocked_range<size_t> (0, aNb, 8192), [&] (const tbb::blocked_range<size_t>& theRange) {
                aChunk (f, theRange.begin(), theRange.end());
            });
        } else {
            aChunk (f, 0, aNb);
        }
    };
    if (theParallel) {
        // Each worker takes the next face in that order (a split range would
        // start some workers among the far faces).
        std::atomic<size_t> aNext (0);
        const int           aNbWorkers = std::max (1, tbb::this_task_arena::max_concurrency());
        tbb::parallel_for (0, aNbWorkers, [&] (int) {
            for (size_t k = aNext++; k < anOrder.size(); k = aNext++) {
                aFaceWork (anOrder[k]);
            }
        });
    } else {
        for (size_t f : anOrder) {
            aFaceWork (f);
        }
    }
}

bool PointIsLyingOnFace (const gp_Pnt2d& thePoint, const TopoDS_Face& theFace)
{
    BRepClass_FaceClassifier aClassifier (theFace, thePoint, BRep_Tool::Tolerance (theFace));
    return aClassifier.State() != TopAbs_OUT;
}

} // namespace internal
} // namespace velto
