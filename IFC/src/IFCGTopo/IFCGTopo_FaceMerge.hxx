#ifndef _IFCGTopo_FaceMerge_HeaderFile
#define _IFCGTopo_FaceMerge_HeaderFile

#include <Base_Macro.hxx>

#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! The faces of a polyhedron that lie on one plane and meet, as one face:
//! a faceted brep's triangles as the polygons they tessellate.
class VELTO_EXPORT IFCGTopo_FaceMerge
{
public:
    //! theShape, a solid (or a compound of solids) of planar faces, with
    //! the faces of each plane that meet along edges made one, and the
    //! edges of one line that meet at a corner no other edge uses made
    //! one. theShape itself where a face is not planar, nothing merges, or
    //! the merged shape is not a sound polyhedron (IFCGTopo_Helper::
    //! IsSoundPolyhedron) of the same volume.
    static TopoDS_Shape Merged (const TopoDS_Shape& theShape);
};

} // namespace internal
} // namespace velto

#endif
