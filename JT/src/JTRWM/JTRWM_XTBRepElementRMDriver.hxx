#ifndef _JTRWM_XTBRepElementRMDriver_HeaderFile
#define _JTRWM_XTBRepElementRMDriver_HeaderFile

#include <JTBase_ElementRMDriver.hxx>

namespace velto {
namespace internal {

class JTE_XTBRepElement;

//! Reads an XT B-rep element and parses its XT data at once.
class VELTO_EXPORT JTRWM_XTBRepElementRMDriver : public JTBase_ElementRMDriver
{
public:
    opencascade::handle<JTBase_Element> NewEmpty() const override;
    void Paste (binary_memory_ibuffer&                     theBuffer,
                const JTBase_EntityParser&                 theParser,
                const opencascade::handle<JTBase_Element>& theElement) const override;

    //! The reading both drivers share; theIsSecondVariant drops the JT 10
    //! reference flag and the face and edge lists.
    static void DoRead (binary_memory_ibuffer&     theBuffer,
                        const JTBase_EntityParser& theParser,
                        JTE_XTBRepElement&         theElement,
                        bool                       theIsSecondVariant);
};

} // namespace internal
} // namespace velto

#endif
