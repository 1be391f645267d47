#ifndef _ModelProjector_OutlineDetectionHelper_HeaderFile
#define _ModelProjector_OutlineDetectionHelper_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <ModelProjector_MarkerPoint.hxx>
#include <VeltoHash.hxx>

#include <Bnd_Box2d.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>

#include <unordered_map>
#include <utility>
#include <vector>

class BRepClass_FaceExplorer;

namespace velto {
namespace internal {

//! Per edge, the parameters at which it is to be cut before projection.
typedef std::unordered_map<TopoDS_Edge, std::vector<double>, VeltoHash<TopoDS_Edge>, VeltoEqual<TopoDS_Edge>,
                           Base_Allocator<std::pair<const TopoDS_Edge, std::vector<double>>>>
  ModelProjector_EdgeParamMap;

//! A cut parameter offered for an edge: a value within the tolerance of one
//! the edge has already is not added. Faces traced side by side keep their
//! offers in the order found; applied face by face they merge nearby values
//! exactly as a trace of one face after the other does.
struct ModelProjector_EdgeParamOffer
{
    TopoDS_Edge Edge;
    double      Value;
    double      Tolerance;
};
typedef std::vector<ModelProjector_EdgeParamOffer> ModelProjector_EdgeParamOffers;

typedef std::vector<std::pair<gp_Pnt2d, gp_Pnt2d>> ModelProjector_SegmentVector;

//! The stateless geometry of silhouette detection: normals and markers,
//! parameter points against boxes and faces, traced point lists and the
//! outline curves made from them.
class VELTO_EXPORT ModelProjector_OutlineDetectionHelper
{
public:
    //! ∂S/∂u × ∂S/∂v, not normalised; false when it vanishes.
    static bool ComputeNormal (const opencascade::handle<Geom_Surface>& theSurface, const gp_Pnt2d& theUV, gp_Vec& theNormal);

    static bool ComputeMarker (const opencascade::handle<Geom_Surface>& theSurface, const gp_Vec& theView,
                               const gp_Pnt2d& theUV, double& theMarker);

    static bool ComputeMarker (const opencascade::handle<Geom_Surface>& theSurface, const gp_Vec& theView,
                               const gp_Pnt2d& theUV, double theTolerance, ModelProjector_MarkerPoint::MarkerType& theType);

    static ModelProjector_MarkerPoint::MarkerType ConvertToMarkerType (double theValue, double theTolerance);

    static bool AreAllMarkersOnVisibilityBoundary (const std::vector<ModelProjector_MarkerPoint::MarkerType>& theTypes);

    //! 0.01 on a B-spline surface, else 1e-5.
    static double GetOutlineTolerance (const opencascade::handle<Geom_Surface>& theSurface);

    static bool PointIsInFaceBounds (const gp_Pnt2d& thePoint, const Bnd_Box2d& theBox);
    static bool PointIsOnFaceBounds (const gp_Pnt2d& thePoint, const Bnd_Box2d& theBox, double theTolerance);
    static bool TryShiftPointOntoFaceBound (const Bnd_Box2d& theBox, double theTolerance, gp_Pnt2d& thePoint);
    static bool PointIsInSurfaceBounds (const gp_Pnt2d& thePoint, const TopoDS_Face& theFace);
    //! As above for the face's surface (BRep_Tool::Surface makes a moved copy
    //! of it on each call for a face with a location).
    static bool PointIsInSurfaceBounds (const gp_Pnt2d& thePoint, const opencascade::handle<Geom_Surface>& theSurface);
    static bool PointIsLyingInFace (const gp_Pnt2d& thePoint, const TopoDS_Face& theFace);
    //! As above with the face's explorer kept from point to point (it finds
    //! the face's bounds once) and its tolerance from ClassificationTolerance.
    static bool PointIsLyingInFace (const gp_Pnt2d& thePoint, BRepClass_FaceExplorer& theExplorer, double theTolerance);
    //! The tolerance of the point classification: the mean tolerance of the
    //! face's edges, at most 1e-5.
    static double ClassificationTolerance (const TopoDS_Face& theFace);
    static bool CurveIsLyingInFace (const opencascade::handle<Geom2d_Curve>& theCurve, const TopoDS_Face& theFace);
    static bool IsUIsoDir (const gp_Pnt2d& theA, const gp_Pnt2d& theB);
    static bool IsVIsoDir (const gp_Pnt2d& theA, const gp_Pnt2d& theB);

    //! Moves parameter bounds that lie on a degenerated edge (a pole) 1e-7
    //! into the face.
    static void ShiftBoundFromDegenerated (const TopoDS_Face& theFace, double& theUMin, double& theUMax,
                                           double& theVMin, double& theVMax);

    static void ComputeShiftTolForPeriodic (const opencascade::handle<Geom_Surface>& theSurface, const Bnd_Box2d& theBox,
                                            double theTolerance, double& theShiftU, double& theShiftV);

    static void DeleteDuplicateSegments (const std::vector<gp_Pnt2d>& thePoints, ModelProjector_SegmentVector& theSegments,
                                         double theTolerance);
    static void DeleteDuplicatePoints (const std::vector<gp_Pnt2d>& thePoints, std::vector<gp_Pnt2d>& theCandidates,
                                       double theTolerance);
    static bool DoesPointOverlapOutline (const std::vector<gp_Pnt2d>& thePoints, gp_Pnt2d thePoint, double theTolerance);
    static std::vector<gp_Pnt2d> MergePointsVectors (std::vector<gp_Pnt2d>& theFirst, std::vector<gp_Pnt2d>& theSecond);

    //! A non-periodic B-spline through the points. Consecutive points within
    //! 1e-7 are merged first; a null curve (with a warning) when fewer than
    //! two remain or the interpolation fails.
    static opencascade::handle<Geom2d_Curve> GenerateCurveOnFace (const std::vector<gp_Pnt2d>& thePoints);

    static opencascade::handle<Geom_Curve> GenerateCurve3d (const opencascade::handle<Geom2d_Curve>& theCurveOnFace,
                                                            const opencascade::handle<Geom_Surface>& theSurface,
                                                            double                                   theTolerance);

    //! The outline cut where it meets the face's edges; the meeting
    //! parameters are added to theEdgeParams.
    static std::vector<opencascade::handle<Geom2d_Curve>> SplitEdgesByOutline (const opencascade::handle<Geom2d_Curve>& theOutline,
                                                                               const TopoDS_Face&                       theFace,
                                                                               ModelProjector_EdgeParamMap& theEdgeParams);
    static std::vector<opencascade::handle<Geom2d_Curve>> SplitEdgesByOutline (const opencascade::handle<Geom2d_Curve>& theOutline,
                                                                               const TopoDS_Face&                       theFace,
                                                                               ModelProjector_EdgeParamOffers& theOffers);

    //! Adds the offers to theEdgeParams in their order.
    static void ApplyEdgeParamOffers (const ModelProjector_EdgeParamOffers& theOffers, ModelProjector_EdgeParamMap& theEdgeParams);
};

} // namespace internal
} // namespace velto

#endif
