/*
 * Gives the single-element segment its type number 24 and allows compression; storage, loading on
 * demand and discarding come from the base class.
 */
#ifndef _JTDS_LWPASegment_HeaderFile
#define _JTDS_LWPASegment_HeaderFile

#include <JTDS_SingleElementSegment.hxx>

namespace velto {
namespace internal {

//! Segment of type 24: the LWPA element.
class VELTO_EXPORT JTDS_LWPASegment : public JTDS_SingleElementSegment
{
public:
    JTDS_LWPASegment() {}
    explicit JTDS_LWPASegment (const JTBase_GUID& theId) : JTDS_SingleElementSegment (theId) {}

    // Static, so the number can be had without a segment; TypeId forwards here, which keeps both
    // answers equal.
    static int  GetTypeId() { return 24; }
    static bool GetIsCompressionSupported() { return true; }

    int  TypeId() const override { return GetTypeId(); }
    bool IsCompressionSupported() const override { return GetIsCompressionSupported(); }
    void Accept (JTBase_DataSegmentVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (JTDS_LWPASegment, JTDS_SingleElementSegment)
};

} // namespace internal
} // namespace velto

#endif
