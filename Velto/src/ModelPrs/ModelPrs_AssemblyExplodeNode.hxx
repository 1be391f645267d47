#ifndef _ModelPrs_AssemblyExplodeNode_HeaderFile
#define _ModelPrs_AssemblyExplodeNode_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Box.hxx>
#include <ModelPrs_View3dObject.hxx>

#include <vector>

namespace velto {
namespace internal {

//! One part or assembly of an exploded view, mirroring the model's structure.
//! A node owns its children and destroys them with itself.
struct VELTO_EXPORT ModelPrs_AssemblyExplodeNode
{
    ModelPrs_AssemblyExplodeNode() : myShiftScale (0.0), myParent (nullptr) {}
    ~ModelPrs_AssemblyExplodeNode();

    ModelPrs_AssemblyExplodeNode (const ModelPrs_AssemblyExplodeNode&)            = delete;
    ModelPrs_AssemblyExplodeNode& operator= (const ModelPrs_AssemblyExplodeNode&) = delete;

    //! Takes ownership of theChild and becomes its parent.
    ModelPrs_AssemblyExplodeNode* AddChild (ModelPrs_AssemblyExplodeNode* theChild);

    ModelPrs_View3dObject                      myPresentation; //!< may be null
    ModelData_Box                              myBox;          //!< in the coordinates objects are moved in
    double                                     myShiftScale;   //!< set by the explode helper
    ModelPrs_AssemblyExplodeNode*              myParent;
    std::vector<ModelPrs_AssemblyExplodeNode*> myChildren;
};

} // namespace internal
} // namespace velto

#endif
