#ifndef _JTRWM_SingleElementSegmentWMDriver_HeaderFile
#define _JTRWM_SingleElementSegmentWMDriver_HeaderFile

#include <JTBase_DataSegmentWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes the elements of a single-element segment and, from version 9.0
//! on, the end marker and an empty property table.
class VELTO_EXPORT JTRWM_SingleElementSegmentWMDriver : public JTBase_DataSegmentWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_DataSegment>& theSegment,
                const JTBase_Formatter&                        theFormatter,
                std::ostream&                                  theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
