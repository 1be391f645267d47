#ifndef _JTBase_Buffers_HeaderFile
#define _JTBase_Buffers_HeaderFile

#include <cfloat>

namespace velto {
namespace internal {

//! x, y, z of a JT vector (F32 or F64 in the file).
template <typename T>
struct XYZBuffer
{
    T x = T(), y = T(), z = T();
};

//! x, y, z, w of a JT vector.
template <typename T>
struct XYZWBuffer
{
    T x = T(), y = T(), z = T(), w = T();
};

//! An RGB colour of three F32.
struct VeltoRGB
{
    float r = 0.f, g = 0.f, b = 0.f;
};

//! A float box: minimum corner, then maximum corner.
struct BBoxF32
{
    XYZBuffer<float> Min;
    XYZBuffer<float> Max;

    //! The box that adds nothing (minimum +FLT_MAX, maximum -FLT_MAX).
    static BBoxF32 Empty()
    {
        BBoxF32 aBox;
        aBox.Min.x = aBox.Min.y = aBox.Min.z = FLT_MAX;
        aBox.Max.x = aBox.Max.y = aBox.Max.z = -FLT_MAX;
        return aBox;
    }

    //! Grows to hold theOther: a bound moves only when the other's is
    //! strictly outside.
    void Add (const BBoxF32& theOther)
    {
        if (theOther.Min.x < Min.x) Min.x = theOther.Min.x;
        if (theOther.Min.y < Min.y) Min.y = theOther.Min.y;
        if (theOther.Min.z < Min.z) Min.z = theOther.Min.z;
        if (theOther.Max.x > Max.x) Max.x = theOther.Max.x;
        if (theOther.Max.y > Max.y) Max.y = theOther.Max.y;
        if (theOther.Max.z > Max.z) Max.z = theOther.Max.z;
    }
};

} // namespace internal
} // namespace velto

#endif
