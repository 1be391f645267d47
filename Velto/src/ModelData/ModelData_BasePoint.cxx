#include <ModelData_BasePoint.hxx>

#include <ModelData_Axis1Placement.hxx>
#include <ModelData_Axis2Placement.hxx>
#include <ModelData_Transformation.hxx>

#include <gp_Pnt.hxx>

namespace velto {
namespace internal {

// Single-precision points go through a double kernel point and are rounded
// back, so both precisions give the kernel's results.
namespace ModelData_BasePointTool {

template <typename T>
inline gp_Pnt ToKernel (const ModelData_BasePoint<T>& thePoint)
{
    return gp_Pnt (thePoint.X(), thePoint.Y(), thePoint.Z());
}

template <typename T>
inline void FromKernel (const gp_Pnt& theKernel, ModelData_BasePoint<T>& thePoint)
{
    thePoint.SetCoord (T (theKernel.X()), T (theKernel.Y()), T (theKernel.Z()));
}

} // namespace ModelData_BasePointTool

template <typename T>
void ModelData_BasePoint<T>::Transform (const ModelData_Transformation& theTrsf)
{
    gp_Pnt aP = ModelData_BasePointTool::ToKernel (*this);
    aP.Transform (theTrsf);
    ModelData_BasePointTool::FromKernel (aP, *this);
}

template <typename T>
void ModelData_BasePoint<T>::Mirror (const ModelData_BasePoint& thePoint)
{
    gp_Pnt aP = ModelData_BasePointTool::ToKernel (*this);
    aP.Mirror (ModelData_BasePointTool::ToKernel (thePoint));
    ModelData_BasePointTool::FromKernel (aP, *this);
}

template <typename T>
void ModelData_BasePoint<T>::Mirror (const ModelData_Axis1Placement& theAxis)
{
    gp_Pnt aP = ModelData_BasePointTool::ToKernel (*this);
    aP.Mirror (static_cast<const gp_Ax1&> (theAxis));
    ModelData_BasePointTool::FromKernel (aP, *this);
}

template <typename T>
void ModelData_BasePoint<T>::Mirror (const ModelData_Axis2Placement& thePlane)
{
    gp_Pnt aP = ModelData_BasePointTool::ToKernel (*this);
    aP.Mirror (static_cast<const gp_Ax2&> (thePlane));
    ModelData_BasePointTool::FromKernel (aP, *this);
}

template <typename T>
void ModelData_BasePoint<T>::Rotate (const ModelData_Axis1Placement& theAxis, double theAngle)
{
    gp_Pnt aP = ModelData_BasePointTool::ToKernel (*this);
    aP.Rotate (static_cast<const gp_Ax1&> (theAxis), theAngle);
    ModelData_BasePointTool::FromKernel (aP, *this);
}

template class ModelData_BasePoint<float>;
template class ModelData_BasePoint<double>;

} // namespace internal
} // namespace velto
