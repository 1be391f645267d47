/*
 * Declares the part node writer, built on top of the meta data node writer.
 */
#ifndef _JTRWM_PartNodeElementWMDriver_HeaderFile
#define _JTRWM_PartNodeElementWMDriver_HeaderFile

#include <JTRWM_MetaDataNodeElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes the part node data.
class VELTO_EXPORT JTRWM_PartNodeElementWMDriver : public JTRWM_MetaDataNodeElementWMDriver
{
public:
    // Calls the base Paste first; the fields added here follow the meta data node bytes.
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
