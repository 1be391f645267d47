/*
 * Turns XT bodies into shapes of a B-rep representation, in two phases. The first converts the
 * bodies, possibly side by side, each through its own generator into its own result slot, and
 * heals the shape if the parameters ask for it. The second runs on the calling thread in body
 * order: it adds the shapes, then walks the body nodes again to carry names, colours and
 * properties over to the sub-shapes. That walk needs the generator and healing history of the same
 * body, which is why both are kept beside the shape until the end. A null shape marks a body that
 * gave nothing, and the second phase passes over it.
 */
#include <ParaModelXDEG_BRepRepresentationProvider.hxx>

#include <ParaBase_AttributeHelper.hxx>
#include <ParaBase_CombinedEntityVisitor.hxx>
#include <ParaBase_EntityVisitorHelper.hxx>
#include <ParaBase_Model.hxx>
#include <ParaBase_WalkGuard.hxx>
#include <ParaGTopo_GeneratorHelper.hxx>
#include <ParaG_FaultyShapeSaver.hxx>
#include <ParaModelXDEG_BodyHealer.hxx>
#include <ParaModelXDEG_ProductStructureConverter.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_FACE.hxx>
#include <ParaSchema_POINTER_LIS_BLOCK.hxx>
#include <ParaSchema_VERTEX.hxx>
#include <ParaSchema_WORLD.hxx>

#include <Base_ConcurrentGeneratorApplier.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Logger.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_Settings.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelG_ReaderHelper.hxx>

#include <BRepTools_ReShape.hxx>
#include <OSD.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_HShape.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <vector>
#include <exception>

namespace velto {
namespace internal {

namespace {

typedef Base_ConcurrentGeneratorApplier<opencascade::handle<Standard_Transient>> ParaModelXDEG_Applier;

//! The vertices, edges and faces of a body, each once, for converting them
//! group by group in parallel before the body itself.
class ParaModelXDEG_BodySorter : public ParaBase_CombinedEntityVisitor
{
public:
    // theGroups must already hold three groups, since the visits index 0, 1 and 2 without growing
    // it. The pointer is kept, so the groups have to outlive the sorter.
    explicit ParaModelXDEG_BodySorter (ParaModelXDEG_Applier::GroupsType& theGroups) : myGroups (&theGroups) {}

    using ParaBase_CombinedEntityVisitor::VisitEnter;

    // Bodies and halfedges go into no group; returning true just lets the walk reach the faces,
    // edges and vertices below them.
    bool VisitEnter (const BODY&) override { return true; }
    bool VisitEnter (const HALFEDGE&) override { return true; }
    // Faces take the last group because groups are converted in index order: by the time a face is
    // converted, the edges and vertices it rests on are done. A new kind of node must get an index
    // after whatever it is built from.
    bool VisitEnter (const FACE& theNode) override
    {
        (*myGroups)[2].emplace_back (&theNode);
        return true;
    }
    bool VisitEnter (const EDGE& theNode) override
    {
        (*myGroups)[1].emplace_back (&theNode);
        return true;
    }
    // Nothing below a vertex belongs in a group, so the walk stops here.
    bool VisitEnter (const VERTEX& theNode) override
    {
        (*myGroups)[0].emplace_back (&theNode);
        return false;
    }
    bool DoVisit (const TopoEntity&) override { return true; }
    // Entities that are not topology, such as geometry, end the walk, so the groups hold nothing
    // but vertices, edges and faces.
    bool DoVisit (const ParaBase_Entity&) override { return false; }

private:
    ParaModelXDEG_Applier::GroupsType* myGroups;
};

//! Gives the shapes made from a body's topological nodes the nodes' names,
//! colours, translucency and other attributes.
class ParaModelXDEG_SubshapeAttributeConverter : public ParaBase_CombinedEntityVisitor
{
public:
    // Generator, representation and repository are kept by reference, so the converter must not
    // outlive them; Feed makes one per body as a local. theHistory may be null, when healing was
    // off or failed, and the shapes are then those the generator made.
    ParaModelXDEG_SubshapeAttributeConverter (const Base_GeneratorV2&                       theGenerator,
                                              const opencascade::handle<BRepTools_ReShape>& theHistory,
                                              ModelData_BRepRepresentation&                 theRep,
                                              ModelData_AppearanceRepository&               theRepository)
        : myGenerator (theGenerator), myHistory (theHistory), myRep (theRep), myRepository (theRepository)
    {}

