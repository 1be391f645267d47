#ifndef _Algo_SheetPieces_HeaderFile
#define _Algo_SheetPieces_HeaderFile

#include <Base_Macro.hxx>

#include <TopoDS_Shape.hxx>

#include <vector>

namespace velto {
namespace internal {

//! The connected pieces of a sheet body: its shells and its faces in no
//! shell (a mesh's triangles, as a reader of meshes gives them) joined
//! where they share an edge. A writer that writes each piece with edges of
//! its own then writes every shared edge once, as STEP writes it, where a
//! piece per shell or per face would split the sheet along it.
class VELTO_EXPORT Algo_SheetPieces
{
public:
    //! One shape per piece, in the body's order, so that every run writes
    //! the same file: a shell or a face that shares no edge with the others
    //! as it is (its own name and colour stay with it), the shells and faces
    //! of a piece of several as one new shell of their faces, each face as
    //! the body holds it. A face reached twice is taken once; degenerated
    //! edges join nothing.
    static std::vector<TopoDS_Shape> Of (const TopoDS_Shape& theBody);
};

} // namespace internal
} // namespace velto

#endif
