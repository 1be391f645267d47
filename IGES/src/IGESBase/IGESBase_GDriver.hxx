#ifndef _IGESBase_GDriver_HeaderFile
#define _IGESBase_GDriver_HeaderFile

#include <Base_HandledObjectGDriver.hxx>
#include <IGESBase_HandledObjectWrapper.hxx>

namespace velto {
namespace internal {

//! Adapter of a generator driver B whose conversion makes an IGES entity:
//! the entity is handed out inside an IGESBase_HandledObjectWrapper, an
//! empty one when the conversion failed.
template <typename B>
class IGESBase_GDriver;

template <typename S, typename K>
class IGESBase_GDriver<Base_GDriverV3C<S, K> > : public Base_HandledObjectGDriver<S, K>
{
};

} // namespace internal
} // namespace velto

#endif
