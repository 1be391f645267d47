/*
 * Compares a model's B-reps before and after one export to tell how many bodies the writer got and
 * how many came out empty. The constructor has to run before the export, as it remembers by
 * address the B-reps still unconverted. Count runs after the export and starts the totals afresh;
 * CountFailedBefore then adds to them, so its additions would be lost if it ran first. All three
 * walk the model through the same visitor, and Text puts the totals into words.
 */
#include <TornavellLib_WrittenBodies.hxx>

#include <Algo_Shape.hxx>

#include <Base_ParallelFor.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_SceneGraphElementUniqueVisitor.hxx>


#include <functional>

namespace velto {

namespace {

//! Calls the function with the B-rep and the mesh representation of every
//! part, each part once; null implementations are skipped.
class TornavellLib_WrittenBodies_Visitor : public ModelData_Model::VoidElementVisitor
{
public:
    typedef std::function<void (internal::ModelData_BRepRepresentationImpl*)> BRepFunction;
    typedef std::function<void (internal::ModelData_PolyRepresentationImpl*)> PolyFunction;

    TornavellLib_WrittenBodies_Visitor (const BRepFunction& theBRep, const PolyFunction& thePoly)
        : myBRep (theBRep), myPoly (thePoly) {}

    void operator() (const ModelData_Part& thePart) override
    {
        Reps aReps (*this);
        thePart.Accept (aReps);
    }

private:
    struct Reps : public ModelData_Part::RepresentationVisitor
    {
        explicit Reps (TornavellLib_WrittenBodies_Visitor& theOwner) : myOwner (theOwner) {}
        void operator() (const ModelData_BRepRepresentation& theRep) override
        {
            // The callbacks take a mutable implementation, while a visited B-rep gives only a
            // const one; hence the cast.
            if (auto* anImpl = const_cast<internal::ModelData_BRepRepresentationImpl*> (theRep.Impl())) {
                myOwner.myBRep (anImpl);
            }
        }
        void operator() (const ModelData_PolyRepresentation& theRep) override
        {
            if (internal::ModelData_PolyRepresentationImpl* anImpl = theRep.Impl()) {
                // The mesh function may be empty, as two of the three walks pass nullptr for it.
                // The B-rep function is called unchecked and must be set.
                if (myOwner.myPoly) {
                    myOwner.myPoly (anImpl);
                }
            }
        }
        TornavellLib_WrittenBodies_Visitor& myOwner;
    };

