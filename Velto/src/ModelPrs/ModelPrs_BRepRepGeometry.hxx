/*
 * Wraps a B-rep representation and its mesher parameters as a geometry that forwards reads to its
 * implementation object.
 */
#ifndef _ModelPrs_BRepRepGeometry_HeaderFile
#define _ModelPrs_BRepRepGeometry_HeaderFile

#include <ModelPrs_BRepGeometry.hxx>
#include <ModelPrs_BRepRepGeometryImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelPrs_BRepRepGeometry : public ModelPrs_BRepGeometry
{
public:
    explicit ModelPrs_BRepRepGeometry (const ModelData_BRepRepresentation& theRep, const ModelAlgo_BRepMesherParameters& theParameters);
    // Wraps an existing implementation without copying its representation; Accept uses this to
    // pass itself to a visitor.
    explicit ModelPrs_BRepRepGeometry (const ModelPrs_BRepRepGeometryImpl* theImpl) : ModelPrs_BRepGeometry (theImpl) {}

    const ModelData_BRepRepresentation& Representation() const { return static_cast<const ModelPrs_BRepRepGeometryImpl*> (Impl())->Representation(); }
};

} // namespace internal
} // namespace velto

#endif
