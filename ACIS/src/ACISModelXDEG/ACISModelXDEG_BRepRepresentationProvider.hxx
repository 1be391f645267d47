#ifndef _ACISModelXDEG_BRepRepresentationProvider_HeaderFile
#define _ACISModelXDEG_BRepRepresentationProvider_HeaderFile

#include <ACIS_ReaderParameters.hxx>
#include <Base_RWInfo.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>

#include <BRepTools_ReShape.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TopoDS_Shape.hxx>

#include <boost/shared_ptr.hpp>

#include <memory>

namespace velto {
namespace internal {

class ModelData_AppearanceRepository;

class ACISBase_Entity;
class ACISBase_Model;
class Base_GeneratorV2;

//! Fills a part's B-rep representation from its ACIS root entity when it is
//! first needed: the body is converted through a generator of its own (its
//! vertices, edges and faces first, in parallel), healed, and the names,
//! colours and properties of its entities go to the resulting sub-shapes.
class VELTO_EXPORT ACISModelXDEG_BRepRepresentationProvider : public ModelData_BRepRepresentationImpl::Provider
{
public:
    ACISModelXDEG_BRepRepresentationProvider (const std::shared_ptr<ACISBase_Model>&      theModel,
                                              const opencascade::handle<ACISBase_Entity>& theRoot,
                                              const TCollection_ExtendedString&           theName,
                                              const ACIS_ReaderParameters&                theParameters,
                                              const std::shared_ptr<Base_RWInfo>&         theRWInfo,
                                              ModelData_AppearanceRepository&             theRepository);
    ~ACISModelXDEG_BRepRepresentationProvider() override;

    ACISModelXDEG_BRepRepresentationProvider (const ACISModelXDEG_BRepRepresentationProvider&)            = delete;
    ACISModelXDEG_BRepRepresentationProvider& operator= (const ACISModelXDEG_BRepRepresentationProvider&) = delete;

    //! The length coefficient of this body's conversion.
    double  UnitCoef() const { return myUnitCoef; }
    double& UnitCoef() { return myUnitCoef; }

    //! theRoot converted and healed as a read of its file makes it, its
    //! lengths scaled by theUnitCoef: theShape, theGenerator (each entity's
    //! result) and theHistory (the healing's record, null without healing).
    //! False when theRoot converts into nothing.
    static bool Read (const std::shared_ptr<ACISBase_Model>&      theModel,
                      const opencascade::handle<ACISBase_Entity>& theRoot,
                      const TCollection_ExtendedString&           theName,
                      const ACIS_ReaderParameters&                theParameters,
                      double                                      theUnitCoef,
                      Base_ProgressStatus&                        theStatus,
                      boost::shared_ptr<Base_GeneratorV2>&        theGenerator,
                      TopoDS_Shape&                               theShape,
                      opencascade::handle<BRepTools_ReShape>&     theHistory,
                      const std::shared_ptr<Base_ConversionErrors>& theErrors = {});

    using ModelData_BRepRepresentationImpl::Provider::Feed;
    void Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const override;

private:
    std::shared_ptr<Base_RWInfo>         myRWInfo;
    TCollection_ExtendedString           myName;
    double                               myUnitCoef;
    std::shared_ptr<ACISBase_Model>      myModel;
    opencascade::handle<ACISBase_Entity> myRoot;
    ACIS_ReaderParameters                myParameters;
    ModelData_AppearanceRepository&      myRepository;
};

} // namespace internal
} // namespace velto

#endif
