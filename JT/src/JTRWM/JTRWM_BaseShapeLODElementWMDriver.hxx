#ifndef _JTRWM_BaseShapeLODElementWMDriver_HeaderFile
#define _JTRWM_BaseShapeLODElementWMDriver_HeaderFile

#include <JTBase_ElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a shape LOD element: the common part and its body as read, or
//! only the version number for an element made in memory.
class VELTO_EXPORT JTRWM_BaseShapeLODElementWMDriver : public JTBase_ElementWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
