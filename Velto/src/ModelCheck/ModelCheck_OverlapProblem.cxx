/*
 * Keeps the data of an overlap problem in a private implementation object that the constructor
 * hands to the base class. The accessors fetch it back through Impl() and one shared downcast
 * helper. Type and level are fixed, so they are answered by the implementation and not stored.
 * Accept passes the problem to the visitor overload for this class.
 */
#include <ModelCheck_OverlapProblem.hxx>

#include <ModelCheck_ProblemVisitor.hxx>

namespace velto {

namespace {

class ModelCheck_OverlapProblemImpl : public internal::ModelCheck_BaseProblemImpl
{
public:
    ModelCheck_OverlapProblemImpl (const TopoDS_Edge& theEdge1, const TopoDS_Edge& theEdge2,
                                   const ModelCheck_OverlapProblem::SegmentList& theSegments, double theDistance)
        : myEdge1 (theEdge1), myEdge2 (theEdge2), mySegments (theSegments), myDistance (theDistance)
    {}

    ModelCheck_ProblemType Type() const override { return ModelCheck_ProblemType::Overlap; }
    ModelCheck_ErrorLevel  Level() const override { return ModelCheck_ErrorLevel::Warning2; }

    // Edge 1 and the first curve's ranges in the segments belong together; swapping the edges
    // alone would attach the ranges to the wrong edge.
    TopoDS_Edge                            myEdge1;
    TopoDS_Edge                            myEdge2;
    ModelCheck_OverlapProblem::SegmentList mySegments;
    double                                 myDistance;
};

// The cast is not checked at run time. It relies on the constructor below, which creates exactly
// this implementation type; another constructor would have to do the same.
const ModelCheck_OverlapProblemImpl& ModelCheck_OverlapProblem_Impl (const internal::ModelCheck_BaseProblemImpl& theImpl)
{
    return static_cast<const ModelCheck_OverlapProblemImpl&> (theImpl);
}

} // namespace

ModelCheck_OverlapProblem::ModelCheck_OverlapProblem (const TopoDS_Edge& theEdge1, const TopoDS_Edge& theEdge2,
                                                      const SegmentList& theSegments, double theReqDistance)
    : ModelCheck_BaseProblem (std::make_shared<ModelCheck_OverlapProblemImpl> (theEdge1, theEdge2, theSegments, theReqDistance))
{}

const TopoDS_Edge& ModelCheck_OverlapProblem::Edge1() const
{
    return ModelCheck_OverlapProblem_Impl (*Impl()).myEdge1;
}

const TopoDS_Edge& ModelCheck_OverlapProblem::Edge2() const
{
    return ModelCheck_OverlapProblem_Impl (*Impl()).myEdge2;
}

// The reference points into the implementation object, so it must not outlive it.
const ModelCheck_OverlapProblem::SegmentList& ModelCheck_OverlapProblem::Segments() const
{
    return ModelCheck_OverlapProblem_Impl (*Impl()).mySegments;
}

double ModelCheck_OverlapProblem::ReqDistance() const
{
    return ModelCheck_OverlapProblem_Impl (*Impl()).myDistance;
}

void ModelCheck_OverlapProblem::Accept (const ModelCheck_ProblemVisitor& theVisitor) const
{
    theVisitor.Visit (*this);
}

} // namespace velto
