/*
 * Keeps a poly vertex set behind the geometry handles and offers it to two kinds of visitor, one
 * receiving a handle and the other the set itself.
 */
#ifndef _ModelPrs_PolyShapeGeometryImpl_HeaderFile
#define _ModelPrs_PolyShapeGeometryImpl_HeaderFile

#include <ModelPrs_GeometryImpl.hxx>

#include <ModelData_PolyVertexSet.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelPrs_PolyShapeGeometryImpl : public ModelPrs_GeometryImpl
{
public:
    explicit ModelPrs_PolyShapeGeometryImpl (const ModelData_PolyVertexSet& theSet)
        : mySet (theSet)
    {}

    // The reference is valid only as long as this object lives.
    const ModelData_PolyVertexSet& PolyShape() const { return mySet; }

    void Accept (ModelPrs_GeometryImpl::Visitor& theVisitor) const override;
    void Accept (ModelPrs_GeometryVisitor& theVisitor) const override;

private:
    ModelData_PolyVertexSet mySet;
};

} // namespace internal
} // namespace velto

#endif
