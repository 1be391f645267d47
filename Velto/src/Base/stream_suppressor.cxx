#include <stream_suppressor.hxx>

#include <map>
#include <mutex>
#include <streambuf>

namespace velto {
namespace internal {

namespace stream_suppressorTools {

//! Discards without a buffer of its own, so writers on several threads
//! share nothing mutable.
class NullBuffer : public std::streambuf
{
protected:
    int_type        overflow (int_type theChar) override { return traits_type::not_eof (theChar); }
    std::streamsize xsputn (const char_type*, std::streamsize theCount) override { return theCount; }
};

struct State
{
    std::streambuf* myOriginal;
    int             myCount;
};

struct Registry
{
    std::mutex                                   myMutex;
    std::map<std::basic_ios<char>*, State>       myStreams;
    NullBuffer                                   myNull;
};

//! Never destroyed: a stream may still point at the null buffer when
//! static destruction runs.
inline Registry& TheRegistry()
{
    static Registry* aRegistry = new Registry();
    return *aRegistry;
}

} // namespace stream_suppressorTools

stream_suppressor::stream_suppressor (std::basic_ios<char>& theStream)
    : myStream (&theStream)
{
    stream_suppressorTools::Registry& aReg = stream_suppressorTools::TheRegistry();
    std::lock_guard<std::mutex>       aLock (aReg.myMutex);
    stream_suppressorTools::State&    aState = aReg.myStreams[myStream];
    if (aState.myCount++ == 0) {
        aState.myOriginal = myStream->rdbuf (&aReg.myNull);
    }
}

stream_suppressor::~stream_suppressor()
{
    stream_suppressorTools::Registry& aReg = stream_suppressorTools::TheRegistry();
    std::lock_guard<std::mutex>       aLock (aReg.myMutex);
    auto                              anIt = aReg.myStreams.find (myStream);
    if (anIt == aReg.myStreams.end()) {
        return;
    }
    if (--anIt->second.myCount == 0) {
        if (anIt->second.myOriginal) {
            myStream->rdbuf (anIt->second.myOriginal);
        }
        aReg.myStreams.erase (anIt);
    }
}

} // namespace internal
} // namespace velto
