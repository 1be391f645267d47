/*
 * Ties the type number 18 and the compression answer to the inherited element storage and late
 * loading. The virtual overrides return what the static functions return, so a change of either
 * value is made in one place. No state is added to the base.
 */
#ifndef _JTDS_WireframeSegment_HeaderFile
#define _JTDS_WireframeSegment_HeaderFile

#include <JTDS_SingleElementSegment.hxx>

namespace velto {
namespace internal {

//! Segment of type 18: the wireframe representation element.
class VELTO_EXPORT JTDS_WireframeSegment : public JTDS_SingleElementSegment
{
public:
    JTDS_WireframeSegment() {}
    explicit JTDS_WireframeSegment (const JTBase_GUID& theId) : JTDS_SingleElementSegment (theId) {}

    static int  GetTypeId() { return 18; }
    static bool GetIsCompressionSupported() { return true; }

    int  TypeId() const override { return GetTypeId(); }
    bool IsCompressionSupported() const override { return GetIsCompressionSupported(); }
    void Accept (JTBase_DataSegmentVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (JTDS_WireframeSegment, JTDS_SingleElementSegment)
};

} // namespace internal
} // namespace velto

#endif
