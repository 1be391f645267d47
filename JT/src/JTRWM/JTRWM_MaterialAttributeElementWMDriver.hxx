/*
 * Declares the material writer as an extension of the base attribute writer. The element is passed
 * by const handle and the method is const, so the version and the output go through the other two
 * arguments.
 */
#ifndef _JTRWM_MaterialAttributeElementWMDriver_HeaderFile
#define _JTRWM_MaterialAttributeElementWMDriver_HeaderFile

#include <JTRWM_BaseAttributeDataWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a material.
class VELTO_EXPORT JTRWM_MaterialAttributeElementWMDriver : public JTRWM_BaseAttributeDataWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
