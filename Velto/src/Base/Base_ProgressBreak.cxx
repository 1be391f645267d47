#include <Base_ProgressBreak.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::Base_ProgressBreak, Message_ProgressIndicator)

namespace velto {
namespace internal {

Base_ProgressBreak::Base_ProgressBreak (const Base_ProgressStatus* theStatus, const std::atomic<bool>* theStop)
    : myStatus (theStatus ? *theStatus : Base_ProgressStatus()), myHasStatus (theStatus != nullptr), myStop (theStop)
{
}

Standard_Boolean Base_ProgressBreak::UserBreak()
{
    return (myHasStatus && myStatus.WasCanceled()) || (myStop && myStop->load());
}

void Base_ProgressBreak::Show (const Message_ProgressScope&, const Standard_Boolean) {}

} // namespace internal
} // namespace velto
