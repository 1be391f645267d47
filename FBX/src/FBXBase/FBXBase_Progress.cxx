/*
 * Passes the share of work done to a progress status and tells the caller whether to go on.
 */
#include <FBXBase_Progress.hxx>

#include <Base_ProgressScope.hxx>

namespace velto {
namespace internal {

bool FBXBase_Progress::Report (const Base_ProgressStatus& theStatus, float thePercentage)
{
    if (!theStatus.Impl()) {
        return true;
    }
    {
        // The enclosing block closes both scopes before cancellation is checked.
        Base_ProgressScope aScope (theStatus, -1.f);
        const float        aValue = aScope.Value();
        if (thePercentage - aValue > 10.f) {
            Base_ProgressScope aStep (aScope, thePercentage - aValue);
        }
    }
    return !theStatus.WasCanceled();
}

} // namespace internal
} // namespace velto
