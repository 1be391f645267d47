/*
 * Keeps idle ray intersectors in one pool per face under a single mutex; Take moves one out, so
 * its borrower owns it alone until Give moves it back.
 */
#include <ModelProjector_FaceIntersectors.hxx>

namespace velto {
namespace internal {

ModelProjector_FaceIntersectors::ModelProjector_FaceIntersectors()  = default;
ModelProjector_FaceIntersectors::~ModelProjector_FaceIntersectors() = default;

std::unique_ptr<ModelProjector_FaceRayIntersector> ModelProjector_FaceIntersectors::Take (const TopoDS_Face& theFace)
{
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        // IsEqual compares orientation too, so a face and its reversed twin have separate pools.
        Pool&                       aPool = myPools[theFace];
        if (!aPool.empty()) {
            std::unique_ptr<ModelProjector_FaceRayIntersector> anIntersector = std::move (aPool.back());
            aPool.pop_back();
            return anIntersector;
        }
    }
    // Built outside the lock: other faces' rays need not wait for it.
    return std::unique_ptr<ModelProjector_FaceRayIntersector> (new ModelProjector_FaceRayIntersector (theFace));
}

void ModelProjector_FaceIntersectors::Give (std::unique_ptr<ModelProjector_FaceRayIntersector> theIntersector)
{
    if (!theIntersector) {
        return;
    }
    std::lock_guard<std::mutex> aLock (myMutex);
    // The pointer is emptied inside push_back, after Face() has given the key.
    myPools[theIntersector->Face()].push_back (std::move (theIntersector));
}

// Lent intersectors are not reached; one given back later enters a pool again.
void ModelProjector_FaceIntersectors::Clear()
{
    std::lock_guard<std::mutex> aLock (myMutex);
    myPools.clear();
}

} // namespace internal
} // namespace velto
