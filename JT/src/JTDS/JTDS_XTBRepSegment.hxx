#ifndef _JTDS_XTBRepSegment_HeaderFile
#define _JTDS_XTBRepSegment_HeaderFile

#include <JTDS_SingleElementSegment.hxx>

namespace velto {
namespace internal {

//! Segment of type 17: the XT B-rep element (its reader also takes type 30).
class VELTO_EXPORT JTDS_XTBRepSegment : public JTDS_SingleElementSegment
{
public:
    JTDS_XTBRepSegment() {}
    explicit JTDS_XTBRepSegment (const JTBase_GUID& theId) : JTDS_SingleElementSegment (theId) {}

    static int  GetTypeId() { return 17; }
    static bool GetIsCompressionSupported() { return true; }

    int  TypeId() const override { return GetTypeId(); }
    bool IsCompressionSupported() const override { return GetIsCompressionSupported(); }
    void Accept (JTBase_DataSegmentVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (JTDS_XTBRepSegment, JTDS_SingleElementSegment)
};

} // namespace internal
} // namespace velto

#endif
