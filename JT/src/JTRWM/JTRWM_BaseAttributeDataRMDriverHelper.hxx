#ifndef _JTRWM_BaseAttributeDataRMDriverHelper_HeaderFile
#define _JTRWM_BaseAttributeDataRMDriverHelper_HeaderFile

#include <JTBase_Element.hxx>
#include <JTBase_MemoryBuffer.hxx>

namespace velto {
namespace internal {

class JTBase_EntityParser;

//! Reads the base attribute data after the framework's object id: version
//! number, the object id of JT 8, state flags, inhibit and (JT 10) final
//! flags.
class VELTO_EXPORT JTRWM_BaseAttributeDataRMDriverHelper
{
public:
    static void Parse (binary_memory_ibuffer&                     theBuffer,
                       const JTBase_EntityParser&                 theParser,
                       const opencascade::handle<JTBase_Element>& theElement);
};

} // namespace internal
} // namespace velto

#endif
