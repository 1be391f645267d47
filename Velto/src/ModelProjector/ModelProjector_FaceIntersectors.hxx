#ifndef _ModelProjector_FaceIntersectors_HeaderFile
#define _ModelProjector_FaceIntersectors_HeaderFile

#include <Base_Macro.hxx>
#include <VeltoHash.hxx>

#include <TopoDS_Face.hxx>

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

class IntCurvesFace_Intersector;

namespace velto {
namespace internal {

//! The ray intersectors of a model's faces, kept from one view to the next.
//! Setting one up (its face classifier and, for a free-form face, its
//! polyhedron) costs more than most faces' rays of a view; a model loaded
//! once and drawn in many views pays it once per face.
//! An intersector serves one thread at a time: Take lends one (a new one
//! when all of the face's are lent), Give returns it.
class VELTO_EXPORT ModelProjector_FaceIntersectors
{
public:
    ModelProjector_FaceIntersectors();
    ~ModelProjector_FaceIntersectors();

    //! theUseBoundaryTolerance: the kernel's boundary-tolerance test on or off.
    std::unique_ptr<IntCurvesFace_Intersector> Take (const TopoDS_Face& theFace, bool theUseBoundaryTolerance);
    void Give (const TopoDS_Face& theFace, bool theUseBoundaryTolerance, std::unique_ptr<IntCurvesFace_Intersector> theIntersector);

    //! Forgets every intersector (a new model).
    void Clear();

private:
    struct FaceEqual
    {
        bool operator() (const TopoDS_Face& theLeft, const TopoDS_Face& theRight) const { return theLeft.IsEqual (theRight); }
    };
    typedef std::vector<std::unique_ptr<IntCurvesFace_Intersector>> Pool;

    Pool& PoolOf (const TopoDS_Face& theFace, bool theUseBoundaryTolerance);

    std::mutex                                                              myMutex;
    std::unordered_map<TopoDS_Face, Pool, VeltoHash<TopoDS_Face>, FaceEqual> myPools[2];
};

} // namespace internal
} // namespace velto

#endif
