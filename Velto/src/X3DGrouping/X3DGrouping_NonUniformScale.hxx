#ifndef _X3DGrouping_NonUniformScale_HeaderFile
#define _X3DGrouping_NonUniformScale_HeaderFile

#include <X3DGrouping_X3DGroupingNode.hxx>

#include <cstddef>

namespace velto {
namespace internal {

//! Makes every transform of a read scene one the model's placements can
//! hold (rigid, or with one scale factor): a transform whose scale differs
//! by direction keeps its translation, and the rest of its map (rotation,
//! scale, scale orientation, centre) goes into the coordinates and normals
//! of the meshes below it; transforms below take their share of it in
//! turn, keeping their own rotation where the share allows. Primitives are
//! meshed when their shape changes (a box scaled along its axes stays a
//! box). Subtrees shared by paths that need different shares are copied,
//! each distinct pair once; past THE_MAX_COPIES copies the rest is left
//! unchanged with an ERROR. X3DGrouping_Transform::Convert is not changed.
class VELTO_EXPORT X3DGrouping_NonUniformScale
{
public:
    //! The most nodes copied for one scene.
    static constexpr size_t THE_MAX_COPIES = 65536;

    //! Applies it in place below theRoot (the root's own fields included).
    static void Apply (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theRoot, const char* theFormat);
};

} // namespace internal
} // namespace velto

#endif
