#ifndef _Base_IntrusiveTransient_HeaderFile
#define _Base_IntrusiveTransient_HeaderFile

#include <Standard_Transient.hxx>

#include <boost/intrusive_ptr.hpp>

// boost::intrusive_ptr over kernel transients: the pointer shares the
// kernel's own reference count, so an object may be held by kernel handles
// and intrusive pointers at once and is deleted by whichever lets go last.
// Found by argument-dependent lookup for every class derived from
// Standard_Transient. This is the kit's only definition of the adapter.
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
