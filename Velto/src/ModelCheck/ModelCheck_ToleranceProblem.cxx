/*
 * Stores what a tolerance check found and gives it back to the report. A public constructor builds
 * a data object of the matching leaf class and passes it up to the base problem, which hands it
 * out again through Impl(). Accessors cast that object back to the class their constructor
 * created, and SubType() is answered by the leaf's own override. Accept() passes the concrete
 * problem to a visitor.
 */
#include <ModelCheck_ToleranceProblem.hxx>

#include <ModelCheck_ProblemVisitor.hxx>

namespace velto {

namespace {

class ModelCheck_VertexToleranceProblemImpl : public internal::ModelCheck_ToleranceProblemImpl
{
public:
    ModelCheck_VertexToleranceProblemImpl (double theRequired, double theStored)
        : internal::ModelCheck_ToleranceProblemImpl (theStored), myRequired (theRequired)
    {}
    ModelCheck_ProblemType SubType() const override { return ModelCheck_ProblemType::VertexTolerance; }

    // The tolerance that would have been needed; the base class keeps the one tested against.
    double myRequired;
};

class ModelCheck_EdgeToleranceProblemImpl : public internal::ModelCheck_ToleranceProblemImpl
{
public:
    ModelCheck_EdgeToleranceProblemImpl (const TopoDS_Face& theFace, const std::vector<ModelCheck_DeviationSegment>& theSegments,
                                         double theStored)
        : internal::ModelCheck_ToleranceProblemImpl (theStored), myFace (theFace), mySegments (theSegments)
    {}
    ModelCheck_ProblemType SubType() const override { return ModelCheck_ProblemType::EdgeTolerance; }

    TopoDS_Face                              myFace;
    // A copy, so the problem does not depend on the caller's list staying alive.
    std::vector<ModelCheck_DeviationSegment> mySegments;
};

} // namespace

// Protected in the header: a tolerance problem is created through one of the two leaf classes,
// which is what makes their unchecked casts of Impl() valid.
ModelCheck_ToleranceProblem::ModelCheck_ToleranceProblem (const std::shared_ptr<internal::ModelCheck_ToleranceProblemImpl>& theImpl)
    : ModelCheck_BaseProblem (theImpl)
{}

double ModelCheck_ToleranceProblem::StoredTolerance() const
{
    return static_cast<const internal::ModelCheck_ToleranceProblemImpl&> (*Impl()).myStored;
}

ModelCheck_ProblemType ModelCheck_ToleranceProblem::SubType() const
{
    // Only the base data class is assumed here; the virtual call reaches the vertex or edge
    // override.
    return static_cast<const internal::ModelCheck_ToleranceProblemImpl&> (*Impl()).SubType();
}

ModelCheck_VertexToleranceProblem::ModelCheck_VertexToleranceProblem (double theRequired, double theStored)
    : ModelCheck_ToleranceProblem (std::make_shared<ModelCheck_VertexToleranceProblemImpl> (theRequired, theStored))
{}

double ModelCheck_VertexToleranceProblem::ReqTolerance() const
{
    // The static cast holds because the sole constructor of this class creates this data type.
    return static_cast<const ModelCheck_VertexToleranceProblemImpl&> (*Impl()).myRequired;
}

void ModelCheck_VertexToleranceProblem::Accept (const ModelCheck_ProblemVisitor& theVisitor) const
{
    // In this class *this is a vertex problem, so the overload for that type is chosen at compile
    // time.
    theVisitor.Visit (*this);
}

ModelCheck_EdgeToleranceProblem::ModelCheck_EdgeToleranceProblem (const TopoDS_Face&                              theFace,
                                                                  const std::vector<ModelCheck_DeviationSegment>& theSegments,
                                                                  double                                          theStored)
    : ModelCheck_ToleranceProblem (std::make_shared<ModelCheck_EdgeToleranceProblemImpl> (theFace, theSegments, theStored))
{}

const TopoDS_Face& ModelCheck_EdgeToleranceProblem::Face() const
{
    // Returned by reference into the shared data: it lives as long as some problem object holds
    // that data.
    return static_cast<const ModelCheck_EdgeToleranceProblemImpl&> (*Impl()).myFace;
}

const std::vector<ModelCheck_DeviationSegment>& ModelCheck_EdgeToleranceProblem::Segments() const
{
    return static_cast<const ModelCheck_EdgeToleranceProblemImpl&> (*Impl()).mySegments;
}

void ModelCheck_EdgeToleranceProblem::Accept (const ModelCheck_ProblemVisitor& theVisitor) const
{
    theVisitor.Visit (*this);
}

} // namespace velto
