/*
 * Stores the continuity found and the geometry it was found on in an implementation object that is
 * set once, at construction. The accessors cast Impl() back to that type, which holds because the
 * only constructor creates it.
 */
#include <ModelCheck_ContinuityProblem.hxx>

#include <ModelCheck_ProblemVisitor.hxx>

namespace velto {

namespace {

class ModelCheck_ContinuityProblemImpl : public internal::ModelCheck_BaseProblemImpl
{
public:
    ModelCheck_ContinuityProblemImpl (ModelCheck_Continuity theContinuity, const opencascade::handle<Standard_Transient>& theSource)
        : mySource (theSource), myContinuity (theContinuity)
    {}

    ModelCheck_ProblemType Type() const override { return ModelCheck_ProblemType::Continuity; }
    ModelCheck_ErrorLevel  Level() const override { return ModelCheck_ErrorLevel::Warning2; }

    // The handle is counted, so the geometry lives at least as long as the problem. The common
    // base Standard_Transient lets one field hold a surface, a 3D curve or a 2D curve; readers
    // have to downcast to learn which.
    opencascade::handle<Standard_Transient> mySource;
    ModelCheck_Continuity                   myContinuity;
};

} // namespace

ModelCheck_ContinuityProblem::ModelCheck_ContinuityProblem (ModelCheck_Continuity                          theContinuity,
                                                            const opencascade::handle<Standard_Transient>& theSource)
    : ModelCheck_BaseProblem (std::make_shared<ModelCheck_ContinuityProblemImpl> (theContinuity, theSource))
{}

ModelCheck_Continuity ModelCheck_ContinuityProblem::Continuity() const
{
    return static_cast<const ModelCheck_ContinuityProblemImpl&> (*Impl()).myContinuity;
}

const opencascade::handle<Standard_Transient>& ModelCheck_ContinuityProblem::Source() const
{
    return static_cast<const ModelCheck_ContinuityProblemImpl&> (*Impl()).mySource;
}

// Here *this has the concrete type, so the Visit overload for continuity problems is chosen, which
// a call through the base class could not do.
void ModelCheck_ContinuityProblem::Accept (const ModelCheck_ProblemVisitor& theVisitor) const
{
    theVisitor.Visit (*this);
}

} // namespace velto
