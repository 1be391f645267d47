#ifndef _ModelG_TextureReferences_HeaderFile
#define _ModelG_TextureReferences_HeaderFile

#include <Base_Macro.hxx>

#include <map>
#include <string>

namespace velto {
namespace internal {

//! How the files one writer writes name the texture files of the model:
//! each by its path from the folder the output goes to (where a reader of
//! the output looks for it), or, copied, by its name beside the output.
//! A copy goes through a temporary file renamed onto its name (a link
//! there replaced, never written through), into the folder the output is
//! written in (Base_TemporaryFolder), and never takes the place of a file
//! the run reads (Base_ReadFiles): the texture is then named by its path.
//! A texture whose file is not there, or that cannot be copied, is told.
class VELTO_EXPORT ModelG_TextureReferences
{
public:
    //! theOutput: the file written (UTF-8 bytes, the path it is written to
    //! now); theIsCopied: textures are copied beside it; theWriter names
    //! the writer in messages ("OBJ writer").
    ModelG_TextureReferences (const std::string& theOutput, bool theIsCopied, const std::string& theWriter);

    //! The reference to write for theTexture, a path as the model holds it
    //! (absolute, or from the working folder); the same for every call
    //! with one path.
    std::string Reference (const std::string& theTexture);

    //! theTexture's file as an absolute path.
    static std::string Absolute (const std::string& theTexture);

private:
    std::string reference (const std::string& theTexture);

    std::string                        myOutputFolder; //!< where the output is written now
    std::string                        myFinalFolder;  //!< where it goes, absolute
    bool                               myIsCopied;
    std::string                        myWriter;
    std::map<std::string, std::string> myReferences;   //!< by the model's path
    std::map<std::string, std::string> myCopies;       //!< the source copied under each name
};

} // namespace internal
} // namespace velto

#endif
