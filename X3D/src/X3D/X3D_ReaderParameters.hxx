#ifndef _X3D_ReaderParameters_HeaderFile
#define _X3D_ReaderParameters_HeaderFile

#include <Base_ReaderParameters.hxx>
#include <Base_LengthUnit.hxx>

namespace velto {
namespace internal {

//! The X3D reader's options: the common ones only.
class VELTO_EXPORT X3D_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
    X3D_ReaderParametersImpl();
};

//! Options of the X3D reader: file lengths are metres by default.
class VELTO_EXPORT X3D_ReaderParameters : public Base_ReaderParameters
{
public:
    X3D_ReaderParameters();
};

} // namespace internal
} // namespace velto

#endif
