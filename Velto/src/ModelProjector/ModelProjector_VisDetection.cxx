#include <ModelProjector_VisDetection.hxx>

#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Tool.hxx>
#include <IntCurvesFace_Intersector.hxx>
#include <Standard_NullObject.hxx>
#include <gp_Lin.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <memory>
#include <cmath>

namespace velto {
namespace internal {

void ModelProjector_VisDetection::Perform (const opencascade::handle<Geom_Plane>& thePlane, double theCoeff, bool theParallel,
                                           ModelProjector_ProjectionGeneratorCollection& theCollection)
{
    ModelProjector_FaceBoxVector aFaces = ModelProjector_ProjectionGeneratorHelper::ComputeFacesBndBox (theCollection, theParallel);
    const gp_Dir                 aDirection = thePlane->Position().Direction().Reversed();
    IntersectFacesAndRays (std::move (aFaces), aDirection, theCoeff, theParallel, theCollection);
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
    ModelProjector_CandidateVector aCandidates (theFaces.size());
    const size_t                   aNbCurves = std::min (theOrigins.size(), theCollection.NumOfPrjCurves());
    auto                           aWork     = [&] (size_t f) {
        for (size_t i = 0; i < aNbCurves; ++i) {
            if (!theFaces[f].first.IsOut (theOrigins[i].first)) {
                aCandidates[f].push_back (i);
            }
        }
    };
    if (theParallel) {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, theFaces.size()), [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t f = theRange.begin(); f != theRange.end(); ++f) {
                aWork (f);
            }
        });
    } else {
        for (size_t f = 0; f < theFaces.size(); ++f) {
            aWork (f);
        }
    }
    return aCandidates;
}

void ModelProjector_VisDetection::IntersectFacesAndRays (ModelProjector_FaceBoxVector theFaces, const gp_Dir& theDirection,
                                                         double theCoeff, bool theParallel,
                                                         ModelProjector_ProjectionGeneratorCollection& theCollection)
{
    const ModelProjector_RayOriginVector anOrigins   = ComputeRaysOrigins (theCollection);
    const ModelProjector_CandidateVector aCandidates = FindRaysCandidatesForIntersection (theFaces, theCollection, anOrigins, theParallel);
    const double                         aCoeff      = std::abs (theCoeff);

    auto aChunk = [&] (size_t f, size_t theBegin, size_t theEnd) {
        const TopoDS_Face&                    aFace = theFaces[f].second;
        IntCurvesFace_Intersector             anIntersector (aFace, 1e-7, true, true);
        std::unique_ptr<IntCurvesFace_Intersector> aPlainIntersector;
        for (size_t k = theBegin; k < theEnd; ++k) {
            const size_t v = aCandidates[f][k];
            if (theCollection.Curve2dPrj (v).IsNull()) {
                theCollection.SetVisibilityStatus (v, ModelProjector_Curve::Hidden);
                continue;
            }
            if (theCollection.GetVisibilityStatus (v) == ModelProjector_Curve::Hidden) {
                continue;
            }
            IntCurvesFace_Intersector* aUsed = &anIntersector;
            try {
                anIntersector.Perform (gp_Lin (anOrigins[v].second, theDirection), -40.0, 1e20);
            } catch (const Standard_NullObject&) {
                // The kernel's boundary-tolerance test projects hits onto the
                // edges' 3D curves and fails on a degenerated edge (a pole):
                // such a face is tested without it.
                if (!aPlainIntersector) {
                    aPlainIntersector.reset (new IntCurvesFace_Intersector (aFace, 1e-7, true, false));
                }
                aUsed = aPlainIntersector.get();
                aUsed->Perform (gp_Lin (anOrigins[v].second, theDirection), -40.0, 1e20);
            }
            if (!aUsed->IsDone()) {
                continue;
            }
            for (int p = 1; p <= aUsed->NbPnt(); ++p) {
                double aTolerance = std::max (theCollection.Tolerance (v), 1e-5);
                aTolerance        = theCollection.UpdateTolerance (v, aFace, aTolerance);
                aTolerance        = std::min (aTolerance, 0.1);
                if (aUsed->WParameter (p) > aCoeff * aTolerance) {
                    theCollection.SetVisibilityStatus (v, ModelProjector_Curve::Hidden);
                }
            }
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
        tbb::parallel_for (tbb::blocked_range<size_t> (0, theFaces.size()), [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t f = theRange.begin(); f != theRange.end(); ++f) {
                aFaceWork (f);
            }
        });
    } else {
        for (size_t f = 0; f < theFaces.size(); ++f) {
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
