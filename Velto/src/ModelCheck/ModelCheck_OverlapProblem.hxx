#ifndef _ModelCheck_OverlapProblem_HeaderFile
#define _ModelCheck_OverlapProblem_HeaderFile

#include <ModelCheck_BaseProblem.hxx>
#include <ModelCheck_DeviationSegment.hxx>

#include <TopoDS_Edge.hxx>

#include <vector>

namespace velto {

//! Two edges of one wire that run along each other: the ranges where they
//! lie within their combined tolerance (curve 1 is the first edge's).
class VELTO_EXPORT ModelCheck_OverlapProblem : public ModelCheck_BaseProblem
{
public:
    typedef std::vector<ModelCheck_DeviationSegment> SegmentList;

    ModelCheck_OverlapProblem (const TopoDS_Edge& theEdge1, const TopoDS_Edge& theEdge2, const SegmentList& theSegments,
                               double theReqDistance);

    const TopoDS_Edge& Edge1() const;
    const TopoDS_Edge& Edge2() const;
    const SegmentList& Segments() const;
    double             ReqDistance() const;

    void Accept (const ModelCheck_ProblemVisitor& theVisitor) const override;
};

} // namespace velto

#endif
