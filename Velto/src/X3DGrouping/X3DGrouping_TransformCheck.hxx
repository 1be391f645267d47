#ifndef _X3DGrouping_TransformCheck_HeaderFile
#define _X3DGrouping_TransformCheck_HeaderFile

#include <X3DGrouping_Transform.hxx>

namespace velto {
namespace internal {

//! Takes the transforms that place nothing out of a read scene: a scale
//! of zero in any direction, or a field that is no finite number (1e309
//! reads as infinity), would throw in the kernel's transformation or turn
//! every coordinate below into NaN. Each such transform is removed with
//! its subtree, and one warning gives their count; the rest of the scene
//! stays. Shared subtrees are looked at once.
class VELTO_EXPORT X3DGrouping_TransformCheck
{
public:
    //! True when theNode's fields make a usable transformation.
    static bool IsUsable (const X3DGrouping_Transform& theNode);

    //! Removes the unusable transforms below theRoot (and the root's
    //! children when the root itself is unusable); their count.
    static size_t Apply (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theRoot, const char* theFormat);
};

} // namespace internal
} // namespace velto

#endif
