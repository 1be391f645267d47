#ifndef _X3DBase_SFRotation_HeaderFile
#define _X3DBase_SFRotation_HeaderFile

namespace velto {
namespace internal {

//! The X3D SFRotation field value: axis x, y, z, then the angle in radians.
//! A new value is the identity rotation (axis 0 0 1, angle 0).
struct X3DBase_SFRotation
{
    double myValue[4] = { 0.0, 0.0, 1.0, 0.0 };

    X3DBase_SFRotation() {}
    X3DBase_SFRotation (double theX, double theY, double theZ, double theAngle)
    : myValue { theX, theY, theZ, theAngle } {}
    explicit X3DBase_SFRotation (const double* theValues)
    : myValue { theValues[0], theValues[1], theValues[2], theValues[3] } {}

    double X() const     { return myValue[0]; }
    double Y() const     { return myValue[1]; }
    double Z() const     { return myValue[2]; }
    double Angle() const { return myValue[3]; }

    const double* Data() const { return myValue; }
    double*       Data()       { return myValue; }
};

} // namespace internal
} // namespace velto

#endif
