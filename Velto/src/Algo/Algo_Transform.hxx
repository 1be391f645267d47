#ifndef _Algo_Transform_HeaderFile
#define _Algo_Transform_HeaderFile

#include <Base_Macro.hxx>

class gp_Mat;
class gp_Trsf;
class gp_Trsf2d;
class gp_XYZ;

namespace velto {
namespace internal {

//! Questions every reader and writer asks of a kernel transformation.
class VELTO_EXPORT Algo_Transform
{
public:
    //! Identity within 1e-9 (the kernel confusion / 100): files store
    //! near-identity placements, and an instance needs no location for them.
    static bool IsIdentity (const gp_Trsf& theTrsf);

    //! In 2D only the identity form counts.
    static bool IsIdentity (const gp_Trsf2d& theTrsf);

    //! Sets theResult from the matrix and the translation multiplied by
    //! theFactor; with theApplyScale its scale factor becomes theScale, with
    //! the sign the matrix itself yields (a mirroring matrix turns it
    //! negative). A result equal to the identity is the exact identity.
    //! False, and theResult unchanged, when the values make no placement (a
    //! singular matrix, a zero scale, a value that is not finite).
    static bool Convert (const gp_Mat& theRotation, const gp_XYZ& theTranslation, double theScale,
                         double theFactor, gp_Trsf& theResult, bool theApplyScale);
};

} // namespace internal
} // namespace velto

#endif
