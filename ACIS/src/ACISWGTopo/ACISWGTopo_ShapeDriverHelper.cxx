/*
 * Attaches names and colours to converted entities, converts children through the generator and
 * reports messages for the topology drivers. A driver builds its entity first and then calls
 * Paste, which wraps the kernel shape for ConvertAttributes; that looks the shape up in the
 * representation held by the generator's context. A colour that is not written on the entity
 * itself is handed down to sub-shapes, whose entities come from PasteChild. Their attributes are
 * written under the mutex that MutexOf picks from the child's binder.
 */
#include <ACISWGTopo_ShapeDriverHelper.hxx>

#include <ACISAttr_AttributeHelper.hxx>
#include <ACISBase_Entity.hxx>
#include <ACISWGTopo_GeneratorContext.hxx>
#include <Base_GeneratorV2.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <Base_RWInfo.hxx>

#include <Message_Msg.hxx>
#include <TopExp_Explorer.hxx>

namespace velto {
namespace internal {

void ACISWGTopo_ShapeDriverHelper::ConvertAttributes (const ModelData_Shape&                         theShape,
                                                      const opencascade::handle<Standard_Transient>& theEntity,
                                                      Base_GeneratorV2*                              theGenerator)
{
    if (!theGenerator || theShape.IsNull()) {
        return;
    }
    const ACISWGTopo_GeneratorContext* aContext = dynamic_cast<const ACISWGTopo_GeneratorContext*> (theGenerator->Context().get());
    // Attributes are optional: with another kind of context, or without a representation to look
    // them up in, the entity stays as it is and no message is given.
    if (!aContext || !aContext->mySharedContext || aContext->myRepresentation.IsNull()) {
        return;
    }
    const ModelData_ShapeType aType = theShape.Type();
    // A solid that is itself the context's shape stops here, while a shape of body type goes on,
    // so that one name and colour are not attached at two levels.
    if (aType != ModelData_ST_Body && !aContext->myShape.IsNull() && theShape == aContext->myShape) {
        return;
    }
    const opencascade::handle<ACISBase_Entity> anEntity = opencascade::handle<ACISBase_Entity>::DownCast (theEntity);
    if (anEntity.IsNull()) {
        return;
    }
    const Base_UTF16String aName = aContext->myRepresentation.Name (theShape);
    if (!aName.IsEmpty()) {
        ACISAttr_AttributeHelper::CreateNameAttribute (aName.ToExtendedString(), anEntity);
    }
    const ModelData_Appearance anAppearance = aContext->myRepresentation.Appearance (theShape);
    // The name is attached by now, so a vertex can have a name but gets no colour.
    if (anAppearance.IsNull() || aType == ModelData_ST_Vertex) {
        return;
    }
    if (aType == ModelData_ST_Body || aType == ModelData_ST_Face || aType == ModelData_ST_Edge) {
        ACISAttr_AttributeHelper::CreateColorAttribute (anAppearance, anEntity);
        return;
    }
    const TopoDS_Shape& aShape = theShape;
    // A wire hands its colour to its edges, the other types left here to their faces. The explorer
    // visits a sub-shape once for each use, so a seam edge of a wire comes by twice.
    for (TopExp_Explorer anExp (aShape, aType == ModelData_ST_Wire ? TopAbs_EDGE : TopAbs_FACE); anExp.More(); anExp.Next()) {
        opencascade::handle<Standard_Transient> aSub;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        if (!PasteChild (theGenerator, anExp.Current(), aSub, aBinder)) {
            continue;
        }
        const opencascade::handle<ACISBase_Entity> aSubEntity = opencascade::handle<ACISBase_Entity>::DownCast (aSub);
        if (!aSubEntity.IsNull()) {
            // The sub-entity can be shared with conversions on other threads. The lock is taken
            // only after PasteChild has returned, so it is not held while the child is converted.
            Base_Binder::Mutex::scoped_lock aLock (MutexOf (aBinder));
            ACISAttr_AttributeHelper::CreateColorAttribute (anAppearance, aSubEntity);
        }
    }
}

void ACISWGTopo_ShapeDriverHelper::Paste (const TopoDS_Shape&                            theShape,
                                          const opencascade::handle<Standard_Transient>& theEntity,
                                          Base_GeneratorV2*                              theGenerator)
{
    ConvertAttributes (ModelData_ShapeFactory::Create (theShape), theEntity, theGenerator);
}

bool ACISWGTopo_ShapeDriverHelper::PasteChild (Base_GeneratorV2*                        theGenerator,
                                               const TopoDS_Shape&                      theSource,
                                               opencascade::handle<Standard_Transient>& theResult,
                                               boost::intrusive_ptr<Base_Binder>&       theBinder)
{
    // A true return from the generator is not enough, since the result may still be null. Callers
    // can therefore use theResult without a further null test once this returns true.
    Base_GDriverContext aContext (theGenerator);
    return theGenerator->Impl().Paste (theSource, theResult, theBinder, aContext, true) && !theResult.IsNull();
}

bool ACISWGTopo_ShapeDriverHelper::PasteChild (Base_GeneratorV2*                              theGenerator,
                                               const opencascade::handle<Standard_Transient>& theSource,
                                               opencascade::handle<Standard_Transient>&       theResult,
                                               boost::intrusive_ptr<Base_Binder>&             theBinder)
{
    Base_GDriverContext aContext (theGenerator);
    return theGenerator->Impl().Paste (theSource, theResult, theBinder, aContext, true) && !theResult.IsNull();
}

namespace ACISWGTopo_ShapeDriverHelperLocal {

// One body for both public overloads, which differ only in the type of the source handed on to
// AddMessage.
template <typename S>
void Report (Base_GeneratorV2* theGenerator, const S& theSource, Message_Gravity theGravity, const char* theText, int theIndex)
{
    Message_Msg aMsg = theGenerator->tr (theText);
    if (theIndex >= 0) {
        aMsg.Arg (theIndex);
    }
    // The counters are raised atomically, as drivers can report from several threads. Other
    // gravities are not counted, and without read/write information nothing is, but the message is
    // attached to the source in each case.
    if (const std::shared_ptr<Base_RWInfo>& anInfo = theGenerator->RWInfo()) {
        if (theGravity == Message_Fail) {
            anInfo->myFailCount.fetch_add (1);
        } else if (theGravity == Message_Warning) {
            anInfo->myWarningCount.fetch_add (1);
        }
    }
    theGenerator->Impl().AddMessage (theSource, theGravity, aMsg.Get());
}

} // namespace ACISWGTopo_ShapeDriverHelperLocal

void ACISWGTopo_ShapeDriverHelper::Report (Base_GeneratorV2* theGenerator, const TopoDS_Shape& theSource,
                                           Message_Gravity theGravity, const char* theText, int theIndex)
{
    ACISWGTopo_ShapeDriverHelperLocal::Report (theGenerator, theSource, theGravity, theText, theIndex);
}

void ACISWGTopo_ShapeDriverHelper::Report (Base_GeneratorV2* theGenerator, const opencascade::handle<Standard_Transient>& theSource,
                                           Message_Gravity theGravity, const char* theText, int theIndex)
{
    ACISWGTopo_ShapeDriverHelperLocal::Report (theGenerator, theSource, theGravity, theText, theIndex);
}

Base_Binder::Mutex& ACISWGTopo_ShapeDriverHelper::MutexOf (const boost::intrusive_ptr<Base_Binder>& theBinder)
{
    // The spare lets callers lock without testing for a binder first; callers without one all
    // share it and so wait for each other. A binder's own mutex lives no longer than the binder,
    // so the caller must hold its pointer for as long as the lock.
    static Base_Binder::Mutex THE_SPARE;
    return theBinder ? theBinder->GetMutex() : THE_SPARE;
}

} // namespace internal
} // namespace velto
