/*
 * Keeps the viewport rectangle of the cube behind a recursive mutex and derives the font size from
 * its width.
 */
#include <ModelPrs_ViewCube.hxx>

#include <cmath>

namespace velto {
namespace internal {

ModelPrs_ViewCube::ModelPrs_ViewCube() : myViewPort {{0, 0, 0, 0}}
{
}

ModelPrs_ViewCube::~ModelPrs_ViewCube() = default;

ModelPrs_ViewCube::ViewPortArray ModelPrs_ViewCube::ViewPort() const
{
    // The result is copied while the lock is held, so callers get four consistent values.
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    return myViewPort;
}

void ModelPrs_ViewCube::SetViewPort (const ViewPortArray& theViewPort)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    myViewPort = theViewPort;
}

int ModelPrs_ViewCube::FontSize() const
{
    // A width of 100 gives 8.
    const int aWidth = ViewPort()[2];
    return static_cast<int> (std::floor (static_cast<double> (aWidth / 12) + 0.5));
}

} // namespace internal
} // namespace velto
