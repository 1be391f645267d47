#ifndef _SLDUtils_BytesOwner_HeaderFile
#define _SLDUtils_BytesOwner_HeaderFile

#include <SLDUtils_Types.hxx>

#include <istream>
#include <memory>
#include <string>

namespace velto {
namespace internal {

class SLDUtils_Storage;

//! The bytes of one entry, and input streams over them (no copy).
class VELTO_EXPORT SLDUtils_BytesOwner
{
public:
    explicit SLDUtils_BytesOwner (SLDUtils_Bytes&& theBytes);

    //! What the storage holds under the name (empty when nothing).
    SLDUtils_BytesOwner (const std::string& theName, const std::unique_ptr<SLDUtils_Storage>& theStorage);

    SLDUtils_BytesOwner (SLDUtils_BytesOwner&&)            = default;
    SLDUtils_BytesOwner& operator= (SLDUtils_BytesOwner&&) = default;

    bool                  IsEmpty() const { return myBytes.empty(); }
    const SLDUtils_Bytes& Bytes() const { return myBytes; }

    //! A seekable stream over the bytes, after a leading 0x86 byte when
    //! there is one; it must not outlive the owner.
    std::unique_ptr<std::istream> GetStream() const;

private:
    SLDUtils_Bytes myBytes;
};

} // namespace internal
} // namespace velto

#endif
