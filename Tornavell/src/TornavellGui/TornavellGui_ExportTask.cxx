/*
 * Writes a document, or the checked part of it, to a file as a task. The constructor takes from
 * the tree what the run needs: check marks, moved parts and bodies, and the number of shown roots.
 * DoRun works from these while it holds the document's turn, filtering the model first and
 * applying the moves to the result, each only when needed. Both steps share unchanged elements
 * with the source and record what stands for the source elements, from which the layers are
 * rebuilt last. The outcome goes to a notification and to a posted event.
 */
#include <TornavellGui_ExportTask.hxx>

#include <TornavellGui_TreeViewBodyItem.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_BlockingNotification.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_ExportFinishedEvent.hxx>
#include <TornavellGui_NotificationManager.hxx>
#include <TornavellGui_RepresentationManager.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewModelObjectItem.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_UIProxy.hxx>

#include <Base_Logger.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BaseObject.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_RepresentationSelector.hxx>
#include <ModelData_Transformation.hxx>
#include <TornavellBase_Analytics.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_FileData.hxx>
#include <TornavellLib_Reasons.hxx>
#include <TornavellLib_WrittenBodies.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelItem.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>

#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velto {

namespace {

// From a source element to what stands for it in the exported model. The value is a list because
// one assembly used at two places with different check marks becomes two copies, and a layer that
// names it must hold both.
typedef std::unordered_map<ModelData_BaseObject, std::vector<ModelData_SceneGraphElement>, ModelData_BaseObjectHash>
    TornavellGui_ExportTask_Remap;

void TornavellGui_ExportTask_AddTo (TornavellGui_ExportTask_Remap* theRemap, const ModelData_BaseObject& theSource,
                                    const ModelData_SceneGraphElement& theElement)
{
    // The entry is created on first use. The search keeps it free of duplicates, since a shared
    // element is reached again through each of its instances.
    std::vector<ModelData_SceneGraphElement>& anEntry = (*theRemap)[theSource];
    if (std::find (anEntry.begin(), anEntry.end(), theElement) == anEntry.end()) {
        anEntry.push_back (theElement);
    }
}

//! Makes every element of a shared subtree stand for itself, so the layers
//! that name them find them in the exported model.
class TornavellGui_ExportTask_ChildrenAppender : public ModelData_Model::ElementVisitor
{
public:
    explicit TornavellGui_ExportTask_ChildrenAppender (TornavellGui_ExportTask_Remap* theRemap) : myRemap (theRemap) {}

