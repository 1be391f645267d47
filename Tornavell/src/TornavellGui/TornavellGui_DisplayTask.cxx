/*
 * Shows structure items in the view from a background task. DoRun() gathers the model elements of
 * the items and hands them, with their ancestors, to ModelPrs_DisplayerApplier, which calls
 * Display() of the displayer below with the objects built. Display() finds the part's item,
 * narrows the objects to the shapes asked for, refreshes boxes and properties and posts the batch
 * to the document. Once the items are through, their parts are marked finished and one completed
 * event follows with the faces lost or unmeshed. An exception posts an error event instead and is
 * thrown on.
 */
#include <TornavellGui_DisplayTask.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_BlockingNotification.hxx>
#include <TornavellGui_DisplayCompletedEvent.hxx>
#include <TornavellGui_DisplayErrorEvent.hxx>
#include <TornavellGui_DisplayEvent.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_Helper.hxx>
#include <TornavellGui_NotificationManager.hxx>
#include <TornavellLib_Reasons.hxx>
#include <TornavellGui_RepresentationCache.hxx>
#include <TornavellGui_TreeViewBodyItem.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewPolyItem.hxx>

#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_SEHOwner.hxx>
#include <Base_Settings.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_TypeIds.hxx>
#include <ModelPrs_DisplayerApplier.hxx>
#include <ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <ModelPrs_View3dObject.hxx>
#include <TornavellLib_Settings.hxx>

#include <QCoreApplication>
#include <QHash>

#include <atomic>

#include <unordered_set>

namespace velto {

namespace {

typedef TornavellGui_TreeViewModelHelper::PathType TornavellGui_DisplayTask_Path;

//! Narrows each part's batch to the shapes asked for, keeps the items' boxes
//! and properties up to date and posts the batch to the document.
class TornavellGui_DisplayTask_Displayer : public ModelPrs_Displayer
{
public:
    TornavellGui_DisplayTask_Displayer (TornavellGui_Document*                                   theDocument,
                                        const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                        bool                                                     theIsProgressive)
        : myDocument (theDocument),
          mySelector (theSelector),
          myIsProgressive (theIsProgressive)
    {}

