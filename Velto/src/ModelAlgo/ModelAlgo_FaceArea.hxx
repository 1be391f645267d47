#ifndef _ModelAlgo_FaceArea_HeaderFile
#define _ModelAlgo_FaceArea_HeaderFile

#include <Base_Macro.hxx>

class TopoDS_Face;

namespace velto {
namespace internal {

//! Whether a face holds any area a mesh could show.
class VELTO_EXPORT ModelAlgo_FaceArea
{
public:
    //! True when theFace is a sliver no wider than the tolerance of its
    //! edges and corners: every edge, followed in space, lies within that
    //! tolerance of one line much longer than it, and none is a seam
    //! (a face of two edges along one line, as a boolean leaves between
    //! corners it joined). The mesher makes no triangle of it, and a mesh
    //! without it lacks nothing.
    static bool HoldsNoArea (const TopoDS_Face& theFace);
};

} // namespace internal
} // namespace velto

#endif
