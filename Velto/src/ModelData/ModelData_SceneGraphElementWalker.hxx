#ifndef _ModelData_SceneGraphElementWalker_HeaderFile
#define _ModelData_SceneGraphElementWalker_HeaderFile

#include <ModelData_Model.hxx>

namespace velto {
namespace internal {

class ModelData_SceneGraphElementImpl;

//! The depth-first visit of an element and everything below it, as
//! ModelData_SceneGraphElement::Accept gives it: each element below the
//! start is fed before it is visited. The walk keeps its path on the heap,
//! not on the call stack: a file may nest its structure as deep as its
//! bytes allow.
class ModelData_SceneGraphElementWalker
{
public:
    static void Walk (ModelData_SceneGraphElementImpl& theElement, ModelData_Model::ElementVisitor& theVisitor);
};

} // namespace internal
} // namespace velto

#endif
