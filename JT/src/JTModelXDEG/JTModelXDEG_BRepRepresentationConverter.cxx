/*
 * Turns the B-rep segments of one part into shapes in its representation and then resolves the
 * part's PMI against them. JT B-rep and wireframe segments go through Convert, which pastes and
 * heals each root itself, while XT segments go through FeedXT to the XT provider, which reports
 * its bodies back through ParaPartPMIContext. LWPA and ULP segments add no shapes. The progress
 * status and unit coefficient are copied into each generator, so they have to be set before a
 * segment is visited.
 */
#include <JTModelXDEG_BRepRepresentationConverter.hxx>

#include <JTModelXDEG_PartPMIContext.hxx>

#include <JTBRepGTopo_GeneratorHelper.hxx>
#include <JTBRep_Model.hxx>
#include <JTDS_JTBRepSegment.hxx>
#include <JTDS_LWPASegment.hxx>
#include <JTDS_ULPSegment.hxx>
#include <JTDS_WireframeSegment.hxx>
#include <JTDS_XTBRepSegment.hxx>
#include <JTE_JTBRepElement.hxx>
#include <JTE_LWPAElement.hxx>
#include <JTE_ULPElement.hxx>
#include <JTE_WireframeRepElement.hxx>
#include <JTE_XTBRepElement.hxx>

#include <ParaBase_Model.hxx>
#include <ParaModelXDEG_BRepRepresentationProvider.hxx>
#include <ParaSchema_BODY.hxx>

#include <Algo_FixShape.hxx>
#include <Base_GDriverContext.hxx>
#include <Base_GeneratorImplV2.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Logger.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>

#include <OSD.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_HShape.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <exception>

