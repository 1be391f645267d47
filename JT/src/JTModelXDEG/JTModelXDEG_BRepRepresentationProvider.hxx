#ifndef _JTModelXDEG_BRepRepresentationProvider_HeaderFile
#define _JTModelXDEG_BRepRepresentationProvider_HeaderFile

#include <JTBase_DataSegment.hxx>
#include <JT_ReaderParameters.hxx>

#include <Base_RWInfo.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>

#include <TCollection_ExtendedString.hxx>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

class JTModelXDEG_PartPMIContext;
class ModelData_AppearanceRepository;

//! Fills a part's B-rep representation from its JT B-rep, wireframe and XT
//! B-rep segments when it is first needed, and attaches the part's PMI to
//! the new sub-shapes. Parts whose XT data is shared (one segment holds the
//! model, the others list the bodies they use) are converted body list by
//! body list. Nothing a conversion throws leaves Feed: it is logged and
//! counted as a failure, the representation keeping what was added.
class VELTO_EXPORT JTModelXDEG_BRepRepresentationProvider : public ModelData_BRepRepresentationImpl::Provider
{
public:
    typedef std::vector<opencascade::handle<JTBase_DataSegment> > SegmentList;

    JTModelXDEG_BRepRepresentationProvider (const SegmentList&                  theSegments,
                                            const TCollection_ExtendedString&   theName,
                                            const JT_ReaderParameters&          theParameters,
                                            const std::shared_ptr<Base_RWInfo>& theInfo,
                                            ModelData_AppearanceRepository&     theRepository);

    JTModelXDEG_BRepRepresentationProvider (const JTModelXDEG_BRepRepresentationProvider&)            = delete;
    JTModelXDEG_BRepRepresentationProvider& operator= (const JTModelXDEG_BRepRepresentationProvider&) = delete;

    //! The length coefficient of the part's own units (1 by default).
    double  UnitCoef() const { return myUnitCoef; }
    double& UnitCoef() { return myUnitCoef; }

    void SetPMIContext (const std::shared_ptr<JTModelXDEG_PartPMIContext>& theContext) { myPMIContext = theContext; }
    bool HasPMIAssociations() const { return static_cast<bool> (myPMIContext); }

    const SegmentList& Segments() const { return mySegments; }

    using ModelData_BRepRepresentationImpl::Provider::Feed;
    void Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const override;

    static void Feed (const SegmentList&                                 theSegments,
                      const TCollection_ExtendedString&                  theName,
                      const JT_ReaderParameters&                         theParameters,
                      const std::shared_ptr<JTModelXDEG_PartPMIContext>& thePMIContext,
                      const std::shared_ptr<Base_RWInfo>&                theInfo,
                      double                                             theUnitCoef,
                      velto::Base_ProgressStatus&                        theStatus,
                      ModelData_BRepRepresentation&                      theRep,
                      ModelData_AppearanceRepository&                    theRepository);

private:
    TCollection_ExtendedString                  myName;
    double                                      myUnitCoef;
    SegmentList                                 mySegments;
    JT_ReaderParameters                         myParameters;
    std::shared_ptr<Base_RWInfo>                myInfo;
    ModelData_AppearanceRepository&             myRepository;
    std::shared_ptr<JTModelXDEG_PartPMIContext> myPMIContext;
};

} // namespace internal
} // namespace velto

#endif
