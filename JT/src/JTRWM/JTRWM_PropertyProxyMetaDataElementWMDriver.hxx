#ifndef _JTRWM_PropertyProxyMetaDataElementWMDriver_HeaderFile
#define _JTRWM_PropertyProxyMetaDataElementWMDriver_HeaderFile

#include <JTBase_ElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a property proxy; an entry without a value or without a name is left out (a reader would take what follows for its type byte, or end the list there).
class VELTO_EXPORT JTRWM_PropertyProxyMetaDataElementWMDriver : public JTBase_ElementWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
