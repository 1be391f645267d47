#ifndef _ACISBase_FileHeader_HeaderFile
#define _ACISBase_FileHeader_HeaderFile

#include <Base_Macro.hxx>
#include <Base_UTF16String.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <string>

namespace velto {
namespace internal {

//! What an ACIS file says about itself before its first record. Every
//! reader and writer driver tests Version() to know a record's fields.
class VELTO_EXPORT ACISBase_FileHeader : public Standard_Transient
{
public:
    //! Defaults, then SetVersion (700).
    ACISBase_FileHeader();

    //! Sets the original version and the version; the ACIS version string
    //! names it ("ACIS 7.0" for 700).
    void SetVersion (int theVersion);

    //! The version number as written in the file.
    int OriginalVersion() const { return myOriginalVersion; }
    void SetOriginalVersion (int theVersion) { myOriginalVersion = theVersion; }

    //! The version all field tests use: the original one, except that files
    //! above 9900 read as 700.
    int Version() const { return myVersion; }
    void SetFileVersion (int theVersion) { myVersion = theVersion; }

    //! Original version above 9900.
    bool IsHighOriginalVersion() const { return myOriginalVersion > 9900; }
    //! The product string names Open Design Alliance software.
    bool IsODAGenerated() const;
    //! The product string names PRO/ENGINEER.
    bool IsProEngineerGenerated() const;

    //! "%1%.%2%" of the version divided by 100 and its remainder: 700 gives
    //! 7.0, 105 gives 1.5, 21800 gives 218.0.
    static Base_UTF16String VersionText (int theVersion);

public:
    std::string product;
    std::string acisVersion;
    std::string date;
    int         numberOfRecords;
    int         numberOfTopLevelEntities;
    bool        history;
    double      unitScale;
    double      absoluteTolerance;
    double      normalTolerance;

private:
    int myOriginalVersion;
    int myVersion;

public:
    DEFINE_STANDARD_RTTIEXT (ACISBase_FileHeader, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
