#ifndef _ModelProjector_ProjectionGeneratorHelper_HeaderFile
#define _ModelProjector_ProjectionGeneratorHelper_HeaderFile

#include <ModelProjector_ProjectionGeneratorCollection.hxx>

#include <Bnd_Box2d.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Vec.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

namespace velto {
namespace internal {

typedef std::vector<std::pair<Bnd_Box2d, TopoDS_Face>, Base_Allocator<std::pair<Bnd_Box2d, TopoDS_Face>>> ModelProjector_FaceBoxVector;

//! Numeric routines of the exact projection.
class VELTO_EXPORT ModelProjector_ProjectionGeneratorHelper
{
public:
    //! 0.01 for a section edge on a B-spline, 1e-5 otherwise.
    static double GetSectionEdgeTolerance (const TopoDS_Edge& theEdge);

    //! All six samples of the curve on face, ends included, lie on the
    //! silhouette.
    static bool IsOutlineCurve (const opencascade::handle<Geom2d_Curve>& theCurveOnFace, double theFirst, double theLast,
                                double theTolerance, const gp_Vec& theDirection,
                                const opencascade::handle<Geom_Surface>& theSurface);

    static void FindOutlineEdges (const opencascade::handle<Geom_Plane>& thePlane, ModelProjector_EdgeVector& theEdges,
                                  bool theParallel = false);

    //! Scales the ray-visibility distance to the model's size and tolerances.
    static double ComputeVisibilityCoeff (const TopoDS_Shape& theShape);

    static ModelProjector_FaceBoxVector ComputeFacesBndBox (const ModelProjector_ProjectionGeneratorCollection& theCollection,
                                                            bool theParallel);

    //! theTask (i) for every i below theCount, side by side when theParallel.
    template <typename Task>
    static void ForEach (size_t theCount, bool theParallel, const Task& theTask)
    {
        if (theParallel) {
            tbb::parallel_for (tbb::blocked_range<size_t> (0, theCount), [&] (const tbb::blocked_range<size_t>& theRange) {
                for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                    theTask (i);
                }
            });
        } else {
            for (size_t i = 0; i < theCount; ++i) {
                theTask (i);
            }
        }
    }
};

} // namespace internal
} // namespace velto

#endif
