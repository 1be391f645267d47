#ifndef _JTBase_FileHeader_HeaderFile
#define _JTBase_FileHeader_HeaderFile

#include <JTBase_GUID.hxx>

#include <Base_UTF16String.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! The file header of a JT file: version text, byte order, TOC offset and
//! the ID of the logical scene graph segment.
class VELTO_EXPORT JTBase_FileHeader : public Standard_Transient
{
public:
    //! Version code (major * 100 + minor) and byte order (1: big-endian),
    //! handed as one value to stream owners and element parsers.
    struct FormatDataType
    {
        int           Version   = 0;
        unsigned char ByteOrder = 0;

        bool IsBigEndian() const { return ByteOrder == 1; }
    };

    //! Empty text, version 0, byte order 0, TOC offset 0, null LSG ID.
    JTBase_FileHeader();

    //! Sets the version and builds its text ("Version %d.%d JT  ", the
    //! generator text as far as it fits, blanks, and the suffix over the
    //! last five characters); byte order 0, empty field 0, TOC offset 0.
    //! The LSG segment ID stays.
    void SetDefaults (int theVersion);

    //! The five characters that end a version text: blank, LF, CR, LF, blank.
    static const char* VersionSuffix() { return " \n\r\n "; }

    //! The generator text the settings ask for (may be empty).
    static std::string GeneratorText();

    int  Version() const { return FormatData.Version; }
    bool IsBigEndian() const { return FormatData.IsBigEndian(); }

public:
    char           VersionText[81];
    FormatDataType FormatData;
    unsigned int   EmptyField;
    uint64_t       TOCOffset;
    JTBase_GUID    LSGSegmentId;

    DEFINE_STANDARD_RTTIEXT (JTBase_FileHeader, Standard_Transient)
};

//! "%1%.%2%" of version / 100 and version % 100 (1004 gives 10.4).
VELTO_EXPORT Base_UTF16String FormatFileVersion (int theVersion);

} // namespace internal
} // namespace velto

#endif
