#ifndef _JTRWM_VertexShapeNodeElementRMDriver_HeaderFile
#define _JTRWM_VertexShapeNodeElementRMDriver_HeaderFile

#include <JTRWM_BaseShapeNodeElementRMDriver.hxx>
#include <JTE_VertexShapeNodeElement.hxx>

namespace velto {
namespace internal {

//! Reads the vertex shape node data.
class VELTO_EXPORT JTRWM_VertexShapeNodeElementRMDriver : public JTRWM_BaseShapeNodeElementRMDriver
{
public:
    void Paste (binary_memory_ibuffer&                     theBuffer,
                const JTBase_EntityParser&                 theParser,
                const opencascade::handle<JTBase_Element>& theElement) const override;

    //! Whether a JT 8 node of this kind carries the binding record: tri-strip
    //! and polyline sets always, the others from version 8.1 on.
    static bool HasBinding81 (const JTE_VertexShapeNodeElement& theElement, int theVersion);
};

} // namespace internal
} // namespace velto

#endif
