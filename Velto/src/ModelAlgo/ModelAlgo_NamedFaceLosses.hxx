#ifndef _ModelAlgo_NamedFaceLosses_HeaderFile
#define _ModelAlgo_NamedFaceLosses_HeaderFile

#include <Base_Macro.hxx>
#include <Base_NoCopy.hxx>

#include <vector>

class TopoDS_Shape;

namespace velto {

class ModelData_Model;

namespace internal {

class ModelData_SceneGraphElementFilter;

//! While it lives, the faces the mesher leaves without a mesh in the bodies
//! of a model's parts are named one by one by its owner, a writer that
//! names each face its file lacks: the mesher then does not add its own
//! count of them, and each loss is told once. Only parts whose mesh is made
//! from their B-rep are taken; a body is known by its shared geometry, so
//! its placed copies are too. Meshing of other shapes, on any thread, still
//! logs its count.
class VELTO_EXPORT ModelAlgo_NamedFaceLosses : public Base_NoCopy
{
public:
    ModelAlgo_NamedFaceLosses (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter);
    ~ModelAlgo_NamedFaceLosses();

    //! Whether a living object names the lost faces of theBody.
    static bool IsNamed (const TopoDS_Shape& theBody);

private:
    std::vector<const void*> myBodies;
};

} // namespace internal
} // namespace velto

#endif
