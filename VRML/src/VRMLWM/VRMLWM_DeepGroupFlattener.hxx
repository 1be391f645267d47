#ifndef _VRMLWM_DeepGroupFlattener_HeaderFile
#define _VRMLWM_DeepGroupFlattener_HeaderFile

#include <Base_Macro.hxx>
#include <X3DBase_Document.hxx>

#include <cstddef>

namespace velto {
namespace internal {

//! Keeps the nesting of the groups and transforms of a document to write
//! within what VRML readers read: ours refuses a text nested deeper than
//! 512 nodes, and Coin3D and the others read nodes by recursion. A document
//! whose groups nest deeper than MaxLevels is written with MaxLevels - 1
//! levels of them; what lies deeper becomes children of the group at that
//! level, a Transform with its placement composed from there (in doubles)
//! for each group below that holds shapes or other nodes of its own. The
//! groups between are left out, the nodes they hold are all written, the
//! shared ones still written once and used again.
class VELTO_EXPORT VRMLWM_DeepGroupFlattener
{
public:
    //! The deepest nesting of groups and transforms written: well inside
    //! the 512 nodes the reader takes, with the shape, appearance and
    //! geometry nodes below them.
    static constexpr int MaxLevels = 256;

    //! The Transforms made for what lies deeper at the most (a graph whose
    //! shared groups multiply the paths below that level); the rest is left
    //! out, at ERROR.
    static constexpr size_t MaxPlacements = size_t (1) << 22;

    //! theDocument itself when its groups nest MaxLevels deep or less (or
    //! it is null); otherwise a new document over a scene graph of new
    //! groups down to the level kept, the rest of the nodes shared with
    //! theDocument, which is left as it is. Tells what it did with a
    //! WARNING.
    static opencascade::handle<X3DBase_Document> Flatten (const opencascade::handle<X3DBase_Document>& theDocument);
};

} // namespace internal
} // namespace velto

#endif
