#ifndef _X3DBase_MFColor_HeaderFile
#define _X3DBase_MFColor_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Color.hxx>
#include <X3DBase_HVector.hxx>

namespace velto {
namespace internal {

//! The X3D MFColor field; colours are kept as RGBA so that transparency per
//! vertex survives (written as RGBA where the format allows).
class VELTO_EXPORT X3DBase_MFColor : public X3DBase_HVector<ModelData_Color>
{
public:
    using X3DBase_HVector<ModelData_Color>::X3DBase_HVector;

    DEFINE_STANDARD_RTTIEXT (X3DBase_MFColor, X3DBase_HVector<ModelData_Color>)
};

} // namespace internal

//! Lets colours key the kit's hash containers (and Boost's hash).
inline size_t hash_value (const ModelData_Color& theColor)
{
    return ModelData_ColorHash() (theColor);
}

} // namespace velto

#endif
