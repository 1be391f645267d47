#ifndef _JTBRep_TopoEntity_HeaderFile
#define _JTBRep_TopoEntity_HeaderFile

#include <JTBRep_Entity.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! Stands for one topological item, by its position within its kind in the element's arrays; converters read its numbers from the source element.
class VELTO_EXPORT JTBRep_TopoEntity : public JTBRep_Entity
{
public:
    explicit JTBRep_TopoEntity (uint64_t theIndex) : myIndex (theIndex) {}

    //! 0-based position within the item's kind.
    uint64_t Index() const { return myIndex; }

    DEFINE_STANDARD_RTTIEXT (JTBRep_TopoEntity, JTBRep_Entity)

private:
    uint64_t myIndex;
};

} // namespace internal
} // namespace velto

#endif
