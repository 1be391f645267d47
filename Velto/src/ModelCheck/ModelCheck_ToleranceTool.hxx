#ifndef _ModelCheck_ToleranceTool_HeaderFile
#define _ModelCheck_ToleranceTool_HeaderFile

#include <ModelCheck_BaseTool.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! Stored tolerances against the geometry they cover, per occurrence: each
//! vertex against the edge it bounds, each edge against the face it lies on.
class VELTO_EXPORT ModelCheck_ToleranceTool : public ModelCheck_BaseTool
{
public:
    ModelCheck_ToleranceTool (double theThreshold, uint64_t theControlPoints, bool theUseSameParam)
        : myThreshold (theThreshold), myControlPoints (theControlPoints), myUseSameParam (theUseSameParam)
    {}

    double   Threshold() const { return myThreshold; }
    uint64_t ControlPoints() const { return myControlPoints; }
    bool     UseSameParam() const { return myUseSameParam; }

    void Accept (const ModelCheck_ToolVisitor& theVisitor) const override;

protected:
    using ModelCheck_BaseTool::DoPerform;

    ProblemPtr DoPerform (const TopoDS_Vertex& theVertex, const AncestorList& theAncestors) const override;
    ProblemPtr DoPerform (const TopoDS_Edge& theEdge, const AncestorList& theAncestors) const override;

private:
    double   myThreshold;
    uint64_t myControlPoints;
    bool     myUseSameParam;
};

} // namespace internal
} // namespace velto

#endif
