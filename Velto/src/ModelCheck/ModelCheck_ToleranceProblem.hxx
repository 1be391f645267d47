#ifndef _ModelCheck_ToleranceProblem_HeaderFile
#define _ModelCheck_ToleranceProblem_HeaderFile

#include <ModelCheck_BaseProblem.hxx>
#include <ModelCheck_DeviationSegment.hxx>

#include <TopoDS_Face.hxx>

#include <vector>

namespace velto {

namespace internal {

//! The data shared by both tolerance problems.
class VELTO_EXPORT ModelCheck_ToleranceProblemImpl : public ModelCheck_BaseProblemImpl
{
public:
    explicit ModelCheck_ToleranceProblemImpl (double theStored) : myStored (theStored) {}

    ModelCheck_ProblemType         Type() const override { return ModelCheck_ProblemType::Tolerance; }
    ModelCheck_ErrorLevel          Level() const override { return ModelCheck_ErrorLevel::Warning2; }
    virtual ModelCheck_ProblemType SubType() const = 0;

    double myStored;
};

} // namespace internal

//! A stored tolerance too small for the geometry it covers.
class VELTO_EXPORT ModelCheck_ToleranceProblem : public ModelCheck_BaseProblem
{
public:
    //! The tolerance the geometry was tested against.
    double StoredTolerance() const;

    //! VertexTolerance or EdgeTolerance.
    ModelCheck_ProblemType SubType() const;

protected:
    explicit ModelCheck_ToleranceProblem (const std::shared_ptr<internal::ModelCheck_ToleranceProblemImpl>& theImpl);
};

//! A vertex whose tolerance does not reach the ends of an edge it bounds.
class VELTO_EXPORT ModelCheck_VertexToleranceProblem : public ModelCheck_ToleranceProblem
{
public:
    ModelCheck_VertexToleranceProblem (double theRequired, double theStored);

    double ReqTolerance() const;

    void Accept (const ModelCheck_ProblemVisitor& theVisitor) const override;
};

//! An edge whose 3D curve and curve on a face lie farther apart than its
//! tolerance: the ranges where they do (curve 1 the 3D curve).
class VELTO_EXPORT ModelCheck_EdgeToleranceProblem : public ModelCheck_ToleranceProblem
{
public:
    ModelCheck_EdgeToleranceProblem (const TopoDS_Face&                              theFace,
                                     const std::vector<ModelCheck_DeviationSegment>& theSegments,
                                     double                                          theStored);

    const TopoDS_Face&                              Face() const;
    const std::vector<ModelCheck_DeviationSegment>& Segments() const;

    void Accept (const ModelCheck_ProblemVisitor& theVisitor) const override;
};

} // namespace velto

#endif
