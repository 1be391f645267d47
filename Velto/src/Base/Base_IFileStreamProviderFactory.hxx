#ifndef _Base_IFileStreamProviderFactory_HeaderFile
#define _Base_IFileStreamProviderFactory_HeaderFile

#include <Base_IFileStreamProvider.hxx>
#include <Base_StreamProviderFactory.hxx>

namespace velto {
namespace internal {

//! Providers of files on disk, all opened with one mapping mode. Only reads
//! its flag, so several threads may create providers at once.
class VELTO_EXPORT Base_IFileStreamProviderFactory : public Base_StreamProviderFactory<std::istream>
{
public:
    explicit Base_IFileStreamProviderFactory (bool theUseMapping) : myUseMapping (theUseMapping) {}

    //! Returned also when the file could not be opened: ask IsOpen().
    std::shared_ptr<ProviderType> Create (const Base_UTF16String& thePath) override
    {
        return std::shared_ptr<ProviderType> (new Base_IFileStreamProvider (thePath, myUseMapping));
    }

    std::shared_ptr<ProviderType> Create() override
    {
        return std::shared_ptr<ProviderType> (new Base_IFileStreamProvider (myUseMapping));
    }

    bool UseMapping() const { return myUseMapping; }

private:
    bool myUseMapping;
};

} // namespace internal
} // namespace velto

#endif
