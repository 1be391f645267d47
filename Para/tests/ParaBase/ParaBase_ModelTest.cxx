/*
 * Tests the model as a table of nodes by tag and the graph that the references between the nodes
 * form. Small graphs are built by hand with the bind and link helpers, then resolved, cloned,
 * cleared or searched. Many of them contain loops, because a walk over the graph must end on its
 * own and the counted handles of a loop are not released until references are cleared. Which nodes
 * count as roots depends on the kind of the node under tag 1.
 */
#include <ParaTest.hxx>

#include <ParaBase_Clone.hxx>
#include <ParaBase_EntityHelper.hxx>
#include <ParaSchema_AllTypes.hxx>

using namespace velto::internal;

namespace {

// Keeps the node's own tag and its place in the model equal; binding again under the same tag
// replaces the earlier node.
template <typename T>
opencascade::handle<T> ModelTest_Bind (ParaBase_Model& theModel, int theTag)
{
    opencascade::handle<T> aNode = new T();
    aNode->SetTag (theTag);
    theModel.Bind (theTag, aNode);
    return aNode;
}

// Leaves the reference as a resolved one: the node set and the key 0, the same state that
// resolving gives a key that was found.
void ModelTest_Link (ParaBase_EntityRef& theRef, const opencascade::handle<ParaBase_Entity>& theNode)
{
    theRef.SetEntity (theNode);
    theRef.SetKey (0);
}

// Returns the tags in the order of the root list, so the tests check the order as well as the
// choice of roots. The list is indexed from 0.
std::vector<int> ModelTest_RootTags (ParaBase_Model& theModel)
{
    std::vector<int> aTags;
    const ParaBase_Model::RootVector& aRoots = theModel.Roots();
    for (int i = 0; i < aRoots.Length(); ++i) {
        aTags.push_back (opencascade::handle<ParaBase_Entity>::DownCast (aRoots.Value (i))->Tag());
    }
    return aTags;
}

} // namespace

// Resolving references against a model.
TEST (ParaBase_ModelTest, ResolvingReferences)
{
    ParaBase_Model                    aModel;
    const opencascade::handle<POINT>  aPoint = ModelTest_Bind<POINT> (aModel, 2);
    // Slot 5 exists but holds no node, which is a different case from tag 99 beyond the table.
    aModel.Bind (5, opencascade::handle<ParaBase_Entity>());
    struct Case
    {
        int  Tag;
        bool IsOk;
        bool IsNode;
    };
    // Key 0 means no reference and succeeds without a node. Negative keys, keys beyond the table,
    // the gap at 1 and the null slot at 5 fail. The key is 0 afterwards in each case, so a failed
    // reference reads as an empty one.
    for (const Case& aCase : std::vector<Case> {{0, true, false}, {2, true, true}, {-3, false, false}, {99, false, false},
                                                 {1, false, false}, {5, false, false}}) {
        ParaBase_EntityRef aRef = ParaBase_EntityRef::FromKey (aCase.Tag);
        EXPECT_EQ (aCase.IsOk, ParaBase_Entity::ResolveReference (aModel, aRef)) << aCase.Tag;
        EXPECT_EQ (aCase.IsNode, aRef.HasEntity()) << aCase.Tag;
        EXPECT_EQ (0, aRef.KeyValue()) << aCase.Tag;
    }
    // Arrays and vectors: every element, also after a failure.
    ParaBase_EntityRef anArray[3] = {ParaBase_EntityRef::FromKey (2), ParaBase_EntityRef::FromKey (7), ParaBase_EntityRef::FromKey (2)};
    EXPECT_FALSE (ParaBase_Entity::ResolveReference (aModel, anArray, 3));
    EXPECT_EQ (aPoint, anArray[2].Entity());
    ParaBase_EntityRefVector anEmpty;
    EXPECT_TRUE (ParaBase_Entity::ResolveReference (aModel, anEmpty));
}

