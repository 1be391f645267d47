#ifndef _SLDUtils_ZipStorage_HeaderFile
#define _SLDUtils_ZipStorage_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_ByteView.hxx>
#include <SLDUtils_Storage.hxx>
#include <VeltoHash.hxx>

#include <boost/iostreams/device/mapped_file.hpp>

#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

//! The zip-like container of newer SolidWorks files: a ZIP layout behind 8
//! bytes of its own, offsets counted from byte 8, entry names stored with
//! the two halves of every byte exchanged, signatures not checked, every
//! entry deflated. A record of the layout that would lie outside the file
//! raises BaseError_UnexpectedFormat rather than being read.
class VELTO_EXPORT SLDUtils_ZipStorage : public SLDUtils_Storage
{
public:
    ~SLDUtils_ZipStorage() override;

    //! The inflated entry; a deflate error raises zlib's error.
    SLDUtils_Bytes GetEntry (const std::string& theName) const override;
    bool           DoesExist (const std::string& theName) const override;

    //! The decoded names of the entries, in no particular order.
    std::vector<std::string> EntryNames() const;

    //! Indexes the central directory: BaseError_UnexpectedFormat when no end
    //! record is found or a directory header does not lie inside the
    //! directory.
    static std::unique_ptr<SLDUtils_ZipStorage> Create (boost::iostreams::mapped_file_source theMapping);

    //! Maps the file first; its failure passes on.
    static std::unique_ptr<SLDUtils_ZipStorage> Create (const Base_UTF16String& thePath);

    //! The deflate data behind a local header, from the header's own name
    //! length and compressed size; BaseError_UnexpectedFormat when the header
    //! or the data run past the file.
    Base_ByteView GetCompressedData (const unsigned char* theLocalHeader) const;

    //! Writes the storage as a standard ZIP archive (signatures and names
    //! restored, no prefix); a path that cannot be opened gets nothing.
    void ExtractZip (const std::string& thePath) const;

private:
    SLDUtils_ZipStorage();

    //! The local header a directory header points to, checked to lie in
    //! the region.
    const unsigned char* LocalHeader (const unsigned char* theDirectoryHeader) const;

    //! Decodes theLength stored name bytes.
    static std::string Name (const unsigned char* theBytes, size_t theLength);

private:
    typedef std::unordered_map<std::string, const unsigned char*, VeltoHash<std::string>, VeltoEqual<std::string>,
                               Base_Allocator<std::pair<const std::string, const unsigned char*> > >
        IndexType;

    IndexType                            myIndex;
    boost::iostreams::mapped_file_source myMapping;
    const unsigned char*                 myEndRecord;
    const unsigned char*                 myRegion;    //!< file byte 8
    const unsigned char*                 myRegionEnd; //!< the file's end
};

} // namespace internal
} // namespace velto

#endif
