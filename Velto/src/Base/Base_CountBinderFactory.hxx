#ifndef _Base_CountBinderFactory_HeaderFile
#define _Base_CountBinderFactory_HeaderFile

#include <Base_AbstractBinderFactory.hxx>
#include <Base_CountBinder.hxx>

namespace velto {
namespace internal {

//! Hands out counting binders (count 0), for results whose consumers must
//! know whether another consumer already holds them.
class Base_CountBinderFactory : public Base_AbstractBinderFactory
{
public:
    boost::intrusive_ptr<Base_Binder> Create() const override { return boost::intrusive_ptr<Base_Binder> (new Base_CountBinder()); }
};

} // namespace internal
} // namespace velto

#endif
