/*
 * Copies a scene graph during a visitor walk, passing each part through the filter. myParents is a
 * stack of the copies under construction: entering an assembly or instance pushes one, leaving
 * pops it and attaches it to the new top, or to the model if the stack is empty. myCopies maps
 * source elements to their copies so that shared parts and assemblies stay shared. Dropping works
 * upwards: a null part leaves its instance without a reference, and an assembly without instances
 * is not attached either.
 */
#include <ModelSimplifier_ModelProcessor.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelSimplifier_PartProcessor.hxx>

namespace velto {
namespace internal {

ModelSimplifier_ModelProcessor::ModelSimplifier_ModelProcessor (ModelSimplifier_PartProcessor& theFilter)
    : myResult (Base_UTF16String()),
      myFilter (&theFilter)
{
}

bool ModelSimplifier_ModelProcessor::VisitEnter (const ModelData_Assembly& theAssembly)
{
    const auto aFound = myCopies.find (theAssembly);
    if (aFound != myCopies.end()) {
        // Met again through another instance: the one copy is shared.
        myParents.push_back (aFound->second);
        return false;
    }
    const ModelData_Assembly aCopy (theAssembly.Name());
    // Instances are added through the stack entry while later visits take the map entry, so both
    // have to stand for the same assembly.
    myCopies.emplace (theAssembly, aCopy);
    myParents.push_back (aCopy);
    return true;
}

void ModelSimplifier_ModelProcessor::VisitLeave (const ModelData_Assembly& theAssembly)
{
    ModelData_SceneGraphElement aCopy = myParents.back();
    myParents.pop_back();
    // Checked before the attributes are copied, so a dropped assembly adds no layers to the
    // result. Its empty copy stays in myCopies, and later instances of it are dropped the same
    // way.
    if (static_cast<const ModelData_Assembly&> (aCopy).NumberOfInstances() == 0) {
        return; // everything below was dropped
    }
    CopyAttributes (theAssembly, aCopy);
    Attach (aCopy);
}

bool ModelSimplifier_ModelProcessor::VisitEnter (const ModelData_Instance& theInstance)
{
    ModelData_Instance aCopy (theInstance.Name());
    if (theInstance.HasTransformation()) {
        aCopy.SetTransformation (theInstance.Transformation());
    }
    myParents.push_back (aCopy);
    return true;
}

void ModelSimplifier_ModelProcessor::VisitLeave (const ModelData_Instance& theInstance)
{
    ModelData_SceneGraphElement aCopy = myParents.back();
    myParents.pop_back();
    // Still null when neither a part nor an assembly was attached below this instance.
    if (static_cast<const ModelData_Instance&> (aCopy).Reference().IsNull()) {
        return; // what it placed was dropped
    }
    CopyAttributes (theInstance, aCopy);
    if (myParents.empty()) {
        // An instance that is itself a root stays a root.
        myResult.AddRoot (aCopy);
    } else {
        // The cast is unchecked: below the root level, an instance must have an assembly as its
        // parent.
        static_cast<ModelData_Assembly&> (myParents.back()).AddInstance (static_cast<const ModelData_Instance&> (aCopy));
    }
}

void ModelSimplifier_ModelProcessor::operator() (const ModelData_Part& thePart)
{
    auto aFound = myCopies.find (thePart);
    if (aFound == myCopies.end()) {
        // The filter runs once per source part. A null result is stored as well, so a fully hidden
        // part is not filtered again for its next instance.
        aFound = myCopies.emplace (thePart, (*myFilter) (thePart)).first;
    }
    ModelData_SceneGraphElement aCopy = aFound->second;
    if (aCopy.IsNull()) {
        return;
    }
    // The filter builds its part from geometry alone, so the name is set here.
    aCopy.SetName (thePart.Name());
    CopyAttributes (thePart, aCopy);
    Attach (aCopy);
}

void ModelSimplifier_ModelProcessor::Attach (const ModelData_SceneGraphElement& theCopy)
{
    if (myParents.empty()) {
        myResult.AddRoot (theCopy);
    } else {
        // A part or assembly can hang only under an instance, so the top of the stack must be one;
        // the cast does not check it.
        static_cast<ModelData_Instance&> (myParents.back()).SetReference (theCopy);
    }
}

void ModelSimplifier_ModelProcessor::CopyAttributes (const ModelData_SceneGraphElement& theSource,
                                                     ModelData_SceneGraphElement& theTarget)
{
    const ModelData_Appearance anAppearance = theSource.Appearance();
    if (!anAppearance.IsNull()) {
        theTarget.SetAppearance (anAppearance);
    }
    const ModelData_PropertyTable aProperties = theSource.Properties();
    if (!aProperties.IsNull()) {
        theTarget.AddProperties (aProperties);
    }
    for (ModelData_SceneGraphElement::LayerIterator anIt (theSource); anIt.HasNext();) {
        const ModelData_Layer aLayer = anIt.Next();
        theTarget.AddToLayer (aLayer);
        // The set admits a layer once, and the vector keeps the order in which layers were first
        // met.
        if (myLayerSet.insert (aLayer).second) {
            myLayers.push_back (aLayer);
        }
    }
}

ModelData_Model ModelSimplifier_ModelProcessor::Result()
{
    // The layers go into myResult itself, so a second call would add the whole list again.
    for (const ModelData_Layer& aLayer : myLayers) {
        myResult.AddLayer (aLayer);
    }
    return myResult;
}

} // namespace internal
} // namespace velto