    bool DoVisit (const TopoEntity& theNode) override
    {
        // The reference count sits in the node itself, so a handle made from a plain pointer joins
        // the existing handles and does not start a second ownership. The cast is there because
        // handles take non-const pointers.
        const opencascade::handle<ParaBase_Entity>      aNode (const_cast<TopoEntity*> (&theNode));
        const TCollection_ExtendedString                aName  = ParaModelXDEG_ProductStructureConverter::EntityName (theNode);
        const ParaBase_AttributeHelper::AttributeHandle aNameA = ParaBase_AttributeHelper::FindNameAttribute (aNode);
        const ParaBase_AttributeHelper::AttributeHandle aColorA = ParaBase_AttributeHelper::FindColorAttribute (aNode);
        const ParaBase_AttributeHelper::AttributeHandle aTranspA = ParaBase_AttributeHelper::FindTransparencyAttribute (aNode);
        ModelData_Color aColor (0.f, 0.f, 0.f, 1.f);
        // A colour attribute that is present but cannot be converted counts as no colour, and the
        // starting black is then never passed on.
        const bool      hasColor = !aColorA.IsNull() && ParaBase_AttributeHelper::ConvertColorAttribute (aColorA, aColor);
        if (hasColor) {
            // Opacity is reset to 1 first, so that it comes from the translucency attribute alone.
            // A colour (0.2, 0.4, 0.6) with an opacity of 0.25 ends as (0.2, 0.4, 0.6, 0.25); with
            // no translucency, or one that fails to convert, it ends with 1.
            aColor.SetValue (3, 1.f);
            double anOpacity = 1.0;
            // A translucency without a colour has nothing to apply to.
            if (!aTranspA.IsNull() && ParaBase_AttributeHelper::ConvertTransparencyAttribute (aTranspA, anOpacity)) {
                aColor.SetValue (3, static_cast<float> (anOpacity));
            }
        }
        ModelData_PropertyTable aTable;
        ParaBase_AttributeHelper::ConvertProperties (aTable, aNode, aNameA, aColorA, aTranspA);
        // The node is the key: the generator knows what was made from it, and the history what
        // healing turned that into. A null colour pointer says "no colour", which differs from
        // passing black.
        ModelG_ReaderHelper::SetSubshapeAttributes (aNode, myGenerator, myHistory, myRep, aName, myRepository,
                                                    hasColor ? &aColor : nullptr, aTable, nullptr);
        return true;
    }
    bool DoVisit (const GeomEntity&) override { return false; }

private:
    const Base_GeneratorV2&                myGenerator;
    opencascade::handle<BRepTools_ReShape> myHistory;
    ModelData_BRepRepresentation&          myRep;
    ModelData_AppearanceRepository&        myRepository;
};

//! Converts the groups in order, each in parallel. Every worker arms the
//! kernel's signal guard for itself: it catches nothing on a TBB thread
//! otherwise.
void ParaModelXDEG_PreConvert (Base_GeneratorV2& theGenerator, const ParaModelXDEG_Applier::GroupsType& theGroups)
{
    // Progress is measured in nodes. A body with 8 vertices, 12 edges and 6 faces gives a range of
    // 26, of which the groups take 8, 12 and 6. With no nodes at all there is nothing to scale,
    // hence the early return.
    size_t aTotal = 0;
    for (const ParaModelXDEG_Applier::GroupType& aGroup : theGroups) {
        aTotal += aGroup.size();
    }
    if (aTotal == 0) {
        return;
    }
    Base_ProgressScope aScope (theGenerator.ProgressStatus(), -1.f);
    aScope.SetRange (0.f, static_cast<float> (aTotal));
    for (const ParaModelXDEG_Applier::GroupType& aGroup : theGroups) {
        Base_ProgressScope aGroupScope (aScope, static_cast<float> (aGroup.size()));
        if (aGroup.empty()) {
            continue;
        }
        // The sources report in the group's order, as on one thread.
        Base_LoggerOrder anOrder (aGroup.size());
        // All workers share this one generator, so what one group produced is there for the next.
        // The functor holds a pointer to anOrder, which lives long enough because parallel_for
        // returns after its tasks have ended.
        const ParaModelXDEG_Applier::Functor aFunctor (aGroup, theGenerator, &anOrder);
        // An exception in one node cancels the rest of this loop and is rethrown by parallel_for
        // on the calling thread, where the try block of ParaModelXDEG_ConvertOneBody takes it.
        // With a context of its own, that cancelling does not spread to the outer loop over the
        // bodies.
        tbb::task_group_context              aContext;
        // A thread waiting for this loop may otherwise pick up a task of the outer loop and start
        // another body in the middle of this one, inside this body's log slot. Isolation keeps it
        // to the tasks of this loop.
        tbb::this_task_arena::isolate ([&] {
            // Grain size 1 with the simple partitioner makes every node a task of its own, so one
            // costly face does not hold up cheap ones queued behind it in the same range.
            tbb::parallel_for (
                tbb::blocked_range<size_t> (0, aGroup.size(), 1),
                [&aFunctor] (const tbb::blocked_range<size_t>& theRange) {
                    // The second argument leaves floating-point signals off; the mode is the one
                    // already set for the process.
                    OSD::SetThreadLocalSignal (OSD::SignalMode(), false);
                    aFunctor (theRange);
                },
                tbb::simple_partitioner(), aContext);
        });
    }
}

//! What one body's conversion leaves.
struct ParaModelXDEG_BodyResult
{
    // Null until the conversion has succeeded, and so also the mark of a failed or cancelled body.
    TopoDS_Shape                           Shape;
    // Set before the conversion starts, so a failed body still has its generator with the fails
    // recorded in it. A body skipped by cancelling has none; check Shape before dereferencing it.
    boost::shared_ptr<Base_GeneratorV2>    Generator;
    // Null when healing did not run or failed; the shapes are then as converted.
    opencascade::handle<BRepTools_ReShape> History;
};

//! Converts one body through a generator of its own. An exception (a kernel
//! failure, a signal turned into one, a standard exception) fails this body
//! only.
void ParaModelXDEG_ConvertOneBody (const std::shared_ptr<ParaBase_Model>& theModel,
                                   const BODY&                            theBody,
                                   const TCollection_ExtendedString&      theName,
                                   const Para_ReaderParameters&           theParameters,
                                   const std::shared_ptr<Base_RWInfo>&    theRWInfo,
                                   Base_ProgressScope&                    theScope,
                                   const velto::Base_ProgressStatus&      theStatus,
                                   ParaModelXDEG_BodyResult&              theResult,
                                   const std::shared_ptr<Base_ConversionErrors>& theErrors = {})
{
    const opencascade::handle<Standard_Transient> aBody (const_cast<BODY*> (&theBody));
    theResult.Generator = ParaGTopo_GeneratorHelper::CreateGenerator (theName, theModel, theParameters, theRWInfo);
    Base_GeneratorV2& aGenerator   = *theResult.Generator;
    // Has to come before ParaModelXDEG_PreConvert, which opens its progress scope on the
    // generator's status.
    aGenerator.ProgressStatus()   = theStatus;
    // Shared by the generators of all bodies in one Feed, and empty when the caller collects no
    // errors, as in ConvertBody.
    aGenerator.Impl().myErrors    = theErrors;
    const Base_ReaderParametersImpl& anImpl = *theParameters.Impl();
    const char*                      aWhat  = nullptr;
    try {
        // Has to open the try block: where the kernel turns signals into exceptions by a long
        // jump, this is the point it jumps back to. It works on threads whose signal handling has
        // been armed.
        OCC_CATCH_SIGNALS
        if (anImpl.myConcurrency) {
            // One group each for vertices, edges and faces, sized here because the sorter does not
            // add groups.
            ParaModelXDEG_Applier::GroupsType aGroups (3);
            ParaModelXDEG_BodySorter          aSorter (aGroups);
            ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (opencascade::handle<ParaBase_Entity> (const_cast<BODY*> (&theBody))), aSorter);
            // The results stay in aGenerator, and the Paste of the body below builds on them.
            // Without concurrency that Paste does the whole work on this thread, so this branch is
            // about speed.
            ParaModelXDEG_PreConvert (aGenerator, aGroups);
        }
        opencascade::handle<Standard_Transient> aConverted;
        aGenerator.Paste (aBody, aConverted, true);
        // The cast gives null both for a missing result and for one that is not a shape, so a
        // single test covers the two.
        const TopoDS_HShape* aHolder = dynamic_cast<const TopoDS_HShape*> (aConverted.get());
        if (!aHolder) {
            aGenerator.AddFail (aBody, "Failed to convert a BODY");
            return;
        }
        theResult.Shape = aHolder->Shape();
    } catch (const Standard_Failure& theFailure) {
        aWhat = theFailure.GetMessageString();
    } catch (const std::exception& theException) {
        aWhat = theException.what();
    }
    if (aWhat) {
        theResult.Shape.Nullify();
        VELTO_LOG_ERROR ("Exception caught during converting the BODY " << theBody.Tag() << ": " << aWhat);
        aGenerator.AddFail (aBody, "Failed to convert a BODY");
        return;
    }
    if (!anImpl.myApplyShapeHealing || theResult.Shape.IsNull()) {
        return;
    }
    // Kept outside the try block above, where an exception costs the body its shape. Heal catches
    // its own failures, leaves the shape as converted and clears the history.
    ParaModelXDEG_BodyHealer::Heal (theBody, anImpl.myLengthCoefficient, theScope, aGenerator, theResult.Shape, theResult.History);
}

} // namespace

ParaModelXDEG_BRepRepresentationProvider::ParaModelXDEG_BRepRepresentationProvider (
    const std::shared_ptr<ParaBase_Model>&      theModel,
    const opencascade::handle<ParaBase_Entity>& theNode,
    const TCollection_ExtendedString&           theName,
    const Para_ReaderParameters&                theParameters,
    const std::shared_ptr<Base_RWInfo>&         theRWInfo,
    ModelData_AppearanceRepository&             theRepository)
    : myName (theName), myModel (theModel), myParameters (theParameters), myRWInfo (theRWInfo), myRepository (theRepository)
{
    // Bodies are gathered now but converted in Feed. The list holds plain pointers into the model,
    // which myModel keeps alive meanwhile; theRepository is held by reference and must outlive the
    // provider.
    Populate (theModel, theNode, myBodies);
}

ParaModelXDEG_BRepRepresentationProvider::~ParaModelXDEG_BRepRepresentationProvider() {}

// Appends to theBodies without clearing it. A null model or node, or a node of another type, adds
// nothing.
void ParaModelXDEG_BRepRepresentationProvider::Populate (const std::shared_ptr<ParaBase_Model>&      theModel,
                                                         const opencascade::handle<ParaBase_Entity>& theNode,
                                                         BodyList&                                   theBodies)
{
    if (!theModel || theNode.IsNull()) {
        return;
    }
    if (const BODY* aBody = dynamic_cast<const BODY*> (theNode.get())) {
        theBodies.push_back (aBody);
    } else if (const POINTER_LIS_BLOCK* aBlock = dynamic_cast<const POINTER_LIS_BLOCK*> (theNode.get())) {
        for (const ParaBase_EntityRef& anEntry : aBlock->entries) {
            // Null entries and entries of other types fail the cast and are passed over: BODY,
            // null, BODY gives two bodies, in the block's order.
            if (const BODY* anEntryBody = dynamic_cast<const BODY*> (anEntry.get())) {
                theBodies.push_back (anEntryBody);
            }
        }
    } else if (const WORLD* aWorld = dynamic_cast<const WORLD*> (theNode.get())) {
        // Ends the walk as soon as Enter refuses a body; without it, a chain whose next led back
        // to an earlier body would never end. A next that is null or not a BODY ends it too.
        ParaBase_WalkGuard aGuard;
        for (const BODY* aChain = dynamic_cast<const BODY*> (aWorld->body.get()); aChain && aGuard.Enter (aChain);
             aChain = dynamic_cast<const BODY*> (aChain->next.get())) {
            theBodies.push_back (aChain);
        }
    }
}

void ParaModelXDEG_BRepRepresentationProvider::Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const
{
    Feed (myModel, myBodies, myName, myParameters, std::shared_ptr<ParaModelXDEG_SubshapeContext>(), myRWInfo, theStatus, theRep,
          myRepository);
}

void ParaModelXDEG_BRepRepresentationProvider::Feed (const std::shared_ptr<ParaBase_Model>&                theModel,
                                                     const TCollection_ExtendedString&                     theName,
                                                     const Para_ReaderParameters&                          theParameters,
                                                     const std::shared_ptr<ParaModelXDEG_SubshapeContext>& theContext,
                                                     const std::shared_ptr<Base_RWInfo>&                   theRWInfo,
                                                     velto::Base_ProgressStatus&                           theStatus,
                                                     ModelData_BRepRepresentation&                         theRep,
                                                     ModelData_AppearanceRepository&                       theRepository)
{
    if (!theModel) {
        return;
    }
    BodyList aBodies;
    // If there is no such node, or it stands for no bodies, the list stays empty and the call
    // below returns at once.
    Populate (theModel, theModel->Find (1), aBodies);
    Feed (theModel, aBodies, theName, theParameters, theContext, theRWInfo, theStatus, theRep, theRepository);
}

void ParaModelXDEG_BRepRepresentationProvider::Feed (const std::shared_ptr<ParaBase_Model>&                theModel,
                                                     const BodyList&                                       theBodies,
                                                     const TCollection_ExtendedString&                     theName,
                                                     const Para_ReaderParameters&                          theParameters,
                                                     const std::shared_ptr<ParaModelXDEG_SubshapeContext>& theContext,
                                                     const std::shared_ptr<Base_RWInfo>&                   theRWInfo,
                                                     velto::Base_ProgressStatus&                           theStatus,
                                                     ModelData_BRepRepresentation&                         theRep,
                                                     ModelData_AppearanceRepository&                       theRepository)
{
    // With no bodies, theContext is not called either.
    if (theBodies.empty()) {
        return;
    }
    const size_t                                                                  aCount = theBodies.size();
    // Sized up front so that workers write to different elements without a lock, and no element
    // moves while they do.
    std::vector<ParaModelXDEG_BodyResult, Base_Allocator<ParaModelXDEG_BodyResult>> aResults (aCount);
    {
        Base_ProgressScope aScope (theStatus, -1.f);
        aScope.SetRange (0.f, static_cast<float> (aCount));
        // What the conversion loses stays with the representation, for
        // whoever asks after the one that converted it.
        const internal::ModelData_BRepRepresentationImpl* aRepImpl = theRep.Impl();
        const std::shared_ptr<Base_ConversionErrors> anErrors = aRepImpl ? aRepImpl->Errors() : std::shared_ptr<Base_ConversionErrors>();
        auto aConvert = [&] (size_t theIndex) {
            Base_ProgressScope aBodyScope (aScope, 1.f);
            // Cancelling is looked at between bodies. A skipped body keeps its empty result, while
            // those already converted are still added to the representation below.
            if (theStatus.WasCanceled()) {
                return;
            }
            ParaModelXDEG_ConvertOneBody (theModel, *theBodies[theIndex], theName, theParameters, theRWInfo, aBodyScope, theStatus,
                                          aResults[theIndex], anErrors);
        };
        // A single body gains nothing from this loop but still converts its own nodes in parallel,
        // as the same setting governs both levels.
        if (aCount >= 2 && theParameters.Impl()->myConcurrency) {
            // The bodies report in their order, as they do on one thread.
            Base_LoggerOrder        anOrder (aCount);
            tbb::task_group_context aContext;
            tbb::parallel_for (
                tbb::blocked_range<size_t> (0, aCount, 1),
                [&] (const tbb::blocked_range<size_t>& theRange) {
                    OSD::SetThreadLocalSignal (OSD::SignalMode(), false);
                    for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                        // Ties what this thread logs to place i until the end of the iteration: if
                        // body 2 is done before body 0, its messages still come after those of
                        // body 0.
                        const Base_LoggerOrder::Slot aSlot (anOrder, i);
                        aConvert (i);
                    }
                },
                tbb::simple_partitioner(), aContext);
        } else {
            for (size_t i = 0; i < aCount; ++i) {
                aConvert (i);
            }
        }
    }
    // Run on one thread and by index, so the order of shapes does not depend on which body
    // finished first. If the second of three fails, the first and third are added in that order.
    for (size_t i = 0; i < aCount; ++i) {
        ParaModelXDEG_BodyResult& aResult = aResults[i];
        if (aResult.Shape.IsNull()) {
            continue;
        }
        // The shape goes in before its attributes, which are set in theRep on its sub-shapes.
        theRep.Add (aResult.Shape);
        ParaModelXDEG_SubshapeAttributeConverter anAttributes (*aResult.Generator, aResult.History, theRep, theRepository);
        ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (
            ParaBase_EntityRef (opencascade::handle<ParaBase_Entity> (const_cast<BODY*> (theBodies[i]))), anAttributes);
    }
    // Faces that failed, each as a file of its own for diagnosis.
    if (ParaG_FaultyShapeSaver::IsEnabled()) {
        ParaG_FaultyShapeSaver aSaver (ParaG_FaultyShapeSaver::SettingDirectory(), Base_UTF16String (theName));
        // Takes in bodies without a shape too, since their generators can hold the faces that
        // failed.
        for (const ParaModelXDEG_BodyResult& aResult : aResults) {
            aSaver.Save (aResult.Generator);
        }
    }
    if (theContext) {
        ParaModelXDEG_SubshapeContext::BodyConversions aConversions;
        aConversions.reserve (aCount);
        // No result is left out, not even a failed one, so entry i of aConversions belongs to
        // entry i of theBodies.
        for (ParaModelXDEG_BodyResult& aResult : aResults) {
            aConversions.emplace_back (aResult.Generator, aResult.History);
        }
        theContext->ProcessSubshapes (theRep, theBodies, aConversions);
    }
}

bool ParaModelXDEG_BRepRepresentationProvider::ConvertBody (const std::shared_ptr<ParaBase_Model>&  theModel,
                                                            const BODY&                             theBody,
                                                            boost::shared_ptr<Base_GeneratorV2>&    theGenerator,
                                                            opencascade::handle<BRepTools_ReShape>& theReShape,
                                                            TopoDS_Shape&                           theShape)
{
    // A status of its own: the caller can neither follow nor cancel this conversion.
    velto::Base_ProgressStatus aStatus;
    ParaModelXDEG_BodyResult   aResult;
    {
        Base_ProgressScope aScope (aStatus, -1.f);
        ParaModelXDEG_ConvertOneBody (theModel, theBody, TCollection_ExtendedString(), Para_ReaderParameters(),
                                      std::shared_ptr<Base_RWInfo>(), aScope, aStatus, aResult);
    }
    // Handed over on failure too, so a caller that gets false can still look into the generator.
    theGenerator = aResult.Generator;
    theReShape   = aResult.History;
    theShape     = aResult.Shape;
    return !theShape.IsNull();
}

} // namespace internal
} // namespace velto
