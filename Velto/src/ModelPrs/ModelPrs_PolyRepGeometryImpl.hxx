/*
 * Stores the representation behind ModelPrs_PolyRepGeometry and offers it to two kinds of visitor.
 */
#ifndef _ModelPrs_PolyRepGeometryImpl_HeaderFile
#define _ModelPrs_PolyRepGeometryImpl_HeaderFile

#include <ModelPrs_GeometryImpl.hxx>

#include <ModelData_PolyRepresentation.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelPrs_PolyRepGeometryImpl : public ModelPrs_GeometryImpl
{
public:
    explicit ModelPrs_PolyRepGeometryImpl (const ModelData_PolyRepresentation& theRep)
        : myRep (theRep)
    {}

    const ModelData_PolyRepresentation& Representation() const { return myRep; }

    // This overload passes the visitor a geometry wrapped around this object; the one below passes
    // the stored representation itself. The argument's type decides which runs.
    void Accept (ModelPrs_GeometryImpl::Visitor& theVisitor) const override;
    void Accept (ModelPrs_GeometryVisitor& theVisitor) const override;

private:
    ModelData_PolyRepresentation myRep;
};

} // namespace internal
} // namespace velto

#endif
