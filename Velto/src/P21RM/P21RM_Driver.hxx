#ifndef _P21RM_Driver_HeaderFile
#define _P21RM_Driver_HeaderFile

#include <P21RM_BaseDriver.hxx>

namespace velto {
namespace internal {

//! Driver of the class T: adds the creation of an empty T.
template <typename T>
class P21RM_Driver : public P21RM_BaseDriver
{
public:
    //! Every reference null, every number 0, every string, list and select
    //! empty (value-initialisation zero-fills what T leaves to the compiler).
    P21Schema_EntityPtr NewEmpty() const override { return make_intrusive<T>(); }
};

} // namespace internal
} // namespace velto

#endif