    void operator() (const ModelData_Part& thePart) override { TornavellGui_ExportTask_AddTo (myRemap, thePart, thePart); }
    bool VisitEnter (const ModelData_Assembly& theAssembly) override
    {
        TornavellGui_ExportTask_AddTo (myRemap, theAssembly, theAssembly);
        // True lets the walk go on below the assembly, whose children need entries too.
        return true;
    }
    void VisitLeave (const ModelData_Assembly&) override {}
    bool VisitEnter (const ModelData_Instance& theInstance) override
    {
        TornavellGui_ExportTask_AddTo (myRemap, theInstance, theInstance);
        return true;
    }
    void VisitLeave (const ModelData_Instance&) override {}

private:
    TornavellGui_ExportTask_Remap* myRemap;
};

//! A shared subtree goes out as it is: each of its elements stands for
//! itself.
void TornavellGui_ExportTask_Share (TornavellGui_ExportTask_Remap* theRemap, const ModelData_SceneGraphElement& theElement)
{
    // A null map means that the source has no layers, so there is nothing to record.
    if (theRemap && theRemap->find (theElement) == theRemap->end()) {
        TornavellGui_ExportTask_AddTo (theRemap, theElement, theElement);
        TornavellGui_ExportTask_ChildrenAppender anAppender (theRemap);
        theElement.Accept (anAppender);
    }
}

//! A new instance as the given one (name, appearance, properties,
//! placement), referencing nothing yet.
ModelData_Instance TornavellGui_ExportTask_NewInstance (const ModelData_Instance& theInstance)
{
    ModelData_Instance aNew (ModelData_BaseObject::initialized {});
    aNew.SetName (theInstance.Name());
    aNew.SetAppearance (theInstance.Appearance());
    aNew.AddProperties (theInstance.Properties());
    // An instance without a placement stays without one instead of getting an identity.
    if (theInstance.HasTransformation()) {
        aNew.SetTransformation (theInstance.Transformation());
    }
    return aNew;
}

typedef TornavellGui_ExportTask::Marks TornavellGui_ExportTask_Marks;

//! What an item says about its element, or false when it shows none.
bool TornavellGui_ExportTask_Take (const UZBase_TreeViewModelItem* theItem, TornavellGui_ExportTask_Marks::Mark& theMark)
{
    const bool isPart = theItem && theItem->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId();
    // The cast below relies on this test: both kinds are read as model object items, anything else
    // shows no element of the model.
    if (!theItem || (!isPart && theItem->TypeId() != TornavellGui_TreeViewModelObjectItem::GetTypeId())) {
        return false;
    }
    theMark.myElement = static_cast<const TornavellGui_TreeViewModelObjectItem*> (theItem)->Element();
    switch (theItem->state()) {
        case UZBase_TreeViewModelItem::Checked:
            theMark.myChoice = TornavellGui_ExportTask_Marks::Whole;
            break;
        case UZBase_TreeViewModelItem::PartiallyChecked:
            // A part's bodies go out together: a part is never split.
            theMark.myChoice = isPart ? TornavellGui_ExportTask_Marks::Whole : TornavellGui_ExportTask_Marks::Partly;
            break;
        default:
            theMark.myChoice = TornavellGui_ExportTask_Marks::Skip;
            break;
    }
    // Marks below are needed only here: Whole takes the subtree as it is and Skip drops it. An
    // assembly with three instances, the last one unchecked, becomes Partly with the child marks
    // Whole, Whole and Skip.
    if (theMark.myChoice == TornavellGui_ExportTask_Marks::Partly) {
        for (const UZBase_TreeViewModelItem* aChild : theItem->Children()) {
            TornavellGui_ExportTask_Marks::Mark aMark;
            if (TornavellGui_ExportTask_Take (aChild, aMark)) {
                theMark.myChildren.push_back (std::move (aMark));
            }
        }
    }
    return true;
}

TornavellGui_ExportTask_Marks::Choice TornavellGui_ExportTask_Choose (const TornavellGui_ExportTask_Marks::Mark* theMark)
{
    // No mark means Skip: an element that the tree did not show when the marks were taken stays
    // out.
    return theMark ? theMark->myChoice : TornavellGui_ExportTask_Marks::Skip;
}

//! Fills theTarget from theSource, the element theMark stands for.
void TornavellGui_ExportTask_FillAssembly (const TornavellGui_ExportTask_Marks::Mark& theMark,
                                           const ModelData_SceneGraphElement& theSource, ModelData_Assembly& theTarget,
                                           TornavellGui_ExportTask_Remap* theRemap)
{
    theTarget.SetName (theSource.Name());
    theTarget.SetAppearance (theSource.Appearance());
    theTarget.AddProperties (theSource.Properties());
    ModelData_Model::ElementIterator anIt (theSource);
    while (anIt.HasNext()) {
        const ModelData_SceneGraphElement& anElement = anIt.Next();
        // Only instances with a reference are carried over; other children are passed over.
        if (anElement.IsNull() || anElement.TypeId() != ModelData_Instance::GetTypeId()) {
            continue;
        }
        const auto&                       anInstance = static_cast<const ModelData_Instance&> (anElement);
        const ModelData_SceneGraphElement aRef       = anInstance.Reference();
        if (aRef.IsNull()) {
            continue;
        }
        // Looked up among the parent's own marks, not in the whole tree: an instance inside an
        // assembly that is shown at two places can be checked at one and unchecked at the other.
        const TornavellGui_ExportTask_Marks::Mark* aMark = TornavellGui_ExportTask_Marks::Child (theMark, anInstance);
        switch (TornavellGui_ExportTask_Choose (aMark)) {
            case TornavellGui_ExportTask_Marks::Whole:
                // The source instance itself is added, so all below it is shared and no geometry
                // is copied.
                theTarget.AddInstance (anInstance);
                TornavellGui_ExportTask_Share (theRemap, anInstance);
                break;
            case TornavellGui_ExportTask_Marks::Partly: {
                // Both the assembly and the instance are new, because the source instance must go
                // on pointing to the full assembly, which other places may use. If an assembly
                // holds parts 1, 2 and 3 and 3 is unchecked, the copy holds 1 and 2, and a layer
                // that names the source assembly gets the copy.
                ModelData_Assembly aCopy (ModelData_BaseObject::initialized {});
                TornavellGui_ExportTask_FillAssembly (*aMark, aRef, aCopy, theRemap);
                ModelData_Instance aNew = TornavellGui_ExportTask_NewInstance (anInstance);
                aNew.SetReference (aCopy);
                theTarget.AddInstance (aNew);
                if (theRemap) {
                    TornavellGui_ExportTask_AddTo (theRemap, aRef, aCopy);
                    TornavellGui_ExportTask_AddTo (theRemap, anInstance, aNew);
                }
                break;
            }
            case TornavellGui_ExportTask_Marks::Skip:
                break;
        }
    }
}

//! Every layer of the source onto what stands for its members (kept empty
//! when none went out).
void TornavellGui_ExportTask_CarryLayers (const ModelData_Model& theSource, const TornavellGui_ExportTask_Remap& theRemap,
                                          ModelData_Model& theTarget)
{
    // Called after the last root went out: an entry added later would be missing from the layers.
    ModelData_Model::LayerIterator aLayers (theSource);
    while (aLayers.HasNext()) {
        const ModelData_Layer& aLayer = aLayers.Next();
        ModelData_Layer        aNew (aLayer.Name());
        ModelData_Model::ElementIterator aMembers (aLayer);
        while (aMembers.HasNext()) {
            const auto anEntry = theRemap.find (aMembers.Next());
            if (anEntry == theRemap.end()) {
                continue;
            }
            // One member can turn into several: an assembly cut in two ways at two places puts
            // both copies on the layer.
            for (const ModelData_SceneGraphElement& anElement : anEntry->second) {
                aNew.Add (anElement);
            }
        }
        // Kept even when empty: the layer itself is part of the document.
        theTarget.AddLayer (aNew);
    }
}

//! Copies a graph with moved parts, sharing what no move reaches.
class TornavellGui_ExportTask_Mover
{
public:
    TornavellGui_ExportTask_Mover (const TornavellGui_ExportTask::MoveList& theMoves, TornavellGui_ExportTask_Remap& theRemap)
        : myRemap (theRemap)
    {
        for (const TornavellGui_ExportTask::Move& aMove : theMoves) {
            // A null body tells a move of the whole part, which ends up in the placement of its
            // instances. A move with a body changes the part's geometry instead. For a part given
            // twice, emplace keeps the first move, while its body moves are all collected.
            if (aMove.myBody.IsNull()) {
                myPartMoves.emplace (aMove.myPart, aMove.myTrsf);
            } else {
                myBodyMoves[aMove.myPart].push_back (aMove);
            }
        }
    }

