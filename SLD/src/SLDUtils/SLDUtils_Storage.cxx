/*
 * Maps a SolidWorks file, picks the container implementation from its first eight bytes and hands
 * the mapping over to it. The storage returned gets a decompression budget sized from the file,
 * and the process-wide count of openings goes up along the way.
 */
#include <SLDUtils_Storage.hxx>

#include <Base_BoostHelper.hxx>
#include <SLDUtils_CFBFStorage.hxx>
#include <SLDUtils_ZipStorage.hxx>

#include <boost/iostreams/device/mapped_file.hpp>

#include <atomic>
#include <cstring>

namespace velto {
namespace internal {

namespace {

std::atomic<size_t>& SLDUtils_StorageNbOpened()
{
    static std::atomic<size_t> THE_COUNT (0);
    return THE_COUNT;
}

} // namespace

SLDUtils_Storage::~SLDUtils_Storage() {}

size_t SLDUtils_Storage::NbOpened()
{
    return SLDUtils_StorageNbOpened().load();
}

std::unique_ptr<SLDUtils_Storage> SLDUtils_Storage::CreateStorage (const Base_UTF16String& thePath)
{
    const boost::iostreams::mapped_file_source aMapping (Base_BoostHelper::ToBoostPath (thePath).string());
    // Counted once the mapping has succeeded, so a file that cannot be mapped is left out, while
    // one whose Create raises below still counts.
    ++SLDUtils_StorageNbOpened();
    static const unsigned char THE_SIGNATURE[8] = { 0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1 };
    std::unique_ptr<SLDUtils_Storage> aStorage;
    // The size test comes first so that memcmp stays inside a file shorter than 8 bytes.
    if (aMapping.size() >= 8 && std::memcmp (aMapping.data(), THE_SIGNATURE, 8) == 0) {
        aStorage = SLDUtils_CFBFStorage::Create (aMapping);
    } else {
        aStorage = SLDUtils_ZipStorage::Create (aMapping);
    }
    aStorage->myBudget.reset (new Base_DecompressionBudget (aMapping.size()));
    return aStorage;
}

Base_DecompressionBudget& SLDUtils_Storage::Budget() const
{
    if (!myBudget) {
        myBudget.reset (new Base_DecompressionBudget (0));
    }
    return *myBudget;
}

} // namespace internal
} // namespace velto
