#include <Base_Writer_Private.hxx>

#include <Base_OFStream.hxx>

namespace velto {
namespace internal {

Base_Writer_Private::Base_Writer_Private()
{}

Base_Writer_Private::~Base_Writer_Private()
{}

bool Base_Writer_Private::WriteFile (const Base_UTF16String& thePath)
{
    Base_OFStream aStream (thePath);
    if (!aStream.IsOpen()) {
        return false;
    }
    return WriteFile (aStream.Stream());
}

bool Base_Writer_Private::WriteFile (std::ostream&)
{
    return false;
}

} // namespace internal
} // namespace velto
