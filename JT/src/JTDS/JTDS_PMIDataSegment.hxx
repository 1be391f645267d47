/*
 * Supplies what sets this segment kind apart, type number 3 and permitted compression, on top of
 * the element handling inherited from the base class.
 */
#ifndef _JTDS_PMIDataSegment_HeaderFile
#define _JTDS_PMIDataSegment_HeaderFile

#include <JTDS_SingleElementSegment.hxx>

namespace velto {
namespace internal {

//! Segment of type 3: PMI elements.
class VELTO_EXPORT JTDS_PMIDataSegment : public JTDS_SingleElementSegment
{
public:
    JTDS_PMIDataSegment() {}
    explicit JTDS_PMIDataSegment (const JTBase_GUID& theId) : JTDS_SingleElementSegment (theId) {}

    // Callable without an instance; the virtual TypeId returns this value, so a change here
    // reaches both.
    static int  GetTypeId() { return 3; }
    static bool GetIsCompressionSupported() { return true; }

    int  TypeId() const override { return GetTypeId(); }
    bool IsCompressionSupported() const override { return GetIsCompressionSupported(); }
    void Accept (JTBase_DataSegmentVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (JTDS_PMIDataSegment, JTDS_SingleElementSegment)
};

} // namespace internal
} // namespace velto

#endif
