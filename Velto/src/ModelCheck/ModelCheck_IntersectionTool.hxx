#ifndef _ModelCheck_IntersectionTool_HeaderFile
#define _ModelCheck_IntersectionTool_HeaderFile

#include <ModelCheck_BaseTool.hxx>

namespace velto {
namespace internal {

//! Boundary curves that cross where they should not: edges of one wire
//! (an edge crossing itself too), and edges of different wires of a face.
class VELTO_EXPORT ModelCheck_IntersectionTool : public ModelCheck_BaseTool
{
public:
    void Accept (const ModelCheck_ToolVisitor& theVisitor) const override;

protected:
    using ModelCheck_BaseTool::DoPerform;

    //! Crossings between the face's wires, in its parameter plane.
    ProblemPtr DoPerform (const TopoDS_Face& theFace) const override;
    //! Crossings within the wire: on its parent face when it has one with a
    //! surface, else in space.
    ProblemPtr DoPerform (const TopoDS_Wire& theWire, const AncestorList& theAncestors) const override;
};

} // namespace internal
} // namespace velto

#endif
