/*
 * Adapts the typed callbacks of the scene graph walk to a converter T and remembers the target
 * made for a node. The node overloads of VisitEnter lead into Enter, which looks the node's
 * address up in the memo, asks T for a target on a miss, and then hands T the node, its target and
 * a first-visit flag. What Enter returns decides whether the walk goes down into the children.
 * Entering and leaving the graph itself goes straight to T, past the memo, and attribute elements
 * are ignored. The converter is borrowed, so it has to outlive the visitor.
 */
#ifndef _JTModelXDEG_LSGGraphElementVisitorWithMapper_HeaderFile
#define _JTModelXDEG_LSGGraphElementVisitorWithMapper_HeaderFile

#include <JTDS_LSG.hxx>
#include <JTDS_LSGGraphElementVisitor.hxx>
#include <JTE_GraphElement.hxx>
#include <JTE_GroupNodeElement.hxx>
#include <JTE_InstanceNodeElement.hxx>
#include <JTE_MetaDataNodeElement.hxx>
#include <JTE_PartNodeElement.hxx>
#include <JTE_PartitionNodeElement.hxx>
#include <JTE_PointSetShapeNodeElement.hxx>
#include <JTE_PolylineSetShapeNodeElement.hxx>
#include <JTE_PrimitiveSetShapeNodeElement.hxx>
#include <JTE_RangeLODNodeElement.hxx>
#include <JTE_TriStripSetShapeNodeElement.hxx>

#include <ModelData_HBaseObject.hxx>

#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>

#include <functional>
#include <unordered_map>
#include <utility>

namespace velto {
namespace internal {

//! The walk of a logical scene graph that converts each node once: a node
//! met again (shared by several instances) is entered and left with its
//! first target, and its subtree is not walked again. T provides Map
//! (first visit), VisitEnter (false: the subtree is left out) and
//! VisitLeave per node kind.
template <typename T>
class JTModelXDEG_LSGGraphElementVisitorWithMapper : public JTDS_LSGGraphElementVisitor
{
public:
    typedef opencascade::handle<ModelData_HBaseObject>                    Target;
    // This has to be exactly the value type of the map below, with the key pointer itself const,
    // because the standard requires an allocator's value type to match its container's.
    typedef std::pair<const JTE_GraphElement* const, Target>              Entry;
    typedef NCollection_StdAllocator<Entry>                               Allocator;
    // The key is the node's address, taken as a base class pointer so that node kinds share one
    // map. An address identifies a node only while the node stays alive and in place, so the graph
    // must outlive the use of the memo.
    typedef std::unordered_map<const JTE_GraphElement*, Target, std::hash<const JTE_GraphElement*>,
                               std::equal_to<const JTE_GraphElement*>, Allocator>
        MemoType;

    explicit JTModelXDEG_LSGGraphElementVisitorWithMapper (T& theConverter)
        : myAllocator (new NCollection_IncAllocator (24600)),
          myMemo (0, std::hash<const JTE_GraphElement*>(), std::equal_to<const JTE_GraphElement*>(), Allocator (myAllocator)),
          myConverter (&theConverter)
    {
        myMemo.max_load_factor (1.0f);
    }

    // The body of a destructor runs before the members are destroyed, so the targets are released
    // while the allocator that holds the entries still exists.
    ~JTModelXDEG_LSGGraphElementVisitorWithMapper() override { myMemo.clear(); }

    bool VisitEnter (const JTDS_LSG& theLSG) override { return myConverter->VisitEnter (theLSG); }
    void VisitLeave (const JTDS_LSG& theLSG) override { myConverter->VisitLeave (theLSG); }

