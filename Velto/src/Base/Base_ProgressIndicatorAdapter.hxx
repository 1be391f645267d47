#ifndef _Base_ProgressIndicatorAdapter_HeaderFile
#define _Base_ProgressIndicatorAdapter_HeaderFile

#include <Base_ProgressStatus.hxx>

#include <Message_ProgressIndicator.hxx>
#include <Message_ProgressRange.hxx>

#include <memory>

class Message_ProgressScope;

namespace velto {
namespace internal {

//! Shows a kit status on a kernel progress indicator: registered with the
//! status, it fills a scope of 0 to 100 on the indicator.
class VELTO_EXPORT Base_ProgressIndicatorAdapter : public Base_ProgressStatus::Observer
{
public:
    //! Fills the whole indicator (it is started anew). A null handle gives
    //! an observer that does nothing.
    explicit Base_ProgressIndicatorAdapter (const Handle (Message_ProgressIndicator) & theIndicator);

    //! Fills the given range of a running indicator (what remains of the
    //! client's current scope).
    explicit Base_ProgressIndicatorAdapter (const Message_ProgressRange& theRange);

    ~Base_ProgressIndicatorAdapter() override;

    void ChangedValue (const Base_ProgressStatus& theStatus) override;
    void Completed (const Base_ProgressStatus& theStatus) override;

private:
    void show (const Base_ProgressStatus& theStatus);

private:
    Handle (Message_ProgressIndicator)     myIndicator;
    std::unique_ptr<Message_ProgressScope> myScope;
    float                                  myShown;
};

} // namespace internal
} // namespace velto

#endif