    //! Whether the part itself is moved, and how.
    bool PartMove (const ModelData_SceneGraphElement& thePart, gp_Trsf& theTrsf) const
    {
        const auto aFound = myPartMoves.find (thePart);
        // theTrsf is written only when the answer is true.
        if (aFound == myPartMoves.end()) {
            return false;
        }
        theTrsf = aFound->second;
        return true;
    }

    //! The element as it goes out: itself when no move reaches below it.
    ModelData_SceneGraphElement Copy (const ModelData_SceneGraphElement& theElement)
    {
        // Each element is worked out once. A part used by two instances is rebuilt a single time
        // and both new instances reference the same result, so sharing in the source stays sharing
        // in the file.
        const auto aDone = myCopies.find (theElement);
        if (aDone != myCopies.end()) {
            return aDone->second;
        }
        ModelData_SceneGraphElement aResult = theElement;
        // A part is always handed on, as CopyPart returns the same part when none of its bodies
        // moved. An assembly is rebuilt only when a move lies below it.
        if (theElement.TypeId() == ModelData_Part::GetTypeId()) {
            aResult = CopyPart (static_cast<const ModelData_Part&> (theElement));
        } else if (theElement.TypeId() == ModelData_Assembly::GetTypeId() && IsReached (theElement)) {
            ModelData_Assembly aNew (ModelData_BaseObject::initialized {});
            aNew.SetName (theElement.Name());
            aNew.SetAppearance (theElement.Appearance());
            aNew.AddProperties (theElement.Properties());
            ModelData_Model::ElementIterator anIt (theElement);
            while (anIt.HasNext()) {
                const ModelData_SceneGraphElement& aChild = anIt.Next();
                if (aChild.IsNull() || aChild.TypeId() != ModelData_Instance::GetTypeId()) {
                    continue;
                }
                const auto& anInstance = static_cast<const ModelData_Instance&> (aChild);
                aNew.AddInstance (CopyInstance (anInstance));
            }
            aResult = aNew;
        }
        TornavellGui_ExportTask_AddTo (&myRemap, theElement, aResult);
        if (aResult == theElement) {
            TornavellGui_ExportTask_Share (&myRemap, theElement);
        }
        myCopies.emplace (theElement, aResult);
        return aResult;
    }

private:
    ModelData_Instance CopyInstance (const ModelData_Instance& theInstance)
    {
        const ModelData_SceneGraphElement aRef = theInstance.Reference();
        gp_Trsf                           aMove;
        // Only a part that is moved as a whole changes the placement; moved bodies or moves
        // further down leave it as it is and only replace the reference.
        const bool                        isMoved = !aRef.IsNull() && PartMove (aRef, aMove);
        // Nothing moved at or below the reference: the source instance goes out, with its subtree.
        if (!isMoved && (aRef.IsNull() || !IsReached (aRef))) {
            TornavellGui_ExportTask_Share (&myRemap, theInstance);
            return theInstance;
        }
        ModelData_Instance aNew = TornavellGui_ExportTask_NewInstance (theInstance);
        if (isMoved) {
            // The part's geometry moved in its own frame: below the placement.
            gp_Trsf aTrsf = theInstance.HasTransformation() ? static_cast<const gp_Trsf&> (theInstance.Transformation()) : gp_Trsf();
            // Multiply puts the move on the right, so a point takes the move first and the
            // placement after it. With a placement that turns by 90 degrees about Z and shifts by
            // 10 along X, a move of 5 along X brings the part's origin to (10, 5, 0), not to (15,
            // 0, 0).
            aTrsf.Multiply (aMove);
            aNew.SetTransformation (ModelData_Transformation (aTrsf));
        }
        // A part can be moved as a whole and have moved bodies too, so the reference goes through
        // Copy in either case. Without body moves the same part comes back and the move lives in
        // the placement alone.
        aNew.SetReference (Copy (aRef));
        TornavellGui_ExportTask_AddTo (&myRemap, theInstance, aNew);
        return aNew;
    }

