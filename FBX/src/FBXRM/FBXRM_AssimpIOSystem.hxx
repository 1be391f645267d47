#ifndef _FBXRM_AssimpIOSystem_HeaderFile
#define _FBXRM_AssimpIOSystem_HeaderFile

#include <Base_Macro.hxx>

#include <assimp/IOSystem.hpp>

#include <cstddef>
#include <string>

namespace velto {
namespace internal {

//! The only file system assimp sees while we import: one buffer under one
//! name. Whatever else an importer asks for (external references, images,
//! included files) is refused, so a hostile file cannot make us open or
//! probe other paths.
class VELTO_EXPORT FBXRM_AssimpIOSystem : public Assimp::IOSystem
{
public:
    //! theData is not owned and must outlive the importer's use. With
    //! theIsFileMapping (theData is a read-only mapping of a file) the pages
    //! the importer has copied are let go as it reads: it keeps its own copy
    //! of the whole text, so the mapping need not stay resident beside it.
    FBXRM_AssimpIOSystem (const std::string& theName, const char* theData, size_t theSize, bool theIsFileMapping = false);

    //! Lets the pages of theData go from the resident memory; they are read
    //! again from the file when touched. theData must lie in a read-only
    //! mapping of a file (in any other memory it would lose its contents).
    static void Release (const char* theData, size_t theSize);

    bool             Exists (const char* theFile) const override;
    char             getOsSeparator() const override { return '/'; }
    Assimp::IOStream* Open (const char* theFile, const char* theMode = "rb") override;
    void             Close (Assimp::IOStream* theFile) override;
    bool             ComparePaths (const char* theOne, const char* theSecond) const override;

private:
    bool isServed (const char* theFile) const;

    std::string myName;
    const char* myData;
    size_t      mySize;
    bool        myIsFileMapping;
};

} // namespace internal
} // namespace velto

#endif
