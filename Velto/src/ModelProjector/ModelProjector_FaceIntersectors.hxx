#ifndef _ModelProjector_FaceIntersectors_HeaderFile
#define _ModelProjector_FaceIntersectors_HeaderFile

#include <Base_Macro.hxx>
#include <ModelProjector_FaceRayIntersector.hxx>
#include <VeltoHash.hxx>

#include <TopoDS_Face.hxx>

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>


namespace velto {
namespace internal {

//! The ray intersectors of a model's faces, kept from one view to the next.
//! Setting one up (its face classifiers and, for a free-form face, its
//! polyhedron) costs more than most faces' rays of a view; a model loaded
//! once and drawn in many views pays it once per face.
//! An intersector serves one thread at a time: Take lends one (a new one
//! when all of the face's are lent), Give returns it.
class VELTO_EXPORT ModelProjector_FaceIntersectors
{
public:
    ModelProjector_FaceIntersectors();
    ~ModelProjector_FaceIntersectors();

    std::unique_ptr<ModelProjector_FaceRayIntersector> Take (const TopoDS_Face& theFace);
    void Give (std::unique_ptr<ModelProjector_FaceRayIntersector> theIntersector);

    //! Forgets every intersector (a new model).
    void Clear();

private:
    struct FaceEqual
    {
        bool operator() (const TopoDS_Face& theLeft, const TopoDS_Face& theRight) const { return theLeft.IsEqual (theRight); }
    };
    typedef std::vector<std::unique_ptr<ModelProjector_FaceRayIntersector>> Pool;

    std::mutex                                                              myMutex;
    std::unordered_map<TopoDS_Face, Pool, VeltoHash<TopoDS_Face>, FaceEqual> myPools;
};

} // namespace internal
} // namespace velto

#endif
