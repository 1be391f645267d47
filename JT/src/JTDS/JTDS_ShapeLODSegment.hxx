#ifndef _JTDS_ShapeLODSegment_HeaderFile
#define _JTDS_ShapeLODSegment_HeaderFile

#include <JTDS_SingleElementSegment.hxx>

namespace velto {
namespace internal {

//! Segment of type 6: shape LOD elements; files number its type 6 to 16 for the shape segment and its LOD levels, and it answers 6 whatever its TOC entry said.
class VELTO_EXPORT JTDS_ShapeLODSegment : public JTDS_SingleElementSegment
{
public:
    JTDS_ShapeLODSegment() {}
    explicit JTDS_ShapeLODSegment (const JTBase_GUID& theId) : JTDS_SingleElementSegment (theId) {}

    static int  GetTypeId() { return 6; }
    static bool GetIsCompressionSupported() { return false; }

    int  TypeId() const override { return GetTypeId(); }
    bool IsCompressionSupported() const override { return GetIsCompressionSupported(); }
    void Accept (JTBase_DataSegmentVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (JTDS_ShapeLODSegment, JTDS_SingleElementSegment)
};

} // namespace internal
} // namespace velto

#endif
