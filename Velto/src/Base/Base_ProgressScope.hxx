#ifndef _Base_ProgressScope_HeaderFile
#define _Base_ProgressScope_HeaderFile

#include <Base_ProgressStatus.hxx>

#include <cstddef>

namespace velto {
namespace internal {
class Base_ProgressScopeImpl;
}

//! A weighted share of its parent (the status, or an enclosing scope) with
//! a range of its own. Closing a scope hands the rest of its share to the
//! parent. Scopes opened from a status nest in the calling thread's
//! innermost open scope; they must be closed on that thread in reverse order.
class VELTO_EXPORT Base_ProgressScope
{
public:
    //! A negative weight takes everything that remains of the parent.
    explicit Base_ProgressScope (const Base_ProgressStatus& theStatus, float theWeight = -1.f);

    //! Nested in an explicit parent, from any thread.
    Base_ProgressScope (const Base_ProgressScope& theParent, float theWeight);

    ~Base_ProgressScope();

    Base_ProgressScope (const Base_ProgressScope&) = delete;
    Base_ProgressScope& operator= (const Base_ProgressScope&) = delete;

    //! The value restarts at theMin.
    void SetRange (float theMin, float theMax);

    float Value() const;
    float MinValue() const;
    float MaxValue() const;

    //! The status; throws std::bad_weak_ptr when it no longer exists.
    Base_ProgressStatus Owner() const;

    internal::Base_ProgressScopeImpl*       Impl();
    const internal::Base_ProgressScopeImpl* Impl() const;

private:
    // The implementation lives inside the scope: opening one allocates nothing.
    alignas (16) unsigned char myStorage[256];
};

} // namespace velto

#endif
