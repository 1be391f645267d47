/*
 * Collects several problems under one problem object and keeps a running level for them. The state
 * sits in an implementation object made by the constructor and reached through the base class's
 * Impl(), so AddProblem and Problems cast it back to the concrete type.
 */
#include <ModelCheck_CompositeProblem.hxx>

namespace velto {
namespace internal {

namespace {

class ModelCheck_CompositeProblemImpl : public ModelCheck_BaseProblemImpl
{
public:
    ModelCheck_ProblemType Type() const override { return ModelCheck_ProblemType::Composite; }
    ModelCheck_ErrorLevel  Level() const override { return static_cast<ModelCheck_ErrorLevel> (myLevel); }

    ModelCheck_CompositeProblem::ProblemList myProblems;
    // Starts above the levels it is compared with, so the first problem added with a level below
    // 256 replaces it.
    int32_t                                  myLevel = 256;
};

} // namespace

ModelCheck_CompositeProblem::ModelCheck_CompositeProblem()
    : ModelCheck_BaseProblem (std::make_shared<ModelCheck_CompositeProblemImpl>())
{}

// The problem must not be null, as its level is read at once. Smaller numbers are more severe:
// adding levels numbered 3, 1 and 2 takes myLevel from 256 to 3, then to 1, where it stays.
void ModelCheck_CompositeProblem::AddProblem (const std::shared_ptr<ModelCheck_BaseProblem>& theProblem)
{
    ModelCheck_CompositeProblemImpl& anImpl = static_cast<ModelCheck_CompositeProblemImpl&> (*Impl());
    const int aLevel = static_cast<int> (theProblem->Level());
    if (aLevel < anImpl.myLevel) {
        anImpl.myLevel = aLevel;
    }
    anImpl.myProblems.push_back (theProblem);
}

const ModelCheck_CompositeProblem::ProblemList& ModelCheck_CompositeProblem::Problems() const
{
    return static_cast<const ModelCheck_CompositeProblemImpl&> (*Impl()).myProblems;
}

} // namespace internal
} // namespace velto
