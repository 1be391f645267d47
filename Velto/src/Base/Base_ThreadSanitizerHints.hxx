#ifndef _Base_ThreadSanitizerHints_HeaderFile
#define _Base_ThreadSanitizerHints_HeaderFile

// The thread sanitizer cannot see the synchronisation inside the TBB runtime
// the system links (it is not built for the sanitizer), so it takes data
// handed to a parallel loop, and results read after it, for races. Loops tell
// it about their fork and join with these hints; outside sanitizer builds
// they compile to nothing.

#if defined(__SANITIZE_THREAD__)
#define VELTO_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VELTO_THREAD_SANITIZER 1
#endif
#endif

#ifdef VELTO_THREAD_SANITIZER
extern "C" void __tsan_acquire (void* theAddr);
extern "C" void __tsan_release (void* theAddr);
#endif

namespace velto {
namespace internal {

namespace Base_ThreadSanitizerHints {

//! Everything the calling thread did so far happens before what a thread does
//! after Acquire() of the same key.
inline void Release (const void* theKey)
{
#ifdef VELTO_THREAD_SANITIZER
    __tsan_release (const_cast<void*> (theKey));
#else
    (void) theKey;
#endif
}

inline void Acquire (const void* theKey)
{
#ifdef VELTO_THREAD_SANITIZER
    __tsan_acquire (const_cast<void*> (theKey));
#else
    (void) theKey;
#endif
}

}

}
}

#endif
