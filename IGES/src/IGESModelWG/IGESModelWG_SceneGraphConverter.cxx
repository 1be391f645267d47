/*
 * Links the results of a depth-first walk into the product structure. Two stacks hold the open
 * assemblies and the open instances: a part or assembly gives its definition to the innermost open
 * instance, and an instance being left adds its entity to the innermost open assembly. Data thus
 * flows upward, children before parents. What has a definition but nothing open to take it becomes
 * a root. Enter and leave calls must pair up, since a leave pops what its enter pushed.
 */
#include <IGESModelWG_SceneGraphConverter.hxx>

#include <IGESBase_AttributeHelper.hxx>
#include <IGESBase_EntityHelper.hxx>
#include <IGESWGTopo_SharedGeneratorContext.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Transformation.hxx>

namespace velto {
namespace internal {

IGESModelWG_SceneGraphConverter::ResultPtr IGESModelWG_SceneGraphConverter::Map (const ModelData_Part& thePart)
{
    std::shared_ptr<IGESModelWG_ProductConversionResult> aResult = std::make_shared<IGESModelWG_ProductConversionResult> (thePart.Name());
    // A part with nothing written has no subfigure, and no instance places it.
    const PartMap::const_iterator aFound = myParts.find (thePart);
    if (aFound != myParts.end() && aFound->second) {
        aResult->definition = aFound->second;
        // Done while mapping and not while visiting, so a part placed many times gets its
        // attributes once as long as it is mapped once.
        IGESBase_AttributeHelper::ConvertAttributes (thePart, *aResult->definition, myShared);
    }
    return aResult;
}

IGESModelWG_SceneGraphConverter::ResultPtr IGESModelWG_SceneGraphConverter::Map (const ModelData_Assembly& theAssembly)
{
    return std::make_shared<IGESModelWG_ProductConversionResult> (theAssembly.Name());
}

IGESModelWG_SceneGraphConverter::ResultPtr IGESModelWG_SceneGraphConverter::Map (const ModelData_Instance& theInstance)
{
    return std::make_shared<IGESModelWG_InstanceConversionResult> (theInstance.Name());
}

// Wraps a definition in an instance that moves nothing: no translation, scale 1 and no matrix.
void IGESModelWG_SceneGraphConverter::AddRoot (const boost::intrusive_ptr<IGESSchema_SubfigureDefinition>& theDefinition)
{
    boost::intrusive_ptr<IGESSchema_SingularSubfigureInstance> aRoot (new IGESSchema_SingularSubfigureInstance());
    aRoot->definition  = theDefinition;
    aRoot->translation = { 0., 0., 0. };
    aRoot->scale       = 1.0;
    myRoots.push_back (aRoot);
}

void IGESModelWG_SceneGraphConverter::operator() (const ModelData_Part& thePart, const ResultPtr& theResult, bool)
{
    const std::shared_ptr<IGESModelWG_ProductConversionResult> aPart =
        std::static_pointer_cast<IGESModelWG_ProductConversionResult> (theResult);
    if (!myInstances.empty()) {
        // A null definition is passed on too; it makes the instance vanish when it is left.
        myInstances.back()->definition = aPart->definition;
        const IGESSchema_BaseEntity::ColorType aColour = IGESBase_AttributeHelper::ConvertColor (thePart.Appearance());
        if (!IGESBase_EntityHelper::IsColorNull (aColour)) {
            myInstances.back()->colour = aColour;
        }
        return;
    }
    if (aPart->definition) {
        AddRoot (aPart->definition);
    }
}

void IGESModelWG_SceneGraphConverter::VisitEnter (const ModelData_Assembly&, const ResultPtr& theResult, bool)
{
    myProducts.push_back (std::static_pointer_cast<IGESModelWG_ProductConversionResult> (theResult));
}

void IGESModelWG_SceneGraphConverter::VisitEnter (const ModelData_Instance&, const ResultPtr& theResult, bool)
{
    myInstances.push_back (std::static_pointer_cast<IGESModelWG_InstanceConversionResult> (theResult));
}

void IGESModelWG_SceneGraphConverter::VisitLeave (const ModelData_Assembly& theAssembly, const ResultPtr& theResult)
{
    const std::shared_ptr<IGESModelWG_ProductConversionResult> anAssembly =
        std::static_pointer_cast<IGESModelWG_ProductConversionResult> (theResult);
    // An assembly met again already has its definition and is not built twice. One without
    // instances gets none, so the instances that place it are left out, and a parent holding only
    // those stays empty in turn.
    if (!anAssembly->definition && !anAssembly->instances.empty()) {
        anAssembly->Init();
        IGESBase_AttributeHelper::ConvertAttributes (theAssembly, *anAssembly->definition, myShared);
    }
    if (!myInstances.empty()) {
        myInstances.back()->definition = anAssembly->definition;
    } else if (anAssembly->definition) {
        AddRoot (anAssembly->definition);
    }
    // The pop comes before the enclosing instance is left, so that the top of the stack is then
    // the parent assembly.
    if (!myProducts.empty()) {
        myProducts.pop_back();
    }
}

void IGESModelWG_SceneGraphConverter::VisitLeave (const ModelData_Instance& theInstance, const ResultPtr& theResult)
{
    const std::shared_ptr<IGESModelWG_InstanceConversionResult> anInstance =
        std::static_pointer_cast<IGESModelWG_InstanceConversionResult> (theResult);
    // The entity is made on leaving because the definition and colour are known only after the
    // child was visited. Init must run before the attributes are converted, as it creates the
    // entity they go to.
    if (anInstance->definition) {
        const gp_Trsf aTrsf = theInstance.HasTransformation() ? static_cast<const gp_Trsf&> (theInstance.Transformation()) : gp_Trsf();
        anInstance->Init (aTrsf, myShared.Parameters().UnitCoef());
        IGESBase_AttributeHelper::ConvertAttributes (theInstance, *anInstance->instance, myShared);
        if (!myProducts.empty()) {
            myProducts.back()->instances.push_back (anInstance->instance);
        } else {
            // An instance at the top of the model is a placed root.
            myRoots.push_back (anInstance->instance);
        }
    }
    if (!myInstances.empty()) {
        myInstances.pop_back();
    }
}

} // namespace internal
} // namespace velto
