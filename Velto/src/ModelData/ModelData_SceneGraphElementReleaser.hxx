#ifndef _ModelData_SceneGraphElementReleaser_HeaderFile
#define _ModelData_SceneGraphElementReleaser_HeaderFile

#include <ModelData_SceneGraphElement.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Releases the children of elements one after the other instead of one
//! inside the other: an assembly or an instance that goes away hands its
//! children to the releaser of the outermost such destruction on the
//! thread, which lets them go after it. A chain of any depth is then freed
//! with a stack of constant depth.
class ModelData_SceneGraphElementReleaser
{
public:
    ModelData_SceneGraphElementReleaser();
    ~ModelData_SceneGraphElementReleaser();

    ModelData_SceneGraphElementReleaser (const ModelData_SceneGraphElementReleaser&) = delete;
    ModelData_SceneGraphElementReleaser& operator= (const ModelData_SceneGraphElementReleaser&) = delete;

    //! Takes the element's handle (theElement becomes null) to release later.
    void Defer (ModelData_SceneGraphElement& theElement);

private:
    std::vector<ModelData_SceneGraphElement>* myQueue;
    std::vector<ModelData_SceneGraphElement>  myOwnQueue;
    bool                                      myIsOutermost;
};

} // namespace internal
} // namespace velto

#endif
