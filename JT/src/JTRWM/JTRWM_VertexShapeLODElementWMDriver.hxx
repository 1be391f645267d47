#ifndef _JTRWM_VertexShapeLODElementWMDriver_HeaderFile
#define _JTRWM_VertexShapeLODElementWMDriver_HeaderFile

#include <JTRWM_BaseShapeLODElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a vertex shape LOD element: a read element from its bytes when
//! they fit the file, otherwise through its data object.
class VELTO_EXPORT JTRWM_VertexShapeLODElementWMDriver : public JTRWM_BaseShapeLODElementWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
