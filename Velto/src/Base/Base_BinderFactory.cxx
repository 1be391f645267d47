/*
 * Allocates a new binder in the Free state on each call, already owned by the returned pointer.
 */
#include <Base_BinderFactory.hxx>

namespace velto {
namespace internal {

boost::intrusive_ptr<Base_Binder> Base_BinderFactory::Create() const
{
    return boost::intrusive_ptr<Base_Binder> (new Base_Binder());
}

}
}
