#ifndef _STLBase_BinaryParser_HeaderFile
#define _STLBase_BinaryParser_HeaderFile

#include <STLBase_Parser.hxx>

namespace velto {
namespace internal {

//! A binary solid: an 80-byte header, the facet count (unsigned 32-bit
//! little-endian) and 50 bytes per facet.
class VELTO_EXPORT STLBase_BinaryParser : public STLBase_Parser
{
public:
    bool ParseTriangles (std::istream& theStream,
                         double theFactor,
                         Base_StreamProgressStatusHelper& theProgress,
                         Base_UTF16String& theName,
                         PointList& thePoints) override;

    //! The header text up to its first NUL byte; no name when it holds
    //! "COLOR" or "MATERIAL" (colour conventions of some writers).
    Base_UTF16String ParseName (const char* theHeader) const;
};

} // namespace internal
} // namespace velto

#endif
