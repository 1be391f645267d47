/*
 * Looks up and appends the layers of a texture stack, kept in the order they were added.
 */
#include <FBXBase_LayeredTexture.hxx>

#include <algorithm>

namespace velto {
namespace internal {

FBXBase_Texture* FBXBase_LayeredTexture::GetTexture (int theIndex) const
{
    return theIndex >= 0 && static_cast<size_t> (theIndex) < myTextures.size() ? myTextures[static_cast<size_t> (theIndex)]
                                                                                : nullptr;
}

bool FBXBase_LayeredTexture::AddTexture (FBXBase_Texture* theTexture)
{
    if (!theTexture || theTexture == this || std::find (myTextures.begin(), myTextures.end(), theTexture) != myTextures.end()) {
        return false;
    }
    // Blend modes and alphas are separate lists that do not grow here and have to be filled
    // separately.
    myTextures.push_back (theTexture);
    return true;
}

} // namespace internal
} // namespace velto
