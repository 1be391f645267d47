#include <ModelProjector_VisDetection.hxx>

#include <ModelProjector_BoxTree.hxx>
#include <ModelProjector_FaceIntersectors.hxx>

#include <BRepBndLib.hxx>
#include <ModelProjector_Edge.hxx>

#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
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

    auto aChunk = [&] (size_t f, size_t theBegin, size_t theEnd) {
        const TopoDS_Face&                         aFace = theFaces[f].second;
        std::unique_ptr<IntCurvesFace_Intersector> anOwned =
          theIntersectors ? theIntersectors->Take (aFace, true)
                          : std::unique_ptr<IntCurvesFace_Intersector> (new IntCurvesFace_Intersector (aFace, 1e-7, true, true));
        IntCurvesFace_Intersector&                 anIntersector = *anOwned;
        std::unique_ptr<IntCurvesFace_Intersector> aPlainIntersector;
        // A face wholly behind a ray's origin cannot hide it (only hits
        // beyond the origin do): such rays skip the costly intersection.
        Bnd_Box aBox;
        BRepBndLib::Add (aFace, aBox, false);
        double aDepths[8];
        int    aNbCorners = 0;
        if (!aBox.IsVoid() && !aBox.IsOpen()) {
            double aXMin, aYMin, aZMin, aXMax, aYMax, aZMax;
            aBox.Get (aXMin, aYMin, aZMin, aXMax, aYMax, aZMax);
            for (double aX : {aXMin, aXMax}) {
                for (double aY : {aYMin, aYMax}) {
                    for (double aZ : {aZMin, aZMax}) {
                        aDepths[aNbCorners++] = gp_XYZ (aX, aY, aZ).Dot (theDirection.XYZ());
                    }
                }
            }
        }
        const double aFarthest = aNbCorners > 0 ? *std::max_element (aDepths, aDepths + aNbCorners) : 0.0;
        for (size_t k = theBegin; k < theEnd; ++k) {
            const size_t v = aCandidates[f][k];
            if (theCollection.Curve2dPrj (v).IsNull()) {
                theCollection.SetVisibilityStatus (v, ModelProjector_Curve::Hidden);
                continue;
            }
            if (theCollection.GetVisibilityStatus (v) == ModelProjector_Curve::Hidden) {
                continue;
            }
            if (aNbCorners > 0 && aFarthest <= anOrigins[v].second.XYZ().Dot (theDirection.XYZ())) {
                continue;
            }
            // Hits at or behind the origin never hide (the threshold below is
            // positive), so the line starts at the origin: the kernel then
            // tests a shorter segment against the face.
            IntCurvesFace_Intersector* aUsed = &anIntersector;
            try {
                anIntersector.Perform (gp_Lin (anOrigins[v].second, theDirection), 0.0, 1e20);
            } catch (const Standard_NullObject&) {
                // The kernel's boundary-tolerance test projects hits onto the
                // edges' 3D curves and fails on a degenerated edge (a pole):
                // such a face is tested without it.
                if (!aPlainIntersector) {
                    aPlainIntersector = theIntersectors ? theIntersectors->Take (aFace, false)
                                                        : std::unique_ptr<IntCurvesFace_Intersector> (
                                                            new IntCurvesFace_Intersector (aFace, 1e-7, true, false));
                }
                aUsed = aPlainIntersector.get();
                aUsed->Perform (gp_Lin (anOrigins[v].second, theDirection), 0.0, 1e20);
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
        if (theIntersectors) {
            theIntersectors->Give (aFace, true, std::move (anOwned));
            theIntersectors->Give (aFace, false, std::move (aPlainIntersector));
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
    HideBehindEdgeOnFaces (anOrigins, theDirection, aCoeff, theParallel, theCollection);
}

void ModelProjector_VisDetection::HideBehindEdgeOnFaces (const ModelProjector_RayOriginVector& theOrigins, const gp_Dir& theDirection,
                                                         double theCoeff, bool theParallel,
                                                         ModelProjector_ProjectionGeneratorCollection& theCollection)
{
    // A ray from an edge runs along its own face when that face is seen
    // edge-on, and leaves it where the face's other boundary lies in front.
    // On a plane the ray meets the next face at that boundary and the hit
    // (ON the boundary) hides the piece, as it lies right behind that
    // boundary line. Where the next face continues the wall tangentially,
    // the ray only touches it there and the face intersection misses the
    // touch: the boundary edge itself is asked instead.
    const double anEdgeOnCos = 1e-3;
    auto         aPieceWork  = [&] (size_t v) {
        if (!theCollection.IsEdge (v) || v >= theOrigins.size()
            || theCollection.GetVisibilityStatus (v) != ModelProjector_Curve::Visible || theCollection.Curve2dPrj (v).IsNull()) {
            return;
        }
        const ModelProjector_Edge&              aPiece = *theCollection.ProjectedEdges()[theCollection.EdgeIndex (v)];
        const opencascade::handle<Geom2d_Curve> aCurve2d = theCollection.Curve2dPrj (v);
        const double                            aT       = (aCurve2d->FirstParameter() + aCurve2d->LastParameter()) * 0.5;
        const gp_Pnt&                           anOrigin = theOrigins[v].second;
        for (const TopoDS_Face& aFace : aPiece.Faces()) {
            try {
                double                                  aFirst = 0.0, aLast = 0.0;
                const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (aPiece.Edge(), aFace, aFirst, aLast);
                const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace);
                if (aPCurve.IsNull() || aSurface.IsNull() || aT < aFirst - 1e-9 || aT > aLast + 1e-9) {
                    continue;
                }
                const gp_Pnt2d    aUV = aPCurve->Value (aT);
                GeomLProp_SLProps aProps (aSurface, aUV.X(), aUV.Y(), 1, 1e-9);
                if (!aProps.IsNormalDefined() || std::abs (aProps.Normal().Dot (theDirection)) > anEdgeOnCos) {
                    continue;
                }
                double aTolerance = std::max (theCollection.Tolerance (v), 1e-5);
                aTolerance        = std::min (theCollection.UpdateTolerance (v, aFace, aTolerance), 0.1);
                const double aNear = theCoeff * aTolerance;
                Bnd_Box      aBox;
                BRepBndLib::Add (aFace, aBox, false);
                if (aBox.IsVoid()) {
                    continue;
                }
                const double aFar = std::sqrt (aBox.SquareExtent()) + anOrigin.Distance (gp_Pnt ((aBox.CornerMin().XYZ() + aBox.CornerMax().XYZ()) * 0.5));
                if (aFar <= aNear) {
                    continue;
                }
                const opencascade::handle<Geom_Curve> aRay = new Geom_TrimmedCurve (new Geom_Line (anOrigin, theDirection), aNear, aFar);
                for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                    const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
                    if (anEdge.IsSame (aPiece.Edge()) || BRep_Tool::Degenerated (anEdge)) {
                        continue;
                    }
                    double                                aEdgeFirst = 0.0, aEdgeLast = 0.0;
                    const opencascade::handle<Geom_Curve> anEdgeCurve = BRep_Tool::Curve (anEdge, aEdgeFirst, aEdgeLast);
                    if (anEdgeCurve.IsNull()) {
                        continue;
                    }
                    GeomAPI_ExtremaCurveCurve anExtrema (aRay, anEdgeCurve, aNear, aFar, aEdgeFirst, aEdgeLast);
                    if (anExtrema.Extrema().IsParallel() || anExtrema.NbExtrema() == 0) {
                        continue;
                    }
                    if (anExtrema.LowerDistance() <= std::max (BRep_Tool::Tolerance (anEdge), theCollection.Tolerance (v))) {
                        theCollection.SetVisibilityStatus (v, ModelProjector_Curve::Hidden);
                        return;
                    }
                }
            } catch (const Standard_Failure&) {
                // A face whose geometry the kernel cannot evaluate here
                // keeps the piece's status from the face intersections.
            }
        }
    };
    const size_t aNb = theCollection.NumOfPrjCurves();
    if (theParallel) {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, aNb), [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t v = theRange.begin(); v != theRange.end(); ++v) {
                aPieceWork (v);
            }
        });
    } else {
        for (size_t v = 0; v < aNb; ++v) {
            aPieceWork (v);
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
