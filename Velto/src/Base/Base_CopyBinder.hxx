#ifndef _Base_CopyBinder_HeaderFile
#define _Base_CopyBinder_HeaderFile

#include <Base_CountBinder.hxx>
#include <Base_NoAssignment.hxx>

namespace velto {
namespace internal {

//! A binder that hands its result itself to a limited number of consumers and
//! an independent copy, made by the policy C, to every later one. The
//! consumer that converted the source keeps the stored object and is not
//! counted. With the share limit 0 every later consumer gets its own copy.
//! C is a function object answering a copy of a result (null for null).
template <typename C>
class Base_CopyBinder : public Base_CountBinder, public Base_NoAssignment
{
public:
    typedef C CopyPolicy;

    explicit Base_CopyBinder (uint32_t theShareLimit) : myShareLimit (theShareLimit) {}

    opencascade::handle<Standard_Transient> ShareResult() override
    {
        const int32_t aCount = incrementShareCount();
        if (aCount >= 0 && static_cast<uint32_t> (aCount) <= myShareLimit) {
            return Result();
        }
        const opencascade::handle<Standard_Transient>& aResult = Result();
        if (aResult.IsNull()) {
            return aResult;
        }
        // Made outside any lock: bound results are not changed any more, so
        // several consumers may copy one result at once.
        return C() (aResult);
    }

    uint32_t ShareLimit() const { return myShareLimit; }

    // The kernel's RTTI macros cannot check the bases of a template; each
    // instantiation registers its own type under its compiler type name.
    typedef Base_CountBinder base_type;
    static const char* get_type_name() { return "Base_CopyBinder"; }
    static const opencascade::handle<Standard_Type>& get_type_descriptor() { return Standard_Type::Instance<Base_CopyBinder>(); }
    const opencascade::handle<Standard_Type>& DynamicType() const override { return get_type_descriptor(); }

private:
    const uint32_t myShareLimit;
};

}
}

#endif
