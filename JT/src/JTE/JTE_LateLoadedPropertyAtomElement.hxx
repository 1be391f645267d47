/*
 * Property atom that holds the key to a segment, not its content: a segment id, a type and an
 * object id.
 */
#ifndef _JTE_LateLoadedPropertyAtomElement_HeaderFile
#define _JTE_LateLoadedPropertyAtomElement_HeaderFile

#include <JTE_BasePropertyAtomData.hxx>

namespace velto {
namespace internal {

//! Names a segment that is read when needed.
class VELTO_EXPORT JTE_LateLoadedPropertyAtomElement : public JTE_BasePropertyAtomData
{
public:
    JTE_LateLoadedPropertyAtomElement() {}
    explicit JTE_LateLoadedPropertyAtomElement (int theObjectId) : JTE_BasePropertyAtomData (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 8; }

    DEFINE_STANDARD_RTTIEXT (JTE_LateLoadedPropertyAtomElement, JTE_BasePropertyAtomData)

public:
    // This class does no loading; code that wants the segment has to find it by this id.
    JTBase_GUID SegmentId;
    int         SegmentType     = 0;
    // Starts at -1, so an unassigned id differs from object id 0.
    int         PayloadObjectId = -1;
    int         ReservedValue   = 1;
};

} // namespace internal
} // namespace velto

#endif
