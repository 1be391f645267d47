/*
 * Keeps a stack of appearances and gives primitives a material made from the innermost one that is
 * not null. Each Push needs its Pop, and both drop the remembered lookup, which TryFindAppearance
 * makes again on demand. TryAddMaterial then reuses the material id of an equal appearance or has
 * the converter make a new one.
 */
#include <GLTFModelWG_AppearanceAccumulator.hxx>

#include <GLTFBase_Document.hxx>
#include <GLTFModelWG_AppearanceConverter.hxx>

namespace velto {
namespace internal {

GLTFModelWG_AppearanceAccumulator::GLTFModelWG_AppearanceAccumulator()
: myIsCurrentKnown (false)
{}

void GLTFModelWG_AppearanceAccumulator::Push (const ModelData_Appearance& theAppearance)
{
    myStack.push_back (theAppearance);
    myCurrent        = ModelData_Appearance();
    myIsCurrentKnown = false;
}

void GLTFModelWG_AppearanceAccumulator::Pop()
{
    if (!myStack.empty()) {
        myStack.pop_back();
    }
    myCurrent        = ModelData_Appearance();
    myIsCurrentKnown = false;
}

ModelData_Appearance GLTFModelWG_AppearanceAccumulator::FindLastUsefulAppearance() const
{
    // Searches from the top down: with red, null, blue, null pushed in that order the result is
    // blue, and after two pops it is red.
    for (auto anIt = myStack.rbegin(); anIt != myStack.rend(); ++anIt) {
        if (!anIt->IsNull()) {
            return *anIt;
        }
    }
    return ModelData_Appearance();
}

ModelData_Appearance GLTFModelWG_AppearanceAccumulator::TryFindAppearance()
{
    if (!myIsCurrentKnown) {
        myCurrent        = FindLastUsefulAppearance();
        // A separate flag is needed because null is a valid result: it too is remembered and not
        // searched for again.
        myIsCurrentKnown = true;
    }
    return myCurrent;
}

void GLTFModelWG_AppearanceAccumulator::TryAddMaterial (GLTFBase_MeshPrimitive& thePrimitive, GLTFBase_Document& theDocument)
{
    const ModelData_Appearance anAppearance = TryFindAppearance();
    if (anAppearance.IsNull()) {
        return;
    }
    const auto anIt = myMaterialCache.find (anAppearance);
    if (anIt != myMaterialCache.end()) {
        // The id is handed out without a look at theDocument, so one accumulator must serve a
        // single document.
        thePrimitive.myMaterialId = anIt->second;
        return;
    }
    GLTFModelWG_AppearanceConverter::Convert (anAppearance, thePrimitive, theDocument);
    myMaterialCache.emplace (anAppearance, thePrimitive.myMaterialId);
    myConverted.push_back (anAppearance);
}

} // namespace internal
} // namespace velto