    BRepFunction myBRep;
    PolyFunction myPoly;
};

void TornavellLib_WrittenBodies_Visit (ModelData_Model& theModel, const TornavellLib_WrittenBodies_Visitor::BRepFunction& theBRep,
                                       const TornavellLib_WrittenBodies_Visitor::PolyFunction& thePoly)
{
    TornavellLib_WrittenBodies_Visitor aVisitor (theBRep, thePoly);
    // Without this wrapper a part used in two places would be counted twice: its 3 bodies would
    // add 6.
    ModelData_SceneGraphElementUniqueVisitor anOnce (aVisitor);
    theModel.Accept (anOnce);
}

} // namespace

TornavellLib_WrittenBodies::TornavellLib_WrittenBodies (ModelData_Model& theModel)
{
    TornavellLib_WrittenBodies_Visit (
        theModel,
        [this] (internal::ModelData_BRepRepresentationImpl* theImpl) {
            // The address serves only as an identity and is never followed. It has to mean the
            // same B-rep after the export, so the implementations must outlive it.
            if (theImpl->HasProviders()) {
                myPending.insert (theImpl);
            }
        },
        nullptr);
}

void TornavellLib_WrittenBodies::Count (ModelData_Model& theModel)
{
    myNbBodies = 0;
    myNbEmpty  = 0;
    myHasMesh  = false;
    // The bodies are looked into on all threads, after the export and
    // before its file is put in place: one after the other, the bodies of a
    // steel model of 2,636 took some 6 ms. The counts are sums, the same in
    // any order.
    std::vector<const ModelData_BodyList*> aLists;
    TornavellLib_WrittenBodies_Visit (
        theModel,
        [this, &aLists] (internal::ModelData_BRepRepresentationImpl* theImpl) {
            // A conversion still pending was not asked for by the writer.
            if (theImpl->HasProviders()) {
                return;
            }
            // No body after conversion is a loss of this export only if the B-rep was pending at
            // its start and was not emptied on purpose. One that had already failed before is left
            // to CountFailedBefore.
            if (!theImpl->HasShape()) {
                if (myPending.count (theImpl) > 0 && !theImpl->IsLeftEmpty()) {
                    ++myNbBodies;
                    ++myNbEmpty;
                }
                return;
            }
            // Only the address is kept, so the list must stay in place until the sums below are
            // done.
            aLists.push_back (&theImpl->Get());
        },
        [this] (internal::ModelData_PolyRepresentationImpl* theImpl) {
            // One mesh that is not empty settles the answer, so the rest are skipped. A mesh with
            // providers left is passed over, as such B-reps are.
            if (myHasMesh || theImpl->HasProviders() || !theImpl->HasNodes()) {
                return;
            }
            const ModelData_PolyShapeList& aShapes = theImpl->Get (false);
            for (size_t i = 0; i < aShapes.Size() && !myHasMesh; ++i) {
                myHasMesh = !aShapes.Element (i).IsEmpty();
            }
        });
    // Each index writes only to its own slot, so the threads need no lock. Lists of 3 and 2 bodies
    // with one empty body in the second give the slots 0 and 1, thus 5 bodies, 1 of them empty.
    std::vector<size_t> aNbEmpty (aLists.size(), 0);
    internal::Base_ParallelFor (aLists.size(), [&] (size_t theIndex) {
        const ModelData_BodyList& aBodies = *aLists[theIndex];
        for (size_t i = 0; i < aBodies.Size(); ++i) {
            if (!internal::Algo_Shape::HasWritableContent (static_cast<const TopoDS_Shape&> (aBodies.Element (i)))) {
                ++aNbEmpty[theIndex];
            }
        }
    });
    for (size_t i = 0; i < aLists.size(); ++i) {
        myNbBodies += aLists[i]->Size();
        myNbEmpty += aNbEmpty[i];
    }
}

void TornavellLib_WrittenBodies::CountFailedBefore (ModelData_Model& theShown)
{
    TornavellLib_WrittenBodies_Visit (
        theShown,
        [this] (internal::ModelData_BRepRepresentationImpl* theImpl) {
            // One pending when the export began logged during the export,
            // and was counted by Count had the writer asked for it.
            if (!theImpl->IsConverted() || myPending.count (theImpl) > 0) {
                return;
            }
            // The lines are kept even from a B-rep that has a body, since some of its faces may be
            // lost all the same.
            for (std::string& aLine : theImpl->ErrorLines()) {
                myErrorsBefore.push_back (std::move (aLine));
            }
            // One with a body, or emptied on purpose, is no lost body.
            if (theImpl->HasProviders() || theImpl->HasShape() || theImpl->IsLeftEmpty()) {
                return;
            }
            // Both totals grow, so the lost body is also part of the whole: 1 empty of 4 from
            // Count becomes 2 of 5.
            ++myNbBodies;
            ++myNbEmpty;
        },
        nullptr);
}

std::string TornavellLib_WrittenBodies::Text() const
{
    // This also catches a model with no bodies, where 0 equals 0 and the next test would speak of
    // "none of its 0 bodies".
    if (myNbEmpty == 0) {
        return std::string();
    }
    if (myNbEmpty == myNbBodies) {
        return myNbBodies == 1 ? std::string ("its one body could not be converted")
                               : "none of its " + std::to_string (myNbBodies) + " bodies could be converted";
    }
    return std::to_string (myNbEmpty) + " of " + std::to_string (myNbBodies) + " bodies could not be converted and are left out";
}

} // namespace velto
