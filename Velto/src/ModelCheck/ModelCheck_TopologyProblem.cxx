/*
 * Keeps the reason for a structural fault and the sub-shapes concerned in a data object owned by
 * the base problem. The constructors create that object, and the accessors cast Impl() back to its
 * type.
 */
#include <ModelCheck_TopologyProblem.hxx>

#include <ModelCheck_ProblemVisitor.hxx>

namespace velto {

namespace {

class ModelCheck_TopologyProblemImpl : public internal::ModelCheck_BaseProblemImpl
{
public:
    ModelCheck_TopologyProblemImpl (ModelCheck_TopologyProblem::ReasonEnum theReason, const TopoDS_Compound& theCompound)
        : myCompound (theCompound), myReason (theReason)
    {}

    ModelCheck_ProblemType Type() const override { return ModelCheck_ProblemType::Topology; }
    ModelCheck_ErrorLevel  Level() const override { return ModelCheck_ErrorLevel::Warning2; }

    TopoDS_Compound                        myCompound;
    ModelCheck_TopologyProblem::ReasonEnum myReason;
};

} // namespace

// The default compound is null, not empty: test Compound() with IsNull() before iterating over it.
ModelCheck_TopologyProblem::ModelCheck_TopologyProblem (ReasonEnum theReason)
    : ModelCheck_BaseProblem (std::make_shared<ModelCheck_TopologyProblemImpl> (theReason, TopoDS_Compound()))
{}

ModelCheck_TopologyProblem::ModelCheck_TopologyProblem (ReasonEnum theReason, const TopoDS_Compound& theCompound)
    : ModelCheck_BaseProblem (std::make_shared<ModelCheck_TopologyProblemImpl> (theReason, theCompound))
{}

ModelCheck_TopologyProblem::ReasonEnum ModelCheck_TopologyProblem::Reason() const
{
    // The cast is valid because both constructors create this data type.
    return static_cast<const ModelCheck_TopologyProblemImpl&> (*Impl()).myReason;
}

const TopoDS_Compound& ModelCheck_TopologyProblem::Compound() const
{
    // A reference into the shared data, valid while a problem object still holds it.
    return static_cast<const ModelCheck_TopologyProblemImpl&> (*Impl()).myCompound;
}

void ModelCheck_TopologyProblem::Accept (const ModelCheck_ProblemVisitor& theVisitor) const
{
    theVisitor.Visit (*this);
}

} // namespace velto
