#ifndef _JTRWM_LSGWMDriver_HeaderFile
#define _JTRWM_LSGWMDriver_HeaderFile

#include <JTBase_DataSegmentWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes the logical scene graph: graph elements and an end marker,
//! property atoms and an end marker, the property table.
class VELTO_EXPORT JTRWM_LSGWMDriver : public JTBase_DataSegmentWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_DataSegment>& theSegment,
                const JTBase_Formatter&                        theFormatter,
                std::ostream&                                  theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
