#ifndef _JTRWM_XTBRepElementWMDriver_HeaderFile
#define _JTRWM_XTBRepElementWMDriver_HeaderFile

#include <JTBase_ElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a XTBRep element: its body as read.
class VELTO_EXPORT JTRWM_XTBRepElementWMDriver : public JTBase_ElementWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
