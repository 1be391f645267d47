#ifndef _ModelProjector_SectionEdgeExtractor_HeaderFile
#define _ModelProjector_SectionEdgeExtractor_HeaderFile

#include <Base_Macro.hxx>

#include <NCollection_List.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! The lines along which faces of a shape cut through one another without
//! sharing an edge (interpenetrating bodies, a face piercing another).
class VELTO_EXPORT ModelProjector_SectionEdgeExtractor
{
public:
    static NCollection_List<TopoDS_Shape> Perform (const TopoDS_Shape& theShape, bool theParallel);
};

} // namespace internal
} // namespace velto

#endif
