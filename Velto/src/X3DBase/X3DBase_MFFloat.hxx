#ifndef _X3DBase_MFFloat_HeaderFile
#define _X3DBase_MFFloat_HeaderFile

#include <Base_Macro.hxx>

#include <X3DBase_HVector.hxx>

namespace velto {
namespace internal {

//! The X3D MFFloat field.
class VELTO_EXPORT X3DBase_MFFloat : public X3DBase_HVector<float>
{
public:
    using X3DBase_HVector<float>::X3DBase_HVector;

    DEFINE_STANDARD_RTTIEXT (X3DBase_MFFloat, X3DBase_HVector<float>)
};

} // namespace internal
} // namespace velto

#endif
