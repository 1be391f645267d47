#ifndef _JTRWM_GroupNodeElementWMDriver_HeaderFile
#define _JTRWM_GroupNodeElementWMDriver_HeaderFile

#include <JTRWM_BaseNodeElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes the group node data.
class VELTO_EXPORT JTRWM_GroupNodeElementWMDriver : public JTRWM_BaseNodeElementWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
