#ifndef _JTRWM_BaseNodeElementRMDriver_HeaderFile
#define _JTRWM_BaseNodeElementRMDriver_HeaderFile

#include <JTBase_ElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads the base node data.
class VELTO_EXPORT JTRWM_BaseNodeElementRMDriver : public JTBase_ElementRMDriver
{
public:
    opencascade::handle<JTBase_Element> NewEmpty() const override;
    void Paste (binary_memory_ibuffer&                     theBuffer,
                const JTBase_EntityParser&                 theParser,
                const opencascade::handle<JTBase_Element>& theElement) const override;

    //! I32 count and object ids; a negative count reads nothing more and
    //! leaves the list as it was.
    static void ParseRefs (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, JTBase_ElementRefs& theRefs);
};

} // namespace internal
} // namespace velto

#endif
