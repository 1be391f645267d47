#ifndef _JTRWM_VertexShapeLODElementRMDriver_HeaderFile
#define _JTRWM_VertexShapeLODElementRMDriver_HeaderFile

#include <JTRWM_BaseShapeLODElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a vertex shape LOD element: the common part, its bytes as read,
//! and, when a concrete driver gave the element a data object, the data
//! parsed from those bytes. An element of the plain vertex shape LOD type
//! gets no data object: its body is only kept, and skipped by its length.
class VELTO_EXPORT JTRWM_VertexShapeLODElementRMDriver : public JTRWM_BaseShapeLODElementRMDriver
{
public:
    opencascade::handle<JTBase_Element> NewEmpty() const override;
    void Paste (binary_memory_ibuffer&                     theBuffer,
                const JTBase_EntityParser&                 theParser,
                const opencascade::handle<JTBase_Element>& theElement) const override;
};

} // namespace internal
} // namespace velto

#endif
