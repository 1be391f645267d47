#ifndef _JTBRep_CoEdge_HeaderFile
#define _JTBRep_CoEdge_HeaderFile

#include <JTBRep_TopoEntity.hxx>

namespace velto {
namespace internal {

//! Stands for one coedge; converters read its numbers from the source element.
class VELTO_EXPORT JTBRep_CoEdge : public JTBRep_TopoEntity
{
public:
    explicit JTBRep_CoEdge (uint64_t theIndex) : JTBRep_TopoEntity (theIndex) {}

    DEFINE_STANDARD_RTTIEXT (JTBRep_CoEdge, JTBRep_TopoEntity)
};

} // namespace internal
} // namespace velto

#endif
