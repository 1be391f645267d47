// The scene graph held in memory: walks, units, property lookups and the
// guards against graphs that refer back to themselves.

#include <JTTest.hxx>

#include <JTDS_LSGGraphCombinedElementVisitor.hxx>
#include <JTE_GroupNodeElement.hxx>
#include <JTE_InstanceNodeElement.hxx>
#include <JTE_IntegerPropertyAtomElement.hxx>
#include <JTE_MaterialAttributeElement.hxx>
#include <JTE_MetaDataNodeElement.hxx>
#include <JTE_PartNodeElement.hxx>
#include <JTE_PartitionNodeElement.hxx>
#include <JTE_RangeLODNodeElement.hxx>
#include <JTE_StringPropertyAtomElement.hxx>

#include <pthread.h>

#include <algorithm>
#include <stdexcept>
#include <string>

using namespace velto::internal;

namespace {

//! Writes down what a walk meets.
class Recorder : public JTDS_LSGGraphCombinedElementVisitor
{
public:
    std::string Trace;
    bool VisitEnter (const JTE_BaseNodeElement& theNode) override
    {
        // The trace is a bracket string: an opening mark with the node's id on entry and a bare
        // closing mark on leaving. An attribute or light thus shows by its place which node it was
        // met in, and before or after which child.
        Trace += "<" + std::to_string (theNode.ObjectId());
        return true;
    }
    void VisitLeave (const JTE_BaseNodeElement& theNode) override { Trace += ">"; }
    void operator() (const JTE_BaseAttributeData& theAttribute) override { Trace += "a" + std::to_string (theAttribute.ObjectId()); }
    void operator() (const JTE_BaseLightData&) override { Trace += "l"; }
};

//! A scene graph segment of the elements given, resolved against a model.
struct Graph
{
    // Declared before LSG because the constructor hands the model to the new segment. Members are
    // built in the order of their declaration, so the model exists by then.
    JTTest::ModelPtr              Model = std::make_shared<JTBase_Model>();
    opencascade::handle<JTDS_LSG> LSG;

    Graph()
    {
        const JTBase_GUID anId ("00000000-1111-2222-3333-444444444444");
        // The header and the segment must carry the same id, since that id is what ties the
        // model's header to this segment.
        Model->Header()->LSGSegmentId = anId;
        LSG                           = new JTDS_LSG (anId, Model);
        Model->AppendDataSegment (LSG);
    }

    template <typename T>
    opencascade::handle<T> Add (T* theElement)
    {
        // The handle takes the raw pointer first, so the element has an owner before it goes into
        // a list. The count sits in the object itself, which is why further handles made from the
        // same pointer share it.
        opencascade::handle<T> anElement (theElement);
        // The type decides the list: whatever derives from JTE_GraphElement is a graph element,
        // anything else is put down as a property atom.
        if (dynamic_cast<JTE_GraphElement*> (theElement)) {
            LSG->GraphElements.push_back (anElement);
        } else {
            LSG->PropertyAtoms.push_back (anElement);
        }
        // The lists alone give no lookup by id; this call enters the element for LSG->Element(). A
        // second element of an id already entered does not replace the first there, although it
        // stays in its list.
        LSG->InsertElement (theElement);
        return anElement;
    }

    // Key and value are ids of property atoms, not texts. Property (2, 20, 21) gives node 2 a pair
    // whose key is the text of atom 20 and whose value is that of atom 21.
    void Property (int theElement, int theKey, int theValue) { LSG->PropertyTable.Append (theElement).emplace_back (theKey, theValue); }

    // To be called after the elements are added and their references set. Until then a reference
    // from FromKey() holds only an id, and a walk or HasAttribute() has no element to go to.
    void Resolve() { LSG->ResolveReferences (Model); }
};

} // namespace

