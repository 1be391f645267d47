#ifndef _ACISAlgo_Helix_HeaderFile
#define _ACISAlgo_Helix_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>

class Geom_BSplineCurve;

namespace velto {
namespace internal {

class ACISGeom_HelixData;

//! The kernel has no helix: a B-spline within 1e-7 stands for it, with the
//! helix's own parameter (the angle).
class VELTO_EXPORT ACISAlgo_Helix
{
public:
    //! False, and theCurve null, when the approximation gives nothing.
    static bool MakeHelix (const ACISGeom_HelixData& theData, opencascade::handle<Geom_BSplineCurve>& theCurve);
};

} // namespace internal
} // namespace velto

#endif