// A node bound under a tag that holds a node replaces it.
TEST (ParaBase_ModelTest, BindingReplaces)
{
    ParaBase_Model                   aModel;
    const opencascade::handle<POINT> aFirst  = ModelTest_Bind<POINT> (aModel, 3);
    const opencascade::handle<POINT> aSecond = ModelTest_Bind<POINT> (aModel, 3);
    EXPECT_EQ (aSecond, aModel.Find (3));
    int aTag = 0;
    // The first node still lives through the local handle, but the index from node to tag must
    // have forgotten it.
    EXPECT_FALSE (aModel.FindNumber (aFirst, aTag));
    EXPECT_TRUE (aModel.FindNumber (aSecond, aTag));
    EXPECT_EQ (3, aTag);
    // Tag 2 lies inside the table without a node and is answered with null.
    EXPECT_TRUE (aModel.Find (2).IsNull());
}

// Cloning helpers and whole graphs.
TEST (ParaBase_ModelTest, Cloning)
{
    // The map leads from a source node to its clone, so a node met twice gets one clone; the list
    // collects the clones made.
    ParaBase_CloneMap  aMap;
    ParaBase_CloneList aList;
    // An empty source leaves the target as it is.
    const opencascade::handle<POINT> aKept = new POINT();
    ParaBase_EntityRef               aTarget (aKept);
    ParaBase_EntityHelper::AddForCloning (ParaBase_EntityRef(), aTarget, aMap, aList);
    EXPECT_EQ (aKept, aTarget.Entity());
    // A vector of three into one of five: three, each a clone, met once.
    const opencascade::handle<POINT> aShared = new POINT();
    // Element 1 stays empty, and elements 0 and 2 share one node.
    ParaBase_EntityRefVector         aSource (3);
    aSource[0].SetEntity (aShared);
    aSource[2].SetEntity (aShared);
    ParaBase_EntityRefVector aCopy (5);
    ParaBase_EntityHelper::CopyFrom (aSource, aCopy, aMap, aList);
    // The target shrinks from five to the length of the source.
    ASSERT_EQ (3u, aCopy.size());
    EXPECT_TRUE (aCopy[1].IsEmpty());
    EXPECT_EQ (aCopy[0].get(), aCopy[2].get());
    EXPECT_NE (aShared.get(), aCopy[0].get());
    // One shared node gives one entry, although it was referred to twice.
    EXPECT_EQ (1u, aList.size());

    // A node that refers to itself, two nodes that refer to each other.
    const opencascade::handle<POINT> aSelf = new POINT();
    // The smallest loop: cloning has to know the clone before it follows the node's references, or
    // it would not end.
    ModelTest_Link (aSelf->next, aSelf);
    std::vector<opencascade::handle<ParaBase_Entity> > aClones;
    const opencascade::handle<POINT> aSelfClone = opencascade::handle<POINT>::DownCast (aSelf->Clone (4, &aClones));
    // The clone refers to itself, not back to the source.
    EXPECT_EQ (aSelfClone, aSelfClone->next.Entity());
    EXPECT_EQ (1u, aClones.size());
    // Each of the two nodes holds a handle to itself and would outlive the test otherwise.
    aSelfClone->ClearReferences();
    aSelf->ClearReferences();
}