    ModelData_SceneGraphElement CopyPart (const ModelData_Part& thePart)
    {
        // Moves of the whole part are not looked at here: applying them to the geometry as well
        // would move the part twice.
        const auto aBodies = myBodyMoves.find (thePart);
        if (aBodies == myBodyMoves.end() || thePart.BRepRepresentation().IsNull()) {
            return thePart;
        }
        const ModelData_BRepRepresentation& aSource = thePart.BRepRepresentation();
        ModelData_BRepRepresentation        aRep ((ModelData_BaseObject::initialized()));
        const ModelData_BodyList&           aList = aSource.Get();
        // The bodies are added in their old order, moved or not, since the new representation
        // replaces the old one completely.
        for (size_t anIndex = 0; anIndex < aList.Size(); ++anIndex) {
            const ModelData_Body& aBody = aList.Element (anIndex);
            ModelData_Body        aNew  = aBody;
            for (const TornavellGui_ExportTask::Move& aMove : aBodies->second) {
                if (aMove.myBody.IsEqual (aBody)) {
                    // Moved returns a new shape that shares the geometry and only differs in its
                    // location, so the source body stays where it is. Each match starts from the
                    // source shape: two moves for one body do not add up, the last one stands.
                    const TopoDS_Shape& aShape = aBody;
                    aNew = ModelData_Body (aShape.Moved (TopLoc_Location (aMove.myTrsf)), aBody.BodyType());
                }
            }
            aRep.Add (aNew);
            // Names and appearances are kept per body in the representation, so they are read by
            // the old body and set again for the new one.
            aRep.SetName (aNew, aSource.Name (aBody));
            aRep.SetAppearance (aNew, aSource.Appearance (aBody));
        }
        ModelData_Part aPart (aRep, thePart.Name());
        aPart.SetAppearance (thePart.Appearance());
        aPart.AddProperties (thePart.Properties());
        for (ModelData_Part::RepresentationIterator anIt (thePart); anIt.HasNext();) {
            const ModelData_Representation& anOther = anIt.Next();
            if (anOther != aSource) {
                aPart.AddRepresentation (anOther);
            }
        }
        return aPart;
    }

    //! Whether a move is at or below the element.
    bool IsReached (const ModelData_SceneGraphElement& theElement)
    {
        // The answer is remembered, because an assembly used by many instances is asked about once
        // for each of them, and each question would otherwise walk its whole subtree again.
        const auto aKnown = myIsReached.find (theElement);
        if (aKnown != myIsReached.end()) {
            return aKnown->second;
        }
        // If a root assembly holds assemblies A and B and only a part in B is moved, the root and
        // B are reached and get copied, while A is not and is shared.
        bool isReached = myPartMoves.count (theElement) > 0 || myBodyMoves.count (theElement) > 0;
        if (!isReached && theElement.TypeId() == ModelData_Assembly::GetTypeId()) {
            ModelData_Model::ElementIterator anIt (theElement);
            // One move below is enough, so the walk ends at the first one found.
            while (anIt.HasNext() && !isReached) {
                const ModelData_SceneGraphElement& aChild = anIt.Next();
                if (!aChild.IsNull() && aChild.TypeId() == ModelData_Instance::GetTypeId()) {
                    const ModelData_SceneGraphElement aRef = static_cast<const ModelData_Instance&> (aChild).Reference();
                    isReached = !aRef.IsNull() && IsReached (aRef);
                }
            }
        }
        myIsReached.emplace (theElement, isReached);
        return isReached;
    }

    // Held by reference: the map must outlive the mover, and FillMoved reads it for the layers
    // afterwards.
    TornavellGui_ExportTask_Remap& myRemap;
    std::unordered_map<ModelData_BaseObject, gp_Trsf, ModelData_BaseObjectHash>                                       myPartMoves;
    std::unordered_map<ModelData_BaseObject, std::vector<TornavellGui_ExportTask::Move>, ModelData_BaseObjectHash>   myBodyMoves;
    std::unordered_map<ModelData_BaseObject, ModelData_SceneGraphElement, ModelData_BaseObjectHash>                   myCopies;
    std::unordered_map<ModelData_BaseObject, bool, ModelData_BaseObjectHash>                                          myIsReached;
};

} // namespace

