#ifndef _ModelCheck_IntersectionProblem_HeaderFile
#define _ModelCheck_IntersectionProblem_HeaderFile

#include <ModelCheck_BaseProblem.hxx>
#include <ModelData_Point.hxx>

#include <vector>

namespace velto {

//! Boundary curves of a wire or a face that cross: the points in space
//! where the crossings were found, in the order found.
class VELTO_EXPORT ModelCheck_IntersectionProblem : public ModelCheck_BaseProblem
{
public:
    typedef std::vector<ModelData_Point> PointList;

    ModelCheck_IntersectionProblem();

    const PointList& Points() const;
    //! For the tool that fills the problem before handing it out.
    PointList& Points();

    void Accept (const ModelCheck_ProblemVisitor& theVisitor) const override;
};

} // namespace velto

#endif
