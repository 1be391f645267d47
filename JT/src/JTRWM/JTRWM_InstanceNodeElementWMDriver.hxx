#ifndef _JTRWM_InstanceNodeElementWMDriver_HeaderFile
#define _JTRWM_InstanceNodeElementWMDriver_HeaderFile

#include <JTRWM_BaseNodeElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes the instance node data.
class VELTO_EXPORT JTRWM_InstanceNodeElementWMDriver : public JTRWM_BaseNodeElementWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
