#ifndef _STEPModelWG_ProductStructureVisitorWithConverter_HeaderFile
#define _STEPModelWG_ProductStructureVisitorWithConverter_HeaderFile

#include <ModelData_Model.hxx>
#include <STEPModelWG_ProductStructureConverter.hxx>

#include <unordered_map>

namespace velto {
namespace internal {

//! The one walk of the scene graph after the parts are converted: maps each
//! assembly and instance the first time it is met and lets the converter
//! link and place the results. Below an element met before it does not go.
class VELTO_EXPORT STEPModelWG_ProductStructureVisitorWithConverter : public ModelData_Model::ElementVisitor
{
public:
    explicit STEPModelWG_ProductStructureVisitorWithConverter (STEPModelWG_ProductStructureConverter& theConverter)
    : myConverter (theConverter)
    {}

    void operator() (const ModelData_Part& thePart) override;
    bool VisitEnter (const ModelData_Assembly& theAssembly) override;
    void VisitLeave (const ModelData_Assembly& theAssembly) override;
    bool VisitEnter (const ModelData_Instance& theInstance) override;
    void VisitLeave (const ModelData_Instance& theInstance) override;

private:
    typedef STEPModelWG_ProductStructureConverter::ResultPtr ResultPtr;

    //! The element's result, mapped on first meeting; theIsNew tells which.
    template <typename E>
    const ResultPtr& Find (const E& theElement, bool& theIsNew);

private:
    std::unordered_map<ModelData_BaseObject, ResultPtr, ModelData_BaseObjectHash> myResults;
    STEPModelWG_ProductStructureConverter&                                        myConverter;
};

} // namespace internal
} // namespace velto

#endif
