#ifndef _ModelCheck_TopologyProblem_HeaderFile
#define _ModelCheck_TopologyProblem_HeaderFile

#include <ModelCheck_BaseProblem.hxx>

#include <TopoDS_Compound.hxx>

namespace velto {

//! A fault in the structure of a shape, with the offending sub-shapes where
//! the reason has them.
class VELTO_EXPORT ModelCheck_TopologyProblem : public ModelCheck_BaseProblem
{
public:
    enum ReasonEnum
    {
        BadEdgesOrientation = 0,
        BadWiresOrientation = 1,
        CodirectionalEdges  = 2,
        NoGeometry          = 3,
        NoSubshapes         = 4,
        NotClosed           = 5,
        RepeatingSubshape   = 6
    };

    explicit ModelCheck_TopologyProblem (ReasonEnum theReason);
    ModelCheck_TopologyProblem (ReasonEnum theReason, const TopoDS_Compound& theCompound);

    ReasonEnum Reason() const;

    //! Null when the reason has no sub-shapes.
    const TopoDS_Compound& Compound() const;

    void Accept (const ModelCheck_ProblemVisitor& theVisitor) const override;
};

} // namespace velto

#endif
