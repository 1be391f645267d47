#ifndef _Base_CFBFReader_HeaderFile
#define _Base_CFBFReader_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Exception.hxx>
#include <Base_UTF16String.hxx>

#include <boost/iostreams/device/mapped_file.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace CFB {
class CompoundFileReader;
struct COMPOUND_FILE_ENTRY;
}

namespace velto {
namespace internal {

//! Reader of Compound File Binary containers: maps the file, walks its
//! directory once and returns the bytes of streams by path ("stream" or
//! "storage/stream"). After Create it only reads, from any thread.
class VELTO_EXPORT Base_CFBFReader
{
public:
    class VELTO_EXPORT Base_CFBFReadingError : public Base_Exception
    {
    public:
        explicit Base_CFBFReadingError (const Base_UTF16String& theMessage) : Base_Exception (theMessage) {}
    };

    typedef std::basic_string<char, std::char_traits<char>, Base_Allocator<char> > PathType;
    typedef std::vector<char, Base_Allocator<char> >                              BytesType;

    //! Maps the file; a file that cannot be opened or mapped raises the
    //! stream failure of Boost.Iostreams.
    static std::unique_ptr<Base_CFBFReader> Create (const Base_UTF16String& thePath);

    //! Raises Base_CFBFReadingError for a file that is not a sound container.
    static std::unique_ptr<Base_CFBFReader> Create (const boost::iostreams::mapped_file_source& theMapping);

    ~Base_CFBFReader();

    //! A stream recorded under the UTF-8 path.
    bool DoesExist (const PathType& thePath) const;

    //! The stream's bytes; empty when nothing is recorded under the path.
    //! Raises CFB::FileCorrupted when the stream's chain is broken.
    BytesType GetEntry (const PathType& thePath) const;

private:
    explicit Base_CFBFReader (const boost::iostreams::mapped_file_source& theMapping);

    typedef std::unordered_map<Base_UTF16String, const CFB::COMPOUND_FILE_ENTRY*, Base_UTF16StringHash,
                               std::equal_to<Base_UTF16String>,
                               Base_Allocator<std::pair<const Base_UTF16String, const CFB::COMPOUND_FILE_ENTRY*> > >
        EntryMap;

    std::shared_ptr<boost::iostreams::mapped_file_source> myMapping;
    std::unique_ptr<CFB::CompoundFileReader>              myReader;
    EntryMap                                              myEntries;
};

} // namespace internal
} // namespace velto

#endif
