#ifndef _IGESModelG_BRepRepresentationProvider_HeaderFile
#define _IGESModelG_BRepRepresentationProvider_HeaderFile

#include <IGES_ReaderParameters.hxx>
#include <IGESBase_LevelCollector.hxx>
#include <IGESBase_SortedData.hxx>

#include <ModelData_BRepRepresentationImpl.hxx>

#include <memory>

namespace velto {
namespace internal {

class IGESBase_Model;
class ModelData_ModelImpl;

//! Converts the entities of one part when its B-rep is first needed: each
//! solid and point into a body of its own, the loose surfaces into one body
//! and the loose curves into another (converted in parallel), healing what
//! comes from trimmed and B-rep entities, then names, colours, layers and
//! properties onto the sub-shapes.
class VELTO_EXPORT IGESModelG_BRepRepresentationProvider : public ModelData_BRepRepresentationImpl::Provider
{
public:
    IGESModelG_BRepRepresentationProvider (ModelData_ModelImpl&                                          theModelImpl,
                                           const std::shared_ptr<IGESBase_Model>&                        theModel,
                                           const std::shared_ptr<IGESBase_SortedData>&                   theData,
                                           const IGES_ReaderParameters&                                  theParameters,
                                           const std::shared_ptr<IGESBase_LevelCollector::EntityLayerMap>& theLayers);
    ~IGESModelG_BRepRepresentationProvider() override;

    using ModelData_BRepRepresentationImpl::Provider::Feed;

    //! Fills the representation; a cancelled status leaves it unfilled (the
    //! conversion is thrown away and runs again on the next access).
    void Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const override;

private:
    ModelData_ModelImpl&                                     myModelImpl;
    std::shared_ptr<IGESBase_Model>                          myModel;
    std::shared_ptr<IGESBase_SortedData>                     myData;
    IGES_ReaderParameters                                    myParameters;
    std::shared_ptr<IGESBase_LevelCollector::EntityLayerMap> myLayers;
};

} // namespace internal
} // namespace velto

#endif
