#include <ModelData_BinTransformation.hxx>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace velto {
namespace internal {

// The stream is the kernel object's own image, so reading restores it
// exactly (form included) instead of recomputing it from a matrix.
static_assert (sizeof (gp_Trsf) == ModelData_BinTransformation::Size, "gp_Trsf is stored as its 112-byte image");
static_assert (std::is_trivially_copyable<gp_Trsf>::value, "gp_Trsf is stored as its memory image");

void ModelData_BinTransformation::Encode (const gp_Trsf& theTrsf, char* theBytes)
{
    std::memset (theBytes, 0, Size);
    const double aScale = theTrsf.ScaleFactor();
    const int32_t aForm = static_cast<int32_t> (theTrsf.Form());
    std::memcpy (theBytes, &aScale, 8);
    std::memcpy (theBytes + 8, &aForm, 4);
    const gp_Mat& aMatrix = theTrsf.HVectorialPart();
    double aValues[12];
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            aValues[(r - 1) * 3 + (c - 1)] = aMatrix.Value (r, c);
        }
    }
    aValues[9] = theTrsf.TranslationPart().X();
    aValues[10] = theTrsf.TranslationPart().Y();
    aValues[11] = theTrsf.TranslationPart().Z();
    std::memcpy (theBytes + 16, aValues, sizeof (aValues));
}

bool ModelData_BinTransformation::Decode (const char* theBytes, gp_Trsf& theTrsf)
{
    double aScale = 0.;
    int32_t aForm = 0;
    double aValues[12];
    std::memcpy (&aScale, theBytes, 8);
    std::memcpy (&aForm, theBytes + 8, 4);
    std::memcpy (aValues, theBytes + 16, sizeof (aValues));
    if (aForm < gp_Identity || aForm > gp_Other || !std::isfinite (aScale) || std::fabs (aScale) < 1e-300) {
        return false;
    }
    for (double aValue : aValues) {
        if (!std::isfinite (aValue)) {
            return false;
        }
    }
    char anImage[Size];
    std::memcpy (anImage, theBytes, Size);
    std::memset (anImage + 12, 0, 4);
    std::memcpy (static_cast<void*> (&theTrsf), anImage, Size);
    return true;
}

} // namespace internal
} // namespace velto
