#ifndef _SLDUtils_Storage_HeaderFile
#define _SLDUtils_Storage_HeaderFile

#include <Base_DecompressionBudget.hxx>
#include <Base_UTF16String.hxx>
#include <SLDUtils_Types.hxx>

#include <cstddef>
#include <memory>
#include <string>

namespace velto {
namespace internal {

//! The container of a SolidWorks file: named entries, whether the file is a
//! compound file or the zip-like block layout. Read-only once created, so
//! several threads may read one storage.
class VELTO_EXPORT SLDUtils_Storage
{
public:
    //! The entry's bytes, decompressed where the container compresses its
    //! entries; empty when there is no such entry.
    virtual SLDUtils_Bytes GetEntry (const std::string& theName) const = 0;

    virtual bool DoesExist (const std::string& theName) const = 0;

    virtual ~SLDUtils_Storage();

    //! Opens the file: a compound file when it starts with the compound-file
    //! signature, the zip-like layout otherwise. A file that cannot be
    //! mapped raises std::ios_base::failure, a broken compound file
    //! Base_CFBFReader::Base_CFBFReadingError, a broken zip-like layout
    //! BaseError_UnexpectedFormat.
    static std::unique_ptr<SLDUtils_Storage> CreateStorage (const Base_UTF16String& thePath);

    //! How many containers CreateStorage opened in this process, for
    //! diagnostics (a file an assembly places many times is opened once).
    static size_t NbOpened();

    //! What the compressed entries and streams of the file may inflate to,
    //! together (of the file's size; a storage not made by CreateStorage
    //! has the budget's floor).
    Base_DecompressionBudget& Budget() const;

private:
    mutable std::unique_ptr<Base_DecompressionBudget> myBudget;
};

} // namespace internal
} // namespace velto

#endif
