#include <Base_OFStream.hxx>

#include <Base_BoostHelper.hxx>

#include <fstream>

namespace velto {
namespace internal {

class Base_OFStreamImpl
{
public:
    explicit Base_OFStreamImpl (const std::string& thePath)
        : myStream (&myBuffer), myIsOpen (false)
    {
        myIsOpen = myBuffer.open (thePath, std::ios_base::out | std::ios_base::trunc | std::ios_base::binary) != nullptr;
        if (!myIsOpen) {
            myStream.setstate (std::ios_base::badbit);
        }
    }

    std::filebuf myBuffer;
    std::ostream myStream;
    bool         myIsOpen;
};

Base_OFStream::Base_OFStream (const Base_UTF16String& thePath)
    : myImpl (new Base_OFStreamImpl (Base_BoostHelper::ToBoostPath (thePath).string()))
{}

Base_OFStream::~Base_OFStream()
{
    myImpl->myStream.flush();
    delete myImpl;
}

bool Base_OFStream::IsOpen() const
{
    return myImpl->myIsOpen;
}

std::ostream& Base_OFStream::Stream()
{
    return myImpl->myStream;
}

} // namespace internal
} // namespace velto
