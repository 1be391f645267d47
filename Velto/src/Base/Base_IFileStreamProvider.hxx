/*
 * Adapts a Base_IFStream, held by value, to the stream provider interface by forwarding the calls
 * to it, so the file lives exactly as long as the provider.
 */
#ifndef _Base_IFileStreamProvider_HeaderFile
#define _Base_IFileStreamProvider_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_IFStream.hxx>
#include <Base_StreamProvider.hxx>

#include <istream>

namespace velto {
namespace internal {

//! A file on disk through Base_IFStream; destroying it closes the file.
class VELTO_EXPORT Base_IFileStreamProvider : public Base_StreamProvider<std::istream>
{
public:
    explicit Base_IFileStreamProvider (bool theUseMapping) : myStream (theUseMapping) {}
    Base_IFileStreamProvider (const Base_UTF16String& thePath, bool theUseMapping) : myStream (thePath, theUseMapping) {}

    bool          IsOpen() const override { return myStream.IsOpen(); }
    std::istream& Stream() override { return myStream.Stream(); }
    bool          Open (const Base_UTF16String& thePath) override { return myStream.Open (thePath); }
    void          Close() override { myStream.Close(); }

    // Gives what the provider interface does not: the mutex for shared reads and the mapped bytes.
    // The reference is valid only while this provider lives.
    Base_IFStream& FileStream() { return myStream; }

    static void* operator new (size_t theSize)
    {
        void* aPtr = velto_malloc (theSize);
        // A throwing operator new must not return null, as the constructor would then run on a
        // null address.
        if (!aPtr) {
            throw std::bad_alloc();
        }
        return aPtr;
    }
    static void operator delete (void* thePtr) { velto_free (thePtr); }

private:
    Base_IFStream myStream;
};

} // namespace internal
} // namespace velto

#endif
