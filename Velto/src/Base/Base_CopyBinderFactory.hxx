/*
 * Makes a new B on each Create, all with the factory's one share limit, and hands it over as a
 * Base_Binder; B must derive from that and be constructible from a uint32_t.
 */
#ifndef _Base_CopyBinderFactory_HeaderFile
#define _Base_CopyBinderFactory_HeaderFile

#include <Base_BinderFactory.hxx>

namespace velto {
namespace internal {

//! Makes copying binders of class B (a Base_CopyBinder) with one share limit.
template <typename B>
class Base_CopyBinderFactory : public Base_BinderFactory
{
public:
    explicit Base_CopyBinderFactory (uint32_t theShareLimit) : myShareLimit (theShareLimit) {}

    boost::intrusive_ptr<Base_Binder> Create() const override
    {
        return boost::intrusive_ptr<Base_Binder> (new B (myShareLimit));
    }

    uint32_t ShareLimit() const { return myShareLimit; }

private:
    uint32_t myShareLimit;
};

}
}

#endif
