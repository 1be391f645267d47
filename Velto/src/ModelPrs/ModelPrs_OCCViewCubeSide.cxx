#include <ModelPrs_OCCViewCubeSide.hxx>

namespace velto {
namespace internal {

double ModelPrs_OCCViewCubeSide::DefaultWidth()
{
    return 0.8;
}

} // namespace internal
} // namespace velto
