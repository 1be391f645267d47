/*
 * Declares the point set shape node reader; the polyline set node reader derives from it and
 * reuses Paste unchanged.
 */
#ifndef _JTRWM_PointSetShapeNodeElementRMDriver_HeaderFile
#define _JTRWM_PointSetShapeNodeElementRMDriver_HeaderFile

#include <JTRWM_VertexShapeNodeElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads the point set shape node data.
class VELTO_EXPORT JTRWM_PointSetShapeNodeElementRMDriver : public JTRWM_VertexShapeNodeElementRMDriver
{
public:
    opencascade::handle<JTBase_Element> NewEmpty() const override;
    // Casts the element to JTE_PointSetShapeNodeElement, so a NewEmpty override in a derived
    // driver must return something that cast accepts.
    void Paste (binary_memory_ibuffer&                     theBuffer,
                const JTBase_EntityParser&                 theParser,
                const opencascade::handle<JTBase_Element>& theElement) const override;
};

} // namespace internal
} // namespace velto

#endif
