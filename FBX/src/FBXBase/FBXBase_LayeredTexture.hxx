#ifndef _FBXBase_LayeredTexture_HeaderFile
#define _FBXBase_LayeredTexture_HeaderFile

#include <FBXBase_Texture.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Textures stacked in layers, each with a blend mode and an alpha.
class VELTO_EXPORT FBXBase_LayeredTexture : public FBXBase_Texture
{
public:
    const char* ClassName() const override { return "LayeredTexture"; }
    std::string TemplateName() const override { return "FbxLayeredTexture"; }

    int              GetTextureCount() const { return static_cast<int> (myTextures.size()); }
    FBXBase_Texture* GetTexture (int theIndex) const;
    //! Appends a layer; false for null, itself or a texture already in it.
    bool AddTexture (FBXBase_Texture* theTexture);

    //! The file's per-layer blend modes and alphas, as read or set.
    const std::vector<int>&    BlendModes() const { return myBlendModes; }
    std::vector<int>&          BlendModes() { return myBlendModes; }
    const std::vector<double>& Alphas() const { return myAlphas; }
    std::vector<double>&       Alphas() { return myAlphas; }

protected:
    friend class FBXBase_Model;
    FBXBase_LayeredTexture (FBXBase_Model& theModel, int64_t theId, const std::string& theName)
    : FBXBase_Texture (theModel, LayeredTextureKind, theId, theName)
    {
        SetSubClass ("");
    }

private:
    std::vector<FBXBase_Texture*> myTextures;
    std::vector<int>              myBlendModes;
    std::vector<double>           myAlphas;
};

} // namespace internal
} // namespace velto

#endif
