#ifndef _ACISAlgo_Helix_HeaderFile
#define _ACISAlgo_Helix_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>

#include <string>

class Geom_BSplineCurve;

namespace velto {
namespace internal {

class ACISGeom_HelixData;

//! The kernel has no helix: a B-spline within 1e-7 stands for it, with the
//! helix's own parameter (the angle).
class VELTO_EXPORT ACISAlgo_Helix
{
public:
    //! False, and theCurve null, with the reason in theReason when given,
    //! when the approximation gives nothing within its tolerance (a helix of
    //! more turns than a curve's spans can follow gives nothing).
    static bool MakeHelix (const ACISGeom_HelixData& theData, opencascade::handle<Geom_BSplineCurve>& theCurve,
                           std::string* theReason = nullptr);
};

} // namespace internal
} // namespace velto

#endif