    void Display (const ObjectList& theObjects, const ModelData_Representation&, const PathType& thePath,
                  ModelPrs_DisplayMode theMode) override
    {
        // The path is the only link from the objects back to the tree; where it leads to no part
        // item, nothing is posted.
        auto* aPart = dynamic_cast<TornavellGui_TreeViewPartItem*> (
            TornavellGui_TreeViewModelHelper::FindTreeViewModelItemByPath (myDocument->TreeModel(), thePath));
        if (!aPart) {
            return;
        }
        // An entry for the part means that only some of its shapes were asked for. Without one the
        // batch is shown whole, with the children saved for this selector.
        const auto                     aSelected = mySelectedShapes.constFind (aPart);
        const bool                     isNarrow  = aSelected != mySelectedShapes.constEnd();
        const ListOfTreeViewModelItems anItems   = isNarrow ? *aSelected : aPart->GetSavedChildren (mySelector);
        if (anItems.isEmpty()) {
            return;
        }

        // Asked once, ahead of the loop, because the answer holds for all the shapes of the part:
        // after a move even a finite box has to be computed again.
        const bool      isMoved = aPart->UpdateSavedChildrenTrsf (mySelector);
        bool            hasLoc  = false;
        TopLoc_Location aPathLoc;
        for (UZBase_TreeViewModelItem* anItem : anItems) {
            auto* aShape = dynamic_cast<TornavellGui_TreeViewShapeItem*> (anItem);
            if (!aShape || (!aShape->BndBox (mySelector).IsInfinite() && !isMoved)) {
                continue;
            }
            // The location of the path is the same for each shape of the batch, so it is combined
            // once, and only when some box needs it.
            if (!hasLoc) {
                internal::ModelPrs_InteractiveObjectFactoryHelper::CombineTransformations (thePath, aPathLoc);
                hasLoc = true;
            }
            TopLoc_Location aLoc = aPathLoc;
            // The rightmost location acts first: a body is moved by its own change, then by that
            // of its part, then by the path. Other shapes take no change from the part. Swapping
            // the factors would misplace the box as soon as a rotation is among them.
            if (dynamic_cast<TornavellGui_TreeViewBodyItem*> (aShape)) {
                aLoc = aLoc * aPart->GetChangedLoc().first * aShape->GetChangedLoc().first;
            } else {
                aLoc = aLoc * aShape->GetChangedLoc().first;
            }
            aShape->UpdateBndBox (ModelData_Transformation (aLoc.Transformation()));
        }
        // Comes after the boxes are up to date and before the batch is posted. DoRun() repeats the
        // call for the parts below its items at the end, so a part may receive it more than once.
        aPart->AISComputationFinished (mySelector);
        // The cache is optional; without it the shapes are shown and no properties are computed.
        if (TornavellGui_ValidationPropertiesCache* aCache = myDocument->ValidationCache()) {
            for (UZBase_TreeViewModelItem* anItem : anItems) {
                if (auto* aShape = dynamic_cast<TornavellGui_TreeViewShapeItem*> (anItem)) {
                    aShape->ComputeProperties (*aCache);
                }
            }
        }

        std::vector<ModelPrs_View3dObject, Base_Allocator<ModelPrs_View3dObject>> anObjects;
        if (!isNarrow) {
            // Objects and items must stay in the same order, as the document pairs them by
            // position. The whole batch is taken over as it came, next to the saved children.
            anObjects.assign (theObjects.begin(), theObjects.end());
        } else {
            const std::vector<ModelPrs_View3dObject, Base_Allocator<ModelPrs_View3dObject>> anAll (theObjects.begin(),
                                                                                                  theObjects.end());
            for (UZBase_TreeViewModelItem* anItem : anItems) {
                // The position among the part's children is also the position in the batch: with
                // the first and third of four children asked for, objects 0 and 2 are taken, in
                // the order of anItems. A missing item gives -1, which becomes the largest size_t,
                // and at() throws.
                const int aPosition = aPart->Children().indexOf (anItem);
                // A shape that is not among the part's children fails the
                // whole display.
                anObjects.push_back (anAll.at (static_cast<size_t> (aPosition)));
            }
        }

        // Picking is computed here rather than on the GUI thread when the
        // batch arrives: for a large model that computation would hold the
        // GUI thread for seconds, one batch after the other.
        const bool isBRep = TornavellGui_Helper::IsBRepSelector (mySelector);
        for (const ModelPrs_View3dObject& anObject : anObjects) {
            TornavellGui_Helper::PrepareSelection (anObject, isBRep);
        }

        // After an import the view follows the model as it grows, fitted at
        // once to all the batches posted so far whenever this one reaches
        // past them: fitted to the first part alone and left so until the
        // next fit, the view showed it as a huge close-up, the parts after
        // it drawn past its edges. (The whole model's box is not known
        // before its shapes are read, which they are as they are shown.)
        bool isFitAll = false;
        if (myIsProgressive) {
            // The batch is added to a copy, because the test below compares the grown box with the
            // one before it.
            ModelData_Box aShown = myShownBox;
            for (UZBase_TreeViewModelItem* anItem : anItems) {
                auto* aShape = dynamic_cast<TornavellGui_TreeViewShapeItem*> (anItem);
                const ModelData_Box aBox = aShape ? aShape->BndBox (mySelector) : ModelData_Box();
                // A shape whose box is not known yet has no say in the fit.
                if (!aBox.IsInfinite()) {
                    aShown.Add (aBox);
                }
            }
            // The two extreme corners are enough: if both lie in the old box, so does all of the
            // grown one. Along one axis, with 0 to 10 shown, a batch from 5 to 12 grows the box to
            // 0 to 12, and 12 lies outside, so the view is fitted. While nothing finite has been
            // posted, a finite box alone is enough.
            isFitAll = !aShown.IsInfinite()
                    && (myShownBox.IsInfinite() || !myShownBox.IsIn (aShown.MinCorner()) || !myShownBox.IsIn (aShown.MaxCorner()));
            myShownBox = aShown;
        }
        // Outside an import isFitAll stays false and myShownBox keeps its default, so the event
        // asks for no fit.
        QCoreApplication::postEvent (myDocument, new TornavellGui_DisplayEvent (anObjects, anItems, mySelector,
                                                                                 static_cast<int> (theMode), isFitAll, myShownBox));
    }