TEST (JTElements_Graph, WalkOrderByNodeKind)
{
    Graph aGraph;
    auto  aRoot     = aGraph.Add (new JTE_PartitionNodeElement (1));
    auto  anInstance = aGraph.Add (new JTE_InstanceNodeElement (2));
    auto  aLOD      = aGraph.Add (new JTE_RangeLODNodeElement (3));
    auto  aPart     = aGraph.Add (new JTE_PartNodeElement (4));
    aGraph.Add (new JTE_MaterialAttributeElement (10));
    aGraph.Add (new JTE_MaterialAttributeElement (11));
    aGraph.Add (new JTE_MaterialAttributeElement (12));
    // No element has the id 77. Resolving leaves this reference in the list with a null entity and
    // a key of 0, so code that goes through Children has to expect null entries.
    aRoot->Children      = {JTBase_ElementRef::FromKey (2), JTBase_ElementRef::FromKey (3), JTBase_ElementRef::FromKey (77)};
    anInstance->Child    = JTBase_ElementRef::FromKey (4);
    anInstance->Attributes = {JTBase_ElementRef::FromKey (10)};
    aLOD->Children       = {JTBase_ElementRef::FromKey (4)};
    aLOD->Attributes     = {JTBase_ElementRef::FromKey (11)};
    aPart->Attributes    = {JTBase_ElementRef::FromKey (12)};
    // The reference to material 12 is already set here, but its type is known only through the
    // resolved element, hence false before Resolve() and true after it.
    EXPECT_FALSE (aPart->HasAttribute (JTE_MaterialAttributeElement::GetTypeId()));
    aGraph.Resolve();
    EXPECT_TRUE (aPart->HasAttribute (JTE_MaterialAttributeElement::GetTypeId()));
    EXPECT_TRUE (aRoot->Children[2].Entity().IsNull());
    EXPECT_EQ (0, aRoot->Children[2].KeyValue());

    // an instance visits its child first; a range LOD skips its attributes;
    // the part is reached along two paths
    Recorder aRecorder;
    aGraph.LSG->Accept (aRecorder);
    // Material 10 stands after the end of node 4 and before the end of node 2. Material 11 of the
    // range LOD does not appear, and the unresolved third child of the root leaves no mark.
    EXPECT_EQ ("<1<2<4a12>a10><3<4a12>>>", aRecorder.Trace);
}

