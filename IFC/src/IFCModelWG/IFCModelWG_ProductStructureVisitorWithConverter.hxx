#ifndef _IFCModelWG_ProductStructureVisitorWithConverter_HeaderFile
#define _IFCModelWG_ProductStructureVisitorWithConverter_HeaderFile

#include <ModelData_Model.hxx>

namespace velto {
namespace internal {

class IFCModelWG_ProductStructureConverter;

//! The walk of the whole scene graph that builds the product structure:
//! every occurrence of every element reaches the converter.
class VELTO_EXPORT IFCModelWG_ProductStructureVisitorWithConverter : public ModelData_Model::ElementVisitor
{
public:
    explicit IFCModelWG_ProductStructureVisitorWithConverter (IFCModelWG_ProductStructureConverter& theConverter)
    : myConverter (&theConverter)
    {}

    void operator() (const ModelData_Part& thePart) override;
    bool VisitEnter (const ModelData_Assembly& theAssembly) override;
    void VisitLeave (const ModelData_Assembly& theAssembly) override;
    bool VisitEnter (const ModelData_Instance& theInstance) override;
    void VisitLeave (const ModelData_Instance& theInstance) override;

private:
    IFCModelWG_ProductStructureConverter* myConverter;
};

} // namespace internal
} // namespace velto

#endif
