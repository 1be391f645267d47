#ifndef _ACISGGeom_DataCheck_HeaderFile
#define _ACISGGeom_DataCheck_HeaderFile

#include <Base_Macro.hxx>

#include <gp_XYZ.hxx>

namespace velto {
namespace internal {

class ACISGeom_HelixData;

//! Tests of values read from a file before they reach kernel constructors:
//! SAB carries raw infinities and NaN, and zero vectors cannot be
//! normalised.
class VELTO_EXPORT ACISGGeom_DataCheck
{
public:
    static bool IsFinite (double theValue);
    static bool IsFinite (const gp_XYZ& theValue);

    //! Finite and longer than the kernel's resolution.
    static bool IsDirection (const gp_XYZ& theValue);

    //! Every value finite, a radius above zero and a bounded, non-empty range; a
    //! record with zero vectors gives a description that is not finite.
    static bool IsHelix (const ACISGeom_HelixData& theData);
};

} // namespace internal
} // namespace velto

#endif
