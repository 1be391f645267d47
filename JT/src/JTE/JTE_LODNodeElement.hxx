/*
 * Group node that adds a float list and an integer to what JTE_GroupNodeElement holds, while its
 * type id sets it apart from a plain group.
 */
#ifndef _JTE_LODNodeElement_HeaderFile
#define _JTE_LODNodeElement_HeaderFile

#include <JTE_GroupNodeElement.hxx>
#include <vector>

namespace velto {
namespace internal {

//! A level-of-detail group.
class VELTO_EXPORT JTE_LODNodeElement : public JTE_GroupNodeElement
{
public:
    JTE_LODNodeElement() {}
    explicit JTE_LODNodeElement (int theObjectId) : JTE_GroupNodeElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 1; }

    DEFINE_STANDARD_RTTIEXT (JTE_LODNodeElement, JTE_GroupNodeElement)

public:
    // Empty in a new node, with ReservedInt at 0 beside it.
    std::vector<float> ReservedFloats;
    int                ReservedInt = 0;
};

} // namespace internal
} // namespace velto

#endif
