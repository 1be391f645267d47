/*
 * Opens weighted shares of progress and carries what they gain up to the parent. A scope builds
 * its implementation in its own storage, registers a notifier on its range and joins the calling
 * thread's stack. As the range moves, the notifier converts the change and increments the parent
 * range, whose own notifier may carry it further, up to the status's root. Closing leaves the
 * stack, then completes the range, which hands over the remaining weight.
 */
#include <Base_ProgressScope.hxx>

#include <Base_ProgressScopeImpl.hxx>

#include <algorithm>
#include <new>

namespace velto {

namespace internal {

// ---- ParentRangeNotifier ----

void Base_ProgressScopeImpl::ParentRangeNotifier::pass (const Base_ProgressRange& theRange)
{
    const float aMin  = theRange.MinValue();
    const float aSpan = theRange.MaxValue() - aMin;
    const float aLast = myIsPassed ? myLast : aMin;
    const float aValue = theRange.Value();
    // The root range lives in the status: once the status is gone there is
    // nobody to pass to.
    const std::shared_ptr<Base_ProgressStatusImpl> aStatus = myStatus.lock();
    if (aStatus && aSpan != 0.f) {
        // Scales a change in the scope's units to its weight in the parent: with a range of 0 to
        // 200 and a weight of 50, a move from 40 to 100 adds 60 * 50 / 200 = 15.
        myParent->Increment ((aValue - aLast) * myWeight / aSpan);
    }
    myLast     = aValue;
    myIsPassed = true;
}

void Base_ProgressScopeImpl::ParentRangeNotifier::ChangedValue (const Base_ProgressRange& theRange)
{
    pass (theRange);
}

void Base_ProgressScopeImpl::ParentRangeNotifier::Completed (const Base_ProgressRange& theRange)
{
    if (myIsPassed && theRange.Value() - myLast <= 0.f) {
        return;
    }
    // pass() skips a zero span, since it would divide by it, so this case is settled here.
    if (theRange.MaxValue() == theRange.MinValue()) {
        // An empty range still hands its whole weight over when it closes.
        if (!myIsPassed) {
            if (const std::shared_ptr<Base_ProgressStatusImpl> aStatus = myStatus.lock()) {
                myParent->Increment (myWeight);
            }
            myIsPassed = true;
        }
        return;
    }
    pass (theRange);
}

// ---- Base_ProgressScopeImpl ----

float Base_ProgressScopeImpl::ClampWeight (const Base_ProgressRange& theParent, float theWeight)
{
    const float aRemainder = theParent.MaxValue() - theParent.Value();
    // With a parent at 70 of 100 the remainder is 30: a weight of 10 stays 10, while 50 and -1
    // both become 30.
    return theWeight < 0.f ? aRemainder : std::min (theWeight, aRemainder);
}

Base_ProgressScopeImpl::Base_ProgressScopeImpl (const std::shared_ptr<Base_ProgressStatusImpl>& theStatus,
                                                Base_ProgressScope* thePublic, Base_ProgressScope* theParent,
                                                Base_ProgressRange* theParentRange, float theWeight)
    : myStatus (theStatus.get()),
      myWeakStatus (theStatus),
      myManager (&theStatus->Scopes()),
      myPublic (thePublic),
      myParent (theParent),
      myNotifier (theParentRange, ClampWeight (*theParentRange, theWeight), theStatus)
{
    myRange.Register (&myNotifier, (myRange.MaxValue() - myRange.MinValue()) / 100.f, 20.f);
    // Joins the opening thread's stack even with an explicit parent, so scopes opened there later
    // from the status nest in this one.
    myManager->Push (myPublic);
}

Base_ProgressScopeImpl::~Base_ProgressScopeImpl()
{
    // Keep the status alive while the scope closes into it.
    const std::shared_ptr<Base_ProgressStatusImpl> aStatus = myWeakStatus.lock();
    if (aStatus) {
        // Done before completing, so that an observer opening a scope during the completion does
        // not get this one as its parent.
        myManager->Pop (myPublic);
    }
    myRange.Complete();
    myWeakStatus.reset();
}

} // namespace internal

namespace Base_ProgressScopeTools {

inline internal::Base_ProgressRange* ParentRange (internal::Base_ProgressStatusImpl& theStatus,
                                                  Base_ProgressScope*&              theParent)
{
    // Null when this thread has no open scope; the root range then serves.
    theParent = theStatus.Scopes().Top();
    return theParent ? &theParent->Impl()->Range() : &theStatus.RootRange();
}

} // namespace Base_ProgressScopeTools

static_assert (sizeof (internal::Base_ProgressScopeImpl) <= 256, "the scope's storage is too small");

Base_ProgressScope::Base_ProgressScope (const Base_ProgressStatus& theStatus, float theWeight)
{
    Base_ProgressScope*           aParent = nullptr;
    internal::Base_ProgressRange* aRange  = Base_ProgressScopeTools::ParentRange (*theStatus.Impl(), aParent);
    new (myStorage) internal::Base_ProgressScopeImpl (theStatus.Impl(), this, aParent, aRange, theWeight);
}

Base_ProgressScope::Base_ProgressScope (const Base_ProgressScope& theParent, float theWeight)
{
    Base_ProgressScope* aParent = const_cast<Base_ProgressScope*> (&theParent);
    // Making a shared pointer from the weak one throws std::bad_weak_ptr if the status is gone,
    // before anything is built.
    new (myStorage) internal::Base_ProgressScopeImpl (std::shared_ptr<internal::Base_ProgressStatusImpl> (theParent.Impl()->Status()), this, aParent,
                                                      &aParent->Impl()->Range(), theWeight);
}

Base_ProgressScope::~Base_ProgressScope()
{
    // The storage is plain bytes, so the object placed there must be destroyed by hand.
    Impl()->~Base_ProgressScopeImpl();
}

internal::Base_ProgressScopeImpl* Base_ProgressScope::Impl()
{
    return std::launder (reinterpret_cast<internal::Base_ProgressScopeImpl*> (myStorage));
}

const internal::Base_ProgressScopeImpl* Base_ProgressScope::Impl() const
{
    return std::launder (reinterpret_cast<const internal::Base_ProgressScopeImpl*> (myStorage));
}

// Changes the scope's own units; its weight in the parent stays as clamped at opening.
void Base_ProgressScope::SetRange (float theMin, float theMax)
{
    Impl()->Range().Set (theMin, theMax);
}

float Base_ProgressScope::Value() const
{
    return Impl()->Range().Value();
}

float Base_ProgressScope::MinValue() const
{
    return Impl()->Range().MinValue();
}

float Base_ProgressScope::MaxValue() const
{
    return Impl()->Range().MaxValue();
}

Base_ProgressStatus Base_ProgressScope::Owner() const
{
    return Base_ProgressStatus (std::shared_ptr<internal::Base_ProgressStatusImpl> (Impl()->Status()));
}

} // namespace velto
