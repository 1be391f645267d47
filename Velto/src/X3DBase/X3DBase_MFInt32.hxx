#ifndef _X3DBase_MFInt32_HeaderFile
#define _X3DBase_MFInt32_HeaderFile

#include <Base_Macro.hxx>

#include <X3DBase_HVector.hxx>

namespace velto {
namespace internal {

//! The X3D MFInt32 field: 32-bit signed integers (index lists, counts).
class VELTO_EXPORT X3DBase_MFInt32 : public X3DBase_HVector<int>
{
public:
    using X3DBase_HVector<int>::X3DBase_HVector;

    DEFINE_STANDARD_RTTIEXT (X3DBase_MFInt32, X3DBase_HVector<int>)
};

} // namespace internal
} // namespace velto

#endif
