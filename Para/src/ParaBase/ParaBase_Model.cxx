/*
 * Manages the node table of one XT model and answers questions that start from the node with tag
 * 1. ComputeRoots picks its rule from the kind of that node, FindBody walks from it, and Accept
 * hands it to a visitor. The table and the node-to-tag map belong to the base class; Append and
 * Reset change both together, so that a node's index and its number keep matching.
 */
#include <ParaBase_Model.hxx>

#include <Base_Helper.hxx>
#include <ParaBase_EntityVisitorHelper.hxx>
#include <ParaBase_VoidEntityVisitor.hxx>
#include <ParaBase_WalkGuard.hxx>
#include <ParaSchema_ASSEMBLY.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaSchema_INSTANCE.hxx>
#include <ParaSchema_POINTER_LIS_BLOCK.hxx>
#include <ParaSchema_WORLD.hxx>

#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! The first BODY met whose highest_node_id is the number; bodies are not
//! entered.
class ParaBase_Model_BodyFinder : public ParaBase_VoidEntityVisitor
{
public:
    explicit ParaBase_Model_BodyFinder (int theNumber) : myNumber (theNumber) {}

    bool VisitEnter (const BODY& theBody) override
    {
        // The first match is kept, since later bodies find myBody filled. The const_cast is needed
        // because the visitor gets a const reference, while a handle counts its references in the
        // node itself.
        if (myBody.IsNull() && theBody.highest_node_id == myNumber) {
            myBody = const_cast<BODY*> (&theBody);
        }
        return false;
    }
    using ParaBase_VoidEntityVisitor::VisitEnter;

    const opencascade::handle<ParaBase_Entity>& Body() const { return myBody; }

private:
    int                                  myNumber;
    opencascade::handle<ParaBase_Entity> myBody;
};

} // namespace

ParaBase_Model::ParaBase_Model() : base_type (new ParaBase::FileHeader(), 0)
{
    Base_Helper::InitStatic();
}

ParaBase_Model::ParaBase_Model (int theMajorVersion) : base_type (new ParaBase::FileHeader(), 0)
{
    Base_Helper::InitStatic();
    myHeader->SetDefaults();
    myHeader->SetParasolidVersion (theMajorVersion, 0, 0);
}

ParaBase_Model::~ParaBase_Model()
{
    ClearReferences();
}

void ParaBase_Model::Accept (ParaBase_EntityVisitor& theVisitor) const
{
    const opencascade::handle<ParaBase_Entity> aFirst = Find (1);
    if (!aFirst.IsNull()) {
        aFirst->Accept (theVisitor);
    }
}

opencascade::handle<ParaBase_Entity> ParaBase_Model::FindBody (int theNumber) const
{
    // An attribute visits its owner and an assembly its instances: only a
    // walk that enters each node once ends on every model.
    ParaBase_Model_BodyFinder aFinder (theNumber);
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (Find (1)), aFinder);
    return aFinder.Body();
}

void ParaBase_Model::ComputeRoots()
{
    const opencascade::handle<ParaBase_Entity> aFirst = Find (1);
    if (aFirst.IsNull()) {
        return;
    }
    if (aFirst->IsKind (STANDARD_TYPE (WORLD))) {
        // A WORLD gives at most two roots, the nodes its body and assembly fields name. Further
        // bodies of the chain are not listed here; they are reached from the first.
        const WORLD& aWorld = static_cast<const WORLD&> (*aFirst);
        if (aWorld.body.HasEntity()) {
            myRoots.Append (aWorld.body.Entity());
        }
        if (aWorld.assembly.HasEntity()) {
            myRoots.Append (aWorld.assembly.Entity());
        }
        return;
    }
    if (aFirst->IsKind (STANDARD_TYPE (BODY))) {
        myRoots.Append (aFirst);
        return;
    }
    if (aFirst->IsKind (STANDARD_TYPE (ASSEMBLY))) {
        // Without a WORLD the top assemblies have to be worked out: those that no instance places.
        // If A instances B and C, and B instances C, then B and C end up in anInstanced and A is
        // the one root.
        std::vector<const ASSEMBLY*>         anAssemblies;
        std::unordered_set<const ParaBase_Entity*> aSeen;
        for (int i = 0; i < myEntities.Length(); ++i) {
            const opencascade::handle<ParaBase_Entity>& aNode = myEntities.Value (i);
            // A node that sits in the table under two tags is taken once, so it cannot become a
            // root twice.
            if (!aNode.IsNull() && aNode->IsKind (STANDARD_TYPE (ASSEMBLY)) && aSeen.insert (aNode.get()).second) {
                anAssemblies.push_back (static_cast<const ASSEMBLY*> (aNode.get()));
            }
        }
        std::unordered_set<const ParaBase_Entity*> anInstanced;
        for (const ASSEMBLY* anAssembly : anAssemblies) {
            // A fresh guard for each assembly: the walk stops once the guard refuses an instance,
            // so a next_in_part chain that loops still ends.
            ParaBase_WalkGuard aGuard;
            opencascade::handle<INSTANCE> anInstance = opencascade::handle<INSTANCE>::DownCast (anAssembly->sub_instance.Entity());
            while (!anInstance.IsNull() && aGuard.Enter (anInstance.get())) {
                const opencascade::handle<ParaBase_Entity>& aPart = anInstance->part.Entity();
                if (!aPart.IsNull() && aPart->IsKind (STANDARD_TYPE (ASSEMBLY))) {
                    anInstanced.insert (aPart.get());
                }
                anInstance = opencascade::handle<INSTANCE>::DownCast (anInstance->next_in_part.Entity());
            }
        }
        for (const ASSEMBLY* anAssembly : anAssemblies) {
            if (anInstanced.count (anAssembly) == 0) {
                myRoots.Append (const_cast<ASSEMBLY*> (anAssembly));
            }
        }
        return;
    }
    if (aFirst->IsKind (STANDARD_TYPE (POINTER_LIS_BLOCK))) {
        const POINTER_LIS_BLOCK& aBlock = static_cast<const POINTER_LIS_BLOCK&> (*aFirst);
        for (const ParaBase_EntityRef& anEntry : aBlock.entries) {
            // Entries with an empty link give no root.
            if (anEntry.HasEntity()) {
                myRoots.Append (anEntry.Entity());
            }
        }
        return;
    }
    myRoots.Append (aFirst);
}

void ParaBase_Model::ClearReferences()
{
    for (int i = 0; i < myEntities.Length(); ++i) {
        const opencascade::handle<ParaBase_Entity>& aNode = myEntities.Value (i);
        if (!aNode.IsNull()) {
            aNode->ClearReferences();
        }
    }
}

void ParaBase_Model::Append (const opencascade::handle<ParaBase_Entity>& theNode)
{
    // Taken before the append, so it is the index the node is about to get. With a first number of
    // 0 and the empty slot alone in the table, the node is bound to 1.
    const int anIndex = myEntities.Length();
    myIndexMap.Bind (theNode, anIndex + myFirstNumber);
    myEntities.Append (theNode);
}

void ParaBase_Model::Reset()
{
    myIndexMap.Clear();
    myRoots.Clear();
    myEntities.Clear();
    // The flag falls together with the roots; otherwise the emptied list would still count as
    // computed.
    myRootsComputed = false;
    // The empty handle goes back to index 0 and into the map, so that the next Append does not
    // hand out the number that stands for "no node".
    myEntities.Append (opencascade::handle<ParaBase_Entity>());
    myIndexMap.Bind (opencascade::handle<ParaBase_Entity>(), myFirstNumber);
}

} // namespace internal
} // namespace velto
