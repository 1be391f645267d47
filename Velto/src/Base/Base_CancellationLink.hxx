#ifndef _Base_CancellationLink_HeaderFile
#define _Base_CancellationLink_HeaderFile

#include <Base_ProgressStatus.hxx>

namespace velto {
namespace internal {

//! Cancels one status with another while the link lives: the linked
//! status keeps its own progress, so that work under it (a part written on
//! a thread of its own, bodies a reader left to convert on demand) need
//! not open scopes on the other's, yet it stops when the other is
//! cancelled. A copy of the linked status kept past the link never asks
//! the other afterwards.
class VELTO_EXPORT Base_CancellationLink : public Base_ProgressStatus::CancellationChecker
{
public:
    Base_CancellationLink (const Base_ProgressStatus& theLinked, const Base_ProgressStatus& theFollowed);
    ~Base_CancellationLink() override;

    Base_CancellationLink (const Base_CancellationLink&) = delete;
    Base_CancellationLink& operator= (const Base_CancellationLink&) = delete;

    bool operator()() const override;

private:
    const Base_ProgressStatus& myLinked;
    const Base_ProgressStatus& myFollowed;
};

} // namespace internal
} // namespace velto

#endif
