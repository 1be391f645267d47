/*
 * Common behaviour of nodes: message names, copying of whole node graphs, and turning file tags
 * into node references. Clone drives a work list in which each node's CopyFrom fills its copy and
 * queues newly met nodes, with a map from source to copy keeping shared nodes shared. The
 * ResolveReference overloads all end in the single-reference version, which looks the tag up in
 * the model.
 */
#include <ParaBase_Entity.hxx>

#include <ParaBase_Clone.hxx>
#include <ParaBase_Model.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ParaBase_Entity, Standard_Transient)

std::string ParaBase_Entity::MessageName (int theTag, const char* theType)
{
    std::string aName = "XT node " + std::to_string (theTag);
    return theType ? aName + " (" + theType + ")" : aName;
}

// The default for a node type without references: nothing can fail, so it reports success.
bool ParaBase_Entity::ResolveReferences (const ParaBase_Model&)
{
    return true;
}

void ParaBase_Entity::ClearReferences() {}

void ParaBase_Entity::CopyFrom (const ParaBase_Entity&, ParaBase_CloneMap&, ParaBase_CloneList&) {}

opencascade::handle<ParaBase_Entity> ParaBase_Entity::Clone (size_t theBucketHint,
                                                             std::vector<opencascade::handle<ParaBase_Entity> >* theClones) const
{
    ParaBase_CloneMap  aMap (theBucketHint);
    ParaBase_CloneList aList;
    // The map and list hold non-const pointers, hence the cast; the source is only handed on to
    // CopyFrom as a const reference.
    const ParaBase_EntityPtr aSelf (const_cast<ParaBase_Entity*> (this));
    const ParaBase_EntityPtr aRoot (NewEmpty().get());
    // The root is mapped before the walk starts, so a reference leading back to it finds this copy
    // instead of making a second one.
    aMap.emplace (aSelf, aRoot);
    aList.emplace_back (aSelf, aRoot);
    // Breadth first: each CopyFrom queues the nodes it meets for the first
    // time at the back of the list, so the walk needs no recursion.
    while (!aList.empty()) {
        // Copied out of the list because pop_front destroys the front element, and CopyFrom may
        // append to the same list.
        const std::pair<ParaBase_EntityPtr, ParaBase_EntityPtr> aPair = aList.front();
        aList.pop_front();
        aPair.second->CopyFrom (*aPair.first, aMap, aList);
        if (theClones) {
            theClones->push_back (aPair.second.get());
        }
    }
    return aRoot.get();
}

bool ParaBase_Entity::ResolveReference (const ParaBase_Model& theModel, ParaBase_EntityRef& theRef)
{
    const int  aTag   = theRef.KeyValue();
    // The tag counts from the model's first number: with a first number of 0 and 5 entities, tag 4
    // gives index 4, while tag 5 is out of range. The subtraction is done in 64 bits so that
    // extreme tags cannot overflow.
    const long long anIndex = static_cast<long long> (aTag) - theModel.FirstNumber();
    bool       isOk   = false;
    if (anIndex >= 0 && anIndex < theModel.Entities().Length()) {
        const opencascade::handle<ParaBase_Entity>& aNode = theModel.Entities().Value (static_cast<int> (anIndex));
        // The first slot may be null and still counts as resolved, giving an empty reference; a
        // null in a later slot is a failure.
        if (anIndex == 0 || !aNode.IsNull()) {
            theRef.SetEntity (aNode);
            isOk = true;
        }
    }
    if (!isOk) {
        theRef.SetEntity (opencascade::handle<ParaBase_Entity>());
    }
    theRef.SetKey (0);
    return isOk;
}

bool ParaBase_Entity::ResolveReference (const ParaBase_Model& theModel, ParaBase_EntityRef* theRefs, size_t theCount)
{
    bool isOk = true;
    for (size_t i = 0; i < theCount; ++i) {
        // The call stands to the left of && so that it still runs after an earlier element has
        // failed.
        isOk = ResolveReference (theModel, theRefs[i]) && isOk;
    }
    return isOk;
}

bool ParaBase_Entity::ResolveReference (const ParaBase_Model& theModel, ParaBase_EntityRefVector& theRefs)
{
    return ResolveReference (theModel, theRefs.data(), theRefs.size());
}

void ParaBase_Entity::ClearReference (ParaBase_EntityRef* theRefs, size_t theCount)
{
    // Each element lets its node go: an array that leads back to its own node
    // (or a ring of arrays) is broken here without any recursion.
    for (size_t i = 0; i < theCount; ++i) {
        theRefs[i].Nullify();
    }
}

void ParaBase_Entity::ClearReference (ParaBase_EntityRefVector& theRefs)
{
    ClearReference (theRefs.data(), theRefs.size());
}

} // namespace internal
} // namespace velto
