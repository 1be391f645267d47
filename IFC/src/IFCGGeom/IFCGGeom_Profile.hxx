#ifndef _IFCGGeom_Profile_HeaderFile
#define _IFCGGeom_Profile_HeaderFile

#include <Base_Macro.hxx>

#include <Geom_Curve.hxx>
#include <Standard_Transient.hxx>
#include <gp_Trsf.hxx>

#include <vector>

namespace velto {
namespace internal {

class IFCGGeom_Profile;
DEFINE_STANDARD_HANDLE (IFCGGeom_Profile, Standard_Transient)

//! A converted profile: an outer contour and the contours of its voids,
//! each an ordered chain of curves in the plane z = 0, already placed at
//! the profile's Position and in model lengths. Shared read-only once it is
//! a generator's result.
class VELTO_EXPORT IFCGGeom_Profile : public Standard_Transient
{
public:
    typedef std::vector<opencascade::handle<Geom_Curve>> Contour;

    explicit IFCGGeom_Profile (const Contour& theOuter) : myOuterContour (theOuter) {}
    IFCGGeom_Profile (const Contour& theOuter, const std::vector<Contour>& theInner)
        : myOuterContour (theOuter), myInnerContours (theInner) {}

    const Contour& OuterContour() const { return myOuterContour; }
    const std::vector<Contour>& InnerContours() const { return myInnerContours; }

    //! Moves every curve, outer contour first; for a profile its own driver
    //! has just made.
    void Transform (const gp_Trsf& theTrsf);

    DEFINE_STANDARD_RTTIEXT (IFCGGeom_Profile, Standard_Transient)

private:
    Contour              myOuterContour;
    std::vector<Contour> myInnerContours;
};

} // namespace internal
} // namespace velto

#endif
