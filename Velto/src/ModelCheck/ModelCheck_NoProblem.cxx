/*
 * Supplies the fixed type and level behind the "nothing found" answer.
 */
#include <ModelCheck_NoProblem.hxx>

namespace velto {
namespace internal {

namespace {

class ModelCheck_NoProblemImpl : public ModelCheck_BaseProblemImpl
{
public:
    ModelCheck_ProblemType Type() const override { return ModelCheck_ProblemType::NoProblem; }
    // 256 is 0x100, outside both the error bit 0x1 and the warning mask 0xF0, so masking with
    // either gives 0.
    ModelCheck_ErrorLevel  Level() const override { return static_cast<ModelCheck_ErrorLevel> (256); }
};

} // namespace

ModelCheck_NoProblem::ModelCheck_NoProblem() : ModelCheck_BaseProblem (std::make_shared<ModelCheck_NoProblemImpl>()) {}

} // namespace internal
} // namespace velto
