/*
 * Guards one view cube's placement and on/off state with a single mutex, so that the thread that
 * sets them and the thread that draws can use the object together. Setters store a value under the
 * lock, and a new geometry also raises the changed flag. The drawing side calls
 * TakeChangedGeometry() to fetch the box and lower the flag at once.
 */
#include <ModelPrs_ViewCubeRenderingData.hxx>

namespace velto {
namespace internal {

// The flag starts raised, so the first TakeChangedGeometry() delivers the default square, 200
// units wide from 10 to 210.
ModelPrs_ViewCubeRenderingData::ModelPrs_ViewCubeRenderingData (double theScale, bool theEnabled)
    : myGeometry (ModelData_Point2d (10., 10.), ModelData_Point2d (210., 210.)),
      myScale (theScale),
      myChanged (true),
      myEnabled (theEnabled)
{
}

ModelData_Box2d ModelPrs_ViewCubeRenderingData::Geometry() const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    return myGeometry;
}

void ModelPrs_ViewCubeRenderingData::SetGeometry (const ModelData_Box2d& theGeometry)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    myGeometry = theGeometry;
    myChanged  = true;
}

bool ModelPrs_ViewCubeRenderingData::IsChanged() const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    return myChanged;
}

void ModelPrs_ViewCubeRenderingData::SetChanged()
{
    std::lock_guard<std::mutex> aLock (myMutex);
    myChanged = true;
}

void ModelPrs_ViewCubeRenderingData::ChangesAccepted()
{
    std::lock_guard<std::mutex> aLock (myMutex);
    myChanged = false;
}

bool ModelPrs_ViewCubeRenderingData::IsEnabled() const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    return myEnabled;
}

void ModelPrs_ViewCubeRenderingData::SetEnabled (bool theEnabled)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    myEnabled = theEnabled;
}

bool ModelPrs_ViewCubeRenderingData::TakeChangedGeometry (ModelData_Box2d& theGeometry)
{
    // One lock spans test, copy and reset. With separate Geometry() and ChangesAccepted() calls, a
    // SetGeometry() between them would have its flag cleared unseen.
    std::lock_guard<std::mutex> aLock (myMutex);
    if (!myChanged) {
        return false;
    }
    theGeometry = myGeometry;
    myChanged   = false;
    return true;
}

} // namespace internal
} // namespace velto
