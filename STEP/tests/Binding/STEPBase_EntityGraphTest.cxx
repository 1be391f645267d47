// The entity graph: each entity once in a walk, cycles of a malformed file
// cut, and chains of any length released without deep recursion.

#include <STEPTest.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <STEPBase_UniqueEntityVisitor.hxx>
#include <STEPBase_VoidEntityVisitor.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_EdgeCurve.hxx>
#include <STEPSchema_OffsetCurve2d.hxx>
#include <STEPSchema_RepresentationItem.hxx>
#include <STEPSchema_Vertex.hxx>
#include <STEPSchema_VertexPoint.hxx>

namespace STEPBase_EntityGraphTestLocal {

namespace vi = velto::internal;

TEST (STEPBase_EntityGraph, UniqueVisitorKnowsEachEntityOnce)
{
    const auto aPoint = vi::make_intrusive<vi::STEPSchema_CartesianPoint>();
    const auto aTwin = vi::make_intrusive<vi::STEPSchema_CartesianPoint>();
    vi::STEPBase_UniqueEntityVisitor aVisitor;
    EXPECT_TRUE (aVisitor.RecordAsVisited (*aPoint));
    EXPECT_FALSE (aVisitor.RecordAsVisited (*aPoint));
    const vi::STEPSchema_RepresentationItem& anItem = *aPoint; // another class, the same entity
    EXPECT_FALSE (aVisitor.RecordAsVisited (anItem));
    EXPECT_TRUE (aVisitor.RecordAsVisited (*aTwin)); // equal contents, another entity
    vi::STEPBase_UniqueEntityVisitor anOther;
    EXPECT_TRUE (anOther.RecordAsVisited (*aPoint));
}

// 10,000 edges sharing one vertex: a unique walk handles the vertex once.
TEST (STEPBase_EntityGraph, SharedVertexHandledOnce)
{
    class Counter : public vi::STEPBase_VoidEntityVisitor<true>, public vi::STEPBase_UniqueEntityVisitor
    {
    public:
        using vi::STEPBase_VoidEntityVisitor<true>::VisitEnter;
        bool VisitEnter (const vi::STEPSchema_VertexPoint& theVertex) override
        {
            if (!RecordAsVisited (theVertex)) {
                return false;
            }
            ++myVertices;
            return true;
        }
        bool VisitEnter (const vi::STEPSchema_EdgeCurve& theEdge) override
        {
            myEdges += RecordAsVisited (theEdge) ? 1 : 0;
            return true;
        }
        int myVertices = 0;
        int myEdges = 0;
    };
    std::string aRecords = "#1=CARTESIAN_POINT('',(0.,0.,0.));#2=VERTEX_POINT('',#1);";
    for (int i = 0; i < 10000; ++i) {
        aRecords += "#" + std::to_string (10 + i) + "=EDGE_CURVE('',#2,#2,$,.T.);";
    }
    STEPTest::Model aModel;
    ASSERT_TRUE (aModel.Read (aRecords, true));
    Counter aCounter;
    for (const vi::P21Base_Model::Entry& anEntry : aModel.Data()) {
        anEntry.Entity->Accept (aCounter, true);
    }
    EXPECT_EQ (aCounter.myVertices, 1);
    EXPECT_EQ (aCounter.myEdges, 10000);
}

// Cycles of one to three records: one reference each is dropped, with a
// warning, and the model is freed (the leak checker of the sanitizer build
// sees to that).
TEST (STEPBase_EntityGraph, CyclesAreCut)
{
    const struct { const char* Records; size_t Cut; } THE_CASES[] = {
        { "#1=OFFSET_CURVE_2D('',#1,0.,.F.);", 1 },
        { "#1=OFFSET_CURVE_2D('',#2,0.,.F.);#2=OFFSET_CURVE_2D('',#1,0.,.F.);", 1 },
        { "#1=OFFSET_CURVE_2D('',#2,0.,.F.);#2=OFFSET_CURVE_2D('',#3,0.,.F.);#3=OFFSET_CURVE_2D('',#1,0.,.F.);", 1 },
        { "#1=REPRESENTATION('',(#2,#3),$);#2=MAPPED_ITEM('',#4,#3);#3=REPRESENTATION_ITEM('');"
          "#4=REPRESENTATION_MAP(#3,#1);", 1 },
        // Two references of one entity close cycles: each is cut.
        { "#1=TESSELLATED_GEOMETRIC_SET('',(#1,#2,#1));#2=TESSELLATED_ITEM('');", 2 },
        // A cycle through an entity that a select holds in place.
        { "#1=TOLERANCE_ZONE('',$,$,.F.,(TOLERANCE_ZONE_DEFINITION(#1,())),$);", 1 },
        { "#1=OFFSET_CURVE_2D('',#2,0.,.F.);#2=LINE('',$,$);", 0 }, // no cycle
        // References only back to earlier records, then a cycle at the end.
        { "#1=LINE('',$,$);#2=OFFSET_CURVE_2D('',#1,0.,.F.);#3=OFFSET_CURVE_2D('',#2,0.,.F.);", 0 },
        { "#1=LINE('',$,$);#2=OFFSET_CURVE_2D('',#1,0.,.F.);#3=OFFSET_CURVE_2D('',#3,0.,.F.);", 1 },
    };
    for (const auto& aCase : THE_CASES) {
        VeltoTest::LogCapture aLog;
        STEPTest::Model aModel;
        ASSERT_TRUE (aModel.Read (aCase.Records, false, false));
        EXPECT_EQ (vi::STEPBase_Helper::CutCycles (aModel.Data()), aCase.Cut) << aCase.Records;
        EXPECT_EQ (vi::STEPBase_Helper::CutCycles (aModel.Data()), 0u) << aCase.Records;
        EXPECT_EQ (aLog.Count ("closes a cycle"), aCase.Cut) << aCase.Records;
    }
}

// A million entities each referencing the next: released from the head
// without a million nested destructor calls.
TEST (STEPBase_EntityGraph, LongChainReleased)
{
    boost::intrusive_ptr<vi::STEPSchema_OffsetCurve2d> aHead = vi::make_intrusive<vi::STEPSchema_OffsetCurve2d>();
    vi::STEPSchema_OffsetCurve2d* aTail = aHead.get();
    for (int i = 0; i < 1000000; ++i) {
        auto aNext = vi::make_intrusive<vi::STEPSchema_OffsetCurve2d>();
        aTail->basis_curve = aNext;
        aTail = aNext.get();
    }
    aHead.reset();
    SUCCEED();
}

} // namespace STEPBase_EntityGraphTestLocal
