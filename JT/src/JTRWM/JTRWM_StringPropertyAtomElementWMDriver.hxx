#ifndef _JTRWM_StringPropertyAtomElementWMDriver_HeaderFile
#define _JTRWM_StringPropertyAtomElementWMDriver_HeaderFile

#include <JTRWM_BasePropertyAtomDataWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a String property atom.
class VELTO_EXPORT JTRWM_StringPropertyAtomElementWMDriver : public JTRWM_BasePropertyAtomDataWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