TEST (JTElements_Graph, UnitsOfNodes)
{
    Graph aGraph;
    auto  aRoot     = aGraph.Add (new JTE_PartitionNodeElement (1));
    auto  aMeta     = aGraph.Add (new JTE_MetaDataNodeElement (2));
    auto  aGroup    = aGraph.Add (new JTE_MetaDataNodeElement (3));
    auto  aChild    = aGraph.Add (new JTE_GroupNodeElement (4));
    auto  anInstance = aGraph.Add (new JTE_InstanceNodeElement (5));
    auto  aKey      = aGraph.Add (new JTE_StringPropertyAtomElement (20));
    auto  anInches  = aGraph.Add (new JTE_StringPropertyAtomElement (21));
    auto  aMeters   = aGraph.Add (new JTE_StringPropertyAtomElement (22));
    auto  aStrange  = aGraph.Add (new JTE_StringPropertyAtomElement (23));
    aKey->Value     = "JT_PROP_MEASUREMENT_UNITS";
    // The spellings differ on purpose of the check: small "inches" and capitalised "Meters" both
    // have to be recognised, while "furlongs" is a value without a unit.
    anInches->Value = "inches";
    aMeters->Value  = "Meters";
    aStrange->Value = "furlongs";
    aRoot->Children  = {JTBase_ElementRef::FromKey (3)};
    aMeta->Children  = {JTBase_ElementRef::FromKey (4)};
    aGroup->Children = {JTBase_ElementRef::FromKey (4)};
    anInstance->Child = JTBase_ElementRef::FromKey (4);
    aGraph.Property (2, 20, 21); // own inches: children are not asked
    aGraph.Property (4, 20, 22); // the child says meters
    aGraph.Property (5, 20, 23); // the instance's own units name nothing
    aGraph.Resolve();

    JTBase_Units aUnits = JTBase_Units_Unknown;
    EXPECT_TRUE (aMeta->FindUnits (aGraph.LSG.get(), aUnits));
    EXPECT_EQ (JTBase_Units_Inches, aUnits);
    // Node 3 has no pair of its own, so the answer comes from its child, node 4.
    EXPECT_TRUE (aGroup->FindUnits (aGraph.LSG.get(), aUnits));
    EXPECT_EQ (JTBase_Units_Meters, aUnits);
    // The instance does have a units property, but "furlongs" does not count as an answer at node
    // level, and the search goes on to the child's meters.
    EXPECT_TRUE (anInstance->FindUnits (aGraph.LSG.get(), aUnits));
    EXPECT_EQ (JTBase_Units_Meters, aUnits);
    // The segment's lookup reads the pairs of the one element and asks no child. It returns true
    // because the key is there, and the value it cannot name comes out as Unknown.
    EXPECT_TRUE (aGraph.LSG->FindUnits (5, aUnits));
    EXPECT_EQ (JTBase_Units_Unknown, aUnits);
    // Without a units key the result is false, yet aUnits is still overwritten, here from Unknown
    // to millimetres. A caller cannot keep its own default in that variable.
    EXPECT_FALSE (aGraph.LSG->FindUnits (1, aUnits));
    EXPECT_EQ (JTBase_Units_Millimeters, aUnits);
    EXPECT_EQ (JTBase_Units_Millimeters, aGraph.LSG->Units()) << "the root's first child has no units property of its own";

    // an instance of a node without units: millimetres and false
    aGraph.LSG->PropertyTable.Properties (4).clear();
    // The pairs were cleared without resolving again, so the lookup reads the table as it is now.
    // The instance's own "furlongs" does not turn the result into true either.
    EXPECT_FALSE (anInstance->FindUnits (aGraph.LSG.get(), aUnits));
    EXPECT_EQ (JTBase_Units_Millimeters, aUnits);
}

TEST (JTElements_Graph, PropertiesAndIds)
{
    Graph aGraph;
    aGraph.Add (new JTE_PartitionNodeElement (1));
    auto aSecond = aGraph.Add (new JTE_GroupNodeElement (1)); // the same id: the first stays
    auto anInteger = aGraph.Add (new JTE_IntegerPropertyAtomElement (20));
    auto aKey      = aGraph.Add (new JTE_StringPropertyAtomElement (21));
    auto aFirst    = aGraph.Add (new JTE_StringPropertyAtomElement (22));
    auto aName     = aGraph.Add (new JTE_StringPropertyAtomElement (23));
    (void) anInteger;
    aKey->Value   = "JT_PROP_NAME";
    aFirst->Value = "not this";
    aName->Value  = "Node.part;1;2:";
    aGraph.Property (1, 20, 22); // an integer key is passed over
    aGraph.Property (1, 21, 23);
    // This graph is never resolved: lookups by id and by property work from the ids alone.
    EXPECT_EQ (STANDARD_TYPE (JTE_PartitionNodeElement), aGraph.LSG->Element (1)->DynamicType());
    EXPECT_NE (aSecond, aGraph.LSG->Element (1));
    TCollection_ExtendedString aText ("untouched");
    EXPECT_TRUE (aGraph.LSG->FindName (1, aText, false));
    EXPECT_TRUE (aText.IsEqual ("Node.part;1;2:"));
    // With the last argument true the name is cut down: of "Node.part;1;2:" everything from
    // ".part" on is dropped.
    EXPECT_TRUE (aGraph.LSG->FindName (1, aText, true));
    EXPECT_TRUE (aText.IsEqual ("Node"));
    aText = "untouched";
    // Unlike FindUnits(), a failed name lookup leaves the caller's text as it was.
    EXPECT_FALSE (aGraph.LSG->FindName (99, aText, false));
    EXPECT_TRUE (aText.IsEqual ("untouched"));
    // the non-const lookup of an element without pairs adds nothing
    aGraph.LSG->PropertyTable.Properties (99).emplace_back (1, 2);
    // The pair went into a list that does not belong to the table. Append() is the call that makes
    // an entry for a new element.
    EXPECT_FALSE (aGraph.LSG->PropertyTable.HasProperties (99));
}

