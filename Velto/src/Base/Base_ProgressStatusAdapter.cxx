#include <Base_ProgressStatusAdapter.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::Base_ProgressStatusAdapter, Message_ProgressIndicator)

namespace velto {
namespace internal {

Base_ProgressStatusAdapter::Base_ProgressStatusAdapter (const Base_ProgressStatus& theStatus)
    : myScope (theStatus, -1.f)
{
    myScope.SetRange (0.f, 1.f);
}

Base_ProgressStatusAdapter::Base_ProgressStatusAdapter (Base_ProgressScope& theScope)
    : myScope (theScope, theScope.MaxValue() - theScope.Value())
{
    myScope.SetRange (0.f, 1.f);
}

Base_ProgressStatusAdapter::~Base_ProgressStatusAdapter()
{}

Standard_Boolean Base_ProgressStatusAdapter::UserBreak()
{
    return myScope.Owner().WasCanceled();
}

void Base_ProgressStatusAdapter::Show (const Message_ProgressScope&, const Standard_Boolean isForce)
{
    Show (isForce != Standard_False);
}

bool Base_ProgressStatusAdapter::Show (bool isForce)
{
    // Kernel readers report every item; a thousandth of the range is finer
    // than anyone sees, and each move of the scope costs its observers.
    const float aStep = static_cast<float> (GetPosition()) - myScope.Value();
    if (aStep > 0.f && (isForce || aStep >= 0.001f)) {
        Base_ProgressScope aStepScope (myScope, aStep);
    }
    return true;
}

} // namespace internal
} // namespace velto