// Clearing breaks every cycle of references, arrays included, without
// walking into the nodes they hold.
TEST (ParaBase_ModelTest, ClearingReleasesEveryReference)
{
    // Builds a curve that holds itself in its first segment and, in its second, another curve that
    // holds the first one.
    opencascade::handle<BEZIER_CURVE> aCurve = new BEZIER_CURVE();
    aCurve->segment.resize (2);
    aCurve->segment[0].SetEntity (aCurve);
    opencascade::handle<BEZIER_CURVE> anOther = new BEZIER_CURVE();
    anOther->segment.resize (1);
    anOther->segment[0].SetEntity (aCurve);
    aCurve->segment[1].SetEntity (anOther);
    aCurve->ClearReferences();
    // Clearing empties the elements but keeps the length of the array.
    EXPECT_EQ (2u, aCurve->segment.size());
    EXPECT_TRUE (aCurve->segment[0].IsEmpty());
    EXPECT_TRUE (aCurve->segment[1].IsEmpty());
    // Only the local handle is left; before the clearing, the segment of the first curve held the
    // second count.
    EXPECT_EQ (1, anOther->GetRefCount());
    anOther->ClearReferences();
    // The last foreign handle to the first curve was the one in the other curve's segment.
    EXPECT_EQ (1, aCurve->GetRefCount());
    // A long chain of arrays is cleared without recursion.
    std::vector<opencascade::handle<BEZIER_CURVE> > aChain;
    // With 200000 nodes in a row, releasing each node from inside the release of its predecessor
    // could exhaust the stack.
    for (int i = 0; i < 200000; ++i) {
        aChain.push_back (new BEZIER_CURVE());
        if (i > 0) {
            aChain[static_cast<size_t> (i - 1)]->segment.emplace_back (aChain.back());
        }
    }
    // Closes the chain to a ring, so that no node could be released by its count alone.
    aChain.back()->segment.emplace_back (aChain.front());
    ParaBase_Model aModel;
    for (size_t i = 0; i < aChain.size(); ++i) {
        // Tags begin at 1, so element i goes to tag i + 1.
        aModel.Bind (static_cast<int> (i) + 1, aChain[i]);
    }
    aModel.ClearReferences();
    EXPECT_EQ (3, aChain.front()->GetRefCount()); // the vector, the model's table and its index
}

// Roots by the kind of the first node.
TEST (ParaBase_ModelTest, Roots)
{
    {
        ParaBase_Model                   aModel;
        const opencascade::handle<WORLD> aWorld = ModelTest_Bind<WORLD> (aModel, 1);
        // A WORLD is not a root itself; without a body or an assembly there are none.
        EXPECT_TRUE (ModelTest_RootTags (aModel).empty());
    }
    {
        ParaBase_Model                   aModel;
        const opencascade::handle<WORLD> aWorld = ModelTest_Bind<WORLD> (aModel, 1);
        ModelTest_Link (aWorld->assembly, ModelTest_Bind<ASSEMBLY> (aModel, 2));
        ModelTest_Link (aWorld->body, ModelTest_Bind<BODY> (aModel, 3));
        // Bodies come before assemblies, whatever their tags.
        EXPECT_EQ ((std::vector<int> {3, 2}), ModelTest_RootTags (aModel));
    }
    {
        // Assembly A instances B: only A; C instances nothing: C too; an
        // instance chain that loops ends.
        ParaBase_Model                      aModel;
        const opencascade::handle<ASSEMBLY> a = ModelTest_Bind<ASSEMBLY> (aModel, 1);
        const opencascade::handle<ASSEMBLY> b = ModelTest_Bind<ASSEMBLY> (aModel, 2);
        const opencascade::handle<ASSEMBLY> c = ModelTest_Bind<ASSEMBLY> (aModel, 5);
        const opencascade::handle<INSTANCE> i = ModelTest_Bind<INSTANCE> (aModel, 3);
        const opencascade::handle<INSTANCE> j = ModelTest_Bind<INSTANCE> (aModel, 4);
        ModelTest_Link (a->sub_instance, i);
        ModelTest_Link (i->next_in_part, j);
        // The instances of the first assembly run 3, 4 and back to 3.
        ModelTest_Link (j->next_in_part, i);
        ModelTest_Link (j->part, b);
        ModelTest_Link (i->part, ModelTest_Bind<BODY> (aModel, 6));
        // Assembly 2 is the part of instance 4 and so no root; 1 and 5 are nobody's part. The body
        // 6 is reached through an instance and is not listed either.
        EXPECT_EQ ((std::vector<int> {1, 5}), ModelTest_RootTags (aModel));
        aModel.ClearReferences();
    }
    {
        ParaBase_Model                               aModel;
        const opencascade::handle<POINTER_LIS_BLOCK> aBlock = ModelTest_Bind<POINTER_LIS_BLOCK> (aModel, 1);
        // Entries 1 and 3 stay empty and must be skipped.
        aBlock->entries.resize (4);
        ModelTest_Link (aBlock->entries[0], ModelTest_Bind<BODY> (aModel, 3));
        ModelTest_Link (aBlock->entries[2], ModelTest_Bind<BODY> (aModel, 2));
        const opencascade::handle<POINTER_LIS_BLOCK> aNext = ModelTest_Bind<POINTER_LIS_BLOCK> (aModel, 4);
        aNext->entries.resize (1);
        ModelTest_Link (aNext->entries[0], ModelTest_Bind<BODY> (aModel, 5));
        ModelTest_Link (aBlock->next_block, aNext);
        // The roots follow the order of the entries, not of the tags. Body 5, held by the block
        // behind next_block, is not among them.
        EXPECT_EQ ((std::vector<int> {3, 2}), ModelTest_RootTags (aModel));
    }
    {
        ParaBase_Model aModel;
        ModelTest_Bind<BODY> (aModel, 1);
        EXPECT_EQ ((std::vector<int> {1}), ModelTest_RootTags (aModel));
    }
    {
        ParaBase_Model aModel;
        ModelTest_Bind<PLANE> (aModel, 1);
        // A first node of another kind is the root itself.
        EXPECT_EQ ((std::vector<int> {1}), ModelTest_RootTags (aModel));
    }
    {
        ParaBase_Model aModel;
        ModelTest_Bind<PLANE> (aModel, 2);
        // Without a node under tag 1 there are no roots, even though the model holds a node.
        EXPECT_TRUE (ModelTest_RootTags (aModel).empty());
    }
}

