#ifndef _Base_AbstractBinderFactory_HeaderFile
#define _Base_AbstractBinderFactory_HeaderFile

#include <Base_Binder.hxx>

namespace velto {
namespace internal {

//! Makes the binder that suits a source type; the formats register factories
//! per type in their binder-factory tables.
class VELTO_EXPORT Base_AbstractBinderFactory
{
public:
    virtual ~Base_AbstractBinderFactory() {}

    virtual boost::intrusive_ptr<Base_Binder> Create() const = 0;

    DEFINE_STANDARD_ALLOC
};

}
}

#endif
