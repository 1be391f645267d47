#ifndef _ModelProjector_SimilarCurveEliminator_HeaderFile
#define _ModelProjector_SimilarCurveEliminator_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! Chooses which of several nearly coincident curves to drop.
class VELTO_EXPORT ModelProjector_SimilarCurveEliminator
{
public:
    //! Groups the similar pairs; each group lists the indices to delete (the
    //! member added last to a group stays).
    std::vector<std::vector<size_t>> PrepareToDelete (const std::vector<std::pair<size_t, size_t>>& theSimilarPairs) const;
};

} // namespace internal
} // namespace velto

#endif
