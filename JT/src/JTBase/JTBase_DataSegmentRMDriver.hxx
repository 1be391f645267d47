#ifndef _JTBase_DataSegmentRMDriver_HeaderFile
#define _JTBase_DataSegmentRMDriver_HeaderFile

#include <JTBase_DataSegment.hxx>
#include <JTBase_RMDriver.hxx>

namespace velto {
namespace internal {

class JTBase_EntityParser;
class JTBase_IStream;

//! Read driver of one segment class: reads the segment's elements from the
//! input stream, positioned after the segment (and compression) header.
class VELTO_EXPORT JTBase_DataSegmentRMDriver : public JTBase_RMDriver<opencascade::handle<JTBase_DataSegment> >
{
public:
    virtual void Paste (JTBase_IStream&                                theStream,
                        const JTBase_EntityParser&                     theParser,
                        const opencascade::handle<JTBase_DataSegment>& theSegment) const = 0;
};

} // namespace internal
} // namespace velto

#endif
