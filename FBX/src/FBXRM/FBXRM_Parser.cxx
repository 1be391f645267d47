/*
 * Turns a path or a block of bytes into a scene model, and returns an empty pointer when that does
 * not work out. The path overload only obtains the bytes; the byte overload chooses between
 * Collada, binary FBX and text FBX by looking at the content, never at the file name. Both FBX
 * readers fill the same record tree, which then goes through array decoding and scene building in
 * that order. A stage reports failure by throwing, which ends in a logged error, while a refused
 * progress report ends the read without a message from here.
 */
#include <FBXRM_Parser.hxx>

#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <FBXBase_Error.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_Progress.hxx>
#include <FBXRM_ArrayDecoder.hxx>
#include <FBXRM_AssimpReader.hxx>
#include <FBXRM_BinaryReader.hxx>
#include <FBXRM_SceneBuilder.hxx>
#include <FBXRM_TextReader.hxx>
#include <FBXUtility_ModelHelper.hxx>

#include <iterator>
#include <vector>

namespace velto {
namespace internal {

FBXRM_Parser::FBXRM_Parser (const Base_ProgressStatus& theStatus, bool theParallel)
: myStatus (theStatus), myParallel (theParallel)
{}

std::shared_ptr<FBXBase_Model> FBXRM_Parser::Parse (const Base_UTF16String& thePath)
{
    Base_IFStream aFile (thePath, true);
    if (aFile.IsOpen() && aFile.MMapData()) {
        // The mapping belongs to aFile, which lives until this call has returned, so the bytes
        // stay valid for the whole parse.
        return Parse (aFile.MMapData(), aFile.MMapSize(), true);
    }
    // An empty file cannot be mapped: read what is there the plain way.
    Base_IFStream aPlain (thePath, false);
    if (!aPlain.IsOpen()) {
        VELTO_LOG_ERROR ("FBX: cannot open " << thePath);
        return std::shared_ptr<FBXBase_Model>();
    }
    const std::vector<char> aBytes ((std::istreambuf_iterator<char> (aPlain.Stream())), std::istreambuf_iterator<char>());
    // An empty file gives size 0 and possibly a null pointer; the size test in the other overload
    // runs before the bytes are looked at. The mapping flag stays false because these bytes belong
    // to a vector.
    return Parse (aBytes.data(), aBytes.size());
}

std::shared_ptr<FBXBase_Model> FBXRM_Parser::Parse (const char* theData, size_t theSize, bool theIsFileMapping)
{
    Base_ProgressScope aScope (myStatus, -1.f);
    const Base_ProgressStatus& aStatus = myStatus;
    // Reading the records is the first half of the work, the rest decoding and building.
    const std::function<bool (double)> aProgress = [&aStatus] (double theShare) {
        // A reader's share of 0.5 is shown as 25 percent.
        return FBXBase_Progress::Report (aStatus, static_cast<float> (50.0 * theShare));
    };
    try {
        if (theSize == 0) {
            throw FBXBase_Error ("FBX: the file is empty");
        }
        if (!FBXRM_BinaryReader::IsBinary (theData, theSize)) {
            // Collada is left to assimp's importer; anything else must be
            // text FBX.
            const FBXRM_AssimpReader::Content aContent = FBXRM_AssimpReader::Recognize (theData, theSize);
            // Unknown content falls through to the text reader, whose header test below then
            // rejects what is not FBX.
            if (aContent != FBXRM_AssimpReader::Unknown) {
                const std::function<bool (double)> aWhole = [&aStatus] (double theShare) {
                    return FBXBase_Progress::Report (aStatus, static_cast<float> (100.0 * theShare));
                };
                return FBXRM_AssimpReader::Read (theData, theSize, aContent, aWhole, theIsFileMapping);
            }
        }
        FBXBase_Record aRoot;
        // Stays 0 for text input, and the scene builder receives that 0.
        unsigned int   aBinaryVersion = 0;
        bool           isRead         = false;
        if (FBXRM_BinaryReader::IsBinary (theData, theSize)) {
            FBXRM_BinaryReader aReader (theData, theSize);
            isRead         = aReader.Read (aRoot, aProgress);
            aBinaryVersion = aReader.Version();
        } else {
            FBXRM_TextReader aReader (theData, theSize);
            isRead = aReader.Read (aRoot, aProgress);
            // Tested only after a complete read, so a stopped one is not reported as a malformed
            // file.
            if (isRead && !aRoot.Find ("FBXHeaderExtension")) {
                throw FBXBase_Error ("FBX: the file is neither binary FBX nor has a text FBX header");
            }
            // Text has no footer: a file cut between whole blocks is caught
            // by the blocks every scene has.
            if (isRead && (!aRoot.Find ("Objects") || !aRoot.Find ("Connections"))) {
                throw FBXBase_Error ("FBX: the text file has no Objects or no Connections block (cut short?)");
            }
        }
        if (!isRead || !FBXBase_Progress::Report (aStatus, 50.f)) {
            return std::shared_ptr<FBXBase_Model>();
        }
        // Only the arrays the scene takes are inflated: a file of many
        // highly compressed arrays it never reads costs nothing.
        Base_DecompressionBudget aBudget (theSize);
        FBXRM_ArrayDecoder::Decode (FBXRM_SceneBuilder::ReadArrays (aRoot), myParallel, aBudget, theData);
        if (!FBXBase_Progress::Report (aStatus, 80.f)) {
            return std::shared_ptr<FBXBase_Model>();
        }
        std::shared_ptr<FBXBase_Model> aModel = FBXUtility_ModelHelper::CreateModel();
        FBXRM_SceneBuilder (*aModel).Build (aRoot, aBinaryVersion);
        // Refusing even this last report drops the finished model: the caller gets a whole scene
        // or none.
        if (!FBXBase_Progress::Report (aStatus, 100.f)) {
            return std::shared_ptr<FBXBase_Model>();
        }
        return aModel;
    } catch (const FBXBase_Error& anError) {
        VELTO_LOG_ERROR (anError.what());
    } catch (const std::bad_alloc&) {
        VELTO_LOG_ERROR ("FBX: not enough memory to read the file");
    }
    return std::shared_ptr<FBXBase_Model>();
}

} // namespace internal
} // namespace velto
