#ifndef _Base_ProgressStatusAdapter_HeaderFile
#define _Base_ProgressStatusAdapter_HeaderFile

#include <Base_ProgressScope.hxx>

#include <Message_ProgressIndicator.hxx>

namespace velto {
namespace internal {

//! A kernel progress indicator whose progress flows into a kit scope and
//! whose user break is the kit status's cancellation. Kernel algorithms get
//! it through Start(); its owner keeps it (usually a local object): the
//! last kernel handle going away does not delete it.
class VELTO_EXPORT Base_ProgressStatusAdapter : public Message_ProgressIndicator
{
public:
    //! Takes what remains of the calling thread's innermost scope of the
    //! status (or of its root range).
    explicit Base_ProgressStatusAdapter (const Base_ProgressStatus& theStatus);

    //! Takes what remains of the given scope.
    explicit Base_ProgressStatusAdapter (Base_ProgressScope& theScope);

    ~Base_ProgressStatusAdapter() override;

    void Delete() const override {}

    Standard_Boolean UserBreak() override;

    //! Moves the scope up to the indicator's position (never back) once it
    //! is a thousandth of the range ahead, or when forced.
    void Show (const Message_ProgressScope& theScope, const Standard_Boolean isForce) override;

    //! The same, without a kernel scope at hand.
    bool Show (bool isForce = false);

    const Base_ProgressScope& Scope() const { return myScope; }

    DEFINE_STANDARD_RTTIEXT (Base_ProgressStatusAdapter, Message_ProgressIndicator)

private:
    Base_ProgressScope myScope;
};

} // namespace internal
} // namespace velto

#endif
