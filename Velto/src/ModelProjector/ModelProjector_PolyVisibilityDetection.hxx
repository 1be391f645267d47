#ifndef _ModelProjector_PolyVisibilityDetection_HeaderFile
#define _ModelProjector_PolyVisibilityDetection_HeaderFile

#include <ModelData_Plane.hxx>
#include <ModelProjector_PolyModelDataExtractor.hxx>

namespace velto {
namespace internal {

//! Marks a projected segment hidden when the ray from its middle towards the
//! viewer meets a triangle in front of it (back faces hide too).
class VELTO_EXPORT ModelProjector_PolyVisibilityDetection
{
public:
    static void Perform (const ModelData_Plane& thePlane, const ModelProjector_TriangleVector& theTriangles, bool theParallel,
                         ModelProjector_PolyCurveVector& theCurves);
};

} // namespace internal
} // namespace velto

#endif
