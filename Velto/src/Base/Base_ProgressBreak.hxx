#ifndef _Base_ProgressBreak_HeaderFile
#define _Base_ProgressBreak_HeaderFile

#include <Base_ProgressStatus.hxx>

#include <Message_ProgressIndicator.hxx>

#include <atomic>

namespace velto {
namespace internal {

//! A kernel progress indicator that shows nothing and breaks once a kit
//! status is cancelled: what a kernel operation that runs for minutes
//! (a boolean, a mesh of a large body) gets so that an interrupted run
//! stops it, where the operation's progress has no scope to flow into.
//! The kernel asks it from its own threads too: it keeps the status, not
//! the thread's. A kernel range serves one scope: each operation gets an
//! indicator of its own.
class VELTO_EXPORT Base_ProgressBreak : public Message_ProgressIndicator
{
public:
    //! Without a status (null) it never breaks. theStop, when given, also
    //! breaks it once set: an operation run beside another whose answer,
    //! once taken, makes it work for nothing. It must outlive the indicator.
    explicit Base_ProgressBreak (const Base_ProgressStatus* theStatus, const std::atomic<bool>* theStop = nullptr);

    Standard_Boolean UserBreak() override;
    void Show (const Message_ProgressScope& theScope, const Standard_Boolean isForce) override;

    DEFINE_STANDARD_RTTIEXT (Base_ProgressBreak, Message_ProgressIndicator)

private:
    Base_ProgressStatus      myStatus;
    bool                     myHasStatus;
    const std::atomic<bool>* myStop;
};

} // namespace internal
} // namespace velto

#endif
