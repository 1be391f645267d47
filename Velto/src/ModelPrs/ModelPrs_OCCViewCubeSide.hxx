#ifndef _ModelPrs_OCCViewCubeSide_HeaderFile
#define _ModelPrs_OCCViewCubeSide_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! One pickable element of the view cube: a face panel, an edge strip or a
//! corner cap.
class VELTO_EXPORT ModelPrs_OCCViewCubeSide
{
public:
    //! The cube's edge length in its own space. The element meshes are laid out
    //! for this width; only the face labels' anchors follow it.
    static double DefaultWidth();
};

} // namespace internal
} // namespace velto

#endif
