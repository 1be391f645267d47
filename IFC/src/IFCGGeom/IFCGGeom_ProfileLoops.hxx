#ifndef _IFCGGeom_ProfileLoops_HeaderFile
#define _IFCGGeom_ProfileLoops_HeaderFile

#include <IFCGGeom_Profile.hxx>

namespace velto {
namespace internal {

//! A profile's contour of straight segments that crosses itself, parted at
//! its crossings into the simple loops it runs through. A loop that turns
//! against the contour's own turn (the sign of its area) is a twist of the
//! outline, no area of the profile: its face and the solids swept of it
//! are not valid, and their booleans fail.
class VELTO_EXPORT IFCGGeom_ProfileLoops
{
public:
    //! Corners of a contour above which it is left as it is: each parting
    //! may test every pair of its sides.
    static size_t MaxCorners() { return 1024; }

    //! theContour (closed, of straight segments) as the one loop of its
    //! crossings that turns its way, theLeftOut receiving the area of the
    //! loops left out. False, theContour untouched, where it crosses nothing,
    //! holds a curve that is not straight, is not closed, has more than
    //! MaxCorners corners, touches itself other than across two sides (at a
    //! corner, along a side), or keeps more than one loop turning its way.
    static bool Untangle (IFCGGeom_Profile::Contour& theContour, double& theLeftOut);
};

} // namespace internal
} // namespace velto

#endif
