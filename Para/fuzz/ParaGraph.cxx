// Fuzz target of the node graph: the input links a few hundred nodes of the
// node types with rows by arbitrary references (cycles, self references,
// nodes of the wrong type where a ring or helper expects another). Every
// node is walked once under the unique visitor, the sibling, instance and
// halfedge rings are walked plainly, every helper and parameter conversion
// is asked, the graph is cloned, and both graphs are cleared and released.
// Nothing may hang, crash or leak.
//
// Input: bytes 0-1 the number of nodes (1..400), then one byte per node for
// its type, then one byte per reference the samples fill (0 no node, k the
// node k - 1 modulo the count).
//
//   build/fuzz/fuzz/fuzz_ParaGraph -rss_limit_mb=2048 -timeout=10 -max_total_time=600 <corpus folder>

#include <ParaSchemaTest_Samples.hxx>

#include <ParaBase_EntityVisitorHelper.hxx>
#include <ParaSchema_CurveHelper.hxx>
#include <ParaSchema_EDGEHelper.hxx>
#include <ParaSchema_Hooks.hxx>
#include <ParaSchema_INTERSECTIONHelper.hxx>
#include <ParaSchema_SurfaceHelper.hxx>
#include <ParaTopo_EDGEHelper.hxx>
#include <ParaTopo_VERTEXHelper.hxx>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using namespace velto::internal;

const std::vector<const ParaSchemaTest::TypeInfo*>& ParaGraphFuzz_Types()
{
    static const std::vector<const ParaSchemaTest::TypeInfo*> THE_TYPES = [] {
        std::vector<const ParaSchemaTest::TypeInfo*> aTypes;
        for (const ParaSchemaTest::TypeInfo& anInfo : ParaSchemaTest::Types()) {
            if (!anInfo.IsEmpty) {
                aTypes.push_back (&anInfo);
            }
        }
        return aTypes;
    }();
    return THE_TYPES;
}

//! Announces each node and enters none: a ring is walked without its
//! members' children.
class ParaGraphFuzz_Shallow : public ParaSchemaTest::RecordingVisitor
{
public:
    ParaGraphFuzz_Shallow()
    {
        for (const ParaSchemaTest::TypeInfo* aType : ParaGraphFuzz_Types()) {
            Refused.push_back (aType->Name);
        }
    }
};

void ParaGraphFuzz_Ask (const ParaBase_Entity& theNode, const ParaBase_Entity& theOther)
{
    if (const Curve* aCurve = dynamic_cast<const Curve*> (&theNode)) {
        (void) aCurve->ParamScale (25.4);
        (void) aCurve->OriginalParameter (aCurve->ConvertedParameter (0.5, 1000.0), 1000.0);
        ParaBase_EntityRef anEdge;
        (void) ParaSchema_CurveHelper::IsEdgeOwner (*aCurve, anEdge);
    }
    if (const EDGE* anEdge = dynamic_cast<const EDGE*> (&theNode)) {
        (void) ParaSchema_EDGEHelper::StartVertex (*anEdge);
        (void) ParaSchema_EDGEHelper::EndVertex (*anEdge);
        (void) ParaSchema_EDGEHelper::NumberOfNullVertices (*anEdge);
        (void) ParaSchema_EDGEHelper::NumberOfParentFaces (*anEdge);
        (void) ParaTopo_EDGEHelper::Check (*anEdge);
    }
    if (const VERTEX* aVertex = dynamic_cast<const VERTEX*> (&theNode)) {
        (void) ParaTopo_VERTEXHelper::Check (*aVertex);
    }
    if (const INTERSECTION* aCurve = dynamic_cast<const INTERSECTION*> (&theNode)) {
        (void) ParaSchema_INTERSECTIONHelper::IsClosed (*aCurve);
        (void) ParaSchema_INTERSECTIONHelper::CanBeShifted (*aCurve);
        (void) ParaSchema_INTERSECTIONHelper::HasBlendBound (*aCurve);
        (void) ParaSchema_INTERSECTIONHelper::BlendIndex (*aCurve);
        (void) ParaSchema_INTERSECTIONHelper::IsValidBlendStructure (*aCurve);
        (void) ParaSchema_INTERSECTIONHelper::BlendedEdge (*aCurve);
    }
    const Surface* aFirst  = dynamic_cast<const Surface*> (&theNode);
    const Surface* aSecond = dynamic_cast<const Surface*> (&theOther);
    if (aFirst && aSecond) {
        (void) ParaSchema_SurfaceHelper::IsSame (*aFirst, *aSecond);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    if (theSize < 2) {
        return 0;
    }
    const std::vector<const ParaSchemaTest::TypeInfo*>& aTypes = ParaGraphFuzz_Types();
    const size_t aCount = 1 + (static_cast<size_t> (theData[0]) | (static_cast<size_t> (theData[1]) << 8)) % 400;
    size_t       aPos   = 2;
    auto         aByte  = [&] { return aPos < theSize ? theData[aPos++] : uint8_t (0); };

    std::vector<opencascade::handle<ParaBase_Entity> > aNodes;
    std::vector<const ParaSchemaTest::TypeInfo*>        aNodeTypes;
    for (size_t i = 0; i < aCount; ++i) {
        aNodeTypes.push_back (aTypes[aByte() % aTypes.size()]);
        aNodes.push_back (aNodeTypes.back()->New());
        aNodes.back()->SetTag (static_cast<int> (i) + 1);
    }
    for (size_t i = 0; i < aCount; ++i) {
        ParaSchemaTest::Fill aFill;
        aFill.Pool = [&] (int) {
            const uint8_t k = aByte();
            return k == 0 ? opencascade::handle<ParaBase_Entity>() : aNodes[(k - 1u) % aCount];
        };
        aNodeTypes[i]->FillSample (*aNodes[i], aFill);
    }

    for (size_t i = 0; i < aCount; ++i) {
        const ParaBase_EntityRef aRef (aNodes[i]);
        ParaSchemaTest::RecordingVisitor aVisitor;
        ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (aRef, aVisitor);
        ParaGraphFuzz_Shallow aShallow;
        ParaBase_EntityVisitorHelper::VisitSiblings (aRef, aShallow);
        if (const LOOP* aLoop = dynamic_cast<const LOOP*> (aNodes[i].get())) {
            ParaSchema_Hooks::HalfedgeRing (*aLoop, aShallow);
        }
        if (const ASSEMBLY* anAssembly = dynamic_cast<const ASSEMBLY*> (aNodes[i].get())) {
            ParaSchema_Hooks::InstanceRing (*anAssembly, aShallow);
        }
        ParaGraphFuzz_Ask (*aNodes[i], *aNodes[(i + 1) % aCount]);
    }

    std::vector<opencascade::handle<ParaBase_Entity> > aClones;
    aNodes.front()->Clone (0, &aClones);
    for (const opencascade::handle<ParaBase_Entity>& aClone : aClones) {
        aClone->ClearReferences();
    }
    for (const opencascade::handle<ParaBase_Entity>& aNode : aNodes) {
        aNode->ClearReferences();
    }
    return 0;
}
