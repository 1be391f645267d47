/*
 * Gives typed access to a shared poly vertex set: the handle wraps a
 * ModelPrs_PolyShapeGeometryImpl, which stores the set.
 */
#ifndef _ModelPrs_PolyShapeGeometry_HeaderFile
#define _ModelPrs_PolyShapeGeometry_HeaderFile

#include <ModelPrs_Geometry.hxx>
#include <ModelPrs_PolyShapeGeometryImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelPrs_PolyShapeGeometry : public ModelPrs_Geometry
{
public:
    explicit ModelPrs_PolyShapeGeometry (const ModelData_PolyVertexSet& theSet);
    explicit ModelPrs_PolyShapeGeometry (const ModelPrs_PolyShapeGeometryImpl* theImpl) : ModelPrs_Geometry (theImpl) {}

    // The cast is unchecked and holds because both constructors accept or create that
    // implementation type.
    const ModelData_PolyVertexSet& PolyShape() const { return static_cast<const ModelPrs_PolyShapeGeometryImpl*> (Impl())->PolyShape(); }
};

} // namespace internal
} // namespace velto

#endif
