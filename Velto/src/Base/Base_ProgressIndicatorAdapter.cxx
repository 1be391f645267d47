#include <Base_ProgressIndicatorAdapter.hxx>

#include <Message_ProgressScope.hxx>

namespace velto {
namespace internal {

Base_ProgressIndicatorAdapter::Base_ProgressIndicatorAdapter (const Handle (Message_ProgressIndicator) & theIndicator)
    : myIndicator (theIndicator), myShown (0.f)
{
    if (!myIndicator.IsNull()) {
        myScope.reset (new Message_ProgressScope (myIndicator->Start(), NULL, 100.));
    }
}

Base_ProgressIndicatorAdapter::Base_ProgressIndicatorAdapter (const Message_ProgressRange& theRange)
    : myShown (0.f)
{
    myScope.reset (new Message_ProgressScope (theRange, NULL, 100.));
}

Base_ProgressIndicatorAdapter::~Base_ProgressIndicatorAdapter()
{
    if (myScope) {
        myScope->Close();
        myScope.reset();
    }
    myIndicator.Nullify();
}

void Base_ProgressIndicatorAdapter::show (const Base_ProgressStatus& theStatus)
{
    if (!myScope) {
        return;
    }
    // Kernel scopes only advance.
    const float aValue = theStatus.Value();
    if (aValue > myShown) {
        myScope->Next (aValue - myShown);
        myShown = aValue;
    }
}

void Base_ProgressIndicatorAdapter::ChangedValue (const Base_ProgressStatus& theStatus)
{
    show (theStatus);
}

void Base_ProgressIndicatorAdapter::Completed (const Base_ProgressStatus& theStatus)
{
    show (theStatus);
}

} // namespace internal
} // namespace velto
