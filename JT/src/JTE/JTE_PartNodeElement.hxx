#ifndef _JTE_PartNodeElement_HeaderFile
#define _JTE_PartNodeElement_HeaderFile

#include <JTBase_DataSegmentVisitor.hxx>
#include <JTE_MetaDataNodeElement.hxx>

namespace velto {
namespace internal {

class JTBase_DataSegment;
class JTDS_LSG;

//! A part: a meta data group whose properties name its B-rep segments.
class VELTO_EXPORT JTE_PartNodeElement : public JTE_MetaDataNodeElement
{
public:
    JTE_PartNodeElement() {}
    explicit JTE_PartNodeElement (int theObjectId) : JTE_MetaDataNodeElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 1; }

    //! Receives the part's B-rep segments; the other segment kinds are
    //! passed over.
    class VELTO_EXPORT BRepRepresentationVisitor : public JTBase_DataSegmentVisitor
    {
    public:
        using JTBase_DataSegmentVisitor::operator();
        void operator() (const JTDS_LSG&) override {}
        void operator() (const JTDS_MetaDataSegment&) override {}
        void operator() (const JTDS_PMIDataSegment&) override {}
        void operator() (const JTDS_ShapeLODSegment&) override {}
        void operator() (const JTDS_JTOTSegment&) override {}
    };

    //! The first late-loaded B-rep segment (XT or JT B-rep, wireframe, ULP,
    //! LWPA) the part's properties name.
    bool FindBRep (const JTDS_LSG& theLSG, const JTBase_DataSegment*& theSegment) const;

    //! Each late-loaded B-rep segment of the part, in property order;
    //! nothing is loaded here.
    void ApplyBRepVisitor (const JTDS_LSG& theLSG, BRepRepresentationVisitor& theVisitor) const;

    bool VisitEnterAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { return theVisitor.VisitEnter (*this); }
    void VisitLeaveAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { theVisitor.VisitLeave (*this); }

    DEFINE_STANDARD_RTTIEXT (JTE_PartNodeElement, JTE_MetaDataNodeElement)

public:
    //! The reserved I32 of the part data, kept so that it is written back
    //! as read (0 for a part made in memory).
    int Reserved = 0;
};

} // namespace internal
} // namespace velto

#endif
