#ifndef _FBXModelG_TextureFinder_HeaderFile
#define _FBXModelG_TextureFinder_HeaderFile

#include <Base_UTF16String.hxx>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace velto {
namespace internal {

//! Where the texture files an FBX scene names lie inside the folder of its
//! file (Base_Helper::FindFileInside: the folder and its "textures"
//! and "Textures" folders, the last one to three components of the name),
//! each name looked up once for the whole scene: materials share textures,
//! and a scene naming thousands of missing files thousands of times would
//! otherwise ask the file system each time. An empty folder finds nothing.
class VELTO_EXPORT FBXModelG_TextureFinder
{
public:
    explicit FBXModelG_TextureFinder (const Base_UTF16String& theFolder) : myFolder (theFolder) {}

    //! True with the file found for theName in thePath.
    bool Find (const std::string& theName, Base_UTF16String& thePath);

    //! Records that the texture theName (the first name of its file
    //! looked for) is left out, its file found under none of its names.
    void LeaveOut (const std::string& theName);

    //! One WARNING of theFormat on the textures left out, by their number
    //! and the first's file; nothing when none was.
    void TellLeftOut (const std::string& theFormat) const;

private:
    Base_UTF16String                                                      myFolder;
    std::unordered_map<std::string, std::pair<bool, Base_UTF16String> > myFound;
    std::unordered_set<std::string>                                       myLeftOut;
    std::string                                                           myFirstLeftOut;
};

} // namespace internal
} // namespace velto

#endif
