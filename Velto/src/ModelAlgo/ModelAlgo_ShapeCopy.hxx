#ifndef _ModelAlgo_ShapeCopy_HeaderFile
#define _ModelAlgo_ShapeCopy_HeaderFile

#include <Base_Macro.hxx>

class TopoDS_Shape;

namespace velto {
namespace internal {

//! The copy of a shape that a part gets of its own, so that no two parts
//! share topology or geometry: its geometry copied, its meshes not, but
//! where a mesh is all a face or an edge has.
class VELTO_EXPORT ModelAlgo_ShapeCopy
{
public:
    //! The kernel's copy (BRepBuilderAPI_Copy) where it keeps all the shape
    //! holds. It rebuilds every edge from its 3D curve and its curves on the
    //! shape's faces, under one range, and every face from its surface: a
    //! shape with an edge bounding no face that has curves on surfaces, an
    //! edge whose curves run over different ranges, or a face of a mesh and
    //! no surface, is copied representation for representation instead; of
    //! an edge on faces, the curves on surfaces of other faces are left out,
    //! as the kernel's copy leaves them.
    static TopoDS_Shape Copy (const TopoDS_Shape& theShape);

    //! Whether the kernel's copy loses part of theShape (see Copy).
    static bool IsLostByKernelCopy (const TopoDS_Shape& theShape);
};

} // namespace internal
} // namespace velto

#endif
