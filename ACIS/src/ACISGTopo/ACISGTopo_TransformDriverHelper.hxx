#ifndef _ACISGTopo_TransformDriverHelper_HeaderFile
#define _ACISGTopo_TransformDriverHelper_HeaderFile

#include <Base_Macro.hxx>

#include <gp_Trsf.hxx>

namespace velto {
namespace internal {

class ACISTopo_Transform;

//! Builds kernel transformations from ACIS transforms.
class VELTO_EXPORT ACISGTopo_TransformDriverHelper
{
public:
    //! The matrix as linear part, the translation times theUnitCoefficient,
    //! then the ACIS scale with the sign of the matrix (a mirror stays one).
    //! False, and theTrsf left as it was, for values that make no placement.
    static bool Paste (const ACISTopo_Transform& theTransform, double theUnitCoefficient, gp_Trsf& theTrsf);
};

} // namespace internal
} // namespace velto

#endif
