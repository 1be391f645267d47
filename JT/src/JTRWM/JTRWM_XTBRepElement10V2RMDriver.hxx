#ifndef _JTRWM_XTBRepElement10V2RMDriver_HeaderFile
#define _JTRWM_XTBRepElement10V2RMDriver_HeaderFile

#include <JTRWM_XTBRepElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads the second XT B-rep layout of JT 10 files: no reference flag, no face or edge lists.
class VELTO_EXPORT JTRWM_XTBRepElement10V2RMDriver : public JTRWM_XTBRepElementRMDriver
{
public:
    void Paste (binary_memory_ibuffer&                     theBuffer,
                const JTBase_EntityParser&                 theParser,
                const opencascade::handle<JTBase_Element>& theElement) const override;
};

} // namespace internal
} // namespace velto

#endif
