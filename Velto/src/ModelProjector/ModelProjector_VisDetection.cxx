/*
 * Decides which projected pieces are hidden by sending one ray per piece from the 3D point at the
 * middle of its parameter range towards the viewer. Boxes in the projection plane first reduce
 * each face to the rays that could meet it, then the face intersections mark pieces Hidden, and a
 * last pass handles edge pieces that border faces seen edge-on. The single ray decides for the
 * whole piece. All stages share the collection's piece indices, so pieces must not be added,
 * removed or reordered during Perform.
 */
#include <ModelProjector_VisDetection.hxx>

#include <ModelProjector_BoxTree.hxx>
#include <ModelProjector_FaceIntersectors.hxx>
#include <ModelProjector_FaceRayIntersector.hxx>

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
    // The plane's direction points away from the viewer's side as used here, so the rays run
    // against it.
    const gp_Dir                 aDirection = thePlane->Position().Direction().Reversed();
    IntersectFacesAndRays (std::move (aFaces), aDirection, theCoeff, theParallel, theCollection, theIntersectors);
}

ModelProjector_RayOriginVector ModelProjector_VisDetection::ComputeRaysOrigins (const ModelProjector_ProjectionGeneratorCollection& theCollection)
{
    const size_t                   aNb = theCollection.NumOfPrjCurves();
    // One slot per piece, so index i names the same piece in the origins, the candidate lists and
    // the collection. A null curve leaves its slot at the default rather than shifting the others.
    ModelProjector_RayOriginVector anOrigins (aNb);
    for (size_t i = 0; i < aNb; ++i) {
        const opencascade::handle<Geom2d_Curve> aCurve = theCollection.Curve2dPrj (i);
        if (aCurve.IsNull()) {
            continue;
        }
        const double aT = (aCurve->FirstParameter() + aCurve->LastParameter()) * 0.5;
        // The 2D point serves the box search and the 3D point starts the ray; both come from the
        // same parameter, so they belong together.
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
    // Indexed by face: entry f lists the pieces whose 2D origin falls in the box of face f.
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
            // A void box has no bounds to read. The inverted one, with minimum above maximum,
            // contains no point and keeps the tree's indices equal to the face indices.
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
    // The sign of the coefficient is dropped, so the distance threshold built from it cannot turn
    // negative.
    const double                         aCoeff      = std::abs (theCoeff);

    // A face wholly behind a ray's origin cannot hide it (only hits beyond
    // the origin do): such rays skip the costly intersection. The faces
    // nearest the viewer go first: they hide most pieces, and a hidden piece
    // is not tested again.
    std::vector<double> aNearest (theFaces.size(), std::numeric_limits<double>::max());
    // Measures how far a face reaches along the ray direction. A face that returns early keeps the
    // largest double, so it sorts to the front and its rays are never skipped for depth.
    auto                aDepthOf = [&] (size_t f) {
        if (aCandidates[f].empty()) {
            return;
        }
        Bnd_Box aBox;
        // The false argument takes the box from the geometry and not from a triangulation.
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
                    // The farthest reach of a box along a direction is at one of its eight
                    // corners. With direction (0, 0, 1) and Z from 0 to 5 the result is 5. The box
                    // encloses the face, so this may overstate the reach but does not cut it
                    // short.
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
        // Each call writes only the aNearest entry of its own face, so the calls need no lock.
        tbb::parallel_for (size_t (0), theFaces.size(), aDepthOf);
    } else {
        std::for_each (anOrder.begin(), anOrder.end(), aDepthOf);
    }
    // A larger value lies further along the rays, hence nearer the viewer. Equal depths keep the
    // original face order.
    std::stable_sort (anOrder.begin(), anOrder.end(), [&] (size_t theLeft, size_t theRight) { return aNearest[theLeft] > aNearest[theRight]; });

    auto aChunk = [&] (size_t f, size_t theBegin, size_t theEnd) {
        const TopoDS_Face&                                 aFace = theFaces[f].second;
        // Each chunk holds its own intersector, so no two threads work with the same one at once.
        // When a pool is passed in, it is borrowed here and handed back after the loop.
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
            // In this code a status only ever changes to Hidden, so one hit settles the piece and
            // later faces can pass over it.
            if (theCollection.GetVisibilityStatus (v) == ModelProjector_Curve::Hidden) {
                continue;
            }
            // With a reach of 5, an origin at depth 5 or more is skipped, while one at depth 3
            // still needs the intersection.
            if (aFarthest <= anOrigins[v].second.XYZ().Dot (theDirection.XYZ())) {
                continue;
            }
            // Hits at or behind the origin never hide (the threshold below is
            // positive), so the line starts at the origin.
            double aTolerance = std::max (theCollection.Tolerance (v), 1e-5);
            aTolerance        = theCollection.UpdateTolerance (v, aFace, aTolerance);
            // The cap keeps a loose tolerance from swallowing real hits: if the updated value is
            // 0.5 and the coefficient 2, the threshold is 2 * 0.1 = 0.2.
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
            // Lists of up to 8192 candidates stay in one chunk; longer ones may be split, so one
            // face with very many rays does not occupy a single worker.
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
            // The atomic increment gives each position to exactly one worker. A worker stops when
            // the position it draws is past the end.
            for (size_t k = aNext++; k < anOrder.size(); k = aNext++) {
                aFaceWork (anOrder[k]);
            }
        });
    } else {
        for (size_t f : anOrder) {
            aFaceWork (f);
        }
    }
    // Comes after the face loops have finished, because it examines only the pieces they left
    // visible.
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
        // IsEdge is asked first, since the edge lookup below applies only to pieces that come from
        // edges and not to outlines.
        if (!theCollection.IsEdge (v) || v >= theOrigins.size()
            || theCollection.GetVisibilityStatus (v) != ModelProjector_Curve::Visible || theCollection.Curve2dPrj (v).IsNull()) {
            return;
        }
        const ModelProjector_Edge&              aPiece = *theCollection.ProjectedEdges()[theCollection.EdgeIndex (v)];
        const opencascade::handle<Geom2d_Curve> aCurve2d = theCollection.Curve2dPrj (v);
        // The same middle parameter as in ComputeRaysOrigins, so the point on the pcurve below
        // corresponds to the stored ray origin.
        const double                            aT       = (aCurve2d->FirstParameter() + aCurve2d->LastParameter()) * 0.5;
        const gp_Pnt&                           anOrigin = theOrigins[v].second;
        for (const TopoDS_Face& aFace : aPiece.Faces()) {
            // The try block is inside the face loop: a kernel exception gives up this face only,
            // and the piece's next face is still examined.
            try {
                double                                  aFirst = 0.0, aLast = 0.0;
                const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (aPiece.Edge(), aFace, aFirst, aLast);
                const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace);
                // The projected curve's parameter must also fit the edge's range on this face;
                // 1e-9 absorbs rounding at the ends.
                if (aPCurve.IsNull() || aSurface.IsNull() || aT < aFirst - 1e-9 || aT > aLast + 1e-9) {
                    continue;
                }
                const gp_Pnt2d    aUV = aPCurve->Value (aT);
                GeomLProp_SLProps aProps (aSurface, aUV.X(), aUV.Y(), 1, 1e-9);
                // The cosine limit of 1e-3 accepts only faces within about 0.06 degrees of being
                // parallel to the ray. Where the normal is undefined, the face cannot be judged
                // and is passed over.
                if (!aProps.IsNormalDefined() || std::abs (aProps.Normal().Dot (theDirection)) > anEdgeOnCos) {
                    continue;
                }
                double aTolerance = std::max (theCollection.Tolerance (v), 1e-5);
                aTolerance        = std::min (theCollection.UpdateTolerance (v, aFace, aTolerance), 0.1);
                // The same threshold as for face hits, so a boundary touched right at the origin
                // does not hide the piece.
                const double aNear = theCoeff * aTolerance;
                Bnd_Box      aBox;
                BRepBndLib::Add (aFace, aBox, false);
                if (aBox.IsVoid()) {
                    continue;
                }
                // Long enough to pass the whole face: with a diagonal of 5 and the box centre 10
                // away the ray ends at 15, while no point of the box is farther than 12.5.
                const double aFar = std::sqrt (aBox.SquareExtent()) + anOrigin.Distance (gp_Pnt ((aBox.CornerMin().XYZ() + aBox.CornerMax().XYZ()) * 0.5));
                if (aFar <= aNear) {
                    continue;
                }
                const gp_Lin                          aLine (anOrigin, theDirection);
                // The direction is a unit vector, so the line's parameters are distances from the
                // origin. The check above ensures that the range runs forward and is not empty.
                const opencascade::handle<Geom_Curve> aRay = new Geom_TrimmedCurve (new Geom_Line (aLine), aNear, aFar);
                for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                    const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
                    // The piece's own edge passes through the ray origin and must not hide itself;
                    // IsSame recognizes it in either orientation. A degenerated edge has no 3D
                    // curve to measure against.
                    if (anEdge.IsSame (aPiece.Edge()) || BRep_Tool::Degenerated (anEdge)) {
                        continue;
                    }
                    const double aReach = std::max (BRep_Tool::Tolerance (anEdge), theCollection.Tolerance (v));
                    Bnd_Box      anEdgeBox;
                    BRepBndLib::Add (anEdge, anEdgeBox, false);
                    // Widening the box by the reach keeps edges that the ray passes closely
                    // without touching. The box test then spares most distant edges the costlier
                    // extrema computation.
                    anEdgeBox.Enlarge (aReach);
                    if (anEdgeBox.IsVoid() || anEdgeBox.IsOut (aLine)) {
                        continue;
                    }
                    double                                aEdgeFirst = 0.0, aEdgeLast = 0.0;
                    const opencascade::handle<Geom_Curve> anEdgeCurve = BRep_Tool::Curve (anEdge, aEdgeFirst, aEdgeLast);
                    if (anEdgeCurve.IsNull()) {
                        continue;
                    }
                    GeomAPI_ExtremaCurveCurve anExtrema (aRay, anEdgeCurve, aNear, aFar, aEdgeFirst, aEdgeLast);
                    // Must precede LowerDistance, which raises an exception when there is no
                    // solution. An edge parallel to the ray has no single nearest point and is
                    // left out.
                    if (anExtrema.Extrema().IsParallel() || anExtrema.NbExtrema() == 0) {
                        continue;
                    }
                    // One boundary edge within reach is enough, so the return ends the work on
                    // this piece, its other faces included.
                    if (anExtrema.LowerDistance() <= aReach) {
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
        // Each iteration sets the status of its own piece only, so the order in which pieces are
        // handled does not matter.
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

// Tests a point given in the face's UV space, not in the projection plane. A point on the
// boundary, within the face's tolerance, counts as lying on the face, because only the state OUT
// is refused.
bool PointIsLyingOnFace (const gp_Pnt2d& thePoint, const TopoDS_Face& theFace)
{
    BRepClass_FaceClassifier aClassifier (theFace, thePoint, BRep_Tool::Tolerance (theFace));
    return aClassifier.State() != TopAbs_OUT;
}

} // namespace internal
} // namespace velto
