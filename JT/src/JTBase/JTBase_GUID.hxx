#ifndef _JTBase_GUID_HeaderFile
#define _JTBase_GUID_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <cstring>
#include <iosfwd>
#include <string>

namespace velto {
namespace internal {

//! A 16-byte JT identifier held in the order of its text form: the first
//! eight hexadecimal digits are bytes 0 to 3, most significant first. The
//! file stores the first three fields in its own byte order (the data parser
//! and formatter convert).
class VELTO_EXPORT JTBase_GUID
{
public:
    JTBase_GUID() { std::memset (myBytes, 0, sizeof (myBytes)); }

    //! From the 36-character text form (upper or lower case), read from its
    //! end two digits a byte; the character before bytes 10, 8, 6 and 4 is
    //! skipped whatever it is. At most 63 characters are looked at.
    explicit JTBase_GUID (const char* theText);

    //! From 16 bytes in text order.
    static JTBase_GUID FromBytes (const unsigned char* theBytes)
    {
        JTBase_GUID aGuid;
        std::memcpy (aGuid.myBytes, theBytes, sizeof (aGuid.myBytes));
        return aGuid;
    }

    static const JTBase_GUID& Null();

    const unsigned char* Bytes() const { return myBytes; }
    unsigned char*       ChangeBytes() { return myBytes; }

    bool IsNull() const { return *this == Null(); }

    bool operator== (const JTBase_GUID& theOther) const { return std::memcmp (myBytes, theOther.myBytes, 16) == 0; }
    bool operator!= (const JTBase_GUID& theOther) const { return !(*this == theOther); }
    bool operator< (const JTBase_GUID& theOther) const { return std::memcmp (myBytes, theOther.myBytes, 16) < 0; }

    //! The 36-character lower-case text form.
    std::string ToString() const;

    //! Boost's combination over the sixteen bytes in held order, seed 0.
    size_t Hash() const
    {
        size_t aSeed = 0;
        for (unsigned char aByte : myBytes) {
            aSeed ^= static_cast<size_t> (aByte) + 0x9e3779b9 + (aSeed << 6) + (aSeed >> 2);
        }
        return aSeed;
    }

private:
    unsigned char myBytes[16];
};

//! Hasher of GUID keys for the standard containers.
struct JTBase_GUIDHasher
{
    size_t operator() (const JTBase_GUID& theGuid) const { return theGuid.Hash(); }
};

VELTO_EXPORT std::ostream& operator<< (std::ostream& theStream, const JTBase_GUID& theGuid);

} // namespace internal
} // namespace velto

#endif
