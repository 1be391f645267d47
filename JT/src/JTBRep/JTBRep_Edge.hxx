#ifndef _JTBRep_Edge_HeaderFile
#define _JTBRep_Edge_HeaderFile

#include <JTBRep_TopoEntity.hxx>

namespace velto {
namespace internal {

//! Stands for one edge; converters read its numbers from the source element.
class VELTO_EXPORT JTBRep_Edge : public JTBRep_TopoEntity
{
public:
    explicit JTBRep_Edge (uint64_t theIndex) : JTBRep_TopoEntity (theIndex) {}

    DEFINE_STANDARD_RTTIEXT (JTBRep_Edge, JTBRep_TopoEntity)
};

} // namespace internal
} // namespace velto

#endif
