/*
 * Reads a file through one std::istream that is backed either by an ordinary file buffer or by a
 * memory mapping, as chosen at construction. Open() fills the chosen buffer and Close() releases
 * it, after which the same object can open another file. With a mapping, the bytes can also be
 * read directly through a pointer and a size.
 */
#include <Base_IFStream.hxx>

#include <Base_BoostHelper.hxx>
#include <Base_ReadFiles.hxx>

#include <Standard.hxx>

#include <boost/filesystem/operations.hpp>
#include <boost/iostreams/device/mapped_file.hpp>
#include <boost/iostreams/stream_buffer.hpp>

#include <fstream>
#include <new>

namespace velto {
namespace internal {

// Both buffers are declared before myStream, so they are constructed before it and destroyed after
// it; the stream holds a pointer to one of them.
class Base_IFStreamImpl
{
public:
    explicit Base_IFStreamImpl (bool theUseMapping)
        : myStream (theUseMapping ? static_cast<std::streambuf*> (&myMappedBuffer) : static_cast<std::streambuf*> (&myFileBuffer)),
          myData (nullptr),
          mySize (0),
          myUseMapping (theUseMapping),
          myIsOpen (false)
    {}

    // The two operators belong together: memory from Standard::Allocate has to go back through
    // Standard::Free.
    static void* operator new (size_t theSize) { return Standard::Allocate (theSize); }
    static void  operator delete (void* thePtr) { Standard::Free (thePtr); }

    std::filebuf                                                         myFileBuffer;
    boost::iostreams::stream_buffer<boost::iostreams::mapped_file_source> myMappedBuffer;
    std::mutex                                                           myMutex;
    std::istream                                                         myStream;
    const char*                                                          myData;
    size_t                                                               mySize;
    bool                                                                 myUseMapping;
    bool                                                                 myIsOpen;
};

Base_IFStream::Base_IFStream (bool theUseMapping)
    : myImpl (new Base_IFStreamImpl (theUseMapping))
{}

// A failed opening is not reported here; IsOpen() tells the result.
Base_IFStream::Base_IFStream (const Base_UTF16String& thePath, bool theUseMapping)
    : myImpl (new Base_IFStreamImpl (theUseMapping))
{
    Open (thePath);
}

Base_IFStream::~Base_IFStream()
{
    Close();
    delete myImpl;
}

bool Base_IFStream::Open (const Base_UTF16String& thePath)
{
    // An open file is kept, and the call fails; Close() has to come first.
    if (myImpl->myIsOpen) {
        return false;
    }
    bool anIsOpen = false;
    try {
        const boost::filesystem::path aPath = Base_BoostHelper::ToBoostPath (thePath);
        if (myImpl->myUseMapping) {
            boost::iostreams::mapped_file_source aSource (aPath.string());
            if (aSource.is_open()) {
                myImpl->myData = aSource.data();
                myImpl->mySize = aSource.size();
                // The buffer takes a copy of aSource that shares the mapping, so myData stays
                // valid after aSource goes out of scope.
                myImpl->myMappedBuffer.open (aSource);
                anIsOpen = myImpl->myMappedBuffer.is_open();
            }
        } else {
            anIsOpen = myImpl->myFileBuffer.open (aPath.string(), std::ios_base::in | std::ios_base::binary) != nullptr;
        }
    } catch (const std::exception&) {
        anIsOpen = false;
    }
    // The pointer and size may have been set before a later step threw, so they are reset and do
    // not outlive the mapping.
    if (!anIsOpen) {
        myImpl->myData = nullptr;
        myImpl->mySize = 0;
    }
    // Clears end-of-file and error flags left by an earlier file; otherwise reads from the new one
    // would fail at once.
    myImpl->myStream.clear();
    myImpl->myIsOpen = anIsOpen;
    if (anIsOpen) {
        // Every reader reads through here: a file read is one the run's own
        // files (the log) never replace.
        Base_ReadFiles::Note (Base_BoostHelper::ToBoostPath (thePath).string());
    }
    return anIsOpen;
}

void Base_IFStream::Close()
{
    if (!myImpl->myIsOpen) {
        return;
    }
    if (myImpl->myUseMapping) {
        myImpl->myMappedBuffer.close();
        myImpl->myData   = nullptr;
        myImpl->mySize   = 0;
        myImpl->myIsOpen = myImpl->myMappedBuffer.is_open();
    } else {
        myImpl->myFileBuffer.close();
        myImpl->myIsOpen = myImpl->myFileBuffer.is_open();
    }
}

bool Base_IFStream::IsOpen() const
{
    return myImpl->myIsOpen;
}

std::istream& Base_IFStream::Stream()
{
    return myImpl->myStream;
}

// The methods here do not take this lock; callers sharing the stream between threads hold it
// themselves.
std::mutex& Base_IFStream::Mutex()
{
    return myImpl->myMutex;
}

// Null without a mapping or while closed. The pointer is valid until Close().
const char* Base_IFStream::MMapData() const
{
    return myImpl->myData;
}

size_t Base_IFStream::MMapSize() const
{
    return myImpl->mySize;
}

// False for a missing file or a directory, so true means an existing regular file of zero bytes.
bool Base_IFStream::IsEmptyFile (const Base_UTF16String& thePath)
{
    boost::system::error_code     anError;
    const boost::filesystem::path aPath = Base_BoostHelper::ToBoostPath (thePath);
    return boost::filesystem::is_regular_file (aPath, anError) && boost::filesystem::file_size (aPath, anError) == 0 && !anError;
}

} // namespace internal
} // namespace velto
