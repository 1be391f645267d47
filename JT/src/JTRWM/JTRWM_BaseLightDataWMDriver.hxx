#ifndef _JTRWM_BaseLightDataWMDriver_HeaderFile
#define _JTRWM_BaseLightDataWMDriver_HeaderFile

#include <JTBase_ElementWMDriver.hxx>
#include <JTE_BaseLightData.hxx>

namespace velto {
namespace internal {

//! Writes the base light data.
class VELTO_EXPORT JTRWM_BaseLightDataWMDriver : public JTBase_ElementWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;

    //! The second light version 1 and the coordinate system that readers
    //! of JT 8.1 to 8.9 expect after a light's own fields.
    static void FormatTrailer (const JTBase_Formatter& theFormatter, std::ostream& theStream, const JTE_BaseLightData& theLight);
};

} // namespace internal
} // namespace velto

#endif
