#include <ModelProjector_SimilarCurveEliminator.hxx>

#include <algorithm>

namespace velto {
namespace internal {

std::vector<std::vector<size_t>> ModelProjector_SimilarCurveEliminator::PrepareToDelete (
  const std::vector<std::pair<size_t, size_t>>& theSimilarPairs) const
{
    std::vector<std::vector<size_t>> aGroups;
    for (const auto& aPair : theSimilarPairs) {
        bool anIsDone = false, anIsKnown = false;
        for (std::vector<size_t>& aGroup : aGroups) {
            const bool aHasA = std::find (aGroup.begin(), aGroup.end(), aPair.first) != aGroup.end();
            const bool aHasB = std::find (aGroup.begin(), aGroup.end(), aPair.second) != aGroup.end();
            if (aHasA && !aHasB) {
                aGroup.push_back (aPair.second);
                anIsDone = true;
                break;
            }
            if (aHasA && aHasB) {
                anIsKnown = true;
                continue;
            }
            if (aHasB) {
                aGroup.push_back (aPair.first);
                anIsDone = true;
                break;
            }
        }
        if (!anIsDone && !anIsKnown) {
            aGroups.push_back ({aPair.first, aPair.second});
        }
    }
    for (std::vector<size_t>& aGroup : aGroups) {
        aGroup.pop_back();
    }
    return aGroups;
}

} // namespace internal
} // namespace velto
