#ifndef _JTBRep_Face_HeaderFile
#define _JTBRep_Face_HeaderFile

#include <JTBRep_TopoEntity.hxx>

namespace velto {
namespace internal {

//! Stands for one face; converters read its numbers from the source element.
class VELTO_EXPORT JTBRep_Face : public JTBRep_TopoEntity
{
public:
    explicit JTBRep_Face (uint64_t theIndex) : JTBRep_TopoEntity (theIndex) {}

    DEFINE_STANDARD_RTTIEXT (JTBRep_Face, JTBRep_TopoEntity)
};

} // namespace internal
} // namespace velto

#endif
