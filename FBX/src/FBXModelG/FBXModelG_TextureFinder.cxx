/*
 * Looks up texture files by name and remembers every answer, and separately collects the names of
 * textures left out for one closing warning.
 */
#include <FBXModelG_TextureFinder.hxx>

#include <Base_Helper.hxx>
#include <Base_Logger.hxx>

#include <vector>

namespace velto {
namespace internal {

bool FBXModelG_TextureFinder::Find (const std::string& theName, Base_UTF16String& thePath)
{
    // Failures are remembered as well, so a missing file is searched for once, however many
    // materials name it. thePath is written only on success.
    const auto aKnown = myFound.find (theName);
    if (aKnown != myFound.end()) {
        if (aKnown->second.first) {
            thePath = aKnown->second.second;
        }
        return aKnown->second.first;
    }
    static const std::vector<Base_UTF16String> THE_DIRECTORIES = { Base_UTF16String ("textures"), Base_UTF16String ("Textures") };
    // Goes in as the name to look for and is taken as the path of the file when the search
    // succeeds.
    Base_UTF16String                           aPath (theName.c_str());
    const bool                                 isFound = Base_Helper::FindFileInside (myFolder, aPath, 3, THE_DIRECTORIES);
    myFound.emplace (theName, std::make_pair (isFound, aPath));
    if (isFound) {
        thePath = aPath;
    }
    return isFound;
}

void FBXModelG_TextureFinder::LeaveOut (const std::string& theName)
{
    // A name left out by several materials counts once; the size is 1 after an insertion only for
    // the first name.
    if (myLeftOut.insert (theName).second && myLeftOut.size() == 1) {
        myFirstLeftOut = theName;
    }
}

void FBXModelG_TextureFinder::TellLeftOut (const std::string& theFormat) const
{
    if (myLeftOut.empty()) {
        return;
    }
    VELTO_LOG_WARNING (theFormat << ": " << myLeftOut.size()
                                 << (myLeftOut.size() == 1 ? " texture is left out, its file not found" : " textures are left out, their files not found")
                                 << " beside the file read (the first: \"" << myFirstLeftOut << "\")");
}

} // namespace internal
} // namespace velto
