#ifndef _Base_StreamProviderFactory_HeaderFile
#define _Base_StreamProviderFactory_HeaderFile

#include <Base_StreamProvider.hxx>

#include <memory>

namespace velto {

//! Creates stream providers: readers that read further files referred to
//! by a main file ask it for one provider per file name.
template <typename StreamType>
class Base_StreamProviderFactory
{
public:
    typedef Base_StreamProvider<StreamType> ProviderType;

    virtual ~Base_StreamProviderFactory() {}

    //! A provider for the path, opened when possible.
    virtual std::shared_ptr<ProviderType> Create (const Base_UTF16String& thePath) = 0;

    //! A provider with no stream open yet.
    virtual std::shared_ptr<ProviderType> Create() = 0;
};

} // namespace velto

#endif
