#ifndef _ModelData_ProjectedModelImpl_HeaderFile
#define _ModelData_ProjectedModelImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_Curve2d.hxx>
#include <ModelData_Plane.hxx>

#include <vector>

namespace velto {
namespace internal {

typedef std::vector<ModelData_Curve2d, Base_Allocator<ModelData_Curve2d>> ModelData_Curve2dVector;

//! The record behind ModelData_ProjectedModel: made once, never changed, so
//! several threads may read it.
class VELTO_EXPORT ModelData_ProjectedModelImpl
{
public:
    ModelData_ProjectedModelImpl (const ModelData_Curve2dVector& theCurves, const ModelData_Plane& thePlane)
        : myCurves (theCurves), myPlane (thePlane)
    {
    }

    const ModelData_Curve2dVector& Curves() const { return myCurves; }
    const ModelData_Plane&         ProjectionPlane() const { return myPlane; }

private:
    ModelData_Curve2dVector myCurves;
    ModelData_Plane         myPlane;
};

} // namespace internal
} // namespace velto

#endif
