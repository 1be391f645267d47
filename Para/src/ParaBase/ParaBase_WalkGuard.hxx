#ifndef _ParaBase_WalkGuard_HeaderFile
#define _ParaBase_WalkGuard_HeaderFile

#include <cstddef>
#include <unordered_set>

namespace velto {
namespace internal {

//! The nodes one walk along a chain has met, so that a chain that runs into
//! a loop ends at the first node met twice. Short chains (the common case)
//! need no allocation.
class ParaBase_WalkGuard
{
public:
    ParaBase_WalkGuard() : myCount (0) {}

    ParaBase_WalkGuard (const ParaBase_WalkGuard&) = delete;
    ParaBase_WalkGuard& operator= (const ParaBase_WalkGuard&) = delete;

    //! False when the node was met before; records it otherwise.
    bool Enter (const void* theNode)
    {
        if (myCount < THE_INLINE) {
            for (size_t i = 0; i < myCount; ++i) {
                if (myInline[i] == theNode) {
                    return false;
                }
            }
            myInline[myCount++] = theNode;
            return true;
        }
        if (myMore.empty()) {
            myMore.reserve (64);
            myMore.insert (myInline, myInline + THE_INLINE);
        }
        return myMore.insert (theNode).second;
    }

private:
    static constexpr size_t THE_INLINE = 16;

    const void*                     myInline[THE_INLINE];
    size_t                          myCount;
    std::unordered_set<const void*> myMore;
};

} // namespace internal
} // namespace velto

#endif
