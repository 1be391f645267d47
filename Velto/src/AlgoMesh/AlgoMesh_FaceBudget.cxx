/*
 * Limits the time of work on one thread: an object makes itself the thread's current budget for
 * its lifetime, and Poll, called inside long loops, throws Spent once that budget has run out or
 * its status was cancelled. Budgets nest, so they must be destroyed in reverse order, on the
 * thread that made them.
 */
#include <AlgoMesh_FaceBudget.hxx>

#include <Base_Settings.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

thread_local const AlgoMesh_FaceBudget* THE_ALGOMESH_FACEBUDGET_CURRENT = nullptr;
thread_local uint32_t                   THE_ALGOMESH_FACEBUDGET_CALLS   = 0;

//! Seconds, as shape repair takes them for a face.
const double THE_ALGOMESH_FACEBUDGET_SECONDS = 10.;

} // namespace

double AlgoMesh_FaceBudget::DefaultSeconds()
{
    const double aValue = Base_Settings::Default()->DoubleValue (Base_Settings::ShapeHealing_FaceBudget, THE_ALGOMESH_FACEBUDGET_SECONDS);
    // A negative or NaN setting falls back to the default; zero is kept and leaves no time.
    return aValue >= 0. ? aValue : THE_ALGOMESH_FACEBUDGET_SECONDS;
}

AlgoMesh_FaceBudget::AlgoMesh_FaceBudget (double theSeconds, double theSpent, const Base_ProgressStatus* theStatus)
    : myPrevious (THE_ALGOMESH_FACEBUDGET_CURRENT),
      myStart (Clock::now()),
      mySpent (theSpent),
      myStatus (theStatus),
      myPolls (0),
      myIsBounded (std::isfinite (theSeconds))
{
    if (myIsBounded) {
        // Of 10 seconds with 7 spent before, 3 remain; with 12 spent, none.
        const double aLeft = std::max (theSeconds - theSpent, 0.);
        // At most a year: the clock's own range ends far beyond.
        myEnd = myStart + std::chrono::duration_cast<Clock::duration> (std::chrono::duration<double> (std::min (aLeft, 3.2e7)));
    }
    THE_ALGOMESH_FACEBUDGET_CURRENT = this;
}

AlgoMesh_FaceBudget::~AlgoMesh_FaceBudget()
{
    THE_ALGOMESH_FACEBUDGET_CURRENT = myPrevious;
}

double AlgoMesh_FaceBudget::Seconds() const
{
    return mySpent + std::chrono::duration<double> (Clock::now() - myStart).count();
}

void AlgoMesh_FaceBudget::Poll()
{
    const AlgoMesh_FaceBudget* aBudget = THE_ALGOMESH_FACEBUDGET_CURRENT;
    if (!aBudget) {
        return;
    }
    if (aBudget->myStatus && (++aBudget->myPolls & 255u) == 0 && aBudget->myStatus->WasCanceled()) {
        throw Spent();
    }
    // The clock is read on one counted call in 64, so running out is noticed with that delay.
    if (!aBudget->myIsBounded || (++THE_ALGOMESH_FACEBUDGET_CALLS & 63u) != 0) {
        return;
    }
    if (!(Clock::now() < aBudget->myEnd)) {
        throw Spent();
    }
}

} // namespace internal
} // namespace velto