TEST (JTElements_Graph, RingsAreNotFollowed)
{
    Graph aGraph;
    auto  aRoot  = aGraph.Add (new JTE_PartitionNodeElement (1));
    auto  aGroup = aGraph.Add (new JTE_MetaDataNodeElement (2));
    auto  anInstance = aGraph.Add (new JTE_InstanceNodeElement (3));
    aRoot->Children  = {JTBase_ElementRef::FromKey (2)};
    aGroup->Children = {JTBase_ElementRef::FromKey (3)};
    anInstance->Child = JTBase_ElementRef::FromKey (2); // back up the path
    aGraph.Resolve();

    // Opened after Resolve(), so it counts the messages of the walk and the units lookup alone.
    VeltoTest::LogCapture aLog;
    Recorder              aRecorder;
    aGraph.LSG->Accept (aRecorder);
    // Node 3 is entered, but its child is node 2, which is still open on the path, and is not
    // entered again. The three nodes entered are each left once, so the brackets stay balanced.
    EXPECT_EQ ("<1<2<3>>>", aRecorder.Trace);
    JTBase_Units aUnits = JTBase_Units_Unknown;
    // The search runs from node 2 to 3 and back to 2. It has to end there with false instead of
    // circling.
    EXPECT_FALSE (aGroup->FindUnits (aGraph.LSG.get(), aUnits));
    EXPECT_LE (1u, aLog.Count ("on its own path")) << aLog.All();
    // the model releases the ring when it goes
}

namespace {

//! theCall on a thread of its own with a stack of theBytes.
template <typename Call>
void JTElements_GraphTest_OnSmallStack (size_t theBytes, Call theCall)
{
    pthread_attr_t anAttributes;
    pthread_attr_init (&anAttributes);
    pthread_attr_setstacksize (&anAttributes, theBytes);
    pthread_t  aThread;
    // pthread_create takes a plain function pointer, which a lambda converts to only if it
    // captures nothing. The call therefore travels through the void pointer. No exception may
    // leave it, as nothing on the thread would catch it and the program would end.
    const auto aRun = [] (void* theArg) -> void* {
        (*static_cast<Call*> (theArg))();
        return nullptr;
    };
    ASSERT_EQ (0, pthread_create (&aThread, &anAttributes, aRun, &theCall));
    // The thread works on theCall in this frame by address, and on the caller's variables through
    // its captures. Joining before the return keeps both alive until it is done.
    pthread_join (aThread, nullptr);
    pthread_attr_destroy (&anAttributes);
}

//! Throws on entering the node of the id.
class Thrower : public JTDS_LSGGraphCombinedElementVisitor
{
public:
    explicit Thrower (int theId) : myId (theId) {}
    bool VisitEnter (const JTE_BaseNodeElement& theNode) override
    {
        if (theNode.ObjectId() == myId) {
            throw std::runtime_error ("thrown");
        }
        return true;
    }
    void VisitLeave (const JTE_BaseNodeElement&) override {}
    void operator() (const JTE_BaseAttributeData&) override {}
    void operator() (const JTE_BaseLightData&) override {}

private:
    int myId;
};

} // namespace

