#ifndef _Algo_IntrusivePtr_HeaderFile
#define _Algo_IntrusivePtr_HeaderFile

#include <Standard_Transient.hxx>

#include <boost/intrusive_ptr.hpp>

// Kernel curves and surfaces are also held through Boost's intrusive pointer,
// over the kernel's own reference counter, so that a kernel handle and an
// intrusive pointer can share one object. Found by argument-dependent lookup
// for every Standard_Transient. Other packages that need the same adapter
// define it under the same guard, so whichever header comes first wins.
#ifndef VELTO_STANDARD_TRANSIENT_INTRUSIVE_PTR
#define VELTO_STANDARD_TRANSIENT_INTRUSIVE_PTR
inline void intrusive_ptr_add_ref (const Standard_Transient* theObject)
{
    theObject->IncrementRefCounter();
}

inline void intrusive_ptr_release (const Standard_Transient* theObject)
{
    if (theObject->DecrementRefCounter() == 0) {
        const_cast<Standard_Transient*> (theObject)->Delete();
    }
}
#endif

#endif
