/*
 * Makes the link the cancellation checker of the linked status for its own lifetime and answers
 * each check from the followed one. Both are held by reference and must outlive the link.
 */
#include <Base_CancellationLink.hxx>

namespace velto {
namespace internal {

Base_CancellationLink::Base_CancellationLink (const Base_ProgressStatus& theLinked, const Base_ProgressStatus& theFollowed)
    : myLinked (theLinked), myFollowed (theFollowed)
{
    myLinked.SetCancellationChecker (*this);
}

Base_CancellationLink::~Base_CancellationLink()
{
    myLinked.RemoveCancellationChecker();
}

bool Base_CancellationLink::operator()() const
{
    return myFollowed.WasCanceled();
}

} // namespace internal
} // namespace velto
