/*
 * Gives the part node its type GUID and two ways to reach its B-rep segments through the graph:
 * FindBRep returns the first match, ApplyBRepVisitor hands over each one. Both leave the walk over
 * late-loaded segments to JTDS_LSG and supply only a small callback, a type test for the one and a
 * dispatch by segment type for the other. The two callbacks know the same five type codes, and
 * these lists must stay in step.
 */
#include <JTE_PartNodeElement.hxx>

#include <JTDS_JTBRepSegment.hxx>
#include <JTDS_LSG.hxx>
#include <JTDS_LSGGraphElementVisitor.hxx>
#include <JTDS_LWPASegment.hxx>
#include <JTDS_ULPSegment.hxx>
#include <JTDS_WireframeSegment.hxx>
#include <JTDS_XTBRepSegment.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_PartNodeElement, velto::internal::JTE_MetaDataNodeElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_PartNodeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("ce357244-38fb-11d1-a506-006097bdc6e1");
    return THE_ID;
}

namespace {

class JTE_PartNodeElement_BRepMatcher : public JTDS_LSG::DataSegmentMatcher
{
public:
    bool operator() (const JTBase_DataSegment* theSegment) const override
    {
        const int aType = theSegment->TypeId();
        return aType == 17 || aType == 2 || aType == 18 || aType == 20 || aType == 24;
    }
};

class JTE_PartNodeElement_BRepFunctor : public JTDS_LSG::DataSegmentFunctor
{
public:
    explicit JTE_PartNodeElement_BRepFunctor (JTE_PartNodeElement::BRepRepresentationVisitor& theVisitor) : myVisitor (theVisitor) {}

    void operator() (const JTBase_DataSegment* theSegment, const JTDS_LSG::KeyValuePair&) override
    {
        // The code picks the concrete class, and the cast then gives the argument the static type
        // that selects the visitor's overload. A segment whose class does not fit its code is
        // passed over without a call, as is an unlisted code.
        switch (theSegment->TypeId()) {
            case 17: if (const JTDS_XTBRepSegment* aSegment = dynamic_cast<const JTDS_XTBRepSegment*> (theSegment)) myVisitor (*aSegment); break;
            case 2:  if (const JTDS_JTBRepSegment* aSegment = dynamic_cast<const JTDS_JTBRepSegment*> (theSegment)) myVisitor (*aSegment); break;
            case 18: if (const JTDS_WireframeSegment* aSegment = dynamic_cast<const JTDS_WireframeSegment*> (theSegment)) myVisitor (*aSegment); break;
            case 20: if (const JTDS_ULPSegment* aSegment = dynamic_cast<const JTDS_ULPSegment*> (theSegment)) myVisitor (*aSegment); break;
            case 24: if (const JTDS_LWPASegment* aSegment = dynamic_cast<const JTDS_LWPASegment*> (theSegment)) myVisitor (*aSegment); break;
            default: break;
        }
    }

private:
    JTE_PartNodeElement::BRepRepresentationVisitor& myVisitor;
};

} // namespace

bool JTE_PartNodeElement::FindBRep (const JTDS_LSG& theLSG, const JTBase_DataSegment*& theSegment) const
{
    // The search position is local, so a repeated call begins again at 0 instead of moving on to a
    // second segment.
    size_t aPosition = 0;
    return theLSG.FindLateLoadedDataSegment (this, JTE_PartNodeElement_BRepMatcher(), aPosition, theSegment);
}

void JTE_PartNodeElement::ApplyBRepVisitor (const JTDS_LSG& theLSG, BRepRepresentationVisitor& theVisitor) const
{
    JTE_PartNodeElement_BRepFunctor aFunctor (theVisitor);
    theLSG.ApplyToLateLoadedDataSegment (this, aFunctor);
}

} // namespace internal
} // namespace velto
