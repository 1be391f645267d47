/*
 * Converts the B-rep segments of one part into a representation. The member Feed passes the stored
 * list, options and unit coefficient to the static Feed, which sets up one converter and runs it
 * over the segments in list order. Before that loop it decides whether the XT segments form a
 * shared set, where one segment without a body list serves as context for the others. Each
 * conversion runs inside a guard that turns an exception into a log entry and a failure count, so
 * a bad segment does not stop the rest.
 */
#include <JTModelXDEG_BRepRepresentationProvider.hxx>

#include <JTModelXDEG_BRepRepresentationConverter.hxx>
#include <JTModelXDEG_PartPMIContext.hxx>

#include <JTDS_XTBRepSegment.hxx>
#include <JTE_XTBRepElement.hxx>

#include <Base_ConversionErrors.hxx>
#include <Base_Logger.hxx>
#include <ModelData_BRepRepresentation.hxx>

#include <Standard_Failure.hxx>

#include <exception>
#include <functional>

namespace velto {
namespace internal {

// The repository is kept by reference and must outlive the provider. The unit coefficient starts
// at 1.0 and the PMI context empty, so both have to be set through UnitCoef() and SetPMIContext()
// before the first Feed to take effect.
JTModelXDEG_BRepRepresentationProvider::JTModelXDEG_BRepRepresentationProvider (const SegmentList&                  theSegments,
                                                                                const TCollection_ExtendedString&   theName,
                                                                                const JT_ReaderParameters&          theParameters,
                                                                                const std::shared_ptr<Base_RWInfo>& theInfo,
                                                                                ModelData_AppearanceRepository&     theRepository)
    : myName (theName), myUnitCoef (1.0), mySegments (theSegments), myParameters (theParameters), myInfo (theInfo), myRepository (theRepository)
{}

void JTModelXDEG_BRepRepresentationProvider::Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const
{
    Feed (mySegments, myName, myParameters, myPMIContext, myInfo, myUnitCoef, theStatus, theRep, myRepository);
}

void JTModelXDEG_BRepRepresentationProvider::Feed (const SegmentList&                                 theSegments,
                                                   const TCollection_ExtendedString&                  theName,
                                                   const JT_ReaderParameters&                         theParameters,
                                                   const std::shared_ptr<JTModelXDEG_PartPMIContext>& thePMIContext,
                                                   const std::shared_ptr<Base_RWInfo>&                theInfo,
                                                   double                                             theUnitCoef,
                                                   velto::Base_ProgressStatus&                        theStatus,
                                                   ModelData_BRepRepresentation&                      theRep,
                                                   ModelData_AppearanceRepository&                    theRepository)
{
    // One converter serves the whole list, so its progress status and unit coefficient are set
    // once, ahead of the first segment.
    JTModelXDEG_BRepRepresentationConverter aConverter (theName, theParameters, theInfo, thePMIContext, theRep, theRepository);
    aConverter.ProgressStatus() = theStatus;
    aConverter.UnitCoef()       = theUnitCoef;

    // nothing a segment's conversion throws reaches the model: the segment
    // is reported, in the representation's record too, and the others are
    // converted
    Base_ConversionErrors* const anErrors = theRep.Impl() ? theRep.Impl()->Errors().get() : nullptr;
    // The segment is passed beside the callable because the message names its id. The failure
    // counter is touched only when theInfo was given.
    auto aGuarded = [&] (const JTBase_DataSegment& theSegment, const std::function<void()>& theConversion) {
        try {
            theConversion();
        } catch (const Standard_Failure& aFailure) {
            VELTO_LOG_CONVERSION_ERROR (anErrors, "Failed to convert B-Rep data segment " << theSegment.SegmentId().ToString() << " of "
                                                                                          << theName << ": " << aFailure.GetMessageString());
            if (theInfo) {
                theInfo->myFailCount.fetch_add (1);
            }
        } catch (const std::exception& anError) {
            VELTO_LOG_CONVERSION_ERROR (anErrors, "Failed to convert B-Rep data segment " << theSegment.SegmentId().ToString() << " of "
                                                                                          << theName << ": " << anError.what());
            if (theInfo) {
                theInfo->myFailCount.fetch_add (1);
            }
        }
    };

    // Shared XT data: one segment holds the model (no body list), the
    // others list the bodies of it they stand for.
    const JTDS_XTBRepSegment* aContext = nullptr;
    size_t                    aNbXT    = 0;
    bool                      isMulti  = false;
    // A shared set needs a context and at least one segment that refers to it, so a shorter list
    // skips the count and aNbXT stays 0.
    if (theSegments.size() >= 2) {
        for (const opencascade::handle<JTBase_DataSegment>& aSegment : theSegments) {
            aNbXT += dynamic_cast<const JTDS_XTBRepSegment*> (aSegment.get()) ? 1 : 0;
        }
    }
    if (aNbXT >= 2) {
        bool isListed = true;
        for (const opencascade::handle<JTBase_DataSegment>& aSegment : theSegments) {
            const JTDS_XTBRepSegment* anXT = dynamic_cast<const JTDS_XTBRepSegment*> (aSegment.get());
            if (!anXT) {
                continue;
            }
            opencascade::handle<JTE_XTBRepElement> anElement;
            aGuarded (*anXT, [&] { anElement = opencascade::handle<JTE_XTBRepElement>::DownCast (anXT->Element()); });
            // A segment whose element could not be loaded leaves anElement null and counts as
            // having no list, just as an empty list does.
            const bool hasList = !anElement.IsNull() && anElement->BodyIds && !anElement->BodyIds->empty();
            // The first segment without a list becomes the context, and a second one makes the
            // roles ambiguous. Segments with (no list, 2 ids, 1 id) give isMulti true; (no list,
            // no list, 1 id) clears isListed and gives false.
            if (!hasList && !aContext) {
                aContext = anXT;
            } else if (!hasList) {
                isListed = false;
            }
        }
        isMulti = aContext && isListed;
        if (!isMulti) {
            VELTO_LOG_WARNING ("Part " << theName << " has " << aNbXT << " XT B-Rep data segments "
                                       << (aContext ? "of which several hold no body list" : "but none holds the shared XT model")
                                       << "; they are converted one by one");
        }
    }
    for (const opencascade::handle<JTBase_DataSegment>& aSegment : theSegments) {
        // The guard and the trace below dereference the handle, so null entries have to be dropped
        // first.
        if (aSegment.IsNull()) {
            continue;
        }
        if (isMulti) {
            // The context gets no conversion of its own, because its model is used through each
            // segment that lists bodies.
            if (aSegment.get() == aContext) {
                continue;
            }
            // Segments of other kinds in the same list fall through to the plain conversion below.
            if (const JTDS_XTBRepSegment* anXT = dynamic_cast<const JTDS_XTBRepSegment*> (aSegment.get())) {
                VELTO_LOG_TRACE ("Converting multi XT B-Rep data segments, context: " << aContext->SegmentId().ToString()
                                                                                     << ", subordinate: " << anXT->SegmentId().ToString());
                aGuarded (*anXT, [&] { aConverter.ConvertMultiXTBRep (*anXT, *aContext); });
                continue;
            }
        }
        VELTO_LOG_TRACE ("Converting B-Rep data segment, guid: " << aSegment->SegmentId().ToString());
        aGuarded (*aSegment, [&] { aSegment->Accept (aConverter); });
    }
}

} // namespace internal
} // namespace velto
