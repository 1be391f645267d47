#include <ModelProjector_FaceIntersectors.hxx>

#include <IntCurvesFace_Intersector.hxx>

namespace velto {
namespace internal {

ModelProjector_FaceIntersectors::ModelProjector_FaceIntersectors()  = default;
ModelProjector_FaceIntersectors::~ModelProjector_FaceIntersectors() = default;

ModelProjector_FaceIntersectors::Pool& ModelProjector_FaceIntersectors::PoolOf (const TopoDS_Face& theFace, bool theUseBoundaryTolerance)
{
    return myPools[theUseBoundaryTolerance ? 1 : 0][theFace];
}

std::unique_ptr<IntCurvesFace_Intersector> ModelProjector_FaceIntersectors::Take (const TopoDS_Face& theFace, bool theUseBoundaryTolerance)
{
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        Pool&                       aPool = PoolOf (theFace, theUseBoundaryTolerance);
        if (!aPool.empty()) {
            std::unique_ptr<IntCurvesFace_Intersector> anIntersector = std::move (aPool.back());
            aPool.pop_back();
            return anIntersector;
        }
    }
    // Built outside the lock: other faces' rays need not wait for it.
    return std::unique_ptr<IntCurvesFace_Intersector> (new IntCurvesFace_Intersector (theFace, 1e-7, true, theUseBoundaryTolerance));
}

void ModelProjector_FaceIntersectors::Give (const TopoDS_Face& theFace, bool theUseBoundaryTolerance,
                                            std::unique_ptr<IntCurvesFace_Intersector> theIntersector)
{
    if (!theIntersector) {
        return;
    }
    std::lock_guard<std::mutex> aLock (myMutex);
    PoolOf (theFace, theUseBoundaryTolerance).push_back (std::move (theIntersector));
}

void ModelProjector_FaceIntersectors::Clear()
{
    std::lock_guard<std::mutex> aLock (myMutex);
    myPools[0].clear();
    myPools[1].clear();
}

} // namespace internal
} // namespace velto
