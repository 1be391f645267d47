/*
 * Holds the required and the measured size of a shape found too small, in a private implementation
 * that the accessors read back. Both are plain lengths, not squares.
 */
#include <ModelCheck_SizeProblem.hxx>

#include <ModelCheck_ProblemVisitor.hxx>

namespace velto {

namespace {

class ModelCheck_SizeProblemImpl : public internal::ModelCheck_BaseProblemImpl
{
public:
    ModelCheck_SizeProblemImpl (double theRequired, double theActual) : myRequired (theRequired), myActual (theActual) {}

    ModelCheck_ProblemType Type() const override { return ModelCheck_ProblemType::Size; }
    ModelCheck_ErrorLevel  Level() const override { return ModelCheck_ErrorLevel::Warning3; }

    double myRequired;
    double myActual;
};

} // namespace

// The values are stored as given, without comparing them; the caller decides that the size is a
// problem.
ModelCheck_SizeProblem::ModelCheck_SizeProblem (double theRequiredSize, double theActualSize)
    : ModelCheck_BaseProblem (std::make_shared<ModelCheck_SizeProblemImpl> (theRequiredSize, theActualSize))
{}

double ModelCheck_SizeProblem::ReqSize() const
{
    // This unchecked cast, like the one in ActualSize, depends on the constructor having created a
    // ModelCheck_SizeProblemImpl.
    return static_cast<const ModelCheck_SizeProblemImpl&> (*Impl()).myRequired;
}

double ModelCheck_SizeProblem::ActualSize() const
{
    return static_cast<const ModelCheck_SizeProblemImpl&> (*Impl()).myActual;
}

void ModelCheck_SizeProblem::Accept (const ModelCheck_ProblemVisitor& theVisitor) const
{
    theVisitor.Visit (*this);
}

} // namespace velto
