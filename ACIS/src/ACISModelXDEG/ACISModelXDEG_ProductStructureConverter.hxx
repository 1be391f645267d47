#ifndef _ACISModelXDEG_ProductStructureConverter_HeaderFile
#define _ACISModelXDEG_ProductStructureConverter_HeaderFile

#include <ACIS_ReaderParameters.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_RWInfo.hxx>
#include <ModelData_ElementTarget.hxx>
#include <ModelG_ModelBuilder.hxx>

#include <memory>

namespace velto {
class ModelData_Model;
namespace internal {

class ACISBase_Entity;
class ACISBase_Model;

//! Makes the part of one ACIS root: named, placed and coloured after the
//! entity, with its other attributes as properties and a lazy B-rep.
class VELTO_EXPORT ACISModelXDEG_ProductStructureConverter
{
public:
    ACISModelXDEG_ProductStructureConverter (const std::shared_ptr<ACISBase_Model>& theModel, ModelData_Model& theTarget,
                                             const ACIS_ReaderParameters&           theParameters,
                                             const std::shared_ptr<Base_RWInfo>&    theRWInfo);

    Base_ProgressStatus& ProgressStatus() { return myProgress; }

    //! The part of a topological root; null for any other entity.
    opencascade::handle<ModelData_ElementTarget> Map (const ACISBase_Entity& theEntity);

    //! Connects the element to the model as a root.
    void operator() (const ACISBase_Entity& theEntity, const opencascade::handle<ModelData_ElementTarget>& theTarget, bool theIsNew);

    const std::shared_ptr<ACISBase_Model>& Model() const { return myModel; }

private:
    Base_ProgressStatus             myProgress;
    std::shared_ptr<ACISBase_Model> myModel;
    ModelG_ModelBuilder             myBuilder;
    ACIS_ReaderParameters           myParameters;
    std::shared_ptr<Base_RWInfo>    myRWInfo;
    ModelData_Model&                myTarget;
};

} // namespace internal
} // namespace velto

#endif
