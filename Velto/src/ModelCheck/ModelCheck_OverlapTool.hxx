#ifndef _ModelCheck_OverlapTool_HeaderFile
#define _ModelCheck_OverlapTool_HeaderFile

#include <ModelCheck_BaseTool.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! Edges of one wire that run along each other over more than the allowed
//! share (percent of either edge's parameter range) within their combined
//! tolerance.
class VELTO_EXPORT ModelCheck_OverlapTool : public ModelCheck_BaseTool
{
public:
    //! An allowed overlap above 100 % is taken as 100 %.
    ModelCheck_OverlapTool (uint64_t theControlPoints, double theAllowedOverlap)
        : myControlPoints (theControlPoints), myAllowedOverlap (theAllowedOverlap > 100. ? 100. : theAllowedOverlap)
    {}

    uint64_t ControlPoints() const { return myControlPoints; }
    double   AllowedOverlap() const { return myAllowedOverlap; }

    void Accept (const ModelCheck_ToolVisitor& theVisitor) const override;

protected:
    using ModelCheck_BaseTool::DoPerform;

    ProblemPtr DoPerform (const TopoDS_Wire& theWire) const override;

private:
    uint64_t myControlPoints;
    double   myAllowedOverlap;
};

} // namespace internal
} // namespace velto

#endif
