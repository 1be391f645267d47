/*
 * Gives typed access to the mesher parameters held by a B-rep geometry implementation.
 */
#ifndef _ModelPrs_BRepGeometry_HeaderFile
#define _ModelPrs_BRepGeometry_HeaderFile

#include <ModelPrs_BRepGeometryImpl.hxx>
#include <ModelPrs_Geometry.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelPrs_BRepGeometry : public ModelPrs_Geometry
{
public:
    explicit ModelPrs_BRepGeometry (const ModelPrs_BRepGeometryImpl* theImpl) : ModelPrs_Geometry (theImpl) {}

    const ModelAlgo_BRepMesherParameters& BRepMesherParameters() const
    {
        // The downcast is unchecked; it relies on the constructor accepting only this
        // implementation type.
        return static_cast<const ModelPrs_BRepGeometryImpl*> (Impl())->BRepMesherParameters();
    }
};

} // namespace internal
} // namespace velto

#endif
