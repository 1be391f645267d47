#ifndef _JTRWM_LSGRMDriver_HeaderFile
#define _JTRWM_LSGRMDriver_HeaderFile

#include <JTBase_DataSegmentRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads the logical scene graph: graph elements up to their end marker,
//! property atoms up to theirs, then the property table. Elements of types
//! no reader knows are left out; a damaged element fails the segment.
class VELTO_EXPORT JTRWM_LSGRMDriver : public JTBase_DataSegmentRMDriver
{
public:
    opencascade::handle<JTBase_DataSegment> NewEmpty() const override;
    void Paste (JTBase_IStream&                                theStream,
                const JTBase_EntityParser&                     theParser,
                const opencascade::handle<JTBase_DataSegment>& theSegment) const override;
};

} // namespace internal
} // namespace velto

#endif
