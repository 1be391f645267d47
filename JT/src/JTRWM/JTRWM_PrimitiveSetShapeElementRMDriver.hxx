/*
 * Declares the primitive set reader, which derives directly from the general element reader and
 * not from a shape driver.
 */
#ifndef _JTRWM_PrimitiveSetShapeElementRMDriver_HeaderFile
#define _JTRWM_PrimitiveSetShapeElementRMDriver_HeaderFile

#include <JTBase_ElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a primitive set shape element.
class VELTO_EXPORT JTRWM_PrimitiveSetShapeElementRMDriver : public JTBase_ElementRMDriver
{
public:
    opencascade::handle<JTBase_Element> NewEmpty() const override;

    // Fills an element that already exists; the base part must be consumed before Data can be
    // parsed.
    void Paste (binary_memory_ibuffer&                     theBuffer,
                const JTBase_EntityParser&                 theParser,
                const opencascade::handle<JTBase_Element>& theElement) const override;
};

} // namespace internal
} // namespace velto

#endif
