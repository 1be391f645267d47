#ifndef _IGESBase_HandledObjectWrapper_HeaderFile
#define _IGESBase_HandledObjectWrapper_HeaderFile

#include <Base_HandledObjectTransientWrapper.hxx>

namespace velto {
namespace internal {

//! An IGES entity carried through the generator, whose results are kernel
//! transients; the wrapper is the one every writer uses.
typedef Base_HandledObjectTransientWrapper IGESBase_HandledObjectWrapper;

//! The entity a generator result holds as class E; null when the result is
//! no wrapper, holds nothing or holds another class.
template <typename E>
boost::intrusive_ptr<E> IGESBase_WrappedObject (const opencascade::handle<Standard_Transient>& theResult)
{
    const IGESBase_HandledObjectWrapper* aWrapper = dynamic_cast<const IGESBase_HandledObjectWrapper*> (theResult.get());
    if (!aWrapper) {
        return boost::intrusive_ptr<E>();
    }
    return boost::intrusive_ptr<E> (dynamic_cast<E*> (aWrapper->Object().get()));
}

//! A new wrapper of theEntity.
template <typename E>
opencascade::handle<IGESBase_HandledObjectWrapper> IGESBase_MakeWrapper (const boost::intrusive_ptr<E>& theEntity)
{
    return new IGESBase_HandledObjectWrapper (boost::intrusive_ptr<Base_HandledObject> (theEntity.get()));
}

} // namespace internal
} // namespace velto

#endif
