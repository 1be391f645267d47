/*
 * Collects the segments a part node hands to its visitor, so that they can be worked through after
 * the visit. The five overloads all end in Add, which appends without looking for duplicates, so a
 * segment visited twice is listed twice.
 */
#ifndef _JTModelXDEG_BRepRepresentationAccumulator_HeaderFile
#define _JTModelXDEG_BRepRepresentationAccumulator_HeaderFile

#include <JTE_PartNodeElement.hxx>

#include <JTDS_JTBRepSegment.hxx>
#include <JTDS_LWPASegment.hxx>
#include <JTDS_ULPSegment.hxx>
#include <JTDS_WireframeSegment.hxx>
#include <JTDS_XTBRepSegment.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Gathers the B-rep segments of a part (JT B-rep, wireframe, XT B-rep,
//! ULP, LWPA) in the order its properties name them.
class JTModelXDEG_BRepRepresentationAccumulator : public JTE_PartNodeElement::BRepRepresentationVisitor
{
public:
    typedef std::vector<opencascade::handle<JTBase_DataSegment> > SegmentList;

    using JTE_PartNodeElement::BRepRepresentationVisitor::operator();
    void operator() (const JTDS_XTBRepSegment& theSegment) override { Add (theSegment); }
    void operator() (const JTDS_JTBRepSegment& theSegment) override { Add (theSegment); }
    void operator() (const JTDS_LWPASegment& theSegment) override { Add (theSegment); }
    void operator() (const JTDS_WireframeSegment& theSegment) override { Add (theSegment); }
    void operator() (const JTDS_ULPSegment& theSegment) override { Add (theSegment); }

    const SegmentList& Segments() const { return mySegments; }

private:
    // The visitor receives const references, while a handle needs a non-const pointer to count
    // references in the object itself. The list thus shares ownership, and the segments stay alive
    // as long as it holds them.
    void Add (const JTBase_DataSegment& theSegment) { mySegments.emplace_back (const_cast<JTBase_DataSegment*> (&theSegment)); }

private:
    SegmentList mySegments;
};

} // namespace internal
} // namespace velto

#endif
