#ifndef _Base_GDriverApplier_HeaderFile
#define _Base_GDriverApplier_HeaderFile

#include <Base_GDriverContext.hxx>

#include <Standard_Transient.hxx>

namespace velto {
namespace internal {

//! Converts every source of kind T (handled data-model objects); the format's
//! applier dispatches on the entity's class itself.
template <typename T>
class Base_GDriverApplier
{
public:
    virtual void operator() (const T&                                 theSource,
                             opencascade::handle<Standard_Transient>& theResult,
                             Base_GDriverContext&                     theContext) = 0;

    virtual ~Base_GDriverApplier() {}
};

}
}

#endif
