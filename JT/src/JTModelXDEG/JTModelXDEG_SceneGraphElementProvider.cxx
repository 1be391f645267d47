/*
 * Loads an external JT file into a scene graph element when that element is fed. Feed() has
 * Resolve() turn the stored name into a real path, checks that path against the files being
 * converted above, reads the file and transfers its model with the shared context. The file chain
 * carries the state of the descent: the folder in which nested names are looked up first, and the
 * files already open on the way down. Failures are logged and do not stop the conversion of the
 * rest.
 */
#include <JTModelXDEG_SceneGraphElementProvider.hxx>

#include <JTModelXDEG_LSGConverterContext.hxx>

#include <JTBase_Model.hxx>
#include <JTBase_Tools.hxx>
#include <JT_Reader.hxx>
#include <JT_Reader_Private.hxx>

#include <Base_Exception.hxx>
#include <Base_Logger.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <Standard_Failure.hxx>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace velto {
namespace internal {

JTModelXDEG_SceneGraphElementProvider::JTModelXDEG_SceneGraphElementProvider (const TCollection_ExtendedString&                       theFileName,
                                                                              const std::shared_ptr<JTModelXDEG_LSGConverterContext>& theContext,
                                                                              const JTModelXDEG_LSGConverter::ContextData&            theData)
    : myFileName (theFileName), myContext (theContext), myData (theData)
{}

std::string JTModelXDEG_SceneGraphElementProvider::RealPath (const std::string& thePath)
{
    char        aBuffer[PATH_MAX];
    // realpath() resolves symbolic links and "." or ".." parts, and fails for a path that does not
    // exist; it needs a buffer of PATH_MAX bytes.
    const char* aResult = ::realpath (thePath.c_str(), aBuffer);
    return aResult ? std::string (aResult) : std::string();
}

namespace {

//! The folder with a trailing '/' ("./" for none).
std::string JTModelXDEG_SceneGraphElementProvider_Folder (const TCollection_ExtendedString& theDirectory)
{
    std::string aFolder = JTBase_Tools::ToUTF8 (theDirectory);
    for (char& aChar : aFolder) {
        // Names written with backslashes are brought to '/', the only separator the path checks
        // look for.
        aChar = aChar == '\\' ? '/' : aChar;
    }
    if (aFolder.empty()) {
        return "./";
    }
    return aFolder.back() == '/' ? aFolder : aFolder + "/";
}

} // namespace

std::string JTModelXDEG_SceneGraphElementProvider::Resolve (const TCollection_ExtendedString&          theName,
                                                            const JTModelXDEG_LSGConverter::FileChain& theChain,
                                                            const TCollection_ExtendedString&          theRootDirectory,
                                                            std::string&                               theReason,
                                                            bool*                                      theIsMissing)
{
    std::string aName;
    for (int i = 1; i <= theName.Length(); ++i) {
        // This must precede the use of c_str(): a C string ends at the first NUL, so the path
        // opened would differ from the name checked.
        if (theName.Value (i) == 0) {
            theReason = "its name holds a NUL character";
            return std::string();
        }
    }
    aName = JTBase_Tools::ToUTF8 (theName);
    for (char& aChar : aName) {
        aChar = aChar == '\\' ? '/' : aChar;
    }
    if (aName.empty()) {
        theReason = "its name is empty";
        return std::string();
    }
    // The second test catches drive names such as "C:/a.jt".
    if (aName.front() == '/' || (aName.size() > 1 && aName[1] == ':')) {
        theReason = "its name is an absolute path";
        return std::string();
    }
    // Whole parts are compared, so "a/../b.jt" is refused while "a..b.jt" passes. The last part
    // ends at the end of the name, which sets aStart past it and stops the loop.
    for (size_t aStart = 0; aStart <= aName.size();) {
        const size_t anEnd = std::min (aName.find ('/', aStart), aName.size());
        if (aName.compare (aStart, anEnd - aStart, "..") == 0) {
            theReason = "its name climbs out of its folder with \"..\"";
            return std::string();
        }
        aStart = anEnd + 1;
    }
    // The root is made real too, because it is compared with real paths below; a link in it would
    // otherwise make every file seem to lie outside.
    const std::string aRoot = RealPath (JTModelXDEG_SceneGraphElementProvider_Folder (theRootDirectory));
    if (aRoot.empty()) {
        theReason = "the folder of the file read first cannot be found";
        return std::string();
    }
    // The order matters when both folders hold a file of this name: the one beside the naming file
    // wins.
    const std::string aCandidates[2] = {JTModelXDEG_SceneGraphElementProvider_Folder (theChain.Directory) + aName,
                                        JTModelXDEG_SceneGraphElementProvider_Folder (theRootDirectory) + aName};
    for (const std::string& aCandidate : aCandidates) {
        const std::string aPath = RealPath (aCandidate);
        if (aPath.empty()) {
            continue;
        }
        // A common prefix is not enough: with the root "/data/a", the path "/data/ab/x.jt" begins
        // alike but has 'b' where a '/' must follow. The root "/" already ends in its separator
        // and is exempt from that second test.
        if (aPath.compare (0, aRoot.size(), aRoot) != 0 || (aRoot != "/" && aPath.size() > aRoot.size() && aPath[aRoot.size()] != '/')) {
            theReason = "its real path " + aPath + " leaves the folder of the file read first";
            return std::string();
        }
        struct stat aStat;
        // The first candidate that exists settles the outcome; if it is refused here or above, the
        // second folder is not tried.
        if (::stat (aPath.c_str(), &aStat) != 0 || !S_ISREG (aStat.st_mode)) {
            theReason = "it is not a regular file";
            return std::string();
        }
        return aPath;
    }
    theReason = "it was not found";
    // Set on this path alone, so the caller can tell a lost file from a refused one.
    if (theIsMissing) {
        *theIsMissing = true;
    }
    return std::string();
}

void JTModelXDEG_SceneGraphElementProvider::TellNotRead (const TCollection_ExtendedString& theName, const std::string& theReason,
                                                         bool theIsMissing)
{
    if (theIsMissing) {
        VELTO_LOG_ERROR ("External JT file " << JTBase_Tools::ToUTF8 (theName) << " is not read: " << theReason << "; left empty");
    } else {
        VELTO_LOG_WARNING ("External JT file " << JTBase_Tools::ToUTF8 (theName) << " is not read: " << theReason);
    }
}

void JTModelXDEG_SceneGraphElementProvider::Feed (ModelData_SceneGraphElement& theElement) const
{
    // Without a context or a chain there is no folder to resolve the name against.
    if (!myContext || !myData.Chain) {
        return;
    }
    std::string       aReason;
    bool              isMissing = false;
    const std::string aPath     = Resolve (myFileName, *myData.Chain, myContext->Directory(), aReason, &isMissing);
    if (aPath.empty()) {
        TellNotRead (myFileName, aReason, isMissing);
        return;
    }
    for (const std::string& aFile : myData.Chain->Files) {
        // A match means the file contains itself, directly or through others, and reading it again
        // would never end. Only files above this node are listed, so the same file may still
        // appear in separate branches.
        if (aFile == aPath) {
            VELTO_LOG_WARNING ("External JT file " << aPath << " is already being converted above this node; left empty");
            return;
        }
    }
    JT_Reader aReader;
    // The nested read uses the options of the first one.
    aReader.Parameters() = myContext->Parameters();
    try {
        std::shared_ptr<JTBase_Model> aModel;
        if (aReader.ReadFile (myContext->Factory(), Base_UTF16String (aPath.c_str()))) {
            aModel = static_cast<const JT_Reader_Private&> (*aReader.Private()).Model();
        }
        if (!aModel) {
            // The reader told why; the user must also learn which file.
            VELTO_LOG_ERROR ("Unable to read external JT file " << aPath << "; left empty");
        } else {
            // The chain is copied because other providers may share the original; adding this file
            // there would make them take it for one of their own ancestors.
            std::shared_ptr<JTModelXDEG_LSGConverter::FileChain> aChain = std::make_shared<JTModelXDEG_LSGConverter::FileChain> (*myData.Chain);
            const size_t                                         aSlash = aPath.find_last_of ('/');
            // The slash is kept: "/data/sub/b.jt" gives "/data/sub/", where names inside that file
            // are looked up first.
            aChain->Directory = TCollection_ExtendedString (aPath.substr (0, aSlash + 1).c_str(), Standard_True);
            aChain->Files.push_back (aPath);
            JTModelXDEG_LSGConverter::ContextData aData = myData;
            aData.Chain                                 = aChain;
            // Passing the same context keeps the root folder unchanged, so deeper files are held
            // to the folder of the file read first.
            JT_Reader_Private::Transfer (aModel, theElement, myContext, aData);
        }
    } catch (const Base_Exception& anException) {
        // The handlers end the failure here, so one unreadable external file does not abort
        // whoever asked for this element's content.
        VELTO_LOG_ERROR ("Unable to read external JT file " << aPath << ": " << anException.What());
    } catch (const std::exception& anException) {
        VELTO_LOG_ERROR ("Unable to read external JT file " << aPath << ": " << anException.what());
    } catch (const Standard_Failure& aFailure) {
        VELTO_LOG_ERROR ("Unable to read external JT file " << aPath << ": " << aFailure.GetMessageString());
    }
}

} // namespace internal
} // namespace velto