    // The shapes asked for, by part item. DoRun() adds them before it applies the part, and
    // Display() only looks them up.
    QHash<TornavellGui_TreeViewPartItem*, ListOfTreeViewModelItems> mySelectedShapes;

private:
    TornavellGui_Document*                            myDocument;
    std::shared_ptr<ModelData_RepresentationSelector> mySelector;
    bool                                              myIsProgressive;
    ModelData_Box                                     myShownBox; //!< of the batches posted
};

//! The topmost model-object items below an item, or the item itself when
//! it is one.
void TornavellGui_DisplayTask_Elements (UZBase_TreeViewModelItem* theItem,
                                        ModelPrs_DisplayerApplier::ElementList& theElements,
                                        const TornavellGui_RunnableTask::NameType& theTaskName)
{
    if (!theItem) {
        return;
    }
    // The walk stops at the first model-object item on each branch, whose element stands for all
    // below it. An assembly item over three parts gives one element, while a plain grouping item
    // over three parts gives three.
    if (auto* anObject = dynamic_cast<TornavellGui_TreeViewModelObjectItem*> (theItem)) {
        theElements.push_back (anObject->Element());
        VELTO_LOG_DEBUG (theTaskName.c_str() << ": starting displaying item " << anObject->Label().toUtf8().constData());
        return;
    }
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        TornavellGui_DisplayTask_Elements (aChild, theElements, theTaskName);
    }
}

//! Parts that produced no batch are finished too.
void TornavellGui_DisplayTask_FinishParts (UZBase_TreeViewModelItem*                                theItem,
                                           const std::shared_ptr<ModelData_RepresentationSelector>& theSelector)
{
    if (!theItem) {
        return;
    }
    // The exact type id justifies the static cast, and nothing below a part is visited.
    if (theItem->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId()) {
        static_cast<TornavellGui_TreeViewPartItem*> (theItem)->AISComputationFinished (theSelector);
        return;
    }
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        TornavellGui_DisplayTask_FinishParts (aChild, theSelector);
    }
}

// The applier takes the elements and the path above them apart from each other, so the path is
// copied into a list of its own in the order BuildAncestors() gives.
ModelPrs_DisplayerApplier::ElementList TornavellGui_DisplayTask_Ancestors (const UZBase_TreeViewModelItem* theItem)
{
    const TornavellGui_DisplayTask_Path aPath = TornavellGui_TreeViewModelHelper::BuildAncestors (theItem);
    return ModelPrs_DisplayerApplier::ElementList (aPath.begin(), aPath.end());
}

} // namespace

namespace {

// The same type as myLostFaces of the completed event, which DoRun() passes in to be filled
// directly.
typedef std::vector<std::pair<std::string, size_t>> TornavellGui_DisplayTask_Counts;

//! Adds, for each part below the item (a shape item stands for its part),
//! the ERROR records about faces ("<path>/<part>: Failed to convert face
//! ...") that the conversion of its shown B-rep kept: each representation
//! once, in the tree's order, under the label of its row. The record is the
//! representation's own, whoever converted it and on whatever thread, so a
//! part is never told another's faces, be it of the same name.
void TornavellGui_DisplayTask_LostFaces (UZBase_TreeViewModelItem*                                theItem,
                                         const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                         std::unordered_set<const void*>&                         theSeen,
                                         TornavellGui_DisplayTask_Counts&                         theCounts)
{
    if (!theItem) {
        return;
    }
    if (theItem->TypeId() == TornavellGui_TreeViewShapeItem::GetTypeId()) {
        // Several shapes of one part all lead to this part; theSeen then lets its representation
        // be counted for the first of them only.
        theItem = static_cast<TornavellGui_TreeViewShapeItem*> (theItem)->PartParent();
        if (!theItem) {
            return;
        }
    }
    if (theItem->TypeId() != TornavellGui_TreeViewPartItem::GetTypeId()) {
        for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
            TornavellGui_DisplayTask_LostFaces (aChild, theSelector, theSeen, theCounts);
        }
        return;
    }
    auto*                             aPart    = static_cast<TornavellGui_TreeViewPartItem*> (theItem);
    const ModelData_SceneGraphElement anElement = aPart->GetReferenceOrSGE();
    // The cast to ModelData_Part below is valid only after this type check, and without a selector
    // there is no representation to pick.
    if (anElement.IsNull() || anElement.TypeId() != ModelData_Part::GetTypeId() || !theSelector) {
        return;
    }
    const auto*                    aPartImpl = static_cast<const internal::ModelData_PartImpl*> (static_cast<const ModelData_Part&> (anElement).Impl());
    const ModelData_Representation aShown    = aPartImpl ? aPartImpl->Representation (theSelector) : ModelData_Representation();
    // Only a B-rep keeps the error lines read below; a part shown by a polygonal representation
    // adds nothing.
    if (aShown.IsNull() || aShown.Impl()->TypeId() != internal::ModelData_TypeIds::BRepRepresentation) {
        return;
    }
    const internal::ModelData_BRepRepresentationImpl* aBRep = static_cast<const ModelData_BRepRepresentation&> (aShown).Impl();
    // insert() reports false for a representation already counted. Two rows sharing one B-rep
    // therefore give a single entry, under the label of the row met first.
    if (!aBRep || !theSeen.insert (aBRep).second) {
        return;
    }
    size_t aCount = 0;
    for (const std::string& aLine : aBRep->ErrorLines()) {
        // The search for "face" starts at the first ": ", so that a path or part name holding the
        // word does not count by itself. "a/b: Failed to convert face 7" adds 1, while "surface/b:
        // Failed to convert edge" adds 0.
        const size_t aColon = aLine.find (": ");
        aCount += aColon != std::string::npos && aLine.find ("face", aColon) != std::string::npos ? 1 : 0;
    }
    if (aCount > 0) {
        theCounts.emplace_back (aPart->Label().toStdString(), aCount);
    }
}

} // namespace

