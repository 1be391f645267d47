/*
 * Specialises the single-element segment for type number 4 with compression allowed, and leaves
 * the holding and loading of elements to the base class.
 */
#ifndef _JTDS_MetaDataSegment_HeaderFile
#define _JTDS_MetaDataSegment_HeaderFile

#include <JTDS_SingleElementSegment.hxx>

namespace velto {
namespace internal {

//! Segment of type 4: meta data elements (property proxies, PMI tables).
class VELTO_EXPORT JTDS_MetaDataSegment : public JTDS_SingleElementSegment
{
public:
    // Starts empty and marked as modified; a source to load from is set only by
    // SaveLateLoadingData.
    JTDS_MetaDataSegment() {}
    explicit JTDS_MetaDataSegment (const JTBase_GUID& theId) : JTDS_SingleElementSegment (theId) {}

    static int  GetTypeId() { return 4; }
    static bool GetIsCompressionSupported() { return true; }

    int  TypeId() const override { return GetTypeId(); }
    bool IsCompressionSupported() const override { return GetIsCompressionSupported(); }
    void Accept (JTBase_DataSegmentVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (JTDS_MetaDataSegment, JTDS_SingleElementSegment)
};

} // namespace internal
} // namespace velto

#endif
