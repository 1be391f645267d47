#ifndef _JTBRep_Vertex_HeaderFile
#define _JTBRep_Vertex_HeaderFile

#include <JTBRep_TopoEntity.hxx>

namespace velto {
namespace internal {

//! Stands for one vertex; converters read its numbers from the source element.
class VELTO_EXPORT JTBRep_Vertex : public JTBRep_TopoEntity
{
public:
    explicit JTBRep_Vertex (uint64_t theIndex) : JTBRep_TopoEntity (theIndex) {}

    DEFINE_STANDARD_RTTIEXT (JTBRep_Vertex, JTBRep_TopoEntity)
};

} // namespace internal
} // namespace velto

#endif
