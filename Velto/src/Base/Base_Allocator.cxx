#include <Base_Allocator.hxx>

#include <Standard.hxx>

// Plain forwards: the kernel's memory manager (tuned through its MMGT_*
// variables) does alignment, zero-filling and failure reporting.
extern "C" {

void* velto_malloc (size_t theSize)
{
    return Standard::Allocate (theSize);
}

void* velto_realloc (void* thePtr, size_t theSize)
{
    return Standard::Reallocate (thePtr, theSize);
}

void velto_free (void* thePtr)
{
    Standard::Free (thePtr);
}

}
