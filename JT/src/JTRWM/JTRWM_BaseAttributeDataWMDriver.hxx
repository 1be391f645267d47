/*
 * Declares the writing counterpart of JTRWM_BaseAttributeDataRMDriver: Paste is const, the class
 * adds no fields, and the data comes from the element while version and encoding come from the
 * formatter.
 */
#ifndef _JTRWM_BaseAttributeDataWMDriver_HeaderFile
#define _JTRWM_BaseAttributeDataWMDriver_HeaderFile

#include <JTBase_ElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes the base attribute data.
class VELTO_EXPORT JTRWM_BaseAttributeDataWMDriver : public JTBase_ElementWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
