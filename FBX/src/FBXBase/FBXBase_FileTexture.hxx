#ifndef _FBXBase_FileTexture_HeaderFile
#define _FBXBase_FileTexture_HeaderFile

#include <FBXBase_Texture.hxx>

namespace velto {
namespace internal {

//! A texture read from an image file, referenced by path (absolute
//! "FileName" and relative "RelativeFilename" of the file).
class VELTO_EXPORT FBXBase_FileTexture : public FBXBase_Texture
{
public:
    const char* ClassName() const override { return "Texture"; }
    std::string TemplateName() const override { return "FbxFileTexture"; }

    //! UTF-8 paths as the file gives them.
    const std::string& GetFileName() const { return myFileName; }
    void               SetFileName (const std::string& thePath) { myFileName = thePath; }
    const std::string& GetRelativeFileName() const { return myRelativeFileName; }
    void               SetRelativeFileName (const std::string& thePath) { myRelativeFileName = thePath; }

protected:
    friend class FBXBase_Model;
    FBXBase_FileTexture (FBXBase_Model& theModel, int64_t theId, const std::string& theName)
    : FBXBase_Texture (theModel, FileTextureKind, theId, theName)
    {
        SetSubClass ("");
    }

private:
    std::string myFileName;
    std::string myRelativeFileName;
};

} // namespace internal
} // namespace velto

#endif
