#ifndef _X3DBase_MFString_HeaderFile
#define _X3DBase_MFString_HeaderFile

#include <Base_Macro.hxx>
#include <Base_String.hxx>
#include <X3DBase_HVector.hxx>

namespace velto {
namespace internal {

//! The X3D MFString field: UTF-8 texts.
class VELTO_EXPORT X3DBase_MFString : public X3DBase_HVector<Base_String>
{
public:
    using X3DBase_HVector<Base_String>::X3DBase_HVector;

    DEFINE_STANDARD_RTTIEXT (X3DBase_MFString, X3DBase_HVector<Base_String>)
};

} // namespace internal
} // namespace velto

#endif
