/*
 * Keeps the appearances met on the way down a model as a stack and gives the Phong material that
 * applies at the current depth. Push and Pop only drop the remembered answer; the next
 * GetCurentPhong searches the stack again, then asks the map before it has a new material
 * converted.
 */
#include <FBXModelWG_AppearanceAccumulator.hxx>

#include <FBXModelWG_AppearanceConverter.hxx>

namespace velto {
namespace internal {

FBXModelWG_AppearanceAccumulator::FBXModelWG_AppearanceAccumulator (FBXBase_Model& theScene)
: myScene (&theScene), myIsCurrentKnown (false)
{}

void FBXModelWG_AppearanceAccumulator::Push (const ModelData_Appearance& theAppearance)
{
    myStack.push_back (theAppearance);
    myCurrent        = ModelData_Appearance();
    myIsCurrentKnown = false;
}

void FBXModelWG_AppearanceAccumulator::Pop()
{
    if (!myStack.empty()) {
        myStack.pop_back();
    }
    myCurrent        = ModelData_Appearance();
    myIsCurrentKnown = false;
}

ModelData_Appearance FBXModelWG_AppearanceAccumulator::FindLastUsefulAppearance() const
{
    // Read from the top down, so an appearance without Phong data lets the one below it apply:
    // with a coloured one pushed first and a null one after it, the coloured one is returned.
    for (auto anIt = myStack.rbegin(); anIt != myStack.rend(); ++anIt) {
        if (FBXModelWG_AppearanceConverter::ContainsPhongData (*anIt)) {
            return *anIt;
        }
    }
    return ModelData_Appearance();
}

FBXBase_SurfaceMaterial* FBXModelWG_AppearanceAccumulator::GetCurentPhong()
{
    if (!myIsCurrentKnown) {
        myCurrent        = FindLastUsefulAppearance();
        myIsCurrentKnown = true;
    }
    // Null here means that the whole stack held no Phong data; such a result is remembered too,
    // and no material is made for it.
    if (myCurrent.IsNull()) {
        return nullptr;
    }
    const auto anIt = myMaterials.find (myCurrent);
    if (anIt != myMaterials.end()) {
        return anIt->second;
    }
    FBXBase_SurfaceMaterial* aMaterial = FBXModelWG_AppearanceConverter::Convert (myCurrent, *myScene);
    myMaterials.emplace (myCurrent, aMaterial);
    return aMaterial;
}

} // namespace internal
} // namespace velto
