#ifndef _ModelCheck_NoProblem_HeaderFile
#define _ModelCheck_NoProblem_HeaderFile

#include <ModelCheck_BaseProblem.hxx>

namespace velto {
namespace internal {

//! A tool's answer when it found nothing: type NoProblem, level 256.
class VELTO_EXPORT ModelCheck_NoProblem : public ModelCheck_BaseProblem
{
public:
    ModelCheck_NoProblem();

    void Accept (const ModelCheck_ProblemVisitor&) const override {}
};

} // namespace internal
} // namespace velto

#endif
