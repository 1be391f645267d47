/*
 * Reads the zip-like container straight from a memory mapping. Create finds the end record, walks
 * the directory and indexes each decoded name to its directory header; GetEntry then goes from
 * that header to the local header, on to the compressed bytes and through the decompressor. The
 * index holds pointers into the mapping, which the storage keeps open for as long as it lives.
 * ExtractZip walks the stored directory again to rebuild a plain archive.
 */
#include <SLDUtils_ZipStorage.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <Base_BoostHelper.hxx>
#include <SLDUtils_BytesWriter.hxx>
#include <SLDUtils_Decompressor.hxx>

#include <algorithm>

namespace velto {
namespace internal {

namespace {

// Fixed parts of the end record, a directory header and a local header; in the last two the name
// starts right behind these bytes.
const size_t SLDUtils_ZipStorageEndSize       = 22;
const size_t SLDUtils_ZipStorageDirectorySize = 46;
const size_t SLDUtils_ZipStorageLocalSize     = 30;

//! Deflate yields at most some 1032 bytes per compressed byte: an
//! uncompressed size beyond that is a lie of the file, not room to reserve.
const uint64_t SLDUtils_ZipStorageMaxRatio = 1032;

[[noreturn]] void SLDUtils_ZipStorageFail()
{
    throw BaseError_UnexpectedFormat ("SolidWorks");
}

} // namespace

SLDUtils_ZipStorage::SLDUtils_ZipStorage()
    : myEndRecord (nullptr), myRegion (nullptr), myRegionEnd (nullptr)
{}

SLDUtils_ZipStorage::~SLDUtils_ZipStorage() {}

std::string SLDUtils_ZipStorage::Name (const unsigned char* theBytes, size_t theLength)
{
    std::string aName (theLength, '\0');
    for (size_t i = 0; i < theLength; ++i) {
        // Exchanging the halves is its own inverse: the stored byte 0x34 becomes 0x43, the letter
        // C.
        aName[i] = static_cast<char> (((theBytes[i] << 4) | (theBytes[i] >> 4)) & 0xFF);
    }
    return aName;
}

std::unique_ptr<SLDUtils_ZipStorage> SLDUtils_ZipStorage::Create (boost::iostreams::mapped_file_source theMapping)
{
    std::unique_ptr<SLDUtils_ZipStorage> aStorage (new SLDUtils_ZipStorage());
    // Copies of a mapped_file_source share one mapping, so the pointers taken from this member
    // outlive the caller's object.
    aStorage->myMapping            = theMapping;
    const unsigned char* aFile     = reinterpret_cast<const unsigned char*> (aStorage->myMapping.data());
    const size_t         aFileSize = aStorage->myMapping.size();
    // The minimum keeps the region start inside a file shorter than 8 bytes; its region is then
    // empty, no end record is found and Create raises.
    aStorage->myRegion             = aFile + std::min (aFileSize, static_cast<size_t> (8));
    aStorage->myRegionEnd          = aFile + aFileSize;
    const unsigned char* aRegion   = aStorage->myRegion;

    // The end record: the first 22 bytes, counted from the end, that lie
    // right behind the directory they describe; no signature is trusted.
    for (const unsigned char* anEnd = aStorage->myRegionEnd; static_cast<size_t> (anEnd - aRegion) >= SLDUtils_ZipStorageEndSize; --anEnd) {
        const unsigned char* aCandidate = anEnd - SLDUtils_ZipStorageEndSize;
        // Directory offset plus directory size must give the candidate's own position: offset 1000
        // and size 200 fit only a candidate 1200 bytes into the region, at file byte 1208. The sum
        // is taken in 64 bits so that two large 32-bit values cannot wrap into a match.
        const uint64_t       aDirectory = uint64_t (SLDUtils_ReadU32 (aCandidate + 16)) + SLDUtils_ReadU32 (aCandidate + 12);
        if (aDirectory == static_cast<uint64_t> (aCandidate - aRegion)) {
            aStorage->myEndRecord = aCandidate;
            break;
        }
    }
    if (!aStorage->myEndRecord) {
        SLDUtils_ZipStorageFail();
    }
    // The match above guarantees that this offset is not beyond the end record, so the differences
    // taken in the loop start out non-negative.
    const unsigned char* aHeader = aRegion + SLDUtils_ReadU32 (aStorage->myEndRecord + 16);
    const unsigned char* anEnd   = aStorage->myEndRecord;
    const unsigned       aCount  = SLDUtils_ReadU16 (aStorage->myEndRecord + 10);
    aStorage->myIndex.reserve (aCount);
    for (unsigned i = 0; i < aCount; ++i) {
        if (static_cast<size_t> (anEnd - aHeader) < SLDUtils_ZipStorageDirectorySize) {
            SLDUtils_ZipStorageFail();
        }
        const size_t aLength = SLDUtils_ReadU16 (aHeader + 28);
        // The subtraction cannot wrap because the check before it ensured room for the fixed part.
        if (static_cast<size_t> (anEnd - aHeader) - SLDUtils_ZipStorageDirectorySize < aLength) {
            SLDUtils_ZipStorageFail();
        }
        // A name stored twice keeps its first header.
        aStorage->myIndex.emplace (Name (aHeader + SLDUtils_ZipStorageDirectorySize, aLength), aHeader);
        aHeader += SLDUtils_ZipStorageDirectorySize + aLength;
    }
    return aStorage;
}

std::unique_ptr<SLDUtils_ZipStorage> SLDUtils_ZipStorage::Create (const Base_UTF16String& thePath)
{
    return Create (boost::iostreams::mapped_file_source (Base_BoostHelper::ToBoostPath (thePath).string()));
}

const unsigned char* SLDUtils_ZipStorage::LocalHeader (const unsigned char* theDirectoryHeader) const
{
    const size_t anOffset = SLDUtils_ReadU32 (theDirectoryHeader + 42);
    const size_t aSize    = static_cast<size_t> (myRegionEnd - myRegion);
    // Comparing the offset first keeps the subtraction from wrapping. Offsets are checked here and
    // not while indexing, so a bad one fails the reading of its own entry rather than the opening
    // of the file.
    if (anOffset > aSize || aSize - anOffset < SLDUtils_ZipStorageLocalSize) {
        SLDUtils_ZipStorageFail();
    }
    return myRegion + anOffset;
}

Base_ByteView SLDUtils_ZipStorage::GetCompressedData (const unsigned char* theLocalHeader) const
{
    if (theLocalHeader < myRegion || static_cast<size_t> (myRegionEnd - theLocalHeader) < SLDUtils_ZipStorageLocalSize) {
        SLDUtils_ZipStorageFail();
    }
    // With a name of 12 bytes and 500 compressed bytes, the data run from byte 42 to byte 542 of
    // the local header. Both values are widened to 64 bits, so their sum cannot wrap past the
    // check.
    const uint64_t aStart = SLDUtils_ZipStorageLocalSize + uint64_t (SLDUtils_ReadU16 (theLocalHeader + 26));
    const uint64_t aSize  = SLDUtils_ReadU32 (theLocalHeader + 18);
    if (aStart + aSize > static_cast<uint64_t> (myRegionEnd - theLocalHeader)) {
        SLDUtils_ZipStorageFail();
    }
    return Base_ByteView (theLocalHeader + aStart, theLocalHeader + aStart + aSize);
}

SLDUtils_Bytes SLDUtils_ZipStorage::GetEntry (const std::string& theName) const
{
    const IndexType::const_iterator anEntry = myIndex.find (theName);
    if (anEntry == myIndex.end()) {
        // An entry that inflates to nothing gives the same result; DoesExist tells the two apart.
        return SLDUtils_Bytes();
    }
    const Base_ByteView aData = GetCompressedData (LocalHeader (anEntry->second));
    const uint64_t      aSize = SLDUtils_ReadU32 (anEntry->second + 24);
    SLDUtils_Bytes      anOutput;
    // Only a reservation, capped by the smallest of four limits because the stored size may be
    // false: 10 compressed bytes reserve at most 10 * 1032 + 64 = 10384. The budget is passed to
    // Decompress separately.
    anOutput.reserve (static_cast<size_t> (std::min ({ aSize, uint64_t (aData.size()) * SLDUtils_ZipStorageMaxRatio + 64,
                                                       uint64_t (SLDUtils_Decompressor::MaxOutputSize), Budget().Left() })));
    SLDUtils_Decompressor::Decompress (aData, anOutput, Budget(), "SolidWorks: the entry '" + theName + "'");
    return anOutput;
}

bool SLDUtils_ZipStorage::DoesExist (const std::string& theName) const
{
    return myIndex.find (theName) != myIndex.end();
}

std::vector<std::string> SLDUtils_ZipStorage::EntryNames() const
{
    std::vector<std::string> aNames;
    aNames.reserve (myIndex.size());
    for (const IndexType::value_type& anEntry : myIndex) {
        aNames.push_back (anEntry.first);
    }
    return aNames;
}

// Rebuilds the directory first, as the local part takes its names, sizes and old offsets from it.
// It follows the stored directory and not the index, so a name stored twice is written twice.
void SLDUtils_ZipStorage::ExtractZip (const std::string& thePath) const
{
    SLDUtils_Bytes anEnd (myEndRecord, myEndRecord + SLDUtils_ZipStorageEndSize);
    SLDUtils_WriteU32 (anEnd.data(), 0x06054b50);

    // The directory, restored; every header was found inside the stored
    // directory when the storage was made.
    const unsigned  aCount = SLDUtils_ReadU16 (myEndRecord + 10);
    SLDUtils_Bytes  aDirectory;
    const unsigned char* aStored = myRegion + SLDUtils_ReadU32 (myEndRecord + 16);
    for (unsigned i = 0; i < aCount; ++i) {
        const size_t aLength = SLDUtils_ReadU16 (aStored + 28);
        const size_t aStart  = aDirectory.size();
        aDirectory.insert (aDirectory.end(), aStored, aStored + SLDUtils_ZipStorageDirectorySize);
        SLDUtils_WriteU32 (aDirectory.data() + aStart, 0x02014b50);
        SLDUtils_WriteU16 (aDirectory.data() + aStart + 8, 2);
        const std::string aName = Name (aStored + SLDUtils_ZipStorageDirectorySize, aLength);
        aDirectory.insert (aDirectory.end(), aName.begin(), aName.end());
        aStored += SLDUtils_ZipStorageDirectorySize + aLength;
    }

    // The local part, in the order of the directory, each header moved to
    // where it now lies.
    SLDUtils_Bytes aLocal;
    for (size_t aHeader = 0, i = 0; i < aCount; ++i) {
        unsigned char*       aDirectoryHeader = aDirectory.data() + aHeader;
        const size_t         aLength          = SLDUtils_ReadU16 (aDirectoryHeader + 28);
        const uint64_t       aSize            = SLDUtils_ReadU32 (aDirectoryHeader + 20);
        // Must come before the offset field is overwritten below, since it reads the old offset
        // from this copied header.
        const unsigned char* aLocalHeader     = LocalHeader (aDirectoryHeader);
        if (SLDUtils_ZipStorageLocalSize + aLength + aSize > static_cast<uint64_t> (myRegionEnd - aLocalHeader)) {
            SLDUtils_ZipStorageFail();
        }
        // The new offset is the length written so far: 0 for the first entry, and 542 for the
        // second if the first has a 12-byte name and 500 bytes of data.
        SLDUtils_WriteU32 (aDirectoryHeader + 42, static_cast<uint32_t> (aLocal.size()));
        const size_t aStart = aLocal.size();
        aLocal.insert (aLocal.end(), aLocalHeader, aLocalHeader + SLDUtils_ZipStorageLocalSize);
        SLDUtils_WriteU32 (aLocal.data() + aStart, 0x04034b50);
        SLDUtils_WriteU16 (aLocal.data() + aStart + 6, 2);
        // The name comes from the restored directory, where it is already decoded, so both headers
        // carry the same text.
        aLocal.insert (aLocal.end(), aDirectoryHeader + SLDUtils_ZipStorageDirectorySize,
                       aDirectoryHeader + SLDUtils_ZipStorageDirectorySize + aLength);
        const unsigned char* aData = aLocalHeader + SLDUtils_ZipStorageLocalSize + aLength;
        aLocal.insert (aLocal.end(), aData, aData + aSize);
        aHeader += SLDUtils_ZipStorageDirectorySize + aLength;
    }
    // Known only after the loops. The directory is written right behind the local part, so the
    // length of that part is the directory's offset.
    SLDUtils_WriteU32 (anEnd.data() + 12, static_cast<uint32_t> (aDirectory.size()));
    SLDUtils_WriteU32 (anEnd.data() + 16, static_cast<uint32_t> (aLocal.size()));

    SLDUtils_BytesWriter aWriter (thePath);
    aWriter.Write (aLocal).Write (aDirectory).Write (anEnd);
}

} // namespace internal
} // namespace velto
