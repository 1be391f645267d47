#include <ParaSchema_SurfaceHelper.hxx>

#include <ParaSchema_BLEND_BOUND.hxx>
#include <ParaSchema_Surface.hxx>

namespace velto {
namespace internal {

namespace {

//! The surface a blend bound's blend holds (null when none), or theSurface
//! itself when it is no bound; theIsBound tells which.
const Surface* ParaSchema_SurfaceHelper_Unwrap (const Surface* theSurface, bool& theIsBound)
{
    const BLEND_BOUND* aBound = dynamic_cast<const BLEND_BOUND*> (theSurface);
    theIsBound                = aBound != nullptr;
    return aBound ? dynamic_cast<const Surface*> (aBound->blend.get()) : theSurface;
}

} // namespace

bool ParaSchema_SurfaceHelper::IsSame (const Surface& theFirst, const Surface& theSecond)
{
    const Surface* aFirst  = &theFirst;
    const Surface* aSecond = &theSecond;
    if (aFirst == aSecond) {
        return true;
    }
    for (int aStep = 0; aStep < THE_MAX_STEPS; ++aStep) {
        bool isFirstBound = false, isSecondBound = false;
        aFirst  = ParaSchema_SurfaceHelper_Unwrap (aFirst, isFirstBound);
        aSecond = ParaSchema_SurfaceHelper_Unwrap (aSecond, isSecondBound);
        if (!isFirstBound && !isSecondBound) {
            return false;
        }
        if (aFirst == aSecond) {
            return true;
        }
        if (!aFirst || !aSecond) {
            return false;
        }
    }
    return false;
}

} // namespace internal
} // namespace velto
