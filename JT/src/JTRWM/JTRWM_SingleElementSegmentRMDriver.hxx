#ifndef _JTRWM_SingleElementSegmentRMDriver_HeaderFile
#define _JTRWM_SingleElementSegmentRMDriver_HeaderFile

#include <JTBase_DataSegmentRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads the elements of a single-element segment up to the end marker or
//! the end of the data; a damaged element is left out (WARNING) and the
//! reading goes on behind it.
class VELTO_EXPORT JTRWM_SingleElementSegmentRMDriver : public JTBase_DataSegmentRMDriver
{
public:
    void Paste (JTBase_IStream&                                theStream,
                const JTBase_EntityParser&                     theParser,
                const opencascade::handle<JTBase_DataSegment>& theSegment) const override;
};

} // namespace internal
} // namespace velto

#endif
