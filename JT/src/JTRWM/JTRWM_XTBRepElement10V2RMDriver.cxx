/*
 * Runs the shared XT B-rep reading with its second-variant switch on.
 */
#include <JTRWM_XTBRepElement10V2RMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_XTBRepElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_XTBRepElement10V2RMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                                             const JTBase_EntityParser&                 theParser,
                                             const opencascade::handle<JTBase_Element>& theElement) const
{
    // The root driver is called by name because the direct base class would run DoRead itself,
    // with the switch off.
    JTBase_ElementRMDriver::Paste (theBuffer, theParser, theElement);
    DoRead (theBuffer, theParser, JTRWM_Cast<JTE_XTBRepElement> (theElement), true);
}

} // namespace internal
} // namespace velto
