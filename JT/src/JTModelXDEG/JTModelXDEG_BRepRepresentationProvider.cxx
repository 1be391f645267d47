#include <JTModelXDEG_BRepRepresentationProvider.hxx>

#include <JTModelXDEG_BRepRepresentationConverter.hxx>
#include <JTModelXDEG_PartPMIContext.hxx>

#include <JTDS_XTBRepSegment.hxx>

#include <Base_Logger.hxx>

#include <Standard_Failure.hxx>

#include <exception>

namespace velto {
namespace internal {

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
    JTModelXDEG_BRepRepresentationConverter aConverter (theName, theParameters, theInfo, thePMIContext, theRep, theRepository);
    aConverter.ProgressStatus() = theStatus;
    aConverter.UnitCoef()       = theUnitCoef;
    for (const opencascade::handle<JTBase_DataSegment>& aSegment : theSegments) {
        if (aSegment.IsNull()) {
            continue;
        }
        VELTO_LOG_TRACE ("Converting B-Rep data segment, guid: " << aSegment->SegmentId().ToString());
        // nothing a segment's conversion throws reaches the model: the
        // segment is reported and the others are converted
        try {
            aSegment->Accept (aConverter);
        } catch (const Standard_Failure& aFailure) {
            VELTO_LOG_ERROR ("Failed to convert B-Rep data segment " << aSegment->SegmentId().ToString() << " of " << theName << ": "
                                                                    << aFailure.GetMessageString());
            if (theInfo) {
                theInfo->myFailCount.fetch_add (1);
            }
        } catch (const std::exception& anError) {
            VELTO_LOG_ERROR ("Failed to convert B-Rep data segment " << aSegment->SegmentId().ToString() << " of " << theName << ": "
                                                                    << anError.what());
            if (theInfo) {
                theInfo->myFailCount.fetch_add (1);
            }
        }
    }
}

} // namespace internal
} // namespace velto
