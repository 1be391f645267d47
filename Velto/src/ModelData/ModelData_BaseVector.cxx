#include <ModelData_BaseVector.hxx>

#include <ModelData_Axis1Placement.hxx>
#include <ModelData_Axis2Placement.hxx>
#include <ModelData_Transformation.hxx>

#include <gp_Vec.hxx>

namespace velto {
namespace internal {

// Single-precision vectors (mesh normals) go through a double kernel vector
// and are rounded back, so both precisions give the kernel's results.
namespace ModelData_BaseVectorTool {

template <typename T>
inline gp_Vec ToKernel (const ModelData_BaseVector<T>& theVec)
{
    return gp_Vec (theVec.X(), theVec.Y(), theVec.Z());
}

template <typename T>
inline void FromKernel (const gp_Vec& theKernel, ModelData_BaseVector<T>& theVec)
{
    theVec.SetCoord (T (theKernel.X()), T (theKernel.Y()), T (theKernel.Z()));
}

} // namespace ModelData_BaseVectorTool

template <typename T>
void ModelData_BaseVector<T>::Transform (const ModelData_Transformation& theTrsf)
{
    gp_Vec aV = ModelData_BaseVectorTool::ToKernel (*this);
    aV.Transform (theTrsf);
    ModelData_BaseVectorTool::FromKernel (aV, *this);
}

template <typename T>
void ModelData_BaseVector<T>::Mirror (const ModelData_BaseVector& theAxis)
{
    gp_Vec aV = ModelData_BaseVectorTool::ToKernel (*this);
    aV.Mirror (ModelData_BaseVectorTool::ToKernel (theAxis));
    ModelData_BaseVectorTool::FromKernel (aV, *this);
}

template <typename T>
void ModelData_BaseVector<T>::Mirror (const ModelData_Axis1Placement& theAxis)
{
    gp_Vec aV = ModelData_BaseVectorTool::ToKernel (*this);
    aV.Mirror (static_cast<const gp_Ax1&> (theAxis));
    ModelData_BaseVectorTool::FromKernel (aV, *this);
}

template <typename T>
void ModelData_BaseVector<T>::Mirror (const ModelData_Axis2Placement& thePlane)
{
    gp_Vec aV = ModelData_BaseVectorTool::ToKernel (*this);
    aV.Mirror (static_cast<const gp_Ax2&> (thePlane));
    ModelData_BaseVectorTool::FromKernel (aV, *this);
}

template <typename T>
void ModelData_BaseVector<T>::Rotate (const ModelData_Axis1Placement& theAxis, double theAngle)
{
    gp_Vec aV = ModelData_BaseVectorTool::ToKernel (*this);
    aV.Rotate (static_cast<const gp_Ax1&> (theAxis), theAngle);
    ModelData_BaseVectorTool::FromKernel (aV, *this);
}

template class ModelData_BaseVector<float>;
template class ModelData_BaseVector<double>;

} // namespace internal
} // namespace velto
