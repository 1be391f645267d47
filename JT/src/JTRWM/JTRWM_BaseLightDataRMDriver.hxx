#ifndef _JTRWM_BaseLightDataRMDriver_HeaderFile
#define _JTRWM_BaseLightDataRMDriver_HeaderFile

#include <JTBase_ElementRMDriver.hxx>
#include <JTE_BaseLightData.hxx>

namespace velto {
namespace internal {

//! Reads the base light data.
class VELTO_EXPORT JTRWM_BaseLightDataRMDriver : public JTBase_ElementRMDriver
{
public:
    void Paste (binary_memory_ibuffer&                     theBuffer,
                const JTBase_EntityParser&                 theParser,
                const opencascade::handle<JTBase_Element>& theElement) const override;

    //! The light version before the light's own fields (JT 9 keeps it).
    static void ParseLightVersion (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, JTE_BaseLightData& theLight);

    //! What follows the light's own fields: the second light version of JT
    //! 8.1 to 8.9 (1 carries the coordinate system) and the alpha factors
    //! of a JT 9 light of version 2.
    static void ParseTrailer (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, JTE_BaseLightData& theLight);
};

} // namespace internal
} // namespace velto

#endif