// Finding bodies by number from tag 1: through the WORLD's chains and an
// assembly's instances, never into a body, every node once.
TEST (ParaBase_ModelTest, FindBody)
{
    {
        ParaBase_Model aModel;
        EXPECT_TRUE (aModel.FindBody (1).IsNull());
    }
    ParaBase_Model                   aModel;
    const opencascade::handle<WORLD> aWorld = ModelTest_Bind<WORLD> (aModel, 1);
    const opencascade::handle<BODY>  a      = ModelTest_Bind<BODY> (aModel, 2);
    const opencascade::handle<BODY>  b      = ModelTest_Bind<BODY> (aModel, 3);
    const opencascade::handle<BODY>  c      = ModelTest_Bind<BODY> (aModel, 4);
    // The bodies are asked for by these numbers, which differ from their tags. Two bodies share 20
    // to show that the first one in the chain wins.
    a->highest_node_id = 10;
    b->highest_node_id = 20;
    c->highest_node_id = 20;
    ModelTest_Link (aWorld->body, a);
    ModelTest_Link (a->next, b);
    ModelTest_Link (b->next, c);
    // A named assembly: its attribute leads back to it.
    const opencascade::handle<ASSEMBLY>  anAssembly = ModelTest_Bind<ASSEMBLY> (aModel, 5);
    const opencascade::handle<ATTRIBUTE> aName      = ModelTest_Bind<ATTRIBUTE> (aModel, 6);
    ModelTest_Link (aName->owner, anAssembly);
    ModelTest_Link (anAssembly->attributes_features, aName);
    const opencascade::handle<INSTANCE> anInstance = ModelTest_Bind<INSTANCE> (aModel, 7);
    const opencascade::handle<BODY>     d          = ModelTest_Bind<BODY> (aModel, 8);
    // This body hangs on no chain of bodies; the way to it is WORLD, assembly, instance, part.
    d->highest_node_id = 30;
    ModelTest_Link (anAssembly->sub_instance, anInstance);
    ModelTest_Link (anInstance->part, d);
    ModelTest_Link (aWorld->assembly, anAssembly);
    EXPECT_EQ (a, aModel.FindBody (10));
    EXPECT_EQ (b, aModel.FindBody (20));
    EXPECT_EQ (d, aModel.FindBody (30));
    // A number that no body has makes the search visit all it can reach, including the loop of
    // assembly and attribute, and it must still end.
    EXPECT_TRUE (aModel.FindBody (40).IsNull());
}
