#ifndef _JTBRep_Loop_HeaderFile
#define _JTBRep_Loop_HeaderFile

#include <JTBRep_TopoEntity.hxx>

namespace velto {
namespace internal {

//! Stands for one loop; converters read its numbers from the source element.
class VELTO_EXPORT JTBRep_Loop : public JTBRep_TopoEntity
{
public:
    explicit JTBRep_Loop (uint64_t theIndex) : JTBRep_TopoEntity (theIndex) {}

    DEFINE_STANDARD_RTTIEXT (JTBRep_Loop, JTBRep_TopoEntity)
};

} // namespace internal
} // namespace velto

#endif
