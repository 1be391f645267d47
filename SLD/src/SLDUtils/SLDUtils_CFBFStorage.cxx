#include <SLDUtils_CFBFStorage.hxx>

#include <Base_CFBFReader.hxx>

namespace velto {
namespace internal {

SLDUtils_CFBFStorage::SLDUtils_CFBFStorage() {}

SLDUtils_CFBFStorage::~SLDUtils_CFBFStorage() {}

SLDUtils_Bytes SLDUtils_CFBFStorage::GetEntry (const std::string& theName) const
{
    if (!myReader) {
        return SLDUtils_Bytes();
    }
    const Base_CFBFReader::BytesType aBytes = myReader->GetEntry (Base_CFBFReader::PathType (theName.begin(), theName.end()));
    return SLDUtils_Bytes (aBytes.begin(), aBytes.end());
}

bool SLDUtils_CFBFStorage::DoesExist (const std::string& theName) const
{
    return myReader && myReader->DoesExist (Base_CFBFReader::PathType (theName.begin(), theName.end()));
}

std::unique_ptr<SLDUtils_CFBFStorage> SLDUtils_CFBFStorage::Create (boost::iostreams::mapped_file_source theMapping)
{
    std::unique_ptr<SLDUtils_CFBFStorage> aStorage (new SLDUtils_CFBFStorage());
    aStorage->myReader = Base_CFBFReader::Create (theMapping);
    return aStorage;
}

std::unique_ptr<SLDUtils_CFBFStorage> SLDUtils_CFBFStorage::Create (const Base_UTF16String& thePath)
{
    std::unique_ptr<SLDUtils_CFBFStorage> aStorage (new SLDUtils_CFBFStorage());
    aStorage->myReader = Base_CFBFReader::Create (thePath);
    return aStorage;
}

} // namespace internal
} // namespace velto