// The tree is read here and not during the run, so the task must be created on the thread that
// owns the tree. A null document is accepted: the library document stays empty then, and DoRun
// ends with a failure.
TornavellGui_ExportTask::TornavellGui_ExportTask (TornavellGui_Document*                        theDocument,
                                                  const std::shared_ptr<TornavellLib_Exporter>& theExporter,
                                                  const QString&                                thePath)
    : TornavellGui_RunnableTask (theDocument, "ExportTask"),
      myExporter (theExporter),
      myLibDocument (theDocument ? theDocument->LibDocument() : std::shared_ptr<TornavellLib_Document>()),
      myPath (thePath),
      myMarks (theDocument ? theDocument->TreeModel() : nullptr)
{
    myLabel = QFileInfo (thePath).suffix();
    if (theDocument) {
        myMoves = CollectMoves (theDocument->TreeModel());
        for (const std::shared_ptr<TornavellLib_FileData>& aFile : theDocument->Files()) {
            // The number of roots the marks can know about. With two files of 3 and 1 roots the
            // sum is 4; if a third file adds a root before the run, DoRun counts 5 and filters by
            // the marks even though all was checked.
            myShownRoots += aFile->myRoots.size();
        }
    }
}

TornavellGui_ExportTask::MoveList TornavellGui_ExportTask::CollectMoves (const UZBase_TreeViewModel* theTree)
{
    MoveList aMoves;
    if (!theTree) {
        return aMoves;
    }
    TornavellGui_TreeViewModelHelper::ForEachPartItem (theTree->RootItem(), [&aMoves] (TornavellGui_TreeViewPartItem* thePart) {
        // Of the places of one part, the one with the flag stands for all.
        const auto aPartMove = thePart->GetChangedLoc();
        // A location without the flag, or an identity, is no move. When none is left the list
        // stays empty and DoRun writes the model without copying it.
        if (aPartMove.second && !aPartMove.first.IsIdentity()) {
            aMoves.push_back ({ thePart->GetReferenceOrSGE(), ModelData_Body(), aPartMove.first.Transformation() });
        }
        TornavellGui_TreeViewModelHelper::ForEachShapeItem (thePart, [&] (TornavellGui_TreeViewShapeItem* theShape) {
            const auto aBodyMove = theShape->GetChangedLoc();
            // Null for a shape item that is not a body. Only bodies are collected, as the mover
            // replaces whole bodies.
            auto*      aBody     = qobject_cast<TornavellGui_TreeViewBodyItem*> (theShape);
            if (aBody && aBodyMove.second && !aBodyMove.first.IsIdentity()) {
                aMoves.push_back ({ thePart->GetReferenceOrSGE(), aBody->Body(), aBodyMove.first.Transformation() });
            }
        });
    });
    return aMoves;
}

void TornavellGui_ExportTask::FillMoved (const ModelData_Model& theSource, const MoveList& theMoves, ModelData_Model& theTarget)
{
    TornavellGui_ExportTask_Remap aRemap;
    TornavellGui_ExportTask_Mover aMover (theMoves, aRemap);
    theTarget.SetName (theSource.Name());
    ModelData_Model::ElementIterator aRoots (theSource);
    while (aRoots.HasNext()) {
        const ModelData_SceneGraphElement& aRoot = aRoots.Next();
        if (aRoot.IsNull()) {
            continue;
        }
        // Used for moved root parts only; everything else goes through Copy, which finds the moves
        // below by itself.
        gp_Trsf aMove;
        if (aRoot.TypeId() == ModelData_Part::GetTypeId() && aMover.PartMove (aRoot, aMove)) {
            // A root part has no placement of its own to carry the move.
            ModelData_Assembly aHolder (aRoot.Name());
            // The move becomes the placement of a new instance, and both it and the assembly
            // around it take the part's name. Copy still runs on the part, since some of its
            // bodies may have moved too.
            ModelData_Instance anInstance (aMover.Copy (aRoot), ModelData_Transformation (aMove), aRoot.Name());
            aHolder.AddInstance (anInstance);
            theTarget.AddRoot (aHolder);
            // The second call to Copy answers from its store, so this is the element the instance
            // references. A layer that names the root part gets the part, not the assembly around
            // it.
            TornavellGui_ExportTask_AddTo (&aRemap, aRoot, aMover.Copy (aRoot));
            continue;
        }
        theTarget.AddRoot (aMover.Copy (aRoot));
    }
    TornavellGui_ExportTask_CarryLayers (theSource, aRemap, theTarget);
}

TornavellGui_ExportTask::~TornavellGui_ExportTask() = default;

bool TornavellGui_ExportTask::IsAllChecked (const UZBase_TreeViewModel* theTree)
{
    // A missing tree counts as all checked, and so does one without files. Otherwise the files'
    // own states decide, and nothing below them is looked at.
    if (!theTree || !theTree->RootItem()) {
        return true;
    }
    for (const UZBase_TreeViewModelItem* aFile : theTree->RootItem()->Children()) {
        if (aFile->state() != UZBase_TreeViewModelItem::Checked) {
            return false;
        }
    }
    return true;
}

