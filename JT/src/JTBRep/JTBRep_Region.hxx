#ifndef _JTBRep_Region_HeaderFile
#define _JTBRep_Region_HeaderFile

#include <JTBRep_TopoEntity.hxx>

namespace velto {
namespace internal {

//! Stands for one region; converters read its numbers from the source element.
class VELTO_EXPORT JTBRep_Region : public JTBRep_TopoEntity
{
public:
    explicit JTBRep_Region (uint64_t theIndex) : JTBRep_TopoEntity (theIndex) {}

    DEFINE_STANDARD_RTTIEXT (JTBRep_Region, JTBRep_TopoEntity)
};

} // namespace internal
} // namespace velto

#endif
