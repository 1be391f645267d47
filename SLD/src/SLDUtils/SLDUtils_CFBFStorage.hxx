#ifndef _SLDUtils_CFBFStorage_HeaderFile
#define _SLDUtils_CFBFStorage_HeaderFile

#include <SLDUtils_Storage.hxx>

#include <boost/iostreams/device/mapped_file.hpp>

namespace velto {
namespace internal {

class Base_CFBFReader;

//! A compound-file container: entry names are the storage names and the
//! stream name joined by "/".
class VELTO_EXPORT SLDUtils_CFBFStorage : public SLDUtils_Storage
{
public:
    SLDUtils_CFBFStorage();
    ~SLDUtils_CFBFStorage() override;

    SLDUtils_Bytes GetEntry (const std::string& theName) const override;
    bool           DoesExist (const std::string& theName) const override;

    //! Raises the compound-file reader's errors.
    static std::unique_ptr<SLDUtils_CFBFStorage> Create (boost::iostreams::mapped_file_source theMapping);
    static std::unique_ptr<SLDUtils_CFBFStorage> Create (const Base_UTF16String& thePath);

private:
    std::unique_ptr<Base_CFBFReader> myReader;
};

} // namespace internal
} // namespace velto

#endif
