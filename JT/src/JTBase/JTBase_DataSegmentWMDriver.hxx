#ifndef _JTBase_DataSegmentWMDriver_HeaderFile
#define _JTBase_DataSegmentWMDriver_HeaderFile

#include <JTBase_DataSegment.hxx>
#include <JTBase_WMDriver.hxx>

namespace velto {
namespace internal {

//! Write driver of one segment class: writes the segment's elements.
class VELTO_EXPORT JTBase_DataSegmentWMDriver : public JTBase_WMDriver<opencascade::handle<JTBase_DataSegment> >
{};

} // namespace internal
} // namespace velto

#endif
