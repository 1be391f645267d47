#ifndef _ModelData_FileTextureRepository_HeaderFile
#define _ModelData_FileTextureRepository_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_FileTexture.hxx>

#include <tbb/concurrent_unordered_map.h>
#include <tbb/concurrent_unordered_set.h>

#include <functional>
#include <string>

namespace velto {
namespace internal {

//! Collects the file textures met while a model is written in a native
//! format, gives each image a path relative to the written file and copies
//! the images into the texture folder beside it when the file is closed.
//!
//! Texture paths come from files that were read, so they are not trusted:
//! only regular files with the content of an image are copied, always into
//! the texture folder under a plain file name, and two images with one file
//! name (in different folders) get distinct target names.
//!
//! Insert() and RelativeFilePath() may run on many threads at once;
//! CopyTexturesTo() runs once, after every writer is done.
class VELTO_EXPORT ModelData_FileTextureRepository
{
public:
    //! Agrees with the file-texture equality: it hashes the type, the exact
    //! flags and modes of the parameters and the path, and leaves out the
    //! rotation, scale and translation that the equality compares with a
    //! tolerance (so equal textures always share a bucket).
    class VELTO_EXPORT FileTextureHash
    {
    public:
        size_t operator() (const ModelData_FileTexture& theTexture) const;
    };

    ModelData_FileTextureRepository() {}

    ModelData_FileTextureRepository (const ModelData_FileTextureRepository&)            = delete;
    ModelData_FileTextureRepository& operator= (const ModelData_FileTextureRepository&) = delete;

    //! The folder, relative to the written file and ending with a
    //! separator, that receives the images (the native formats use "Textures/").
    const Base_UTF16String& TextureDirectory() const { return myTextureDirectory; }
    void SetTextureDirectory (const Base_UTF16String& theDirectory) { myTextureDirectory = theDirectory; }

    //! Registers the texture and returns the registered one equal to it (the
    //! given one, or the one registered first). A null texture is not
    //! registered and is returned as it is.
    const ModelData_FileTexture& Insert (const ModelData_FileTexture& theTexture);

    //! Registers a new texture of type Undefined with null parameters.
    const ModelData_FileTexture& Insert (const Base_UTF16String& thePath);

    const ModelData_FileTexture& Insert (const Base_UTF16String&            thePath,
                                         ModelData_TextureType              theType,
                                         const ModelData_TextureParameters& theParameters);

    //! Keeps a file name of the target folder from every texture (the file
    //! that a form writes there itself): a texture of that name is copied
    //! under a numbered variant.
    void ReserveName (const Base_UTF16String& theName);

    //! The texture directory followed by the target file name of a texture
    //! equal to a registered one; empty for a texture that is not registered.
    Base_UTF16String RelativeFilePath (const ModelData_FileTexture& theTexture) const;

    //! Copies every registered image into directory/TextureDirectory().
    //! A texture whose file is no regular image file is left out with a
    //! warning naming it, and the model is written without it. True when
    //! every image was copied or left out so; false when the folder cannot
    //! be created or an image could not be written there (each such image
    //! is logged as a warning and the others are still copied).
    bool CopyTexturesTo (const Base_UTF16String& theDirectory) const;

    //! True when the file starts like an image of a format textures use:
    //! what a model read from an untrusted file names as its texture may be
    //! any file, and only images travel beside a written model.
    static bool IsImage (const std::string& thePath);

private:
    typedef tbb::concurrent_unordered_set<ModelData_FileTexture,
                                          FileTextureHash,
                                          std::equal_to<ModelData_FileTexture> >
        TextureSet;
    typedef tbb::concurrent_unordered_map<Base_UTF16String, Base_UTF16String, Base_UTF16StringHash>
        NameMap;

    //! The target file name of a source path, claimed on first use. Lock-free:
    //! a name belongs to the first source that inserts it; a later source with
    //! the same file name probes numbered variants until it finds its own or a
    //! free one, so one source path always ends up with one name.
    const Base_UTF16String& TargetName (const Base_UTF16String& theSourcePath) const;

private:
    Base_UTF16String myTextureDirectory;
    TextureSet       myTextures;
    mutable NameMap  myFilesToCopy;  //!< target file name -> source path
    mutable NameMap  myTargetNames;  //!< source path -> target file name
};

} // namespace internal
} // namespace velto

#endif
