#ifndef _ModelCheck_ContinuityTool_HeaderFile
#define _ModelCheck_ContinuityTool_HeaderFile

#include <ModelCheck_BaseTool.hxx>
#include <ModelCheck_Continuity.hxx>

namespace velto {
namespace internal {

//! Faces, edges' curves and edges' curves on faces whose geometry is less
//! smooth than required.
class VELTO_EXPORT ModelCheck_ContinuityTool : public ModelCheck_BaseTool
{
public:
    ModelCheck_ContinuityTool (ModelCheck_Continuity theSurfaceContinuity, ModelCheck_Continuity theCurveContinuity)
        : mySurfaceContinuity (theSurfaceContinuity), myCurveContinuity (theCurveContinuity)
    {}

    ModelCheck_Continuity SurfaceContinuity() const { return mySurfaceContinuity; }
    ModelCheck_Continuity CurveContinuity() const { return myCurveContinuity; }

    void Accept (const ModelCheck_ToolVisitor& theVisitor) const override;

protected:
    using ModelCheck_BaseTool::DoPerform;

    ProblemPtr DoPerform (const TopoDS_Face& theFace) const override;
    ProblemPtr DoPerform (const TopoDS_Edge& theEdge) const override;
    //! The edge's curve on the face its wire lies in.
    ProblemPtr DoPerform (const TopoDS_Edge& theEdge, const AncestorList& theAncestors) const override;

private:
    ModelCheck_Continuity mySurfaceContinuity;
    ModelCheck_Continuity myCurveContinuity;
};

} // namespace internal
} // namespace velto

#endif
