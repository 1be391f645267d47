#ifndef _Base_CountBinder_HeaderFile
#define _Base_CountBinder_HeaderFile

#include <Base_Binder.hxx>

namespace velto {
namespace internal {

//! A binder that counts how often its result was handed out after the
//! conversion; the count is atomic, so concurrent consumers each get a
//! distinct number.
class VELTO_EXPORT Base_CountBinder : public Base_Binder
{
public:
    Base_CountBinder() : myShareCount (0) {}

    opencascade::handle<Standard_Transient> ShareResult() override;

    int32_t ShareCount() const { return myShareCount.load (std::memory_order_relaxed); }

    DEFINE_STANDARD_RTTIEXT (Base_CountBinder, Base_Binder)

protected:
    //! Adds one hand-out; returns the new count.
    int32_t incrementShareCount() { return myShareCount.fetch_add (1, std::memory_order_relaxed) + 1; }

private:
    std::atomic<int32_t> myShareCount;
};

}
}

#endif
