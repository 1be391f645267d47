#ifndef _IGESModelWG_SceneGraphVisitorWithConverter_HeaderFile
#define _IGESModelWG_SceneGraphVisitorWithConverter_HeaderFile

#include <IGESModelWG_SceneGraphConverter.hxx>

#include <ModelData_Model.hxx>

#include <unordered_map>

namespace velto {
namespace internal {

//! The one walk of the scene graph after the parts are converted: maps each
//! element the first time it is met and lets the converter link the
//! results; below an assembly or instance met before it does not go.
class VELTO_EXPORT IGESModelWG_SceneGraphVisitorWithConverter : public ModelData_Model::ElementVisitor
{
public:
    explicit IGESModelWG_SceneGraphVisitorWithConverter (IGESModelWG_SceneGraphConverter& theConverter) : myConverter (theConverter) {}

    void operator() (const ModelData_Part& thePart) override;
    bool VisitEnter (const ModelData_Assembly& theAssembly) override;
    void VisitLeave (const ModelData_Assembly& theAssembly) override;
    bool VisitEnter (const ModelData_Instance& theInstance) override;
    void VisitLeave (const ModelData_Instance& theInstance) override;

private:
    typedef IGESModelWG_SceneGraphConverter::ResultPtr ResultPtr;

    template <typename E>
    ResultPtr Find (const E& theElement, bool& theIsNew);

private:
    std::unordered_map<ModelData_BaseObject, ResultPtr, ModelData_BaseObjectHash> myResults;
    IGESModelWG_SceneGraphConverter&                                              myConverter;
};

} // namespace internal
} // namespace velto

#endif
