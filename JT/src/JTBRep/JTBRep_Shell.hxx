#ifndef _JTBRep_Shell_HeaderFile
#define _JTBRep_Shell_HeaderFile

#include <JTBRep_TopoEntity.hxx>

namespace velto {
namespace internal {

//! Stands for one shell; converters read its numbers from the source element.
class VELTO_EXPORT JTBRep_Shell : public JTBRep_TopoEntity
{
public:
    explicit JTBRep_Shell (uint64_t theIndex) : JTBRep_TopoEntity (theIndex) {}

    DEFINE_STANDARD_RTTIEXT (JTBRep_Shell, JTBRep_TopoEntity)
};

} // namespace internal
} // namespace velto

#endif
