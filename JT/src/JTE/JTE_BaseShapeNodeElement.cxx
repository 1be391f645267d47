/*
 * Finds the shape LOD segment of a shape node by giving the graph's search a matcher on the
 * segment type number.
 */
#include <JTE_BaseShapeNodeElement.hxx>

#include <JTDS_LSG.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_BaseShapeNodeElement, velto::internal::JTE_BaseNodeElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_BaseShapeNodeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd1059-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

namespace {

class JTE_BaseShapeNodeElement_LODMatcher : public JTDS_LSG::DataSegmentMatcher
{
public:
    bool operator() (const JTBase_DataSegment* theSegment) const override
    {
        const int aType = theSegment->TypeId();
        // Both ends count, so 6 and 16 match, while the B-rep type 17 does not.
        return aType >= 6 && aType <= 16;
    }
};

} // namespace

bool JTE_BaseShapeNodeElement::FindLOD (const JTDS_LSG& theLSG, const JTBase_DataSegment*& theSegment) const
{
    // Local to the call, so each search starts from 0 and its final position is dropped.
    size_t aPosition = 0;
    return theLSG.FindLateLoadedDataSegment (this, JTE_BaseShapeNodeElement_LODMatcher(), aPosition, theSegment);
}

} // namespace internal
} // namespace velto
