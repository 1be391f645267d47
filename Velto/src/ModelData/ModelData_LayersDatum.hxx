#ifndef _ModelData_LayersDatum_HeaderFile
#define _ModelData_LayersDatum_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_Datum.hxx>

#include <vector>

namespace velto {
namespace internal {

class ModelData_LayerImpl;

//! The layers that contain an element or a subshape, in the order it joined
//! them, each once. The pointers hold no reference: a layer takes itself out
//! of its members' lists when it is destroyed.
class VELTO_EXPORT ModelData_LayersDatum
    : public ModelData_ValueDatum<std::vector<ModelData_LayerImpl*, Base_Allocator<ModelData_LayerImpl*> > >
{
public:
    typedef std::vector<ModelData_LayerImpl*, Base_Allocator<ModelData_LayerImpl*> > LayerList;

    ModelData_LayersDatum() {}

    static const Standard_GUID& GetTypeGuid();
    const Standard_GUID& TypeGuid() const override;
};

} // namespace internal
} // namespace velto

#endif