// A single item goes through the item-by-item branch of DoRun(), so a shape item given here is
// shown alone and not with its whole part.
TornavellGui_DisplayTask::TornavellGui_DisplayTask (TornavellGui_Document*    theDocument,
                                                    UZBase_TreeViewModelItem* theItem,
                                                    const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                                    int theDisplayMode, bool theIsAfterImport)
    : TornavellGui_DisplayTask (theDocument, std::list<UZBase_TreeViewModelItem*> { theItem }, theSelector,
                                theDisplayMode, false, theIsAfterImport)
{}

TornavellGui_DisplayTask::TornavellGui_DisplayTask (TornavellGui_Document*                      theDocument,
                                                    const std::list<UZBase_TreeViewModelItem*>& theItems,
                                                    const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                                    int theDisplayMode, bool theIsAllAtOnce, bool theIsAfterImport)
    : TornavellGui_RunnableTask (theDocument, "DisplayTask"),
      myItems (theItems),
      mySelector (theSelector),
      myNotification (nullptr),
      myDisplayMode (theDisplayMode),
      myIsAllAtOnce (theIsAllAtOnce),
      myIsAfterImport (theIsAfterImport)
{}

TornavellGui_DisplayTask::~TornavellGui_DisplayTask() = default;

void TornavellGui_DisplayTask::DoRun()
{
    TornavellGui_Application* anApp = myDocument ? myDocument->Application() : nullptr;
    // Pushed ahead of the cancel test, so that the updates further down concern a notification the
    // manager already has.
    if (myNotification && anApp && anApp->NotificationManager()) {
        anApp->NotificationManager()->pushNotification (myNotification);
    }
    // A task canceled before its start ends here without posting an event. One canceled while
    // running still posts the completed event, with its flag set.
    if (myProgressStatus.WasCanceled()) {
        TornavellGui_BlockingNotification::UpdateLater (myNotification, TornavellGui_Notification::Warning,
                                                        tr ("Displaying canceled."), false);
        return;
    }
    try {
        Base_SEHOwner                      aGuard (false);
        TornavellGui_DisplayTask_Displayer aDisplayer (myDocument, mySelector, myIsAfterImport);

        // The parameters hold plain pointers to the displayer, the progress status and the face
        // counter, so these must outlive the last Apply().
        ModelPrs_DisplayerApplier::DisplayParams aParams;
        aParams.Selector       = mySelector;
        aParams.Displayer      = &aDisplayer;
        aParams.Cache          = myDocument->RepresentationCache().get();
        aParams.ProgressStatus = &myProgressStatus;
        aParams.DisplayMode    = static_cast<ModelPrs_DisplayMode> (myDisplayMode);
        // Bodies that already carry a triangulation (from the file or an
        // earlier display) are not meshed again.
        aParams.MesherParameters = TornavellLib_Settings::Instance()->BRepMesherParameters();
        aParams.MesherParameters.Impl()->myUseExistingTriangulation = true;
        // Created before the first Apply() and stopped after the last, so that what the readers
        // log while the shapes load falls in between.
        TornavellLib_Reasons aTold;
        // Atomic, since in concurrent mode, the default here, faces may be counted on several
        // threads at once.
        std::atomic<size_t> anUnmeshed { 0 };
        aParams.UnmeshedFaces = &anUnmeshed;
        const bool isConcurrent = Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true);

        std::list<UZBase_TreeViewModelItem*> aShownShapes;
        if (myIsAllAtOnce) {
            ModelPrs_DisplayerApplier::ElementList anElements;
            for (UZBase_TreeViewModelItem* anItem : myItems) {
                TornavellGui_DisplayTask_Elements (anItem, anElements, myName);
            }
            // One call takes all the elements, with the ancestors of the first item only. The
            // items therefore have to lie below the same parent, or the paths of the others would
            // not lead back to their rows.
            ModelPrs_DisplayerApplier::Apply (anElements,
                                              TornavellGui_DisplayTask_Ancestors (myItems.empty() ? nullptr : myItems.front()),
                                              aParams, isConcurrent, true);
        } else {
            Base_ProgressScope aScope (myProgressStatus);
            // Each item is one unit of the range whatever its size: with four items, each
            // sub-scope covers a quarter of the progress.
            aScope.SetRange (0.f, static_cast<float> (myItems.size()));
            for (UZBase_TreeViewModelItem* anItem : myItems) {
                UZBase_TreeViewModelItem* aTarget = anItem;
                // Batches come by part, so a shape is shown by applying its part and letting
                // Display() narrow the result.
                if (anItem && anItem->TypeId() == TornavellGui_TreeViewShapeItem::GetTypeId()) {
                    aShownShapes.push_back (anItem);
                    TornavellGui_TreeViewPartItem* aPart = static_cast<TornavellGui_TreeViewShapeItem*> (anItem)->PartParent();
                    // Has to precede Apply(): Display() would find no entry and show the whole
                    // part.
                    aDisplayer.mySelectedShapes[aPart].append (anItem);
                    aTarget = aPart;
                }
                Base_ProgressScope                     aSubScope (aScope, 1.f);
                ModelPrs_DisplayerApplier::ElementList anElements;
                TornavellGui_DisplayTask_Elements (aTarget, anElements, myName);
                // An empty list also covers a null target, so the ancestors are never built for
                // one.
                if (!anElements.empty()) {
                    ModelPrs_DisplayerApplier::Apply (anElements, TornavellGui_DisplayTask_Ancestors (aTarget), aParams,
                                                      isConcurrent, true);
                }
            }
        }
        // Runs after a cancellation too, so that parts the applier did not reach are told as well
        // that the computation is over.
        for (UZBase_TreeViewModelItem* anItem : myItems) {
            TornavellGui_DisplayTask_FinishParts (anItem, mySelector);
        }
        const bool isCanceled = myProgressStatus.WasCanceled();
        if (isCanceled) {
            TornavellGui_BlockingNotification::UpdateLater (myNotification, TornavellGui_Notification::Warning,
                                                            tr ("Displaying canceled."), false);
        }
        // When shape items were asked for, the event names those shapes and not the parts applied
        // on their behalf.
        auto* aCompleted = new TornavellGui_DisplayCompletedEvent (aShownShapes.empty() ? myItems : aShownShapes, mySelector,
                                                                   myIsAfterImport, myProgressStatus, myNotification, isCanceled);
        aCompleted->myUnmeshedFaces = anUnmeshed;
        // Stopped ahead of the count of lost faces, so nothing logged from here on enters the text
        // for the notification.
        aTold.Stop();
        // Shared by all the items, so a representation is counted once for the whole display and
        // not once per item.
        std::unordered_set<const void*> aSeen;
        for (UZBase_TreeViewModelItem* anItem : myItems) {
            TornavellGui_DisplayTask_LostFaces (anItem, mySelector, aSeen, aCompleted->myLostFaces);
        }
        aCompleted->myTold = aTold.RichText (TornavellLib_Reasons::THE_TOLD);
        // The last step, with all fields filled before it: the event may be handled on another
        // thread as soon as it is posted.
        Post (aCompleted);
    } catch (...) {
        if (myNotification) {
            TornavellGui_BlockingNotification::UpdateLater (myNotification, TornavellGui_Notification::Display,
                                                            tr ("Display failed."), true);
        }
        // Names all the items of the task, also those whose batches were posted before the
        // failure; these batches are not taken back. The exception goes on to the caller
        // afterwards.
        Post (new TornavellGui_DisplayErrorEvent (myItems));
        throw;
    }
}

} // namespace velto
