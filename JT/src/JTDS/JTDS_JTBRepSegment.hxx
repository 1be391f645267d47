/*
 * Offers the type number and the compression flag both as static functions, usable without an
 * object, and as virtual overrides that forward to them.
 */
#ifndef _JTDS_JTBRepSegment_HeaderFile
#define _JTDS_JTBRepSegment_HeaderFile

#include <JTDS_SingleElementSegment.hxx>

namespace velto {
namespace internal {

//! Segment of type 2: the JT B-rep element.
class VELTO_EXPORT JTDS_JTBRepSegment : public JTDS_SingleElementSegment
{
public:
    JTDS_JTBRepSegment() {}
    explicit JTDS_JTBRepSegment (const JTBase_GUID& theId) : JTDS_SingleElementSegment (theId) {}

    static int  GetTypeId() { return 2; }
    static bool GetIsCompressionSupported() { return true; }

    // Forwards to the static function, so a caller holding only a base pointer gets the same
    // number.
    int  TypeId() const override { return GetTypeId(); }
    bool IsCompressionSupported() const override { return GetIsCompressionSupported(); }
    void Accept (JTBase_DataSegmentVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (JTDS_JTBRepSegment, JTDS_SingleElementSegment)
};

} // namespace internal
} // namespace velto

#endif
