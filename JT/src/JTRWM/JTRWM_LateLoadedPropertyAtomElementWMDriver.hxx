/*
 * Declares the writer for late loaded property atoms on top of the base property atom writer. The
 * target version comes with the formatter on each call, so the driver itself keeps none.
 */
#ifndef _JTRWM_LateLoadedPropertyAtomElementWMDriver_HeaderFile
#define _JTRWM_LateLoadedPropertyAtomElementWMDriver_HeaderFile

#include <JTRWM_BasePropertyAtomDataWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a LateLoaded property atom.
class VELTO_EXPORT JTRWM_LateLoadedPropertyAtomElementWMDriver : public JTRWM_BasePropertyAtomDataWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
