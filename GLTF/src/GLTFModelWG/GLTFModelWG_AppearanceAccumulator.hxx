#ifndef _GLTFModelWG_AppearanceAccumulator_HeaderFile
#define _GLTFModelWG_AppearanceAccumulator_HeaderFile

#include <ModelData_Appearance.hxx>

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

class GLTFBase_Document;
struct GLTFBase_MeshPrimitive;

//! The appearances along the path being visited (instances, part, vertex
//! set; null ones too), and the material made for each distinct appearance:
//! appearances equal in content share one material, made when the first of
//! them is met.
class VELTO_EXPORT GLTFModelWG_AppearanceAccumulator
{
public:
    GLTFModelWG_AppearanceAccumulator();

    void Push (const ModelData_Appearance& theAppearance);
    void Pop();

    //! The innermost appearance of the stack that is set; null when none is.
    ModelData_Appearance FindLastUsefulAppearance() const;

    //! FindLastUsefulAppearance, kept until the stack changes.
    ModelData_Appearance TryFindAppearance();

    //! Gives the primitive the material of the effective appearance, made
    //! now when no equal appearance had one; nothing without an appearance.
    void TryAddMaterial (GLTFBase_MeshPrimitive& thePrimitive, GLTFBase_Document& theDocument);

    //! The appearances materials were made of, in the order they were made.
    const std::vector<ModelData_Appearance>& Converted() const { return myConverted; }

private:
    std::vector<ModelData_Appearance>                                               myConverted;
    std::unordered_map<ModelData_Appearance, std::string, ModelData_AppearanceHash> myMaterialCache;
    std::deque<ModelData_Appearance>                                                myStack;
    ModelData_Appearance                                                            myCurrent;
    bool                                                                            myIsCurrentKnown;
};

} // namespace internal
} // namespace velto

#endif
