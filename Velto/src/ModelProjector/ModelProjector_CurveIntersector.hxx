#ifndef _ModelProjector_CurveIntersector_HeaderFile
#define _ModelProjector_CurveIntersector_HeaderFile

#include <ModelProjector_OutlineDetectionHelper.hxx>

#include <Geom2d_Curve.hxx>
#include <gp_Pnt2d.hxx>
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
    static std::vector<opencascade::handle<Geom2d_Curve>> IntersectOutlineWithEdges (
      const opencascade::handle<Geom2d_Curve>& theOutline, const ModelProjector_EdgeCurveVector& theEdgeCurves,
      ModelProjector_EdgeParamOffers& theOffers, double theTolerance);

    //! The parameters (on the first, on the second curve) of every crossing
    //! point and of both ends of every overlap. False, with a warning and
    //! nothing added, when the intersection is not done: one bad pair must
    //! not end the whole projection.
    static bool CollectIntersections (const Geom2dAPI_InterCurveCurve&           theIntersection,
                                      std::vector<std::pair<double, double>>& theParameters);

    //! Sorted values, each at least 1e-7 above the previous one kept.
    static std::vector<double> ReduceParameters (std::vector<double> theValues);

    //! Points along a projected curve, to find stretches where curves run
    //! together before the kernel is asked for their crossings.
    struct Samples
    {
        std::vector<double>   myParameters;
        std::vector<gp_Pnt2d> myPoints;
        double                myDeflection = 0.0; //!< how far the chords may stray from the curve
        bool                  myIsAnalytic = true; //!< a line or a conic: the kernel intersects it in closed form
    };
    static Samples Sample (const opencascade::handle<Geom2d_Curve>& theCurve);

    //! When two curves, at least one of them not analytic, run together over
    //! a stretch (the kernel's intersection of such curves can run for
    //! minutes), gives the cut parameters of the overlap's ends, found by
    //! projecting each curve's ends onto the other, and returns true; the
    //! kernel is then not asked. False when they do not run together.
    static bool IntersectRunningTogether (const opencascade::handle<Geom2d_Curve>& theFirst, const Samples& theFirstSamples,
                                          const opencascade::handle<Geom2d_Curve>& theSecond, const Samples& theSecondSamples,
                                          double theTolerance, std::vector<std::pair<double, double>>& theParameters);

    //! When a curve that is not analytic folds back onto itself (a planar
    //! curve seen edge-on), gives the parameters where it turns back and
    //! returns true; its self-intersection is then not asked of the kernel.
    static bool FindFolds (const opencascade::handle<Geom2d_Curve>& theCurve, const Samples& theSamples, double theTolerance,
                           std::vector<double>& theParameters);
};

} // namespace internal
} // namespace velto

#endif
