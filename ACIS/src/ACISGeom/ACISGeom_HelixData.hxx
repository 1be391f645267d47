#ifndef _ACISGeom_HelixData_HeaderFile
#define _ACISGeom_HelixData_HeaderFile

namespace velto {
namespace internal {

//! A helix as the reader builds its kernel curve from it. The first twelve
//! reals lie as a kernel gp_Ax3 (location, main, y and x directions). The
//! point at t (an angle) is axisRoot + majorRadius cos t startDirection +
//! minorRadius sin t secondDirection + t pitch parameterScale / 2 pi axis.
class ACISGeom_HelixData
{
public:
    double axisRoot[3]        = { 0.0, 0.0, 0.0 };
    double axisDirection[3]   = { 0.0, 0.0, 0.0 };
    double secondDirection[3] = { 0.0, 0.0, 0.0 };
    double startDirection[3]  = { 0.0, 0.0, 0.0 };
    double majorRadius        = 0.0;
    double minorRadius        = 0.0;
    double pitch              = 0.0;
    double radiusChange       = 0.0;
    double startParameter     = 0.0;
    double endParameter       = 6.283185307179586;
    double parameterScale     = 1.0;
};

} // namespace internal
} // namespace velto

#endif