TornavellGui_ExportTask::Marks::Marks (const UZBase_TreeViewModel* theTree) : myIsAll (TornavellGui_ExportTask::IsAllChecked (theTree))
{
    if (!theTree || !theTree->RootItem()) {
        return;
    }
    for (const UZBase_TreeViewModelItem* aFile : theTree->RootItem()->Children()) {
        // The file level has no counterpart in the model: the marks begin with the children of the
        // file items, which stand for the model's roots.
        for (const UZBase_TreeViewModelItem* aRoot : aFile->Children()) {
            Mark aMark;
            if (TornavellGui_ExportTask_Take (aRoot, aMark)) {
                myRoots.push_back (std::move (aMark));
            }
        }
    }
    // A part shown at several places is listed once. This list is filled even when everything is
    // checked, because DoRun uses it to tell which failed bodies concern the user.
    std::unordered_set<ModelData_BaseObject, ModelData_BaseObjectHash> anAsked;
    TornavellGui_TreeViewModelHelper::ForEachPartItem (theTree->RootItem(), [&] (TornavellGui_TreeViewPartItem* thePart) {
        const ModelData_SceneGraphElement aPart = thePart->GetReferenceOrSGE();
        // The state is tested before the part is entered in the set. The other way round, an
        // unchecked first place would block a checked second place of the same part.
        if (!aPart.IsNull() && (thePart->state() != UZBase_TreeViewModelItem::Unchecked || thePart->IsLeftOutByView())
            && anAsked.insert (aPart).second) {
            myAskedParts.push_back (aPart);
        }
    });
}

const TornavellGui_ExportTask::Marks::Mark* TornavellGui_ExportTask::Marks::Root (const ModelData_SceneGraphElement& theRoot) const
{
    // An instance item stands for its reference too: an instance alone is
    // never a root the tree shows.
    if (theRoot.IsNull() || theRoot.TypeId() == ModelData_Instance::GetTypeId()) {
        return nullptr;
    }
    for (const Mark& aMark : myRoots) {
        if (aMark.myElement == theRoot) {
            return &aMark;
        }
    }
    return nullptr;
}

const TornavellGui_ExportTask::Marks::Mark* TornavellGui_ExportTask::Marks::Child (const Mark&                        theParent,
                                                                                 const ModelData_SceneGraphElement& theElement)
{
    // For a parent that is not Partly the list is empty and the answer is null.
    for (const Mark& aMark : theParent.myChildren) {
        if (aMark.myElement == theElement) {
            return &aMark;
        }
    }
    return nullptr;
}

void TornavellGui_ExportTask::FillChecked (const UZBase_TreeViewModel* theTree, const ModelData_Model& theSource,
                                           ModelData_Model& theTarget)
{
    // Reads the tree at once, so this overload belongs where the tree may be read; a running task
    // uses the one that takes marks.
    FillChecked (Marks (theTree), theSource, theTarget);
}

void TornavellGui_ExportTask::FillChecked (const Marks& theMarks, const ModelData_Model& theSource, ModelData_Model& theTarget)
{
    TornavellGui_ExportTask_Remap  aRemap;
    bool                           hasLayers = ModelData_Model::LayerIterator (theSource).HasNext();
    // Only the layers read the map. Without any, the null pointer spares a walk through each
    // shared subtree.
    TornavellGui_ExportTask_Remap* aRemapPtr = hasLayers ? &aRemap : nullptr;
    theTarget.SetName (theSource.Name());

    ModelData_Model::ElementIterator aRoots (theSource);
    while (aRoots.HasNext()) {
        const ModelData_SceneGraphElement& aRoot = aRoots.Next();
        if (aRoot.IsNull()) {
            continue;
        }
        const Marks::Mark* aMark = theMarks.Root (aRoot);
        switch (TornavellGui_ExportTask_Choose (aMark)) {
            case Marks::Whole:
                theTarget.AddRoot (aRoot);
                TornavellGui_ExportTask_Share (aRemapPtr, aRoot);
                break;
            case Marks::Partly: {
                // A cut root becomes an assembly that is a root itself. Unlike further down, there
                // is no instance to renew around it.
                ModelData_Assembly aCopy (ModelData_BaseObject::initialized {});
                TornavellGui_ExportTask_FillAssembly (*aMark, aRoot, aCopy, aRemapPtr);
                theTarget.AddRoot (aCopy);
                if (aRemapPtr) {
                    TornavellGui_ExportTask_AddTo (aRemapPtr, aRoot, aCopy);
                }
                break;
            }
            case Marks::Skip:
                break;
        }
    }

    if (hasLayers) {
        TornavellGui_ExportTask_CarryLayers (theSource, aRemap, theTarget);
    }
}

