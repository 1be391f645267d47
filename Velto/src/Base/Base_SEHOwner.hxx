#ifndef _Base_SEHOwner_HeaderFile
#define _Base_SEHOwner_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {
class Base_SEHOwnerImpl;
}

//! While it lives, floating-point traps, memory faults and illegal
//! instructions arrive as the kernel's exceptions (Standard_Failure family)
//! instead of ending the process; optionally it also switches on
//! floating-point traps for the calling thread. Everything it changed is
//! restored when it ends; guards nest and must end in reverse order.
class VELTO_EXPORT Base_SEHOwner
{
public:
    explicit Base_SEHOwner (bool theUseFPETraps = false);
    ~Base_SEHOwner();

    Base_SEHOwner (const Base_SEHOwner&) = delete;
    Base_SEHOwner& operator= (const Base_SEHOwner&) = delete;

private:
    internal::Base_SEHOwnerImpl* myImpl;
};

} // namespace velto

#endif
