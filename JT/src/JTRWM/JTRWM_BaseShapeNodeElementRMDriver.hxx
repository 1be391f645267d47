/*
 * Declares the shape node reader as an extension of the base node reader: it overrides Paste alone
 * and inherits NewEmpty, so the element given to Paste must be a JTE_BaseShapeNodeElement.
 */
#ifndef _JTRWM_BaseShapeNodeElementRMDriver_HeaderFile
#define _JTRWM_BaseShapeNodeElementRMDriver_HeaderFile

#include <JTRWM_BaseNodeElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads the base shape node data.
class VELTO_EXPORT JTRWM_BaseShapeNodeElementRMDriver : public JTRWM_BaseNodeElementRMDriver
{
public:
    void Paste (binary_memory_ibuffer&                     theBuffer,
                const JTBase_EntityParser&                 theParser,
                const opencascade::handle<JTBase_Element>& theElement) const override;
};

} // namespace internal
} // namespace velto

#endif
