/*
 * Decides how an output file names each texture and, when asked, copies the image beside that
 * output. Reference answers from a cache and otherwise calls reference, which works out the
 * relative path first and falls back to it whenever a copy is ruled out or fails. Two folders are
 * kept apart throughout: bytes are written to the current output folder, while paths and clashes
 * are judged against the final one. The object remembers copies by file name, so one instance
 * should serve all the textures of an output.
 */
#include <ModelG_TextureReferences.hxx>

#include <Base_Logger.hxx>
#include <Base_ReadFiles.hxx>
#include <Base_TemporaryFile.hxx>
#include <Base_TemporaryFolder.hxx>
#include <ModelData_FileTextureRepository.hxx>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace velto {
namespace internal {

namespace fs = std::filesystem;

ModelG_TextureReferences::ModelG_TextureReferences (const std::string& theOutput, bool theIsCopied, const std::string& theWriter)
: myIsCopied (theIsCopied),
  myWriter (theWriter)
{
    std::error_code anError;
    const fs::path  aNow   = fs::path (theOutput).parent_path();
    const fs::path  aFinal = fs::path (Base_TemporaryFolder::Final (theOutput)).parent_path();
    // A bare file name has an empty parent path, which stands for the working folder.
    myOutputFolder         = aNow.empty() ? std::string (".") : aNow.string();
    myFinalFolder          = fs::absolute (aFinal.empty() ? fs::path (".") : aFinal, anError).lexically_normal().string();
}

std::string ModelG_TextureReferences::Absolute (const std::string& theTexture)
{
    std::error_code anError;
    const fs::path  aPath = fs::absolute (fs::path (theTexture), anError);
    // Normalised by text alone, so "/a/x/../b.png" becomes "/a/b.png" without links being
    // resolved. If the path cannot be made absolute, the text comes back unchanged.
    return anError ? theTexture : aPath.lexically_normal().string();
}

std::string ModelG_TextureReferences::Reference (const std::string& theTexture)
{
    const auto aKnown = myReferences.find (theTexture);
    if (aKnown != myReferences.end()) {
        return aKnown->second;
    }
    const std::string aReference = reference (theTexture);
    // Fallback answers are remembered as well, so a texture used by many materials is tried, and
    // warned about, once.
    myReferences.emplace (theTexture, aReference);
    return aReference;
}

std::string ModelG_TextureReferences::reference (const std::string& theTexture)
{
    if (theTexture.empty()) {
        return std::string(); // no file: a reader left it out, and told it
    }
    const fs::path  aSource (Absolute (theTexture));
    std::error_code anError;
    // By its path from where the output goes: what a reader of the output
    // opens, wherever the run was started.
    fs::path aRelative = aSource.lexically_relative (fs::path (myFinalFolder));
    // For output in /out/run, /tex/a.png becomes "../../tex/a.png". The relative path is empty
    // where the two share no root, as on different Windows drives, and the absolute path is used.
    // The generic form writes forward slashes on each platform.
    const std::string aByPath = aRelative.empty() ? aSource.generic_string() : aRelative.generic_string();
    if (!fs::is_regular_file (aSource, anError) || anError) {
        VELTO_LOG_WARNING (myWriter << ": the texture file \"" << theTexture << "\" is not found; the output names it as \"" << aByPath << "\"");
        return aByPath;
    }
    if (!myIsCopied) {
        return aByPath;
    }
    const std::string aName  = aSource.filename().string();
    const fs::path    aFinal = fs::path (myFinalFolder) / aName;
    // Compares the files themselves, not their spelling, so a texture reached through a link is
    // recognised too. A missing target just lets the copy go on.
    if (fs::equivalent (aFinal, aSource, anError) && !anError) {
        return aName; // already beside the output
    }
    if (!ModelData_FileTextureRepository::IsImage (aSource.string())) {
        // A model read from a file may name any file as its texture: only
        // images travel beside the output.
        VELTO_LOG_WARNING (myWriter << ": the texture \"" << aSource.string() << "\" is not copied beside the output: it is not an image; the output "
                                    << "names it by its path \"" << aByPath << "\"");
        return aByPath;
    }
    const auto aCopied = myCopies.find (aName);
    if (aCopied != myCopies.end()) {
        // Reached when two spellings of one path lead to the same file, since the cache in
        // Reference is keyed by the text given. With /a/wood.png copied, /b/wood.png fails this
        // test and keeps its path.
        if (aCopied->second == aSource.string()) {
            return aName;
        }
        VELTO_LOG_WARNING (myWriter << ": the texture \"" << aSource.string() << "\" is not copied beside the output, where another of its name ("
                                    << aCopied->second << ") is; the output names it by its path \"" << aByPath << "\"");
        return aByPath;
    }
    // Checked by the final path, since that is where the copy would end up replacing a file still
    // needed as input.
    if (!Base_ReadFiles::Find (aFinal.string()).empty()) {
        VELTO_LOG_WARNING (myWriter << ": the texture \"" << aSource.string() << "\" is not copied onto " << aFinal.string()
                                    << ", a file this run reads; the output names it by its path \"" << aByPath << "\"");
        return aByPath;
    }
    std::ifstream     aStream (aSource, std::ios::binary);
    std::vector<char> aBytes ((std::istreambuf_iterator<char> (aStream)), std::istreambuf_iterator<char>());
    const std::string aTarget    = (fs::path (myOutputFolder) / aName).string();
    // Asked before the write, because afterwards the target exists either way.
    const std::vector<std::string> aReplaced = Base_TemporaryFolder::Replacing ({ aTarget });
    if (aStream.bad() || !Base_TemporaryFile::WriteWhole (aTarget, aBytes.data(), aBytes.size())) {
        VELTO_LOG_WARNING (myWriter << ": the texture \"" << aSource.string() << "\" could not be copied to " << aFinal.string()
                                    << "; the output names it by its path \"" << aByPath << "\"");
        return aByPath;
    }
    Base_TemporaryFolder::NoteWritten ({ aTarget });
    if (!aReplaced.empty()) {
        VELTO_LOG_WARNING (myWriter << ": " << aReplaced.front() << " existed and is replaced by the texture \"" << aSource.string() << "\"");
    }
    // Recorded only after a successful write, so a failed copy leaves the name free for another
    // texture.
    myCopies.emplace (aName, aSource.string());
    return aName;
}

} // namespace internal
} // namespace velto
