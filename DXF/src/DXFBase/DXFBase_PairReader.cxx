#include <DXFBase_PairReader.hxx>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace velto {
namespace internal {

int DXFBase_PairReader::GroupCode() const
{
    int        aCode = -1;
    const auto aRead = std::from_chars (myCode.data(), myCode.data() + myCode.size(), aCode);
    return aRead.ec == std::errc() && aRead.ptr == myCode.data() + myCode.size() ? aCode : -1;
}

bool DXFBase_PairReader::line (std::string& theLine)
{
    if (myPos >= myEnd) {
        return false;
    }
    const char* anEnd  = std::find (myPos, myEnd, '\n');
    const char* aBegin = myPos;
    myPos              = anEnd < myEnd ? anEnd + 1 : myEnd;
    ++myNextLine;
    while (aBegin < anEnd && std::isspace (static_cast<unsigned char> (*aBegin))) {
        ++aBegin;
    }
    while (anEnd > aBegin && std::isspace (static_cast<unsigned char> (anEnd[-1]))) {
        --anEnd;
    }
    theLine.assign (aBegin, anEnd);
    return true;
}

} // namespace internal
} // namespace velto
