/*
 * Wraps a poly representation as a geometry, either by creating a new implementation or around an
 * existing one, as the implementation does when it accepts a visitor.
 */
#ifndef _ModelPrs_PolyRepGeometry_HeaderFile
#define _ModelPrs_PolyRepGeometry_HeaderFile

#include <ModelPrs_Geometry.hxx>
#include <ModelPrs_PolyRepGeometryImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelPrs_PolyRepGeometry : public ModelPrs_Geometry
{
public:
    explicit ModelPrs_PolyRepGeometry (const ModelData_PolyRepresentation& theRep);
    explicit ModelPrs_PolyRepGeometry (const ModelPrs_PolyRepGeometryImpl* theImpl) : ModelPrs_Geometry (theImpl) {}

    // The cast relies on both constructors passing a ModelPrs_PolyRepGeometryImpl.
    const ModelData_PolyRepresentation& Representation() const { return static_cast<const ModelPrs_PolyRepGeometryImpl*> (Impl())->Representation(); }
};

} // namespace internal
} // namespace velto

#endif
