/*
 * Funnels the ways of reading into one: a path becomes a file factory, the factory gives a
 * provider, and the provider's stream goes to the virtual stream form that a format overrides.
 */
#include <Base_Reader_Private.hxx>

#include <Base_IFileStreamProviderFactory.hxx>

namespace velto {
namespace internal {

Base_Reader_Private::Base_Reader_Private()
{}

Base_Reader_Private::~Base_Reader_Private()
{}

bool Base_Reader_Private::ReadFile (const Base_UTF16String& thePath)
{
    return DoReadFile (thePath, false);
}

bool Base_Reader_Private::ReadFile (std::istream&)
{
    return false;
}

bool Base_Reader_Private::ReadFile (const std::shared_ptr<FactoryType>& theFactory, const Base_UTF16String& theName)
{
    if (!theFactory) {
        return false;
    }
    const std::shared_ptr<FactoryType::ProviderType> aProvider = theFactory->Create (theName);
    if (!aProvider || !aProvider->IsOpen()) {
        return false;
    }
    // The provider is local and is released on return, so a format must not keep the stream for
    // later, delayed work.
    return ReadFile (aProvider->Stream());
}

bool Base_Reader_Private::DoReadFile (const Base_UTF16String& thePath, bool theUseMapping)
{
    const std::shared_ptr<FactoryType> aFactory =
        std::allocate_shared<Base_IFileStreamProviderFactory> (Base_Allocator<Base_IFileStreamProviderFactory>(), theUseMapping);
    // Dispatches virtually, so a format's own factory form is used for paths too.
    return ReadFile (aFactory, thePath);
}

} // namespace internal
} // namespace velto
