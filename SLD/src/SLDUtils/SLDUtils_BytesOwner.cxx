#include <SLDUtils_BytesOwner.hxx>

#include <SLDUtils_Storage.hxx>

#include <boost/iostreams/device/array.hpp>
#include <boost/iostreams/stream.hpp>

namespace velto {
namespace internal {

SLDUtils_BytesOwner::SLDUtils_BytesOwner (SLDUtils_Bytes&& theBytes)
    : myBytes (std::move (theBytes))
{}

SLDUtils_BytesOwner::SLDUtils_BytesOwner (const std::string& theName, const std::unique_ptr<SLDUtils_Storage>& theStorage)
    : myBytes (theStorage ? theStorage->GetEntry (theName) : SLDUtils_Bytes())
{}

std::unique_ptr<std::istream> SLDUtils_BytesOwner::GetStream() const
{
    typedef boost::iostreams::stream<boost::iostreams::array_source> StreamType;
    // An empty range must still point somewhere: the stream refuses to read
    // from a null buffer.
    static const char THE_NOTHING[1] = { 0 };
    const char* aBegin = myBytes.empty() ? THE_NOTHING : reinterpret_cast<const char*> (myBytes.data());
    const char* anEnd  = aBegin + myBytes.size();
    // Some entries carry one marker byte before their text.
    if (aBegin != anEnd && static_cast<unsigned char> (*aBegin) == 0x86) {
        ++aBegin;
    }
    return std::unique_ptr<std::istream> (new StreamType (aBegin, anEnd));
}

} // namespace internal
} // namespace velto
