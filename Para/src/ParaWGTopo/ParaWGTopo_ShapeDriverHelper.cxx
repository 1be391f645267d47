/*
 * Serves the topology drivers with node numbering, attributes, conversion of sub-shapes and
 * messages. A driver converts children through PasteChild, which also hands back the binder whose
 * lock guards the child's node, and ConvertAttributes uses the same path to push a colour down to
 * faces or edges. Names and colours come from the representation in the generator's context, the
 * attribute definitions from its shared context.
 */
#include <ParaWGTopo_ShapeDriverHelper.hxx>

#include <Base_GeneratorV2.hxx>
#include <Base_RWInfo.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <ParaBase_AttributeHelper.hxx>
#include <ParaBase_EntityVisitorHelper.hxx>
#include <ParaWGGeom_GeometryDriverHelper.hxx>
#include <ParaWGTopo_GeneratorContext.hxx>
#include <ParaWGTopo_IdAssigner.hxx>
#include <ParaWGTopo_SharedGeneratorContext.hxx>

#include <Message_Msg.hxx>
#include <TopExp_Explorer.hxx>

namespace velto {
namespace internal {

int ParaWGTopo_ShapeDriverHelper::AssignNodeIds (const opencascade::handle<ParaBase_Entity>& theRoot)
{
    // Existing identifiers stay. Nodes met with 0, 7, 0 end as 1, 7, 8, and 8 is returned.
    ParaWGTopo_IdAssigner<IdAssignerPolicyWithoutOverwrite> anAssigner;
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (theRoot), anAssigner);
    return anAssigner.Counter();
}

void ParaWGTopo_ShapeDriverHelper::PutColor (const ModelData_Color& theColor, const opencascade::handle<ParaBase_Entity>& theNode,
                                             Base_GeneratorV2* theGenerator)
{
    const ParaWGTopo_GeneratorContext* aContext = ParaWGTopo_GeneratorContext::Of (theGenerator);
    // The colour attributes refer to the shared definitions, so without a shared context no colour
    // is written.
    if (!aContext || !aContext->mySharedContext) {
        return;
    }
    const ParaWGTopo_SharedGeneratorContext& aShared = *aContext->mySharedContext;
    ParaBase_AttributeHelper::CreateColorAttribute (theColor, theNode, aShared.myColorDef);
    // NaN is not 1 either.
    if (!(theColor.A() == 1.0f)) {
        ParaBase_AttributeHelper::CreateTransparencyAttribute (theColor, theNode, aShared.myTransparencyDef);
    }
}

void ParaWGTopo_ShapeDriverHelper::ConvertAttributes (const ModelData_Shape&                         theShape,
                                                      const opencascade::handle<Standard_Transient>& theNode,
                                                      Base_GeneratorV2*                              theGenerator,
                                                      const ModelData_Shape&                         theOwner)
{
    const ParaWGTopo_GeneratorContext* aContext = ParaWGTopo_GeneratorContext::Of (theGenerator);
    const opencascade::handle<ParaBase_Entity> aNode = opencascade::handle<ParaBase_Entity>::DownCast (theNode);
    // A conversion without a representation or shared context still yields its nodes, only without
    // attributes.
    if (!aContext || !aContext->mySharedContext || aContext->myRepresentation.IsNull() || theShape.IsNull() || aNode.IsNull()) {
        return;
    }
    // Only the name and colour are looked up on the owner. The type and the sub-shapes below come
    // from theShape, so a piece of a body colours just its own faces.
    const ModelData_Shape& anOwner = theOwner.IsNull() ? theShape : theOwner;
    const Base_UTF16String aName   = aContext->myRepresentation.Name (anOwner);
    if (!aName.IsEmpty()) {
        ParaBase_AttributeHelper::CreateNameAttribute (aName.ToExtendedString(), aNode, aContext->mySharedContext->myNameDef);
    }
    const ModelData_Appearance anAppearance = aContext->myRepresentation.Appearance (anOwner);
    ModelData_Color            aColor;
    // The name is already attached at this point, so a shape without a colour keeps it.
    if (anAppearance.IsNull() || !anAppearance.ToColor (aColor)) {
        return;
    }
    const ModelData_ShapeType aType = theShape.Type();
    // A vertex carries a name but no colour.
    if (aType == ModelData_ST_Vertex) {
        return;
    }
    if (aType == ModelData_ST_Face || aType == ModelData_ST_Edge) {
        PutColor (aColor, aNode, theGenerator);
        return;
    }
    const TopoDS_Shape& aShape = theShape;
    // A wire passes its colour to its edges, every other type left here to its faces; a shell of
    // six different faces gives six colour attributes, none on the shell.
    for (TopExp_Explorer anExp (aShape, aType == ModelData_ST_Wire ? TopAbs_EDGE : TopAbs_FACE); anExp.More(); anExp.Next()) {
        opencascade::handle<Standard_Transient> aSub;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        // A child that yields no node is skipped and the rest still get the colour.
        if (!PasteChild (theGenerator, anExp.Current(), aSub, aBinder)) {
            continue;
        }
        const opencascade::handle<ParaBase_Entity> aSubNode = opencascade::handle<ParaBase_Entity>::DownCast (aSub);
        // Other threads may reach the same child node through a neighbouring shape, so attributes
        // are added to it under its binder's lock.
        Base_Binder::Mutex::scoped_lock            aLock (MutexOf (aBinder));
        if (!aSubNode.IsNull()) {
            PutColor (aColor, aSubNode, theGenerator);
        }
    }
}

bool ParaWGTopo_ShapeDriverHelper::PasteChild (Base_GeneratorV2*                        theGenerator,
                                               const TopoDS_Shape&                      theSource,
                                               opencascade::handle<Standard_Transient>& theResult,
                                               boost::intrusive_ptr<Base_Binder>&       theBinder)
{
    Base_GDriverContext aContext (theGenerator);
    // A conversion can succeed and still leave a null result, which counts as failure here.
    // Callers should test the return value and not the binder.
    return theGenerator->Impl().Paste (theSource, theResult, theBinder, aContext, true) && !theResult.IsNull();
}

void ParaWGTopo_ShapeDriverHelper::Report (Base_GeneratorV2* theGenerator, const TopoDS_Shape& theSource, Message_Gravity theGravity,
                                           const char* theText, int theIndex)
{
    Message_Msg aMessage = theGenerator->tr (theText);
    // Zero is a valid index; the default of -1 leaves the text without an argument.
    if (theIndex >= 0) {
        aMessage.Arg (theIndex);
    }
    // The information record is optional, and the message is stored on the source either way.
    // Gravities other than Fail and Warning are not counted. The counters are atomic because
    // drivers run in several threads.
    if (const std::shared_ptr<Base_RWInfo>& anInfo = theGenerator->RWInfo()) {
        if (theGravity == Message_Fail) {
            anInfo->myFailCount.fetch_add (1);
        } else if (theGravity == Message_Warning) {
            anInfo->myWarningCount.fetch_add (1);
        }
    }
    theGenerator->Impl().AddMessage (theSource, theGravity, aMessage.Get());
}

void ParaWGTopo_ShapeDriverHelper::ReportLoose (Base_GeneratorV2* theGenerator, const char* theText)
{
    theGenerator->AddWarning (opencascade::handle<Standard_Transient> (new Standard_Transient()), theText);
}

Base_Binder::Mutex& ParaWGTopo_ShapeDriverHelper::MutexOf (const boost::intrusive_ptr<Base_Binder>& theBinder)
{
    // Forwarding to the geometry helper makes topology and geometry code take the same lock for a
    // binder.
    return ParaWGGeom_GeometryDriverHelper::MutexOf (theBinder);
}

} // namespace internal
} // namespace velto
