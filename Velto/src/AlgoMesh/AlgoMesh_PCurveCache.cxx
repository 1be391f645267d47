/*
 * Answers repeated requests for an edge's curve on a face from a table instead of the kernel. A
 * thread-local pointer names the serving cache: construction puts the new one in front and Close
 * brings the previous one back, so caches close in the reverse order of their making. New curves
 * go into the serving cache alone, never into the shared one.
 */
#include <AlgoMesh_PCurveCache.hxx>

#include <BRep_Tool.hxx>

#include <functional>

namespace velto {
namespace internal {

namespace {

//! The cache serving this thread, null without one.
thread_local AlgoMesh_PCurveCache* THE_PCURVE_CACHE = nullptr;

} // namespace

AlgoMesh_PCurveCache::AlgoMesh_PCurveCache (const AlgoMesh_PCurveCache* theShared)
: myShared (theShared),
  myPrevious (THE_PCURVE_CACHE),
  myIsServing (true)
{
    THE_PCURVE_CACHE = this;
}

AlgoMesh_PCurveCache::~AlgoMesh_PCurveCache()
{
    Close();
}

void AlgoMesh_PCurveCache::Close()
{
    // The flag lets the destructor follow an explicit Close without putting back a pointer that
    // may be out of date by then.
    if (myIsServing) {
        THE_PCURVE_CACHE = myPrevious;
        myIsServing      = false;
    }
}

size_t AlgoMesh_PCurveCache::KeyHash::operator() (const Key& theKey) const
{
    const std::hash<const void*> aHash;
    // Orientation and location stay out of the hash although IsEqual compares them: an edge and
    // its reverse hash alike, yet keep separate curves, as a seam needs.
    return aHash (theKey.Edge->TShape().get()) * 31u ^ aHash (theKey.Face->TShape().get());
}

opencascade::handle<Geom2d_Curve> AlgoMesh_PCurveCache::PCurve (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                                double& theFirst, double& theLast)
{
    AlgoMesh_PCurveCache* const aCache = THE_PCURVE_CACHE;
    if (!aCache) {
        return BRep_Tool::CurveOnSurface (theEdge, theFace, theFirst, theLast);
    }
    const Key aKey { &theEdge, &theFace };
    for (const AlgoMesh_PCurveCache* aHolder : { static_cast<const AlgoMesh_PCurveCache*> (aCache), aCache->myShared }) {
        if (!aHolder) {
            continue;
        }
        const auto aFound = aHolder->myCurves.find (aKey);
        if (aFound != aHolder->myCurves.end()) {
            theFirst = aFound->second.First;
            theLast  = aFound->second.Last;
            return aFound->second.PCurve;
        }
    }
    Curve aCurve;
    aCurve.PCurve = BRep_Tool::CurveOnSurface (theEdge, theFace, aCurve.First, aCurve.Last);
    theFirst = aCurve.First;
    theLast  = aCurve.Last;
    aCache->myShapes.emplace_back (theEdge, theFace);
    // The key points at the stored copies, as the caller's shapes may be gone by the next lookup.
    // A null curve is stored too.
    const Key aHeld { &aCache->myShapes.back().first, &aCache->myShapes.back().second };
    aCache->myCurves.emplace (aHeld, aCurve);
    return aCurve.PCurve;
}

} // namespace internal
} // namespace velto
