#ifndef _X3DBase_MFVec2f_HeaderFile
#define _X3DBase_MFVec2f_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Point2d.hxx>
#include <X3DBase_HVector.hxx>

namespace velto {
namespace internal {

//! The X3D MFVec2f field (texture coordinates). Held in double precision although
//! the X3D type is single precision, so that UV values round-trip exactly.
class VELTO_EXPORT X3DBase_MFVec2f : public X3DBase_HVector<ModelData_Point2d>
{
public:
    using X3DBase_HVector<ModelData_Point2d>::X3DBase_HVector;

    DEFINE_STANDARD_RTTIEXT (X3DBase_MFVec2f, X3DBase_HVector<ModelData_Point2d>)
};

} // namespace internal
} // namespace velto

#endif
