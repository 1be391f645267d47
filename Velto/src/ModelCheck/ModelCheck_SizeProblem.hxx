#ifndef _ModelCheck_SizeProblem_HeaderFile
#define _ModelCheck_SizeProblem_HeaderFile

#include <ModelCheck_BaseProblem.hxx>

namespace velto {

//! A wire or edge whose bounding-box diagonal is below the required size.
class VELTO_EXPORT ModelCheck_SizeProblem : public ModelCheck_BaseProblem
{
public:
    ModelCheck_SizeProblem (double theRequiredSize, double theActualSize);

    double ReqSize() const;
    double ActualSize() const;

    void Accept (const ModelCheck_ProblemVisitor& theVisitor) const override;
};

} // namespace velto

#endif
