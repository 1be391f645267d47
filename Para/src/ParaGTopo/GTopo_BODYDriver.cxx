/*
 * Builds the shape of a body by pasting its regions or shells into a container, then unwraps a
 * container that holds just one child. Which links are followed depends on the body type and on
 * whether the body has regions. A body that has a shell in the file but gives an empty container
 * is reported as a failure, yet still gets a result. The base driver's Paste runs last, on the
 * finished shape.
 */
#include <GTopo_BODYDriver.hxx>

#include <GTopo_TopoEntityDriverHelper.hxx>
#include <ParaBase_WalkGuard.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaSchema_REGION.hxx>

#include <Base_GeneratorV2.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Solid.hxx>

#include <cstdio>

namespace velto {
namespace internal {

namespace {

//! True when the file gives the body a shell, by its own link or through one
//! of its regions: a body so given that converts to nothing has lost it.
bool GTopo_BODYDriver_HasShell (const BODY& theBody)
{
    if (!theBody.shell.IsEmpty()) {
        return true;
    }
    // The walk ends when the chain runs out or the guard refuses a region. A record that is not a
    // REGION is passed over without ending it.
    ParaBase_WalkGuard aGuard;
    for (const ParaBase_Entity* aRegion = theBody.region.get(); aRegion && aGuard.Enter (aRegion);
         aRegion = GTopo_TopoEntityDriverHelper::NextTopoEntityProvider::Next (
             opencascade::handle<Standard_Transient> (const_cast<ParaBase_Entity*> (aRegion)))) {
        const REGION* aTyped = dynamic_cast<const REGION*> (aRegion);
        if (aTyped && !aTyped->shell.IsEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace

const opencascade::handle<Standard_Type>& GTopo_BODYDriver::GetSourceType()
{
    return STANDARD_TYPE (BODY);
}

void GTopo_BODYDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                              opencascade::handle<Standard_Transient>&       theResult,
                              Base_GeneratorV2*                              theGenerator) const
{
    const BODY&     aBody = static_cast<const BODY&> (*theSource);
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    // Shape copies share their underlying data, so this is another reference to the same compound,
    // typed so that a solid can take its place below.
    TopoDS_Shape aContainer = aCompound;
    if (!aBody.region.IsEmpty()) {
        if (aBody.body_type == 1) {
            GTopo_TopoEntityDriverHelper::PasteSiblings (aBody.region.get(), aContainer, theGenerator,
                                                         GTopo_TopoEntityDriverHelper::SkipVoidInSolid (true));
        } else if (aBody.body_type != 6) {
            // Regions exist, but for these types the body's own shell chain is converted instead.
            GTopo_TopoEntityDriverHelper::PasteSiblings (aBody.shell.get(), aContainer, theGenerator);
        }
    } else if (!aBody.shell.IsEmpty()) {
        // Without regions nothing else supplies a solid, so for type 1 the shells go directly into
        // a new one.
        if (aBody.body_type == 1) {
            TopoDS_Solid aSolid;
            aBuilder.MakeSolid (aSolid);
            aContainer = aSolid;
        }
        GTopo_TopoEntityDriverHelper::PasteSiblings (aBody.shell.get(), aContainer, theGenerator);
    } else {
        theGenerator->AddWarning (theSource, "No region or shell in the body. Empty compound created.");
    }
    // The regions of a body of type 6 are passed over above: that it gives
    // nothing is no loss.
    if (aBody.body_type != 6 && !TopoDS_Iterator (aContainer).More() && GTopo_BODYDriver_HasShell (aBody)) {
        char aText[200];
        // snprintf cuts the text at the buffer's size and still terminates it, so a long entity
        // name cannot overrun it.
        std::snprintf (aText, sizeof (aText),
                       "%s: none of its shells could be converted (a link or record of it is damaged): the body is lost",
                       ParaBase_Entity::MessageName (aBody.Tag(), "BODY").c_str());
        theGenerator->AddFail (theSource, aText);
    }
    TopoDS_Shape aShape = aContainer;
    // A compound with one solid becomes that solid, while one with two children or none stays a
    // compound. A solid container is never unwrapped, even around a single shell.
    if (aContainer.ShapeType() == TopAbs_COMPOUND && aContainer.NbChildren() == 1) {
        aShape = TopoDS_Iterator (aContainer).Value();
    }
    // The result must be set before the base call, which receives it along with the source.
    theResult = new TopoDS_HShape (aShape);
    GTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
