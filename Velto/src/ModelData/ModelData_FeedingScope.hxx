#ifndef _ModelData_FeedingScope_HeaderFile
#define _ModelData_FeedingScope_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! Marks an object whose lazy providers the calling thread is running.
//! Lazy owners (elements, representations, property tables) run their
//! providers under a lock; a provider that reads its own owner again must
//! pass through instead of waiting for itself.
class VELTO_EXPORT ModelData_FeedingScope
{
public:
    explicit ModelData_FeedingScope (const void* theOwner);
    ~ModelData_FeedingScope();

    ModelData_FeedingScope (const ModelData_FeedingScope&) = delete;
    ModelData_FeedingScope& operator= (const ModelData_FeedingScope&) = delete;

    //! True when the calling thread is inside a scope of the owner.
    static bool IsFeeding (const void* theOwner);
};

} // namespace internal
} // namespace velto

#endif
