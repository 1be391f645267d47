#ifndef _ModelProjector_VisDetection_HeaderFile
#define _ModelProjector_VisDetection_HeaderFile

#include <ModelProjector_ProjectionGeneratorHelper.hxx>

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

namespace velto {
namespace internal {

class ModelProjector_FaceIntersectors;

typedef std::vector<std::pair<gp_Pnt2d, gp_Pnt>, Base_Allocator<std::pair<gp_Pnt2d, gp_Pnt>>> ModelProjector_RayOriginVector;
typedef std::vector<size_t, Base_Allocator<size_t>>                                            ModelProjector_IndexVector;
typedef std::vector<ModelProjector_IndexVector, Base_Allocator<ModelProjector_IndexVector>>    ModelProjector_CandidateVector;

//! Decides for every projected piece, by one ray from its middle towards the
//! viewer, whether a face hides it.
class VELTO_EXPORT ModelProjector_VisDetection
{
public:
    //! theIntersectors, when given, keeps the faces' intersectors for the
    //! next view; without it each view builds its own.
    static void Perform (const opencascade::handle<Geom_Plane>& thePlane, double theCoeff, bool theParallel,
                         ModelProjector_ProjectionGeneratorCollection& theCollection,
                         ModelProjector_FaceIntersectors*              theIntersectors = nullptr);

    static ModelProjector_RayOriginVector ComputeRaysOrigins (const ModelProjector_ProjectionGeneratorCollection& theCollection);

    static ModelProjector_CandidateVector FindRaysCandidatesForIntersection (ModelProjector_FaceBoxVector theFaces,
                                                                            const ModelProjector_ProjectionGeneratorCollection& theCollection,
                                                                            ModelProjector_RayOriginVector theOrigins, bool theParallel);

    static void IntersectFacesAndRays (ModelProjector_FaceBoxVector theFaces, const gp_Dir& theDirection, double theCoeff,
                                       bool theParallel, ModelProjector_ProjectionGeneratorCollection& theCollection,
                                       ModelProjector_FaceIntersectors* theIntersectors = nullptr);

    //! Hides the visible edge pieces whose ray runs along one of their own
    //! faces (the face seen edge-on) and meets that face's other boundary
    //! nearer to the viewer: the piece lies right behind that boundary.
    static void HideBehindEdgeOnFaces (const ModelProjector_RayOriginVector& theOrigins, const gp_Dir& theDirection,
                                       double theCoeff, bool theParallel,
                                       ModelProjector_ProjectionGeneratorCollection& theCollection);
};

//! Whether the face classifier puts the point anywhere but outside.
VELTO_EXPORT bool PointIsLyingOnFace (const gp_Pnt2d& thePoint, const TopoDS_Face& theFace);

} // namespace internal
} // namespace velto

#endif
