#ifndef _ModelSimplifier_FaceData_HeaderFile
#define _ModelSimplifier_FaceData_HeaderFile

#include <TopoDS_Face.hxx>

namespace velto {
namespace internal {

//! One placed occurrence of a face, as the internal faces remover collects
//! it: the face moved by its occurrence's placement, whether it lies in a
//! closed shell, and whether it had a triangulation before.
struct ModelSimplifier_FaceData
{
    TopoDS_Face Face;
    bool        InClosedShell    = false;
    bool        HadTriangulation = false;
};

} // namespace internal
} // namespace velto

#endif
