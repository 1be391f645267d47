#ifndef _ModelData_BinTransformation_HeaderFile
#define _ModelData_BinTransformation_HeaderFile

#include <Base_Macro.hxx>

#include <gp_Trsf.hxx>

#include <cstddef>

namespace velto {
namespace internal {

//! The 112-byte transformation of the native binary streams: the fields of
//! the kernel's gp_Trsf as it keeps them (scale factor, form code, 4
//! reserved bytes, the matrix without the scale row by row, translation).
class VELTO_EXPORT ModelData_BinTransformation
{
public:
    static constexpr size_t Size = 112;

    static void Encode (const gp_Trsf& theTrsf, char* theBytes);

    //! False, leaving theTrsf untouched, for bytes no writer produces: a form
    //! code outside the kernel's forms, a value that is not finite or a
    //! scale of 0.
    static bool Decode (const char* theBytes, gp_Trsf& theTrsf);
};

} // namespace internal
} // namespace velto

#endif
