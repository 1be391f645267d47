#ifndef _ParaModelXDEWG_SceneGraphVisitorWithConverter_HeaderFile
#define _ParaModelXDEWG_SceneGraphVisitorWithConverter_HeaderFile

#include <ModelData_Model.hxx>
#include <ParaModelXDEWG_SceneGraphConverter.hxx>

#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>

#include <unordered_map>

namespace velto {
namespace internal {

//! The walk of the scene graph after the parts are converted: maps each
//! element once and lets the converter link the nodes; an assembly or an
//! instance met before is linked again but not walked below.
class VELTO_EXPORT ParaModelXDEWG_SceneGraphVisitorWithConverter : public ModelData_Model::ElementVisitor
{
public:
    explicit ParaModelXDEWG_SceneGraphVisitorWithConverter (ParaModelXDEWG_SceneGraphConverter& theConverter);
    ~ParaModelXDEWG_SceneGraphVisitorWithConverter() override;

    void operator() (const ModelData_Part& thePart) override;
    bool VisitEnter (const ModelData_Assembly& theAssembly) override;
    void VisitLeave (const ModelData_Assembly& theAssembly) override;
    bool VisitEnter (const ModelData_Instance& theInstance) override;
    void VisitLeave (const ModelData_Instance& theInstance) override;

private:
    template <typename E>
    opencascade::handle<Standard_Transient> Find (const E& theElement, bool& theIsFirst);

    typedef std::pair<const ModelData_BaseObject, opencascade::handle<Standard_Transient>> Entry;
    typedef std::unordered_map<ModelData_BaseObject, opencascade::handle<Standard_Transient>, ModelData_BaseObjectHash,
                               std::equal_to<ModelData_BaseObject>, NCollection_StdAllocator<Entry>>
        MemoMap;

    opencascade::handle<NCollection_IncAllocator> myAllocator;
    MemoMap                                       myNodes;
    ParaModelXDEWG_SceneGraphConverter&           myConverter;
};

} // namespace internal
} // namespace velto

#endif
