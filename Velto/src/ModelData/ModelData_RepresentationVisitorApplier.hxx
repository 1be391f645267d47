#ifndef _ModelData_RepresentationVisitorApplier_HeaderFile
#define _ModelData_RepresentationVisitorApplier_HeaderFile

#include <ModelData_Part.hxx>

#include <memory>

namespace velto {

class Base_ProgressStatus;
class ModelData_Model;
class ModelData_RepresentationSelector;
class ModelData_SceneGraphElement;

namespace internal {

class ModelData_RepresentationVisitorWithAccessManager;
class ModelData_SceneGraphElementFilter;

//! Applies a representation visitor to the selected representations of
//! every distinct part under a model or an element that the filter accepts:
//! one task per part when asked to run concurrently, else in order on the
//! calling thread, with progress and cancellation. In concurrent mode the
//! visitor is called from several threads at once.
class VELTO_EXPORT ModelData_RepresentationVisitorApplier
{
public:
    static void Apply (const ModelData_Model& theModel,
                       const ModelData_SceneGraphElementFilter& theFilter,
                       ModelData_Part::RepresentationVisitor& theVisitor,
                       const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                       bool theConcurrent,
                       const velto::Base_ProgressStatus& theStatus);

    static void Apply (const ModelData_SceneGraphElement& theElement,
                       const ModelData_SceneGraphElementFilter& theFilter,
                       ModelData_Part::RepresentationVisitor& theVisitor,
                       const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                       bool theConcurrent,
                       const velto::Base_ProgressStatus& theStatus);

    //! The background pass of a representation accessor: always parallel,
    //! reporting no progress.
    static void Apply (const ModelData_Model& theModel,
                       const ModelData_SceneGraphElementFilter& theFilter,
                       ModelData_RepresentationVisitorWithAccessManager& theVisitor,
                       const std::shared_ptr<ModelData_RepresentationSelector>& theSelector);

    static void Apply (const ModelData_SceneGraphElement& theElement,
                       const ModelData_SceneGraphElementFilter& theFilter,
                       ModelData_RepresentationVisitorWithAccessManager& theVisitor,
                       const std::shared_ptr<ModelData_RepresentationSelector>& theSelector);
};

} // namespace internal
} // namespace velto

#endif
