/*
 * Writes the wrap mode as two separate properties and translates the alpha source between its
 * number and its text.
 */
#include <FBXBase_Texture.hxx>

namespace velto {
namespace internal {

void FBXBase_Texture::SetWrapMode (int theU, int theV)
{
    SetIntProperty ("WrapModeU", theU);
    SetIntProperty ("WrapModeV", theV);
}

const char* FBXBase_Texture::AlphaSourceText (int theSource)
{
    switch (theSource) {
        case eRGBIntensity: return "RGB_Intensity";
        case eBlack: return "Black";
        default: return "None";
    }
}

// The match is exact, case included: "black" gives eNone, which AlphaSourceText turns into "None".
int FBXBase_Texture::AlphaSourceOfText (const std::string& theText)
{
    if (theText == "RGB_Intensity") {
        return eRGBIntensity;
    }
    if (theText == "Black") {
        return eBlack;
    }
    return eNone;
}

} // namespace internal
} // namespace velto
