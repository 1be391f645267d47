#include <GTopo_BODYDriver.hxx>

#include <GTopo_TopoEntityDriverHelper.hxx>
#include <ParaSchema_BODY.hxx>

#include <Base_GeneratorV2.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Solid.hxx>

namespace velto {
namespace internal {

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
    TopoDS_Shape aContainer = aCompound;
    if (!aBody.region.IsEmpty()) {
        if (aBody.body_type == 1) {
            GTopo_TopoEntityDriverHelper::PasteSiblings (aBody.region.get(), aContainer, theGenerator,
                                                         GTopo_TopoEntityDriverHelper::SkipVoidInSolid (true));
        } else if (aBody.body_type != 6) {
            GTopo_TopoEntityDriverHelper::PasteSiblings (aBody.shell.get(), aContainer, theGenerator);
        }
    } else if (!aBody.shell.IsEmpty()) {
        if (aBody.body_type == 1) {
            TopoDS_Solid aSolid;
            aBuilder.MakeSolid (aSolid);
            aContainer = aSolid;
        }
        GTopo_TopoEntityDriverHelper::PasteSiblings (aBody.shell.get(), aContainer, theGenerator);
    } else {
        theGenerator->AddWarning (theSource, "No region or shell in the body. Empty compound created.");
    }
    TopoDS_Shape aShape = aContainer;
    if (aContainer.ShapeType() == TopAbs_COMPOUND && aContainer.NbChildren() == 1) {
        aShape = TopoDS_Iterator (aContainer).Value();
    }
    theResult = new TopoDS_HShape (aShape);
    GTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