namespace velto {
namespace internal {

// The representation and the repository are held by reference and must outlive the converter; the
// name and the parameters are copies.
JTModelXDEG_BRepRepresentationConverter::JTModelXDEG_BRepRepresentationConverter (const TCollection_ExtendedString&                  theName,
                                                                                  const JT_ReaderParameters&                         theParameters,
                                                                                  const std::shared_ptr<Base_RWInfo>&                theInfo,
                                                                                  const std::shared_ptr<JTModelXDEG_PartPMIContext>& theContext,
                                                                                  ModelData_BRepRepresentation&                      theRep,
                                                                                  ModelData_AppearanceRepository&                    theRepository)
    : myUnitCoef (1.0),
      myName (theName),
      myParameters (theParameters),
      myInfo (theInfo),
      myPMIContext (theContext),
      myRep (theRep),
      myRepository (theRepository)
{}

opencascade::handle<JTBase_Element> JTModelXDEG_BRepRepresentationConverter::Element (const JTDS_SingleElementSegment& theSegment) const
{
    const opencascade::handle<JTBase_Element> anElement = theSegment.Element();
    if (myParameters.JTImpl().myDiscardDataSegments) {
        const_cast<JTDS_SingleElementSegment&> (theSegment).Discard();
    }
    return anElement;
}

void JTModelXDEG_BRepRepresentationConverter::operator() (const JTDS_JTBRepSegment& theSegment)
{
    const opencascade::handle<JTBase_Element> anElement = Element (theSegment);
    // A missing element or one of another type gives a null pointer here, and the segment is then
    // passed over without a message.
    const JTE_JTBRepElement*                  aBRep     = dynamic_cast<const JTE_JTBRepElement*> (anElement.get());
    if (aBRep && aBRep->Model) {
        Convert (aBRep->Model, anElement);
    }
}

void JTModelXDEG_BRepRepresentationConverter::operator() (const JTDS_WireframeSegment& theSegment)
{
    const opencascade::handle<JTBase_Element> anElement = Element (theSegment);
    const JTE_WireframeRepElement*            aWire     = dynamic_cast<const JTE_WireframeRepElement*> (anElement.get());
    if (aWire && aWire->Model) {
        Convert (aWire->Model, anElement);
    }
}

void JTModelXDEG_BRepRepresentationConverter::operator() (const JTDS_XTBRepSegment& theSegment)
{
    const opencascade::handle<JTBase_Element>    anElement = Element (theSegment);
    const opencascade::handle<JTE_XTBRepElement> anXT      = opencascade::handle<JTE_XTBRepElement>::DownCast (anElement);
    if (anXT.IsNull() || !anXT->XTModel) {
        return;
    }
    FeedXT (anXT->XTModel, nullptr, anXT);
}

void JTModelXDEG_BRepRepresentationConverter::ConvertMultiXTBRep (const JTDS_XTBRepSegment& theSubordinate, const JTDS_XTBRepSegment& theContext)
{
    // Both elements are read straight from their segments, not through Element, which could
    // discard the context segment that other parts still need.
    const opencascade::handle<JTE_XTBRepElement> aSubordinate = opencascade::handle<JTE_XTBRepElement>::DownCast (theSubordinate.Element());
    const opencascade::handle<JTE_XTBRepElement> aContext     = opencascade::handle<JTE_XTBRepElement>::DownCast (theContext.Element());
    if (aContext.IsNull() || !aContext->XTModel) {
        return;
    }
    // The list holds plain pointers into the context's XT model, which aContext keeps alive during
    // the feed. With identifiers 5, 9 and 7 and no body for 9, it holds the bodies 5 and 7.
    ParaModelXDEG_SubshapeContext::BodyList aBodies;
    if (!aSubordinate.IsNull() && aSubordinate->BodyIds) {
        for (const int32_t anId : *aSubordinate->BodyIds) {
            const opencascade::handle<ParaBase_Entity> aBody = aContext->XTModel->FindBody (anId);
            if (const BODY* aNode = dynamic_cast<const BODY*> (aBody.get())) {
                aBodies.push_back (aNode);
            }
        }
    }
    // The address is passed even when the list is empty: a null pointer would mean every body of
    // the model, whereas a subordinate without identifiers selects none.
    FeedXT (aContext->XTModel, &aBodies, aContext);
    if (myParameters.JTImpl().myDiscardDataSegments) {
        const_cast<JTDS_XTBRepSegment&> (theSubordinate).Discard();
    }
}

Para_ReaderParameters JTModelXDEG_BRepRepresentationConverter::XTParameters() const
{
    // Concurrency and healing are the two options carried over; the others keep the XT reader's
    // defaults.
    Para_ReaderParameters aParameters;
    aParameters.ParaImpl().myConcurrency       = myParameters.Impl()->myConcurrency;
    aParameters.ParaImpl().myApplyShapeHealing = myParameters.Impl()->myApplyShapeHealing;
    return aParameters;
}

void JTModelXDEG_BRepRepresentationConverter::FeedXT (const std::shared_ptr<ParaBase_Model>&         theModel,
                                                      const ParaModelXDEG_SubshapeContext::BodyList* theBodies,
                                                      const opencascade::handle<JTE_XTBRepElement>&  theElement)
{
    // Stays null for a part without PMI. Otherwise it ties the part's context to the element,
    // under which ProcessSubshapes later resolves the associations.
    std::shared_ptr<ParaModelXDEG_SubshapeContext> aContext;
    if (myPMIContext) {
        aContext = std::make_shared<ParaPartPMIContext> (myPMIContext, theElement);
    }
    if (theBodies) {
        ParaModelXDEG_BRepRepresentationProvider::Feed (theModel, *theBodies, myName, XTParameters(), aContext, myInfo, myStatus, myRep,
                                                        myRepository);
    } else {
        ParaModelXDEG_BRepRepresentationProvider::Feed (theModel, myName, XTParameters(), aContext, myInfo, myStatus, myRep, myRepository);
    }
}

void JTModelXDEG_BRepRepresentationConverter::operator() (const JTDS_LWPASegment& theSegment)
{
    // Nothing is converted; the call is made for its side effect, letting the segment discard its
    // data when discarding is on.
    Element (theSegment);
}

void JTModelXDEG_BRepRepresentationConverter::operator() (const JTDS_ULPSegment& theSegment)
{
    // Called for the discard alone, as for LWPA segments.
    Element (theSegment);
}

void JTModelXDEG_BRepRepresentationConverter::Convert (const std::shared_ptr<JTBRep_Model>& theModel, const opencascade::handle<JTBase_Element>& theElement)
{
    const JTBRep_Model::RootVector& aRoots = JTBRepGTopo_GeneratorHelper::Roots (*theModel);
    const size_t                    aCount = static_cast<size_t> (aRoots.Length());
    if (aCount == 0) {
        return;
    }
    // Both vectors get their full size up front, so that each task writes just its own index and
    // needs no lock, and the root order survives whatever order the tasks finish in.
    std::vector<TopoDS_Shape> aShapes (aCount);
    JTModelXDEG_BodyRecords   aRecords (aCount);
    Base_ProgressScope        aScope (myStatus, -1.f);
    // Each root takes one unit of the range, so with 4 roots each one accounts for a quarter of
    // the progress.
    aScope.SetRange (0.f, static_cast<float> (aCount));
    const bool isHealing = myParameters.Impl()->myApplyShapeHealing;

    auto aConvert = [&] (size_t i) {
        // Checked as each root starts. After a cancel the remaining roots keep null shapes, while
        // those already converted are still added below.
        if (myStatus.WasCanceled()) {
            return;
        }
        Base_ProgressScope                            aRootScope (aScope, 1.f);
        const boost::shared_ptr<Base_GeneratorV2>     aGenerator = JTBRepGTopo_GeneratorHelper::CreateGenerator (theModel, myParameters, myInfo, myName);
        // Stored in the record because the PMI provider uses the records after this lambda has
        // returned.
        aRecords[i].Generator                                    = aGenerator;
        aGenerator->UnitCoef()                                   = myUnitCoef;
        aGenerator->ProgressStatus()                             = myStatus;
        // What the conversion loses stays with the representation, for
        // whoever asks after the one that converted it.
        if (const ModelData_BRepRepresentationImpl* aRepImpl = myRep.Impl()) {
            aGenerator->Impl().myErrors = aRepImpl->Errors();
        }
        const opencascade::handle<Standard_Transient>& aRoot     = aRoots.Value (static_cast<int> (i));
        opencascade::handle<Standard_Transient>        aResult;
        boost::intrusive_ptr<Base_Binder>              aBinder;
        Base_GDriverContext                            aContext (aGenerator.get());
        // A root that fails leaves its shape null and does not stop the others.
        if (!aGenerator->Impl().Paste (aRoot, aResult, aBinder, aContext, true)) {
            aGenerator->AddFail (aRoot, "Failed to convert a root");
            return;
        }
        const TopoDS_HShape* aHolder = dynamic_cast<const TopoDS_HShape*> (aResult.get());
        TopoDS_Shape         aShape  = aHolder ? aHolder->Shape() : TopoDS_Shape();
        if (isHealing && !aShape.IsNull()) {
            // healing that throws keeps the body as converted
            try {
                opencascade::handle<BRepTools_ReShape> aHistory;
                const TopoDS_Shape                     aHealed = FixShape (aShape, 1e-7, aRootScope, aHistory);
                // The shape and its history are replaced together, so that the record describes
                // the shape that is really added. A null result leaves both as they were.
                if (!aHealed.IsNull()) {
                    aShape              = aHealed;
                    aRecords[i].ReShape = aHistory;
                }
            } catch (const Standard_Failure& aFailure) {
                aGenerator->AddFailKeeping (aRoot, "Failed to heal body");
                VELTO_LOG_ERROR ("Healing failed, the body is kept as converted: " << aFailure.GetMessageString());
            } catch (const std::exception& anError) {
                aGenerator->AddFailKeeping (aRoot, "Failed to heal body");
                VELTO_LOG_ERROR ("Healing failed, the body is kept as converted: " << anError.what());
            }
        }
        aShapes[i] = aShape;
    };
    if (aCount >= 2 && myParameters.Impl()->myConcurrency) {
        // The bodies report in their order, as they do on one thread.
        Base_LoggerOrder        anOrder (aCount);
        tbb::task_group_context aContext;
        // Isolation keeps the calling thread, while it waits for the loop, from picking up
        // unrelated outer tasks and running them nested inside this conversion.
        tbb::this_task_arena::isolate ([&] {
            tbb::parallel_for (
                tbb::blocked_range<size_t> (0, aCount, 1),
                [&aConvert, &anOrder] (const tbb::blocked_range<size_t>& theRange) {
                    // The signal setting belongs to a thread, so it is made inside the task, on
                    // whichever worker runs it.
                    OSD::SetThreadLocalSignal (OSD::SignalMode(), false);
                    for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                        // The slot lives for the whole iteration and so covers everything that
                        // converting root i logs.
                        const Base_LoggerOrder::Slot aSlot (anOrder, i);
                        aConvert (i);
                    }
                },
                tbb::simple_partitioner(), aContext);
        });
    } else {
        for (size_t i = 0; i < aCount; ++i) {
            aConvert (i);
        }
    }
    // Runs on the calling thread once all roots are done, so the representation is not changed
    // concurrently. If the second of 3 roots failed, the first and third are added in that order.
    for (const TopoDS_Shape& aShape : aShapes) {
        if (!aShape.IsNull()) {
            myRep.Add (aShape);
        }
    }
    if (myPMIContext) {
        // The associations are resolved after the shapes have been added. The records keep an
        // entry for each root, failed ones included, so index i still means root i.
        const JTBRepShapeProvider aProvider (theModel, &aRecords);
        myPMIContext->ResolveAssociations (myRep, aProvider, theElement);
    }
}

ParaPartPMIContext::ParaPartPMIContext (const std::shared_ptr<JTModelXDEG_PartPMIContext>& theContext,
                                        const opencascade::handle<JTE_XTBRepElement>&      theElement)
    : myContext (theContext), myElement (theElement)
{}

ParaPartPMIContext::~ParaPartPMIContext() {}

void ParaPartPMIContext::ProcessSubshapes (ModelData_BRepRepresentation& theRep, const BodyList& theBodies, const BodyConversions& theConversions)
{
    if (!myContext) {
        return;
    }
    // Repacks the provider's pairs, in their order, into the same record type Convert uses, so
    // that XT and JT bodies share one way of resolving PMI. The records are passed by address and
    // have to last until ResolveAssociations returns.
    JTModelXDEG_BodyRecords aRecords;
    aRecords.reserve (theConversions.size());
    for (const BodyConversion& aConversion : theConversions) {
        aRecords.push_back (JTModelXDEG_BodyRecord{aConversion.first, aConversion.second});
    }
    const XTBRepShapesProvider aProvider (BodyList (theBodies), &aRecords);
    myContext->ResolveAssociations (theRep, aProvider, myElement);
}

} // namespace internal
} // namespace velto
