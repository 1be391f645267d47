#ifndef _JTRWM_BaseNodeElementWMDriver_HeaderFile
#define _JTRWM_BaseNodeElementWMDriver_HeaderFile

#include <JTBase_ElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes the base node data.
class VELTO_EXPORT JTRWM_BaseNodeElementWMDriver : public JTBase_ElementWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;

    //! I32 count and the object ids.
    static void FormatRefs (const JTBase_Formatter& theFormatter, std::ostream& theStream, const JTBase_ElementRefs& theRefs);
};

} // namespace internal
} // namespace velto

#endif
