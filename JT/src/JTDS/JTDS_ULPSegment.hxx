/*
 * Gives the loading, locking and element storage of JTDS_SingleElementSegment a type number and a
 * compression answer. Each is a static function, usable without an instance, and the virtual
 * override forwards to it, so the two cannot disagree.
 */
#ifndef _JTDS_ULPSegment_HeaderFile
#define _JTDS_ULPSegment_HeaderFile

#include <JTDS_SingleElementSegment.hxx>

namespace velto {
namespace internal {

//! Segment of type 20: the ULP element.
class VELTO_EXPORT JTDS_ULPSegment : public JTDS_SingleElementSegment
{
public:
    JTDS_ULPSegment() {}
    explicit JTDS_ULPSegment (const JTBase_GUID& theId) : JTDS_SingleElementSegment (theId) {}

    static int  GetTypeId() { return 20; }
    static bool GetIsCompressionSupported() { return true; }

    int  TypeId() const override { return GetTypeId(); }
    bool IsCompressionSupported() const override { return GetIsCompressionSupported(); }
    void Accept (JTBase_DataSegmentVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (JTDS_ULPSegment, JTDS_SingleElementSegment)
};

} // namespace internal
} // namespace velto

#endif
