#ifndef _JTRWM_MaterialAttributeElementRMDriverHelper_HeaderFile
#define _JTRWM_MaterialAttributeElementRMDriverHelper_HeaderFile

#include <JTBase_Element.hxx>
#include <JTBase_MemoryBuffer.hxx>

namespace velto {
namespace internal {

class JTBase_EntityParser;

//! Reads a whole material after the framework's object id (the material
//! reader and the ULP reader share it).
class VELTO_EXPORT JTRWM_MaterialAttributeElementRMDriverHelper
{
public:
    static void Parse (binary_memory_ibuffer&                     theBuffer,
                       const JTBase_EntityParser&                 theParser,
                       const opencascade::handle<JTBase_Element>& theElement);
};

} // namespace internal
} // namespace velto

#endif
