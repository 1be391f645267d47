#ifndef _X3DBase_MFVec3d_HeaderFile
#define _X3DBase_MFVec3d_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Point.hxx>
#include <X3DBase_HVector.hxx>

namespace velto {
namespace internal {

//! The X3D MFVec3d field: coordinates in double precision.
class VELTO_EXPORT X3DBase_MFVec3d : public X3DBase_HVector<ModelData_Point>
{
public:
    using X3DBase_HVector<ModelData_Point>::X3DBase_HVector;

    DEFINE_STANDARD_RTTIEXT (X3DBase_MFVec3d, X3DBase_HVector<ModelData_Point>)
};

} // namespace internal
} // namespace velto

#endif
