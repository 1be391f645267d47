#ifndef _IFCGTopo_Validity_HeaderFile
#define _IFCGTopo_Validity_HeaderFile

#include <Base_Macro.hxx>

#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! The kernel's full check of a shape, with its geometric controls
//! (BRepCheck_Analyzer (theShape, true).IsValid()), answering as it does.
//!
//! The kernel looks for each vertex and each edge among all the vertices or
//! edges of each face it lies on before it checks it on the face: of a
//! slab's face of hundreds of openings, those walks, a square of the face's
//! corners, were a third of the check of a cut's result. Here each face's
//! own vertices are tested on it as the kernel tests them, its edges by the
//! kernel's own test on a face of the same surface and place that holds the
//! edge alone, and every other test is the kernel's own, of the same
//! sub-shapes in the same contexts, read as its IsValid() reads them.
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
