/*
 * Keeps a width and height together, zero by default, and compares them exactly.
 */
#ifndef _ModelPrs_Size_HeaderFile
#define _ModelPrs_Size_HeaderFile

#include <cstdint>

namespace velto {

//! A drawing area in pixels.
struct ModelPrs_Size
{
    int32_t Width  = 0;
    int32_t Height = 0;

    // Has to be requested explicitly, because declaring the constructor below suppresses the
    // implicit one.
    ModelPrs_Size() = default;
    ModelPrs_Size (int32_t theWidth, int32_t theHeight) : Width (theWidth), Height (theHeight) {}

    bool operator== (const ModelPrs_Size& theOther) const
    {
        return Width == theOther.Width && Height == theOther.Height;
    }
    bool operator!= (const ModelPrs_Size& theOther) const { return !(*this == theOther); }
};

} // namespace velto

#endif