// A chain of nodes as deep as the walk guard lets through is walked whole on
// a stack of 128 KB (the walk keeps its path on the heap), a node deeper is
// left out at ERROR; a visitor that throws leaves no node of its path
// behind, so that the next walk on the thread is whole again.
TEST (JTElements_Graph, DeepChainsWalkWithoutRecursion)
{
    const int aMaxDepth = static_cast<int> (JTE_GraphElement::WalkGuard::MaxDepth);
    for (const int aDepth : { aMaxDepth, aMaxDepth + 1 }) {
        SCOPED_TRACE (aDepth);
        Graph                                       aGraph;
        // Held as a group so that Children can be set on it; the partition at the root is a group
        // too.
        opencascade::handle<JTE_GroupNodeElement>   anAbove = aGraph.Add (new JTE_PartitionNodeElement (1));
        for (int anId = 2; anId <= aDepth; ++anId) {
            // Instances and groups in turn, each a material.
            const opencascade::handle<JTE_BaseNodeElement> aNode =
                anId % 2 == 0 ? opencascade::handle<JTE_BaseNodeElement> (aGraph.Add (new JTE_InstanceNodeElement (anId)))
                              : opencascade::handle<JTE_BaseNodeElement> (aGraph.Add (new JTE_MetaDataNodeElement (anId)));
            // Nodes take the ids 1 to aDepth and materials aDepth + 2 to 2 * aDepth, so the two
            // never meet. For a depth of 10 node 3 has material 13.
            aNode->Attributes = { JTBase_ElementRef::FromKey (aDepth + anId) };
            aGraph.Add (new JTE_MaterialAttributeElement (aDepth + anId));
            // Null when the node above is an instance, which is no group. That one already names
            // this node through its Child.
            if (!anAbove.IsNull()) {
                anAbove->Children = { JTBase_ElementRef::FromKey (anId) };
            }
            anAbove = opencascade::handle<JTE_GroupNodeElement>::DownCast (aNode);
            if (const opencascade::handle<JTE_InstanceNodeElement> anInstance = opencascade::handle<JTE_InstanceNodeElement>::DownCast (aNode)) {
                // Set before the child exists. If the last node is an instance, its key is aDepth
                // + 1, an id that neither a node nor a material has, and the chain ends there.
                anInstance->Child = JTBase_ElementRef::FromKey (anId + 1);
            }
        }
        aGraph.Resolve();
        VeltoTest::LogCapture aLog;
        std::string           aTrace;
        JTElements_GraphTest_OnSmallStack (size_t (128) << 10, [&] {
            try {
                // Gives the last odd id but one step back from the end: 9 for a depth of 10 and 9
                // for 11 as well. That node lies within the guard's limit for both depths, so the
                // throw does happen, with the path almost full.
                Thrower aThrower (aDepth / 2 * 2 + 1 - 2);
                aGraph.LSG->Accept (aThrower);
            } catch (const std::runtime_error&) {
            }
            Recorder aRecorder;
            aGraph.LSG->Accept (aRecorder);
            aTrace = aRecorder.Trace;
        });
        const int aWalked = std::min (aDepth, aMaxDepth);
        EXPECT_EQ (aWalked, std::count (aTrace.begin(), aTrace.end(), '<'));
        EXPECT_EQ (aWalked, std::count (aTrace.begin(), aTrace.end(), '>'));
        // A group's material before its children, an instance's after its
        // child.
        const std::string aHead = "<1<2<3a" + std::to_string (aDepth + 3) + "<4<5a" + std::to_string (aDepth + 5) + "<6";
        // Node 2 is an instance, so its material is the last one met, followed by the ends of
        // nodes 2 and 1.
        const std::string aTail = ">a" + std::to_string (aDepth + 2) + ">>";
        EXPECT_EQ (aHead, aTrace.substr (0, aHead.size()));
        // The smaller of the two sizes keeps the start from going below zero, so that a short
        // trace fails the comparison rather than making substr throw.
        EXPECT_EQ (aTail, aTrace.substr (aTrace.size() - std::min (aTrace.size(), aTail.size())));
        // Exactly one message from two walks: the throwing one stops before it gets to the node
        // beyond the limit, and only the recording one reports it.
        EXPECT_EQ (aDepth > aMaxDepth ? 1u : 0u, aLog.Count ("nests deeper than " + std::to_string (aMaxDepth) + " nodes")) << aLog.All();
        EXPECT_EQ (0u, aLog.Count ("on its own path")) << aLog.All();
    }
}
