#ifndef _FBXBase_Vector3_HeaderFile
#define _FBXBase_Vector3_HeaderFile

namespace velto {
namespace internal {

//! Three doubles: a point, a direction, Euler angles in degrees, a colour or
//! a scaling, as FBX properties and control points hold them.
struct FBXBase_Vector3
{
    double myData[3];

    FBXBase_Vector3() : myData { 0.0, 0.0, 0.0 } {}
    FBXBase_Vector3 (double theX, double theY, double theZ) : myData { theX, theY, theZ } {}

    double  operator[] (int theIndex) const { return myData[theIndex]; }
    double& operator[] (int theIndex) { return myData[theIndex]; }

    bool operator== (const FBXBase_Vector3& theOther) const
    {
        return myData[0] == theOther.myData[0] && myData[1] == theOther.myData[1] && myData[2] == theOther.myData[2];
    }
    bool operator!= (const FBXBase_Vector3& theOther) const { return !(*this == theOther); }
};

} // namespace internal
} // namespace velto

#endif
