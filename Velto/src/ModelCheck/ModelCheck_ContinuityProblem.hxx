#ifndef _ModelCheck_ContinuityProblem_HeaderFile
#define _ModelCheck_ContinuityProblem_HeaderFile

#include <ModelCheck_BaseProblem.hxx>
#include <ModelCheck_Continuity.hxx>

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

namespace velto {

//! A curve or surface whose continuity is below the order the options ask.
class VELTO_EXPORT ModelCheck_ContinuityProblem : public ModelCheck_BaseProblem
{
public:
    ModelCheck_ContinuityProblem (ModelCheck_Continuity theContinuity, const opencascade::handle<Standard_Transient>& theSource);

    //! The continuity the geometry has.
    ModelCheck_Continuity Continuity() const;

    //! The curve or surface examined.
    const opencascade::handle<Standard_Transient>& Source() const;

    void Accept (const ModelCheck_ProblemVisitor& theVisitor) const override;
};

} // namespace velto

#endif
