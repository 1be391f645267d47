#ifndef _ModelCheck_CompositeProblem_HeaderFile
#define _ModelCheck_CompositeProblem_HeaderFile

#include <ModelCheck_BaseProblem.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Several problems a tool found on one shape; its level is the most severe
//! of theirs (256 while empty). Filled before it is handed out.
class VELTO_EXPORT ModelCheck_CompositeProblem : public ModelCheck_BaseProblem
{
public:
    typedef std::vector<std::shared_ptr<ModelCheck_BaseProblem>> ProblemList;

    ModelCheck_CompositeProblem();

    void AddProblem (const std::shared_ptr<ModelCheck_BaseProblem>& theProblem);

    //! In the order of addition.
    const ProblemList& Problems() const;
    bool               IsEmpty() const { return Problems().empty(); }

    //! Nothing: the checker takes composites apart before anything visits.
    void Accept (const ModelCheck_ProblemVisitor&) const override {}
};

} // namespace internal
} // namespace velto

#endif