    bool VisitEnter (const JTE_InstanceNodeElement& theNode) override { return Enter (theNode); }
    // T gets no node here or in the other node overloads of VisitLeave, so a converter that needs
    // to know what it is leaving must keep track of it from its own VisitEnter calls.
    void VisitLeave (const JTE_InstanceNodeElement&) override { myConverter->VisitLeave(); }
    bool VisitEnter (const JTE_GroupNodeElement& theNode) override { return Enter (theNode); }
    void VisitLeave (const JTE_GroupNodeElement&) override { myConverter->VisitLeave(); }
    bool VisitEnter (const JTE_MetaDataNodeElement& theNode) override { return Enter (theNode); }
    void VisitLeave (const JTE_MetaDataNodeElement&) override { myConverter->VisitLeave(); }
    bool VisitEnter (const JTE_PartNodeElement& theNode) override { return Enter (theNode); }
    void VisitLeave (const JTE_PartNodeElement&) override { myConverter->VisitLeave(); }
    bool VisitEnter (const JTE_PartitionNodeElement& theNode) override { return Enter (theNode); }
    void VisitLeave (const JTE_PartitionNodeElement&) override { myConverter->VisitLeave(); }
    bool VisitEnter (const JTE_RangeLODNodeElement& theNode) override { return Enter (theNode); }
    void VisitLeave (const JTE_RangeLODNodeElement&) override { myConverter->VisitLeave(); }
    bool VisitEnter (const JTE_PointSetShapeNodeElement& theNode) override { return Enter (theNode); }
    void VisitLeave (const JTE_PointSetShapeNodeElement&) override { myConverter->VisitLeave(); }
    bool VisitEnter (const JTE_PolylineSetShapeNodeElement& theNode) override { return Enter (theNode); }
    void VisitLeave (const JTE_PolylineSetShapeNodeElement&) override { myConverter->VisitLeave(); }
    bool VisitEnter (const JTE_TriStripSetShapeNodeElement& theNode) override { return Enter (theNode); }
    void VisitLeave (const JTE_TriStripSetShapeNodeElement&) override { myConverter->VisitLeave(); }
    bool VisitEnter (const JTE_PrimitiveSetShapeNodeElement& theNode) override { return Enter (theNode); }
    void VisitLeave (const JTE_PrimitiveSetShapeNodeElement&) override { myConverter->VisitLeave(); }

    // The attribute overloads are empty on purpose of the walk: attributes met on the way neither
    // reach T nor enter the memo.
    void operator() (const JTE_DrawStyleAttributeElement&) override {}
    void operator() (const JTE_GeometricTransformAttributeElement&) override {}
    void operator() (const JTE_InfiniteLightAttributeElement&) override {}
    void operator() (const JTE_LightSetAttributeElement&) override {}
    void operator() (const JTE_LinestyleAttributeElement&) override {}
    void operator() (const JTE_MaterialAttributeElement&) override {}
    void operator() (const JTE_TextureImageAttributeElement&) override {}
    void operator() (const JTE_PointLightAttributeElement&) override {}
    void operator() (const JTE_PointStyleAttributeElement&) override {}

    const MemoType& Memo() const { return myMemo; }

private:
    // One body serves the node kinds; N keeps the concrete type, so overload resolution in T picks
    // the matching Map and VisitEnter.
    template <typename N>
    bool Enter (const N& theNode)
    {
        const JTE_GraphElement* aKey = &theNode;
        const auto anIt    = myMemo.find (aKey);
        const bool isFirst = anIt == myMemo.end();
        Target     aTarget;
        if (isFirst) {
            // The entry is stored after Map returns, so an exception from Map leaves no entry
            // behind. A null target is stored like another one, and the node then counts as
            // already met.
            aTarget = myConverter->Map (theNode);
            myMemo.emplace (aKey, aTarget);
        } else {
            aTarget = anIt->second;
        }
        // The order of the operands matters: T is told about a repeated node as well, and only
        // then does isFirst stop the descent. With isFirst in front, the second instance of a
        // shared part would never reach T.
        return myConverter->VisitEnter (theNode, aTarget, isFirst) && isFirst;
    }

private:
    // Declared before the memo because the memo's allocator is built from it; members are
    // initialised in this order and destroyed in reverse.
    opencascade::handle<NCollection_IncAllocator> myAllocator;
    MemoType                                      myMemo;
    T*                                            myConverter;
};

} // namespace internal
} // namespace velto

#endif
