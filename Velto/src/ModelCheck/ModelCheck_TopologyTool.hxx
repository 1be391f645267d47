#ifndef _ModelCheck_TopologyTool_HeaderFile
#define _ModelCheck_TopologyTool_HeaderFile

#include <ModelCheck_BaseTool.hxx>

namespace velto {
namespace internal {

//! The structure of a shape: geometry present, sub-shapes present and not
//! repeated, edges and wires consistently oriented, shells agreeing on their
//! shared edges, solids closed. Each distinct sub-shape is tested once.
class VELTO_EXPORT ModelCheck_TopologyTool : public ModelCheck_BaseTool
{
public:
    void Accept (const ModelCheck_ToolVisitor& theVisitor) const override;

protected:
    using ModelCheck_BaseTool::DoPerform;

    ProblemPtr DoPerform (const TopoDS_Solid& theSolid) const override;
    ProblemPtr DoPerform (const TopoDS_Shell& theShell) const override;
    ProblemPtr DoPerform (const TopoDS_Face& theFace) const override;
    ProblemPtr DoPerform (const TopoDS_Wire& theWire) const override;
    ProblemPtr DoPerform (const TopoDS_Edge& theEdge) const override;
};

} // namespace internal
} // namespace velto

#endif
