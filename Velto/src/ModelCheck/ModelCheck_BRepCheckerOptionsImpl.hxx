#ifndef _ModelCheck_BRepCheckerOptionsImpl_HeaderFile
#define _ModelCheck_BRepCheckerOptionsImpl_HeaderFile

#include <ModelCheck_Continuity.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! The values behind ModelCheck_BRepChecker::Options.
class ModelCheck_BRepCheckerOptionsImpl
{
public:
    int32_t               myTools                  = 63;
    ModelCheck_Continuity mySurfaceContinuity      = ModelCheck_Continuity::G1;
    ModelCheck_Continuity myCurveContinuity        = ModelCheck_Continuity::G1;
    uint64_t              myOverlapControlPoints   = 21;
    double                myAllowedOverlap         = 40.;
    double                myWireBBoxDiagLength     = -1.;
    double                myEdgeBBoxDiagLength     = -1.;
    uint64_t              myToleranceControlPoints = 21;
    double                myToleranceThreshold     = -1.;
    bool                  myUseSameParam           = false;
};

} // namespace internal
} // namespace velto

#endif
