/*
 * Supplies the plain Base_Binder through the abstract factory interface, so callers of that
 * interface need not name the binder class.
 */
#ifndef _Base_BinderFactory_HeaderFile
#define _Base_BinderFactory_HeaderFile

#include <Base_AbstractBinderFactory.hxx>

namespace velto {
namespace internal {

//! Makes plain binders.
class VELTO_EXPORT Base_BinderFactory : public Base_AbstractBinderFactory
{
public:
    boost::intrusive_ptr<Base_Binder> Create() const override;
};

}
}

#endif
