#ifndef _ParaBase_FileHeader_HeaderFile
#define _ParaBase_FileHeader_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TCollection_ExtendedString.hxx>

namespace velto {
namespace internal {
namespace ParaBase {

//! The text header block of an XT transmit file and the modeller version and
//! schema numbers of its file data.
class VELTO_EXPORT FileHeader : public Standard_Transient
{
public:
    //! Empty texts, numbers 0, schema ids -1.
    FileHeader();

    //! "unknown" texts, the product's FRU text, the current date, user field
    //! size 0, then SetParasolidVersion (12, 0, 0).
    void SetDefaults();

    //! Stores the modeller version, the schema id of the major version, no
    //! embedded base schema, and the schema key built from the four numbers.
    void SetParasolidVersion (int theMajor, int theMinor, int theBuild);

    //! The schema id a file written for the major version carries.
    static int SchemaIdOfMajorVersion (int theMajor);

    //! "SCH_%02d%02d%03d_%d".
    static TCollection_ExtendedString MakeSchemaKey (int theMajor, int theMinor, int theBuild, int theSchemaId);

    //! The current local time as ctime writes it, without line feeds.
    static TCollection_ExtendedString CurrentDate();

    //! The text field of a header key (compared without regard to case), or
    //! null for an unknown key (USFLD_SIZE is not a text).
    TCollection_ExtendedString* ChangeTextField (const char* theKey);

    TCollection_ExtendedString Machine;                //!< "MC"
    TCollection_ExtendedString MachineModel;           //!< "MC_MODEL"
    TCollection_ExtendedString MachineId;              //!< "MC_ID"
    TCollection_ExtendedString OperatingSystem;        //!< "OS"
    TCollection_ExtendedString OperatingSystemRelease; //!< "OS_RELEASE"
    TCollection_ExtendedString FRU;                    //!< "FRU"
    TCollection_ExtendedString Application;            //!< "APPL"
    TCollection_ExtendedString Site;                   //!< "SITE"
    TCollection_ExtendedString User;                   //!< "USER"
    TCollection_ExtendedString Format;                 //!< "FORMAT"
    TCollection_ExtendedString Guise;                  //!< "GUISE"
    TCollection_ExtendedString Key;                    //!< "KEY"
    TCollection_ExtendedString File;                   //!< "FILE"
    TCollection_ExtendedString Date;                   //!< "DATE"
    TCollection_ExtendedString SchemaKey;              //!< "SCH"

    int UserFieldSize;        //!< "USFLD_SIZE"
    int MajorVersion;         //!< of the modeller that wrote the file
    int MinorVersion;
    int BuildNumber;
    int FileSchemaId;         //!< the schema id of the node layouts
    int EmbeddedBaseSchemaId; //!< the base of an embedded schema; -1 without one

    DEFINE_STANDARD_RTTIEXT (FileHeader, Standard_Transient)
};

} // namespace ParaBase
} // namespace internal
} // namespace velto

#endif
