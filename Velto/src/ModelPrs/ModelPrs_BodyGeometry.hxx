/*
 * Gives typed access to a body geometry: the constructors create or take a
 * ModelPrs_BodyGeometryImpl, and Body reads from it.
 */
#ifndef _ModelPrs_BodyGeometry_HeaderFile
#define _ModelPrs_BodyGeometry_HeaderFile

#include <ModelPrs_BRepGeometry.hxx>
#include <ModelPrs_BodyGeometryImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelPrs_BodyGeometry : public ModelPrs_BRepGeometry
{
public:
    explicit ModelPrs_BodyGeometry (const ModelData_Body& theBody, const ModelAlgo_BRepMesherParameters& theParameters);
    explicit ModelPrs_BodyGeometry (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRep, const ModelAlgo_BRepMesherParameters& theParameters);
    explicit ModelPrs_BodyGeometry (const ModelPrs_BodyGeometryImpl* theImpl) : ModelPrs_BRepGeometry (theImpl) {}

    // The static cast holds because each constructor of this class passes a
    // ModelPrs_BodyGeometryImpl to the base.
    const ModelData_Body& Body() const { return static_cast<const ModelPrs_BodyGeometryImpl*> (Impl())->Body(); }
};

} // namespace internal
} // namespace velto

#endif
