#ifndef _X3DBase_MFVec3f_HeaderFile
#define _X3DBase_MFVec3f_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_BaseVector.hxx>
#include <X3DBase_HVector.hxx>

namespace velto {
namespace internal {

//! The X3D MFVec3f field (normals), single precision.
class VELTO_EXPORT X3DBase_MFVec3f : public X3DBase_HVector<ModelData_BaseVector<float> >
{
public:
    using X3DBase_HVector<ModelData_BaseVector<float>>::X3DBase_HVector;

    DEFINE_STANDARD_RTTIEXT (X3DBase_MFVec3f, X3DBase_HVector<ModelData_BaseVector<float>>)
};

} // namespace internal
} // namespace velto

#endif
