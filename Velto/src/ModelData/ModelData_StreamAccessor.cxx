/*
 * Loads one length-prefixed payload from a file stream shared with other accessors, holding the
 * stream's mutex from the seek to the last read so that no other load can move the position in
 * between.
 */
#include <ModelData_StreamAccessor.hxx>

#include <ModelData_BinFormatHelper.hxx>

#include <Base_IFStream.hxx>

#include <istream>
#include <mutex>

namespace velto {
namespace internal {

ModelData_StreamAccessor::ModelData_StreamAccessor (const std::shared_ptr<Base_IFStream>& theStream,
                                                    int64_t thePosition, int64_t theFileSize)
: myStream (theStream), myPosition (thePosition), myFileSize (theFileSize)
{}

ModelData_StreamAccessor::~ModelData_StreamAccessor()
{}

bool ModelData_StreamAccessor::Load (std::string& theBytes) const
{
    if (!myStream || myPosition < 0 || myPosition + 4 > myFileSize) {
        return false;
    }
    std::lock_guard<std::mutex> aLock (myStream->Mutex());
    std::istream& anInput = myStream->Stream();
    // Must come before the seek, which does nothing on a stream still marked as failed.
    anInput.clear();
    anInput.seekg (myPosition);
    int32_t aLength = -1;
    // The sum is computed in 64 bits, so a huge length cannot wrap. With position 100 and file
    // size 120, the largest accepted length is 16.
    bool isRead = ModelData_BinFormatHelper::ParsePOD (anInput, aLength)
               && aLength >= 0 && myPosition + 4 + aLength <= myFileSize;
    std::string aBytes;
    if (isRead) {
        aBytes.resize (static_cast<size_t> (aLength));
        isRead = ModelData_BinFormatHelper::ParseBuffer (anInput, &aBytes[0], aBytes.size());
    }
    // The next load, from whatever thread, starts from a clean state.
    anInput.clear();
    if (!isRead) {
        return false;
    }
    theBytes.swap (aBytes);
    return true;
}

} // namespace internal
} // namespace velto
