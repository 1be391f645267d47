#ifndef _JTRWM_RangeLODNodeElementWMDriver_HeaderFile
#define _JTRWM_RangeLODNodeElementWMDriver_HeaderFile

#include <JTRWM_LODNodeElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes the range LOD node data.
class VELTO_EXPORT JTRWM_RangeLODNodeElementWMDriver : public JTRWM_LODNodeElementWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
