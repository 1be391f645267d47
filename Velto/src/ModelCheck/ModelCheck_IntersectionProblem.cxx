/*
 * Keeps the crossing points in an implementation object that the constructor creates and hands to
 * the base class. Since that object has the derived type from the start, both Points overloads can
 * cast Impl() down without a runtime check.
 */
#include <ModelCheck_IntersectionProblem.hxx>

#include <ModelCheck_ProblemVisitor.hxx>

namespace velto {

namespace {

class ModelCheck_IntersectionProblemImpl : public internal::ModelCheck_BaseProblemImpl
{
public:
    ModelCheck_ProblemType Type() const override { return ModelCheck_ProblemType::Intersection; }
    ModelCheck_ErrorLevel  Level() const override { return ModelCheck_ErrorLevel::Warning2; }

    ModelCheck_IntersectionProblem::PointList myPoints;
};

} // namespace

ModelCheck_IntersectionProblem::ModelCheck_IntersectionProblem()
    : ModelCheck_BaseProblem (std::make_shared<ModelCheck_IntersectionProblemImpl>())
{}

const ModelCheck_IntersectionProblem::PointList& ModelCheck_IntersectionProblem::Points() const
{
    return static_cast<const ModelCheck_IntersectionProblemImpl&> (*Impl()).myPoints;
}

ModelCheck_IntersectionProblem::PointList& ModelCheck_IntersectionProblem::Points()
{
    // Casting const away is valid because the constructor creates the object as non-const. The
    // caller gets the stored list itself, not a copy.
    return const_cast<ModelCheck_IntersectionProblemImpl&> (static_cast<const ModelCheck_IntersectionProblemImpl&> (*Impl())).myPoints;
}

void ModelCheck_IntersectionProblem::Accept (const ModelCheck_ProblemVisitor& theVisitor) const
{
    theVisitor.Visit (*this);
}

} // namespace velto
