#ifndef _FBXRM_Parser_HeaderFile
#define _FBXRM_Parser_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>

#include <cstddef>
#include <memory>

namespace velto {
namespace internal {

class FBXBase_Model;

//! Reads an FBX file into a new scene: the file is mapped, recognised as
//! binary (by its magic) or text, its records read, its arrays decoded (in
//! parallel when allowed) and the scene built. Progress goes to the status
//! through the progress callback; a cancelled status stops the read.
//! Collada content goes to assimp's importer instead
//! (FBXRM_AssimpReader).
class VELTO_EXPORT FBXRM_Parser
{
public:
    //! theParallel allows decoding arrays on several threads.
    explicit FBXRM_Parser (const Base_ProgressStatus& theStatus, bool theParallel = true);

    //! The scene of the file, or empty when the file cannot be opened, is
    //! neither an FBX file of version 7 or later nor Collada, is malformed
    //! (the reason is logged as an ERROR) or the read was cancelled.
    std::shared_ptr<FBXBase_Model> Parse (const Base_UTF16String& thePath);

    //! The same from bytes in memory. theIsFileMapping: the bytes are a
    //! read-only mapping of the file, which Collada reading may let go from
    //! memory once the importer has its copy.
    std::shared_ptr<FBXBase_Model> Parse (const char* theData, size_t theSize, bool theIsFileMapping = false);

private:
    Base_ProgressStatus myStatus;
    bool                myParallel;
};

} // namespace internal
} // namespace velto

#endif
