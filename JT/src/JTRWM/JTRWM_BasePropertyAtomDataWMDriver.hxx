#ifndef _JTRWM_BasePropertyAtomDataWMDriver_HeaderFile
#define _JTRWM_BasePropertyAtomDataWMDriver_HeaderFile

#include <JTBase_ElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes the common part of a property atom.
class VELTO_EXPORT JTRWM_BasePropertyAtomDataWMDriver : public JTBase_ElementWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
