#ifndef _ModelCheck_BRepCheckerOptionsImpl_HeaderFile
#define _ModelCheck_BRepCheckerOptionsImpl_HeaderFile

#include <Base_Macro.hxx>
#include <ModelCheck_BRepChecker.hxx>
#include <ModelCheck_Continuity.hxx>

#include <cstdint>
#include <istream>
#include <string>

namespace velto {
namespace internal {

//! The values behind ModelCheck_BRepChecker::Options.
class VELTO_EXPORT ModelCheck_BRepCheckerOptionsImpl
{
public:
    //! Applies the INI text's "VeltoBRepChecker" section to the options, as
    //! LoadFromFile does with a file's text; theName names it in warnings.
    static bool Load (ModelCheck_BRepChecker::Options& theOptions, std::istream& theStream, const std::string& theName);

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
