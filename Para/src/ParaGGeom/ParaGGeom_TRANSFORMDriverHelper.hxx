#ifndef _ParaGGeom_TRANSFORMDriverHelper_HeaderFile
#define _ParaGGeom_TRANSFORMDriverHelper_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>
#include <gp_Trsf.hxx>

namespace velto {
namespace internal {

class TRANSFORM;

//! The placement of an instance from its TRANSFORM node.
class VELTO_EXPORT ParaGGeom_TRANSFORMDriverHelper
{
public:
    //! The rotation matrix's rows, the translation × theCoef and the scale
    //! (negative for a mirroring matrix); the identity within 1e-9 is the
    //! exact identity. False, theResult unchanged, when the values make no
    //! placement (a singular matrix, a zero scale, a value not finite).
    static bool Paste (const opencascade::handle<TRANSFORM>& theTransform, double theCoef, gp_Trsf& theResult);
};

} // namespace internal
} // namespace velto

#endif
