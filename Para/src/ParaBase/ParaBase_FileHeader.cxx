/*
 * Fills the header fields of a transmit file and finds them by keyword. SetDefaults gives every
 * text field a value and ends in SetParasolidVersion, which derives the schema id and the schema
 * key from the version numbers. ChangeTextField maps a header keyword to the matching member, so
 * that a caller can read or set it without knowing the layout. The version numbers, FileSchemaId
 * and SchemaKey depend on each other and are kept in step by going through SetParasolidVersion.
 */
#include <ParaBase_FileHeader.hxx>

#include <Base_Helper.hxx>
#include <ParaBase_Formatter.hxx>

#include <cstdio>
#include <Base_Tools.hxx>

#include <ctime>
#include <string>

namespace velto {
namespace internal {
namespace ParaBase {

IMPLEMENT_STANDARD_RTTIEXT (FileHeader, Standard_Transient)

FileHeader::FileHeader()
    : UserFieldSize (0), MajorVersion (0), MinorVersion (0), BuildNumber (0), FileSchemaId (-1), EmbeddedBaseSchemaId (-1)
{
}

void FileHeader::SetDefaults()
{
    const TCollection_ExtendedString anUnknown ("unknown");
    Machine                = anUnknown;
    MachineModel           = anUnknown;
    MachineId              = anUnknown;
    OperatingSystem        = anUnknown;
    OperatingSystemRelease = anUnknown;
    FRU = TCollection_ExtendedString ((std::string ("CAD Tornavell 3.7.0 (") + Base_Helper::ProductDomain() + ")").c_str());
    Application   = anUnknown;
    Site          = anUnknown;
    User          = anUnknown;
    Format        = TCollection_ExtendedString ("text");
    Guise         = TCollection_ExtendedString ("transmit");
    Key           = anUnknown;
    File          = anUnknown;
    Date          = CurrentDate();
    UserFieldSize = 0;
    // Also sets SchemaKey, FileSchemaId and EmbeddedBaseSchemaId, which are not assigned above.
    SetParasolidVersion (12, 0, 0);
}

// Several versions can share one schema: 20 to 24 all give 20000, and 28 and 29 both give 28101.
// Anything below 13, including 0 or a negative number, falls through to 12006.
int FileHeader::SchemaIdOfMajorVersion (int theMajor)
{
    switch (theMajor) {
        case 13: return 13006;
        case 14: return 14000;
        case 15: return 15102;
        case 16: return 16100;
        case 17: return 17106;
        case 18: return 18106;
        case 19: return 19008;
        case 20:
        case 21:
        case 22:
        case 23:
        case 24: return 20000;
        case 25: return 25001;
        case 26: return 26104;
        case 27: return 26105;
        case 28:
        case 29: return 28101;
        case 30: return 30100;
        case 31: return 31001;
        default: break;
    }
    // Versions above 31 up to the formatter's maximum use its highest schema id; those beyond the
    // maximum drop back to 31001.
    if (theMajor > 31) {
        return theMajor <= ParaBase_Formatter::MaxSupportedKernelVersion() ? ParaBase_Formatter::MaxSupportedSchemaId()
                                                                         : 31001;
    }
    return 12006;
}

TCollection_ExtendedString FileHeader::MakeSchemaKey (int theMajor, int theMinor, int theBuild, int theSchemaId)
{
    char aKey[96];
    // Major and minor are padded to two digits and the build to three, so version 12, 0, 0 with
    // schema 12006 becomes "SCH_1200000_12006". snprintf bounds the text to the buffer.
    std::snprintf (aKey, sizeof (aKey), "SCH_%02d%02d%03d_%d", theMajor, theMinor, theBuild, theSchemaId);
    return TCollection_ExtendedString (aKey);
}

void FileHeader::SetParasolidVersion (int theMajor, int theMinor, int theBuild)
{
    MajorVersion         = theMajor;
    MinorVersion         = theMinor;
    BuildNumber          = theBuild;
    FileSchemaId         = SchemaIdOfMajorVersion (theMajor);
    EmbeddedBaseSchemaId = -1;
    SchemaKey            = MakeSchemaKey (theMajor, theMinor, theBuild, FileSchemaId);
}

TCollection_ExtendedString FileHeader::CurrentDate()
{
    // asctime keeps its text in a buffer shared by all threads: asctime_r
    // writes the same text into our own.
    const std::tm aTime     = Base_Tools::WriteTime();
    // asctime_r requires room for at least 26 characters. It returns null on failure, and the date
    // is then left empty.
    char          aText[64] = {0};
    if (!asctime_r (&aTime, aText)) {
        return TCollection_ExtendedString();
    }
    std::string aDate;
    for (const char* p = aText; *p; ++p) {
        // asctime_r ends its text with a newline, which must not get into the header field.
        if (*p != '\n') {
            aDate.push_back (*p);
        }
    }
    return TCollection_ExtendedString (aDate.c_str());
}

// Returns a pointer into this object, valid only as long as the header lives, or null for an
// unknown keyword. theKey must not be null, because it is dereferenced at once.
TCollection_ExtendedString* FileHeader::ChangeTextField (const char* theKey)
{
    struct KeyField
    {
        const char*                               Key;
        // A pointer to member lets one static table serve every header object; it is bound to this
        // object only when a match is returned.
        TCollection_ExtendedString FileHeader::*Field;
    };
    static const KeyField THE_FIELDS[] = {
        {"MC", &FileHeader::Machine},
        {"MC_MODEL", &FileHeader::MachineModel},
        {"MC_ID", &FileHeader::MachineId},
        {"OS", &FileHeader::OperatingSystem},
        {"OS_RELEASE", &FileHeader::OperatingSystemRelease},
        {"FRU", &FileHeader::FRU},
        {"APPL", &FileHeader::Application},
        {"SITE", &FileHeader::Site},
        {"USER", &FileHeader::User},
        {"FORMAT", &FileHeader::Format},
        {"GUISE", &FileHeader::Guise},
        {"KEY", &FileHeader::Key},
        {"FILE", &FileHeader::File},
        {"DATE", &FileHeader::Date},
        {"SCH", &FileHeader::SchemaKey},
    };
    for (const KeyField& aField : THE_FIELDS) {
        const char* a = aField.Key;
        const char* b = theKey;
        for (; *a && *b; ++a, ++b) {
            // Only theKey is raised to upper case, and only for ASCII letters, so table keys must
            // be written in capitals: "mc_id" finds "MC_ID".
            const char c = (*b >= 'a' && *b <= 'z') ? static_cast<char> (*b - 'a' + 'A') : *b;
            if (c != *a) {
                break;
            }
        }
        // Both texts must end together, otherwise a prefix would match: for "MC_MODEL" the entry
        // "MC" runs out while theKey still stands at '_', so the search goes on.
        if (*a == 0 && *b == 0) {
            return &(this->*(aField.Field));
        }
    }
    return nullptr;
}

} // namespace ParaBase
} // namespace internal
} // namespace velto
