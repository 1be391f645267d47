#ifndef _JTRWM_BaseShapeNodeElementWMDriver_HeaderFile
#define _JTRWM_BaseShapeNodeElementWMDriver_HeaderFile

#include <JTRWM_BaseNodeElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes the base shape node data.
class VELTO_EXPORT JTRWM_BaseShapeNodeElementWMDriver : public JTRWM_BaseNodeElementWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
