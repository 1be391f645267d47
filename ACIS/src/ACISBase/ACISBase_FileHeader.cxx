#include <ACISBase_FileHeader.hxx>

#include <ACISBase_Formatter.hxx>
#include <ACISBase_Parser.hxx>
#include <Base_Helper.hxx>

#include <cstdio>
#include <Base_Tools.hxx>

#include <ctime>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_FileHeader, Standard_Transient)

ACISBase_FileHeader::ACISBase_FileHeader()
    : product (std::string ("CAD Tornavell 3.7.0 (") + Base_Helper::ProductDomain() + ")"),
      numberOfRecords (0),
      numberOfTopLevelEntities (0),
      history (false),
      unitScale (1.0),
      absoluteTolerance (1e-7),
      normalTolerance (1e-12),
      myOriginalVersion (700),
      myVersion (700)
{
    // The 24-character form of asctime, made without its shared buffer.
    static const char* const THE_DAYS[]   = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
    static const char* const THE_MONTHS[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    const std::tm aTime = Base_Tools::WriteTime();
    {
        char aText[64];
        std::snprintf (aText, sizeof (aText), "%s %s %2d %02d:%02d:%02d %d", THE_DAYS[aTime.tm_wday % 7],
                       THE_MONTHS[aTime.tm_mon % 12], aTime.tm_mday, aTime.tm_hour, aTime.tm_min, aTime.tm_sec,
                       aTime.tm_year + 1900);
        date = aText;
    }
    SetVersion (ACISBase_Formatter::DefaultFormatVersion());
}

void ACISBase_FileHeader::SetVersion (int theVersion)
{
    myOriginalVersion = theVersion;
    myVersion         = theVersion;
    // The product string names the version the file is written as: a
    // 7.0 file that said "ACIS 28.0" (the newest the reader takes) misled
    // whoever reads its header.
    char aText[32];
    std::snprintf (aText, sizeof (aText), "ACIS %d.%d", theVersion / 100, theVersion % 100);
    acisVersion = aText;
}

bool ACISBase_FileHeader::IsODAGenerated() const
{
    return product.find ("Open Design Alliance") != std::string::npos;
}

bool ACISBase_FileHeader::IsProEngineerGenerated() const
{
    return product.find ("PRO/ENGINEER") != std::string::npos;
}

Base_UTF16String ACISBase_FileHeader::VersionText (int theVersion)
{
    char aText[32];
    std::snprintf (aText, sizeof (aText), "%d.%d", theVersion / 100, theVersion % 100);
    return Base_UTF16String (aText);
}

} // namespace internal
} // namespace velto
