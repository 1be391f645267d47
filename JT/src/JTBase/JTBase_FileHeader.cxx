/*
 * Builds the fixed 80-character version text of a JT file header from the version code and a
 * generator text that the settings control, and turns version codes into short names such as 10.4.
 */
#include <JTBase_FileHeader.hxx>

#include <Base_Helper.hxx>
#include <Base_Settings.hxx>

#include <cstdio>
#include <cstring>
#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTBase_FileHeader, Standard_Transient)

namespace velto {
namespace internal {

JTBase_FileHeader::JTBase_FileHeader() : EmptyField (0), TOCOffset (0)
{
    std::memset (VersionText, 0, sizeof (VersionText));
}

std::string JTBase_FileHeader::GeneratorText()
{
    const std::shared_ptr<Base_Settings>& aSettings = Base_Settings::Default();
    const bool        aWithName = aSettings->BoolValue (Base_Settings::JT_WriteGeneratorName, true);
    const std::string aProduct  = std::string ("CAD Tornavell 3.7.0 (") + Base_Helper::ProductDomain() + ")";
    const unsigned short* anApplication = aSettings->StringValue (Base_Settings::JT_WriterApplicationName, nullptr);
    // A null or empty application name leaves the product name alone, or an empty text when the
    // settings turn that off too.
    if (anApplication && *anApplication) {
        std::string aText (Base_UTF16String (anApplication).ToUTF8().Data());
        if (aWithName) {
            aText += " (" + aProduct + ")";
        }
        return aText;
    }
    return aWithName ? aProduct : std::string();
}

void JTBase_FileHeader::SetDefaults (int theVersion)
{
    FormatData.Version   = theVersion;
    FormatData.ByteOrder = 0;
    EmptyField           = 0;
    TOCOffset            = 0;

    char aStart[64];
    // Version 1004 gives "Version 10.4 JT  " and 905 gives "Version 9.5 JT  ".
    std::snprintf (aStart, sizeof (aStart), "Version %d.%d JT  ", theVersion / 100, theVersion % 100);
    std::string aText = aStart;
    aText += GeneratorText();
    if (aText.size() > 80) {
        aText.resize (80);
    }
    // The text must be exactly 80 long before the suffix goes over positions 75 to 79; a long
    // generator text therefore loses whatever lies past its 75th character.
    aText.resize (80, ' ');
    aText.replace (75, 5, VersionSuffix());
    std::memcpy (VersionText, aText.data(), 80);
    VersionText[80] = '\0';
}

Base_UTF16String FormatFileVersion (int theVersion)
{
    const std::string aText = std::to_string (theVersion / 100) + "." + std::to_string (theVersion % 100);
    return Base_UTF16String (aText.c_str());
}

} // namespace internal
} // namespace velto
