/*
 * Advances a progress scope by how far the watched view has shrunk since the last report.
 */
#include <VRMLRM_ProgressStatusHelper.hxx>

namespace velto {
namespace internal {

VRMLRM_ProgressStatusHelper::VRMLRM_ProgressStatusHelper (const Base_ProgressStatus& theStatus, const ViewType& theView, int theStep)
    : myView (theView), myScope (theStatus, -1.f), myLastSize (theView.size()), myCounter (0), myStep (theStep > 0 ? theStep : 1)
{
    myScope.SetRange (0.f, static_cast<float> (myLastSize));
}

void VRMLRM_ProgressStatusHelper::Update()
{
    // With a step of 3, calls 3, 6 and 9 report; the constructor raises steps below 1 to 1, so the
    // modulo never divides by zero.
    if (++myCounter % myStep != 0) {
        return;
    }
    const size_t aSize = myView.size();
    Base_ProgressScope aStep (myScope, static_cast<float> (myLastSize - aSize));
    myLastSize = aSize;
}

} // namespace internal
} // namespace velto
