/*
 * Declares the LOD node writer, which extends the group node writer. Its Paste replaces the
 * inherited one, so the group part has to be written from within the override.
 */
#ifndef _JTRWM_LODNodeElementWMDriver_HeaderFile
#define _JTRWM_LODNodeElementWMDriver_HeaderFile

#include <JTRWM_GroupNodeElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes the LOD node data.
class VELTO_EXPORT JTRWM_LODNodeElementWMDriver : public JTRWM_GroupNodeElementWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
