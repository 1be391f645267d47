/*
 * Declares a group node writer whose Paste override handles meta data node elements.
 */
#ifndef _JTRWM_MetaDataNodeElementWMDriver_HeaderFile
#define _JTRWM_MetaDataNodeElementWMDriver_HeaderFile

#include <JTRWM_GroupNodeElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes the meta data node data.
class VELTO_EXPORT JTRWM_MetaDataNodeElementWMDriver : public JTRWM_GroupNodeElementWMDriver
{
public:
    // The part node writer calls this method first, so bytes added here also shift the part node
    // layout.
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
