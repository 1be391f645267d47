#ifndef _ModelProjector_CurveIntersector_HeaderFile
#define _ModelProjector_CurveIntersector_HeaderFile

#include <ModelProjector_OutlineDetectionHelper.hxx>

#include <Geom2d_Curve.hxx>
#include <TopoDS_Edge.hxx>

#include <utility>
#include <vector>

class Geom2dAPI_InterCurveCurve;

namespace velto {
namespace internal {

class ModelProjector_ProjectionGeneratorCollection;

typedef std::vector<std::pair<TopoDS_Edge, opencascade::handle<Geom2d_Curve>>> ModelProjector_EdgeCurveVector;

//! Cuts projected curves at their crossings so that each piece is wholly
//! visible or wholly hidden.
class VELTO_EXPORT ModelProjector_CurveIntersector
{
public:
    //! Fills the collection's projected lists with the source curves cut at
    //! their mutual crossings, self-crossings and inflections.
    static void IntersectAllProjectedCurves (ModelProjector_ProjectionGeneratorCollection& theCollection, double theTolerance,
                                             bool theParallel);

    //! The outline (in a face's parameter space) cut where it meets the
    //! face's edges; the edges' meeting parameters go to theEdgeParams.
    static std::vector<opencascade::handle<Geom2d_Curve>> IntersectOutlineWithEdges (
      const opencascade::handle<Geom2d_Curve>& theOutline, const ModelProjector_EdgeCurveVector& theEdgeCurves,
      ModelProjector_EdgeParamMap& theEdgeParams, double theTolerance);

    //! The parameters (on the first, on the second curve) of every crossing
    //! point and of both ends of every overlap. False, with a warning and
    //! nothing added, when the intersection is not done: one bad pair must
    //! not end the whole projection.
    static bool CollectIntersections (const Geom2dAPI_InterCurveCurve&           theIntersection,
                                      std::vector<std::pair<double, double>>& theParameters);

    //! Sorted values, each at least 1e-7 above the previous one kept.
    static std::vector<double> ReduceParameters (std::vector<double> theValues);
};

} // namespace internal
} // namespace velto

#endif
