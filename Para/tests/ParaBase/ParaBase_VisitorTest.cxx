#include <ParaTest.hxx>
#include <ParaSchemaTest_Samples.hxx>

#include <ParaBase_CombinedEntityVisitor.hxx>
#include <ParaBase_EntityVisitorHelper.hxx>
#include <ParaBase_UniqueEntityVisitor.hxx>

#include <algorithm>
#include <iterator>

using namespace velto::internal;

namespace {

template <typename T>
opencascade::handle<T> VisitorTest_Make (int theTag)
{
    opencascade::handle<T> aNode = new T();
    aNode->SetTag (theTag);
    return aNode;
}

void VisitorTest_Link (ParaBase_EntityRef& theRef, const opencascade::handle<ParaBase_Entity>& theNode)
{
    theRef.SetEntity (theNode);
}

std::vector<std::string> VisitorTest_Unique (const opencascade::handle<ParaBase_Entity>& theRoot)
{
    ParaSchemaTest::RecordingVisitor aVisitor;
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (theRoot), aVisitor);
    return aVisitor.Events;
}

//! The families it is asked about.
class VisitorTest_Families : public ParaBase_CombinedEntityVisitor
{
public:
    std::vector<std::string> NodeEntities;
    bool                     IsCurveRefused = false;

    using ParaBase_CombinedEntityVisitor::DoVisit;
    bool DoVisit (const NodeEntity& theNode) override
    {
        NodeEntities.push_back (theNode.DynamicType()->Name());
        return true;
    }
    bool DoVisit (const Curve& theNode) override
    {
        return IsCurveRefused ? false : ParaBase_CombinedEntityVisitor::DoVisit (theNode);
    }
};

} // namespace

// The unique visitor lets each node through once, and forwards every leave.
TEST (ParaBase_VisitorTest, UniqueVisits)
{
    // A surface shared by two faces of a shell, a point shared by two vertices.
    const opencascade::handle<SHELL>  aShell  = VisitorTest_Make<SHELL> (1);
    const opencascade::handle<FACE>   aFace1  = VisitorTest_Make<FACE> (2);
    const opencascade::handle<FACE>   aFace2  = VisitorTest_Make<FACE> (3);
    const opencascade::handle<PLANE>  aPlane  = VisitorTest_Make<PLANE> (4);
    const opencascade::handle<VERTEX> aVertex = VisitorTest_Make<VERTEX> (5);
    const opencascade::handle<POINT>  aPoint  = VisitorTest_Make<POINT> (6);
    VisitorTest_Link (aShell->face, aFace1);
    VisitorTest_Link (aFace1->next, aFace2);
    VisitorTest_Link (aFace1->surface, aPlane);
    VisitorTest_Link (aFace2->surface, aPlane);
    VisitorTest_Link (aShell->vertex, aVertex);
    VisitorTest_Link (aVertex->point, aPoint);
    const std::vector<std::string> anExpected = {"+SHELL#1", "+VERTEX#5", "POINT#6", "-VERTEX#5", "+FACE#2", "+PLANE#4", "-PLANE#4",
                                                 "-FACE#2", "+FACE#3", "-PLANE#4", "-FACE#3", "-SHELL#1"};
    EXPECT_EQ (anExpected, VisitorTest_Unique (aShell));
    // Without the wrapper the plane is entered twice.
    ParaSchemaTest::RecordingVisitor aPlain;
    aShell->Accept (aPlain);
    EXPECT_EQ (2, std::count (aPlain.Events.begin(), aPlain.Events.end(), "+PLANE#4"));
    // A leaf reached twice reaches the visitor once.
    ParaBase_EntityRefVector aTwice (2);
    aTwice[0].SetEntity (aPoint);
    aTwice[1].SetEntity (aPoint);
    ParaSchemaTest::RecordingVisitor aRecorder;
    ParaBase_UniqueEntityVisitor     aUnique (aRecorder);
    ParaBase_EntityVisitorHelper::ApplyVisitor (aTwice, aUnique);
    EXPECT_EQ (std::vector<std::string> {"POINT#6"}, aRecorder.Events);
    for (const opencascade::handle<ParaBase_Entity>& aNode : {opencascade::handle<ParaBase_Entity> (aShell), opencascade::handle<ParaBase_Entity> (aFace1),
                                                              opencascade::handle<ParaBase_Entity> (aFace2), opencascade::handle<ParaBase_Entity> (aVertex)}) {
        aNode->ClearReferences();
    }
}

