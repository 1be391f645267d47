/*
 * Reads the fields common to lights and offers two static steps for the version-dependent data
 * around a light's own fields. The order is Paste, ParseLightVersion, the light's own fields,
 * ParseTrailer, because each step continues at the current buffer position. ParseTrailer also
 * relies on the LightVersion that ParseLightVersion stores for versions 900 to 999.
 */
#include <JTRWM_BaseLightDataRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_BaseLightData.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_BaseLightDataRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTBase_ElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_BaseLightData& anElement = JTRWM_Cast<JTE_BaseLightData> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseVersionNumber (theBuffer, theParser);
    if (aVersion < 900) {
        int anId = -1;
        theParser.Parse (theBuffer, anId);
        anElement.SetObjectId (anId);
    }
    // The count is read into a local and dropped, just to bring the buffer to the colours.
    if (aVersion > 999) {
        int aByteCount = 0;
        theParser.Parse (theBuffer, aByteCount);
    }
    theParser.Parse (theBuffer, anElement.AmbientColor);
    theParser.Parse (theBuffer, anElement.DiffuseColor);
    theParser.Parse (theBuffer, anElement.SpecularColor);
    theParser.Parse (theBuffer, anElement.Brightness);
    // Before 900 the block ends with the brightness; for versions 801 to 899 ParseTrailer may
    // still supply the coordinate system.
    if (aVersion < 900) {
        return;
    }
    theParser.Parse (theBuffer, anElement.CoordSystem);
    theParser.Parse (theBuffer, anElement.ShadowCaster);
    theParser.Parse (theBuffer, anElement.ShadowOpacity);
    if (aVersion > 999) {
        theParser.Parse (theBuffer, anElement.NonShadowAlphaFactor);
        theParser.Parse (theBuffer, anElement.ShadowAlphaFactor);
    }
}

void JTRWM_BaseLightDataRMDriver::ParseLightVersion (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, JTE_BaseLightData& theLight)
{
    const int aVersion = theParser.Version();
    // From 1000 on one byte is consumed and LightVersion keeps its value; below 900 nothing is
    // read at all.
    if (aVersion > 999) {
        unsigned char anIgnored = 0;
        theParser.Parse (theBuffer, anIgnored);
    } else if (aVersion > 899) {
        theParser.Parse (theBuffer, theLight.LightVersion);
    }
}

void JTRWM_BaseLightDataRMDriver::ParseTrailer (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, JTE_BaseLightData& theLight)
{
    const int aVersion = theParser.Version();
    if (aVersion > 800 && aVersion < 900) {
        short aSecondVersion = 0;
        theParser.Parse (theBuffer, aSecondVersion);
        if (aSecondVersion == 1) {
            theParser.Parse (theBuffer, theLight.CoordSystem);
        }
    }
    // Version 950 with LightVersion 2 reads both factors here, while from 1000 on Paste has
    // already read them.
    if (aVersion > 899 && aVersion < 1000 && theLight.LightVersion == 2) {
        theParser.Parse (theBuffer, theLight.NonShadowAlphaFactor);
        theParser.Parse (theBuffer, theLight.ShadowAlphaFactor);
    }
}

} // namespace internal
} // namespace velto
