/*
 * Works out which entities of a model are top-level, in two passes that must run in this order.
 * Visit follows the references of the model's entries and records in myUsed what another entity
 * reaches; Roots then goes through the entries again and sorts those that are unmarked and pass
 * IsCandidate into an IGESBase_SortedData. Without a prior Visit nothing is marked, so every
 * candidate would count as a root. A group mode other than 1 behaves like 0.
 */
#include <IGESBase_RootRecognizer.hxx>

#include <IGESBase_EntityHelper.hxx>
#include <IGESBase_Model.hxx>

#include <IGESSchema_GenericData.hxx>
#include <IGESSchema_Plane.hxx>
#include <IGESSchema_SingularSubfigureInstance.hxx>

#include <ModelData_Color.hxx>

#include <cmath>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Collects the entities one entity uses the way a deep visit reaches them:
//! the colour definition, the matrix and the parameters' references, not the
//! name and property entities.
class IGESBase_RootRecognizer_Children : public IGESSchema_BaseEntity::ReferenceFunctor
{
public:
    IGESBase_RootRecognizer_Children (const IGESSchema_BaseEntity& theOwner, std::vector<IGESSchema_BaseEntity*>& theList)
        : myOwner (theOwner), myList (theList) {}

    bool operator() (const IGESSchema_BaseEntity& theTarget) override
    {
        // Compared by address, so a name or property entity that the parameters also refer to is
        // left out in both roles.
        if (&theTarget == myOwner.nameProperty.get()) {
            return false;
        }
        for (const boost::intrusive_ptr<IGESSchema_GenericData>& aProperty : myOwner.properties) {
            if (aProperty.get() == &theTarget) {
                return false;
            }
        }
        myList.push_back (const_cast<IGESSchema_BaseEntity*> (&theTarget));
        return false;
    }

private:
    const IGESSchema_BaseEntity&         myOwner;
    std::vector<IGESSchema_BaseEntity*>& myList;
};

bool IGESBase_RootRecognizer_IsGroup (const IGESSchema_BaseEntity& theEntity)
{
    return theEntity.EntityTypeNumber() == 402 && IGESBase_EntityHelper::IsStructure (402, theEntity.formNumber);
}

} // namespace

bool IGESBase_RootRecognizer::IsCandidate (const IGESSchema_BaseEntity& theEntity) const
{
    const int aType = theEntity.EntityTypeNumber();
    if (aType == 108) {
        // This branch returns before the surface test below, so a plane without a bounding curve
        // cannot get in through it.
        const IGESSchema_Plane* aPlane = dynamic_cast<const IGESSchema_Plane*> (&theEntity);
        return aPlane && aPlane->boundingCurve;
    }
    // Must come before the IsStructure test, which accepts groups too.
    if (myGroupMode != 1 && IGESBase_RootRecognizer_IsGroup (theEntity)) {
        return false;
    }
    return IGESBase_EntityHelper::IsStructure (aType, theEntity.formNumber) || IGESBase_EntityHelper::IsSurface (aType)
        || IGESBase_EntityHelper::IsCurve (aType) || IGESBase_EntityHelper::IsBRep (aType) || IGESBase_EntityHelper::IsPoint (aType);
}

void IGESBase_RootRecognizer::Visit (const IGESBase_Model& theModel)
{
    // An entity is used when a walk from another entity reaches it. Walks do
    // not go on below planes, nor (group mode 0) below groups, whose members
    // are not used by them. One walk over all sources at once: every entity
    // is expanded at most once.
    std::vector<IGESSchema_BaseEntity*> aStack;
    // One buffer serves all calls of pushChildren: the lambda never calls itself, so it is done
    // with the list before the next call clears it.
    std::vector<IGESSchema_BaseEntity*> aChildren;
    auto isOpaque = [this] (const IGESSchema_BaseEntity& theEntity) {
        return theEntity.EntityTypeNumber() == 108 || (myGroupMode != 1 && IGESBase_RootRecognizer_IsGroup (theEntity));
    };
    auto pushChildren = [&] (IGESSchema_BaseEntity& theEntity) {
        aChildren.clear();
        IGESBase_RootRecognizer_Children aCollector (theEntity, aChildren);
        theEntity.ForEachReference (aCollector);
        for (IGESSchema_BaseEntity* aChild : aChildren) {
            // A self-reference does not make an entity used. The insert succeeds once per entity,
            // so nothing is stacked twice and reference cycles end. An opaque child is marked but
            // not walked. Take a group that holds a line: in group mode 0 the line stays unmarked
            // and can be a root, in mode 1 the line is marked and the group can be the root.
            if (aChild != &theEntity && myUsed.insert (aChild).second && !isOpaque (*aChild)) {
                aStack.push_back (aChild);
            }
        }
    };
    for (const IGESBase_Model::Entry& anEntry : theModel.Entries()) {
        if (anEntry.Entity && !isOpaque (*anEntry.Entity)) {
            pushChildren (*anEntry.Entity);
            while (!aStack.empty()) {
                IGESSchema_BaseEntity* aNext = aStack.back();
                aStack.pop_back();
                pushChildren (*aNext);
            }
        }
    }
}

IGESBase_SortedData IGESBase_RootRecognizer::Roots (const IGESBase_Model&                                   theModel,
                                                    std::vector<const IGESSchema_SingularSubfigureInstance*>* theBareInstances) const
{
    IGESBase_SortedData aRoots;
    for (const IGESBase_Model::Entry& anEntry : theModel.Entries()) {
        const IGESSchema_BaseEntity* anEntity = anEntry.Entity.get();
        if (!anEntity || myUsed.count (anEntity) || !IsCandidate (*anEntity)) {
            continue;
        }
        if (const IGESSchema_SingularSubfigureInstance* anInstance =
                dynamic_cast<const IGESSchema_SingularSubfigureInstance*> (anEntity)) {
            const std::array<double, 3>& aT = anInstance->translation;
            ModelData_Color              aColor;
            // The translation is tested by its squared length, so the limit is a distance of about
            // 1e-7: (1e-8, 0, 0) gives 1e-16 and passes, (1e-6, 0, 0) gives 1e-12 and does not.
            // The value put in aColor is not used, just whether ConvertColor succeeds.
            if (anInstance->definition && !anInstance->transformation && std::fabs (anInstance->scale - 1.0) <= 1e-7
                && aT[0] * aT[0] + aT[1] * aT[1] + aT[2] * aT[2] <= 9.999999999999998e-15
                && !IGESBase_EntityHelper::ConvertColor (*anInstance, aColor) && !anInstance->nameProperty
                && anInstance->label.empty()) {
                // Two bare instances of one definition add it twice, as AddEntity does not look
                // for duplicates.
                anEntity = anInstance->definition.get();
                if (theBareInstances) {
                    theBareInstances->push_back (anInstance);
                }
            }
        }
        aRoots.AddEntity (*anEntity);
    }
    return aRoots;
}

} // namespace internal
} // namespace velto