// Sibling chains: an open chain, a ring, a node that is its own next, a
// chain that runs into a loop missing its first node.
TEST (ParaBase_VisitorTest, Siblings)
{
    struct Case
    {
        const char*              Name;
        std::vector<int>         Next; //!< per node, the index of its next (-1 none)
        std::vector<std::string> Events;
    };
    const std::vector<Case> aCases = {
        {"open chain", {1, 2, -1}, {"+REGION#1", "-REGION#1", "+REGION#2", "-REGION#2", "+REGION#3", "-REGION#3"}},
        {"ring of three", {1, 2, 0}, {"+REGION#1", "-REGION#1", "+REGION#2", "-REGION#2", "+REGION#3", "-REGION#3"}},
        {"its own next", {0}, {"+REGION#1", "-REGION#1"}},
        {"loop that misses the first", {1, 2, 1}, {"+REGION#1", "-REGION#1", "+REGION#2", "-REGION#2", "+REGION#3", "-REGION#3"}},
    };
    for (const Case& aCase : aCases) {
        std::vector<opencascade::handle<REGION> > aNodes;
        for (size_t i = 0; i < aCase.Next.size(); ++i) {
            aNodes.push_back (VisitorTest_Make<REGION> (static_cast<int> (i) + 1));
        }
        for (size_t i = 0; i < aCase.Next.size(); ++i) {
            if (aCase.Next[i] >= 0) {
                VisitorTest_Link (aNodes[i]->next, aNodes[static_cast<size_t> (aCase.Next[i])]);
            }
        }
        ParaSchemaTest::RecordingVisitor aVisitor;
        ParaBase_EntityVisitorHelper::VisitSiblings (ParaBase_EntityRef (aNodes[0]), aVisitor);
        EXPECT_EQ (aCase.Events, aVisitor.Events) << aCase.Name;
        for (const opencascade::handle<REGION>& aNode : aNodes) {
            aNode->ClearReferences();
        }
    }
    // A node that is no sibling is not walked.
    ParaSchemaTest::RecordingVisitor aVisitor;
    ParaBase_EntityVisitorHelper::VisitSiblings (ParaBase_EntityRef (VisitorTest_Make<CHAR_VALUES> (1)), aVisitor);
    ParaBase_EntityVisitorHelper::VisitSiblings (ParaBase_EntityRef(), aVisitor);
    EXPECT_TRUE (aVisitor.Events.empty());
    // ApplyVisitor skips empty entries.
    ParaSchemaTest::RecordingVisitor aVectorVisitor;
    ParaBase_EntityRefVector aVector (3);
    aVector[0].SetEntity (VisitorTest_Make<POINT> (1));
    aVector[2].SetEntity (VisitorTest_Make<POINT> (3));
    ParaBase_EntityVisitorHelper::ApplyVisitor (aVector, aVectorVisitor);
    EXPECT_EQ ((std::vector<std::string> {"POINT#1", "POINT#3"}), aVectorVisitor.Events);
}

// The combined visitor: each node type to the DoVisit of its family.
TEST (ParaBase_VisitorTest, CombinedFamilies)
{
    VisitorTest_Families aVisitor;
    aVisitor.IsCurveRefused = true;
    EXPECT_FALSE (aVisitor.VisitEnter (LINE()));
    EXPECT_TRUE (aVisitor.VisitEnter (PLANE()));
    aVisitor.IsCurveRefused = false;
    aVisitor.VisitEnter (FACE());
    aVisitor (POINT());
    aVisitor.VisitEnter (CIRCLE());
    aVisitor.VisitEnter (ATTRIBUTE());
    aVisitor.VisitEnter (ASSEMBLY());
    aVisitor.VisitEnter (WORLD());
    aVisitor (CHAR_VALUES());
    EXPECT_EQ ((std::vector<std::string> {"PLANE", "FACE", "POINT", "CIRCLE", "ATTRIBUTE"}), aVisitor.NodeEntities);
}

// A walk deeper than the unique visitor nests at once neither exhausts the
// stack nor leaves a node out: the deeper nodes are walked from the top, and
// every node of the chain is entered, once.
TEST (ParaBase_VisitorTest, DeepChainsAreWalkedWhole)
{
    std::vector<opencascade::handle<ATTRIBUTE> > aChain;
    for (int i = 0; i < 200000; ++i) {
        aChain.push_back (VisitorTest_Make<ATTRIBUTE> (i + 1));
        if (i > 0) {
            aChain[static_cast<size_t> (i - 1)]->owner.SetEntity (aChain.back());
        }
    }
    ParaSchemaTest::RecordingVisitor aVisitor;
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (aChain.front()), aVisitor);
    std::vector<std::string> anEnters;
    std::copy_if (aVisitor.Events.begin(), aVisitor.Events.end(), std::back_inserter (anEnters),
                  [] (const std::string& e) { return e[0] == '+'; });
    ASSERT_EQ (aChain.size(), anEnters.size());
    // In chain order: each node kept aside is the next one walked.
    for (size_t i = 0; i < anEnters.size(); i += 9973) {
        EXPECT_EQ ("+ATTRIBUTE#" + std::to_string (i + 1), anEnters[i]);
    }
    EXPECT_EQ ("+ATTRIBUTE#200000", anEnters.back());
    for (const opencascade::handle<ATTRIBUTE>& aNode : aChain) {
        aNode->ClearReferences();
    }
}
