#ifndef _Algo_Face_HeaderFile
#define _Algo_Face_HeaderFile

#include <Base_Macro.hxx>

class TopoDS_Face;

namespace velto {
namespace internal {

//! Static face functions of the shape toolkit.
class VELTO_EXPORT Algo_Face
{
public:
    //! Gives the face's stored triangulation per-node normals when it has
    //! none: from the surface at the nodes' UV points where it can, else the
    //! average of the unit normals of the triangles around the node. The
    //! normals are in the triangulation's own frame, oriented like the
    //! surface (neither the face's orientation nor its location is applied).
    //! False when the face has no triangulation.
    static bool ComputeTriNormals (const TopoDS_Face& theFace);
};

} // namespace internal
} // namespace velto

#endif
