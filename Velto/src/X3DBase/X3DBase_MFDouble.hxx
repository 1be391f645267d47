/*
 * Gives an array of doubles a kernel type of its own; storage, constructors and element access are
 * all inherited from X3DBase_HVector.
 */
#ifndef _X3DBase_MFDouble_HeaderFile
#define _X3DBase_MFDouble_HeaderFile

#include <Base_Macro.hxx>

#include <X3DBase_HVector.hxx>

namespace velto {
namespace internal {

//! The X3D MFDouble field.
class VELTO_EXPORT X3DBase_MFDouble : public X3DBase_HVector<double>
{
public:
    using X3DBase_HVector<double>::X3DBase_HVector;

    DEFINE_STANDARD_RTTIEXT (X3DBase_MFDouble, X3DBase_HVector<double>)
};

} // namespace internal
} // namespace velto

#endif
