/*
 * Stores a B-rep representation next to the mesher parameters of its base and presents itself to
 * two kinds of visitor.
 */
#ifndef _ModelPrs_BRepRepGeometryImpl_HeaderFile
#define _ModelPrs_BRepRepGeometryImpl_HeaderFile

#include <ModelPrs_BRepGeometryImpl.hxx>

#include <ModelData_BRepRepresentation.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelPrs_BRepRepGeometryImpl : public ModelPrs_BRepGeometryImpl
{
public:
    explicit ModelPrs_BRepRepGeometryImpl (const ModelData_BRepRepresentation& theRep, const ModelAlgo_BRepMesherParameters& theParameters)
        : ModelPrs_BRepGeometryImpl (theParameters), myRep (theRep)
    {}

    const ModelData_BRepRepresentation& Representation() const { return myRep; }

    // This visitor receives the object wrapped as a geometry, so the mesher parameters stay
    // reachable.
    void Accept (ModelPrs_GeometryImpl::Visitor& theVisitor) const override;
    // This one receives the bare representation.
    void Accept (ModelPrs_GeometryVisitor& theVisitor) const override;

private:
    ModelData_BRepRepresentation myRep;
};

} // namespace internal
} // namespace velto

#endif