void TornavellGui_ExportTask::DoRun()
{
    const QFileInfo           aFile (myPath);
    TornavellGui_Application* anApp = myDocument ? myDocument->Application() : nullptr;
    if (TornavellBase_Analytics* anAnalytics = Analytics()) {
        // The suffix only: a path would tell about the user.
        anAnalytics->sendEvent (QStringLiteral ("ExportTask"), myExporter ? myExporter->Format() : QString(), myLabel, 0);
    }

    // Stays null without an application or its notification manager; the export goes on without
    // it.
    TornavellGui_BlockingNotification* aNote = nullptr;
    if (anApp && anApp->NotificationManager()) {
        aNote = new TornavellGui_BlockingNotification (aFile.fileName(), tr ("Exporting..."), myProgressStatus);
        aNote->setLevel (TornavellGui_Notification::Export);
        anApp->NotificationManager()->pushNotification (aNote);
    }
    // The queued call below runs later, when the notification may already be gone. The QPointer is
    // null by then, where a plain pointer would dangle.
    const QPointer<TornavellGui_BlockingNotification> aNotePtr (aNote);
    // Tells a failure in both places, the notification and the event. The caller has to return
    // after it: the lambda does not end the run.
    const auto aFail = [this, aNote, aNotePtr] (const QString& theShort, const QString& theDescription,
                                                const QString& theReason = QString()) {
        if (aNote && !theDescription.isEmpty()) {
            // Queued, so the description is set in the thread the notification lives in, when its
            // event loop gets there.
            QMetaObject::invokeMethod (
                aNote,
                [aNotePtr, theDescription]() {
                    if (aNotePtr) {
                        aNotePtr->setDescription (theDescription);
                    }
                },
                Qt::QueuedConnection);
        }
        TornavellGui_BlockingNotification::UpdateLater (aNote, TornavellGui_Notification::Error, theShort, true);
        Post (new TornavellGui_ExportFinishedEvent (false, myPath, theReason));
    };

    try {
        // Only the folders along the path the user gave are created.
        const QString aFolder = aFile.absolutePath();
        // The result of mkpath is not read: if the folder could not be made, the test below finds
        // no directory and ends the run.
        if (!QDir (aFolder).exists()) {
            QDir (aFolder).mkpath (QStringLiteral ("."));
        }
        // A file standing where the folder should be is writable too, but
        // nothing can be written below it.
        const QFileInfo aFolderInfo (aFolder);
        if (!aFolderInfo.isDir() || !aFolderInfo.isWritable()) {
            aFail (tr ("Export failed."), tr ("CAD Tornavell does not have access to %1 for writing.").arg (myPath));
            return;
        }
        if (!myDocument || !myLibDocument || !myExporter) {
            aFail (tr ("Export failed."), QString());
            return;
        }

        // A file dropped on the window meanwhile is read into the shared
        // model once the writer is done with it: the writer walks the roots
        // that an import appends to.
        const std::unique_lock<std::mutex> aTurn = myLibDocument->TakeTurn();
        // The shared model is only read here: a partial export builds its
        // own model, which leaves what the view and other tasks use alone.
        ModelData_Model& aSource = myLibDocument->myModel;
        // Stays empty when the whole document goes out. It is declared at this level because
        // aChecked may refer to it until the writer is done.
        ModelData_Model  aFiltered;
        // The marks were taken when Export was pressed: the tree is the GUI
        // thread's, changed by a click or a file shown meanwhile. A file
        // read since then has roots no mark stands for: they stay out.
        const bool       isAll = myMarks.IsAllChecked() && aSource.NumberOfRoots() == myShownRoots;
        if (!isAll) {
            FillChecked (myMarks, aSource, aFiltered);
        }
        ModelData_Model& aChecked = isAll ? aSource : aFiltered;
        // Kept manipulations go out in a copy: the shared model stays as the
        // view and the other tasks see it.
        ModelData_Model  aMoved;
        if (!myMoves.empty()) {
            // The moves are keyed by source parts. Filtering makes new assemblies and instances
            // but never a new part, so the keys still match in the filtered model. A move of an
            // unchecked part finds nothing there and has no effect.
            FillMoved (aChecked, myMoves, aMoved);
        }
        ModelData_Model& aModel = myMoves.empty() ? aChecked : aMoved;
        // Asked of the model that is about to be written, not of the document: a full document
        // with nothing checked gives a filtered model without roots.
        if (!TornavellLib_Exporter::HasRoots (aModel)) {
            aFail (tr ("Cannot export this document."),
                   tr ("There is no elements to export. Please import the model and select items to be exported."));
            return;
        }
        if (anApp) {
            myExporter->SetUIProxy (anApp->UIProxy());
        }
        if (TornavellGui_RepresentationManager* aReps = myDocument->RepresentationManager()) {
            myExporter->SetRepresentationSelector (aReps->ExportPolyRepresentaion());
        }
        TornavellLib_Document::SynchupSettings();
        // Bodies are converted as the writer asks for them: one that fails
        // is written as nothing while the writer says done, so the file
        // would hold none of the model.
        TornavellLib_WrittenBodies aBodies (aModel);
        // A writer that refuses the model says why in its log: the user
        // reads its words, as an import's reasons are told.
        TornavellLib_Reasons aReasons;
        // aBodies and aReasons are both created before this call and read after it: the first is
        // given the same model again to count its bodies, the second collects what is logged
        // meanwhile.
        const bool isDone = myExporter->Transfer (myPath, aModel, myProgressStatus);
        // Read once, so that all branches below agree even if a cancel arrives while they run.
        const bool isCanceled = myProgressStatus.WasCanceled();
        aBodies.Count (aModel);
        const bool isEmptyWrite = aBodies.IsEmptyWrite();
        if (isDone && !isCanceled && !isEmptyWrite) {
            // A body lost is told as the converter tells it, also one the
            // view failed to convert before the export began, of the parts
            // the user asked for.
            ModelData_Model anAsked;
            // Parts that the view left out may be missing from aModel, so the asked parts are
            // gathered in a model of their own, side by side as roots.
            for (const ModelData_SceneGraphElement& aPart : myMarks.AskedParts()) {
                anAsked.AddRoot (aPart);
            }
            aBodies.CountFailedBefore (anAsked);
            // Faces the view's conversion lost are missing from the file as
            // well: told as the converter tells them, by the lines that
            // conversion recorded.
            for (const std::string& aLine : aBodies.ErrorsBefore()) {
                VELTO_LOG_ERROR (aLine);
            }
            if (!aBodies.Text().empty()) {
                VELTO_LOG_ERROR (aFile.fileName().toStdString() << ": " << aBodies.Text());
            }
        }
        // Stopped only after the losses were logged above: those errors must be among the reasons,
        // or an export that lost bodies would be told as completed.
        aReasons.Stop();
        // A canceled run passes by both failure branches and is told as canceled at the end.
        if (!isCanceled && isEmptyWrite) {
            // A writer can say done and still leave a file without a single body. That file is
            // removed, so a failed export does not leave something that looks like a result. If
            // the writer itself gave up, the path is not touched here.
            if (isDone) {
                QFile::remove (myPath);
            }
            // The reason stands in the notification's text, as an import's
            // reasons do, and in the message.
            const QString aReason = tr ("The model holds no shape this format can write: %1.")
                                        .arg (QString::fromStdString (aBodies.Text()));
            aFail (tr ("Export failed.") + QLatin1Char (' ') + aReason, QString(), aReason);
            return;
        }
        if (!isDone && !isCanceled) {
            QString aReason = aReasons.RichText (TornavellLib_Reasons::THE_TOLD);
            if (aReason.isEmpty()) {
                // A writer that refuses without a word has found nothing of
                // its kind to write.
                aReason = tr ("The model holds no shape this format can write.");
            }
            // The reason is part of the short text already, so the description stays empty and the
            // reason is not shown twice. The event carries it without the leading words.
            aFail (tr ("Export failed.") + QStringLiteral ("<br>") + aReason, QString(), aReason);
            return;
        }
        // Unless the run was canceled, isDone is true from here on, since the failures have
        // returned.
        if (!isCanceled && aReasons.HasError()) {
            // Written, but a writer's ERROR says that something of the model
            // is lost or changed in the file (the converter ends such a run
            // with status 3): never told as completed. The losses come
            // first; a writer's list of names goes behind "Details".
            aReasons.ErrorsFirst();
            QString       aLists;
            const QString aLosses = aReasons.RichText (TornavellLib_Reasons::THE_TOLD, &aLists);
            TornavellGui_BlockingNotification::UpdateLater (aNote, TornavellGui_Notification::Warning,
                                                            tr ("Exported with losses.") + QStringLiteral ("<br>") + aLosses, true,
                                                            aLists);
            // Still a success for the receiver: the file exists, the reason is empty and the
            // losses travel in their own field.
            Post (new TornavellGui_ExportFinishedEvent (true, myPath, QString(), aLosses));
            return;
        }
        TornavellGui_BlockingNotification::UpdateLater (
            aNote, isCanceled ? TornavellGui_Notification::Warning : TornavellGui_Notification::Export,
            isCanceled ? tr ("Export canceled.") : tr ("Export completed."), true);
        // After a cancel the event carries what the writer returned: false with an empty reason,
        // or true if it had finished before the cancel took hold.
        Post (new TornavellGui_ExportFinishedEvent (isDone, myPath));
    } catch (...) {
        // The failure is told first and the exception then goes on to the caller, so the
        // notification does not stay at exporting. The turn is already given back here, as leaving
        // the try block released the lock.
        aFail (tr ("Export failed."), QString());
        throw;
    }
}

} // namespace velto
