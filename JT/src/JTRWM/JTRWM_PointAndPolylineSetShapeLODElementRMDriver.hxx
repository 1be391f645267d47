/*
 * Declares the reader shared by the point set and polyline set drivers, which derive from it and
 * add only NewEmpty.
 */
#ifndef _JTRWM_PointAndPolylineSetShapeLODElementRMDriver_HeaderFile
#define _JTRWM_PointAndPolylineSetShapeLODElementRMDriver_HeaderFile

#include <JTRWM_VertexShapeLODElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a PointAndPolylineSetShapeLOD element.
class VELTO_EXPORT JTRWM_PointAndPolylineSetShapeLODElementRMDriver : public JTRWM_VertexShapeLODElementRMDriver
{
public:
    // Replaces the Data pointer of theElement, so the element does not keep content from an
    // earlier read.
    void Paste (binary_memory_ibuffer&                     theBuffer,
                const JTBase_EntityParser&                 theParser,
                const opencascade::handle<JTBase_Element>& theElement) const override;
};

} // namespace internal
} // namespace velto

#endif
