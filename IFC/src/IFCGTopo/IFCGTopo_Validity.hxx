#ifndef _IFCGTopo_Validity_HeaderFile
#define _IFCGTopo_Validity_HeaderFile

#include <Base_Macro.hxx>

#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! The kernel's full check of a shape, with its geometric controls
//! (BRepCheck_Analyzer (theShape, true).IsValid()), answering as it does.
//!
//! The kernel looks for each vertex among all the vertices of each face it
//! lies on before it checks the vertex on the face: of a slab's face of
//! hundreds of openings, that walk, a square of the face's corners, was a
//! third of the check of a cut's result. Here each face's own vertices are
//! checked on it, where they are already known to lie, and every other test
//! is the kernel's own, of the same sub-shapes, read as its IsValid() reads
//! them.
class VELTO_EXPORT IFCGTopo_Validity
{
public:
    //! With theIsConcurrent, the sub-shapes are checked side by side; the
    //! answer is the same.
    static bool IsValid (const TopoDS_Shape& theShape, bool theIsConcurrent);
};

} // namespace internal
} // namespace velto

#endif
