/*
 * Describes a segment kind through static functions that need no instance, with virtual overrides
 * returning the same answers for callers that hold a base pointer.
 */
#ifndef _JTDS_JTOTSegment_HeaderFile
#define _JTDS_JTOTSegment_HeaderFile

#include <JTDS_SingleElementSegment.hxx>

namespace velto {
namespace internal {

//! Segment of type 31: whatever elements the segment carries.
class VELTO_EXPORT JTDS_JTOTSegment : public JTDS_SingleElementSegment
{
public:
    JTDS_JTOTSegment() {}
    explicit JTDS_JTOTSegment (const JTBase_GUID& theId) : JTDS_SingleElementSegment (theId) {}

    static int  GetTypeId() { return 31; }
    static bool GetIsCompressionSupported() { return true; }

    int  TypeId() const override { return GetTypeId(); }
    bool IsCompressionSupported() const override { return GetIsCompressionSupported(); }
    // Each concrete segment overrides this itself, since the overload picked in the visitor
    // depends on the static type of the object passed.
    void Accept (JTBase_DataSegmentVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (JTDS_JTOTSegment, JTDS_SingleElementSegment)
};

} // namespace internal
} // namespace velto

#endif
