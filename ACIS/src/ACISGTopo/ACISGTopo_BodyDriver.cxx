/*
 * Gathers a body's lumps and wires into one compound and wraps the simplified result in a
 * TopoDS_HShape. Only a mirroring body transform is applied here, by rebuilding the geometry; the
 * generator's memo of converted shapes is then updated to match. The base driver's Paste runs
 * last, on the finished shape.
 */
#include <ACISGTopo_BodyDriver.hxx>

#include <ACISGTopo_TransformDriverHelper.hxx>
#include <ACISTopo_Body.hxx>
#include <ACISTopo_Lump.hxx>
#include <ACISTopo_Transform.hxx>
#include <ACISTopo_Wire.hxx>

#include <Algo_Shape.hxx>
#include <Algo_Transform.hxx>
#include <Base_GeneratorV2.hxx>

#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <BRep_Builder.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGTopo_BodyDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISTopo_Body);
}

void ACISGTopo_BodyDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                  opencascade::handle<Standard_Transient>&       theResult,
                                  Base_GeneratorV2*                              theGenerator) const
{
    const ACISTopo_Body& aBody = static_cast<const ACISTopo_Body&> (*theSource);
    TopoDS_Compound      aCompound;
    BRep_Builder().MakeCompound (aCompound);
    TopoDS_Shape aShape = aCompound;
    PasteAndAddChildren (aBody, aShape, theGenerator);
    PasteAndAddSiblings (aBody.wire.Entity(), aShape, theGenerator);

    gp_Trsf aTrsf;
    // The conditions run in order: aTrsf is tested for inversion only after the helper has filled
    // it. With any other transform the shape stays as built.
    if (!aBody.transform.Entity().IsNull()
        && ACISGTopo_TransformDriverHelper::Paste (*aBody.transform.Entity(), theGenerator->UnitCoef(), aTrsf)
        && Algo_Transform::IsInversion (aTrsf)) {
        // A placement cannot mirror: the geometry itself is rebuilt, and the
        // memo is pointed at the mirrored sub-shapes for the attribute
        // transfer that looks them up there.
        Transform aMirror (aShape, aTrsf);
        if (aMirror.IsDone()) {
            // The sub-shapes must be collected before aShape is replaced, because the memo still
            // refers to the unmirrored ones.
            TopTools_IndexedMapOfShape aSubShapes;
            TopExp::MapShapes (aShape, aSubShapes);
            const Base_GeneratorImplV2::TransientMapper* aMapper = theGenerator->Impl().myTransientMapper.get();
            for (const auto& anEntry : aMapper->ResultMap()) {
                const boost::intrusive_ptr<Base_Binder>& aBinder = anEntry.second;
                if (!aBinder) {
                    continue;
                }
                // The binder stays locked while its result is read and replaced, until the end of
                // this pass of the loop.
                Base_Binder::Mutex::scoped_lock aLock (aBinder->GetMutex());
                TopoDS_HShape* aHolder = dynamic_cast<TopoDS_HShape*> (aBinder->Result().get());
                // The memo can hold results that are not part of this body; they fail the Contains
                // test and keep their shape.
                if (aHolder && !aHolder->Shape().IsNull() && aSubShapes.Contains (aHolder->Shape())) {
                    const TopoDS_Shape aModified = aMirror.ModifiedShape (aHolder->Shape());
                    // The holder is changed in place, so others who keep a handle to it see the
                    // mirrored shape too.
                    aHolder->Shape (aModified);
                }
            }
            // Done after the loop; if the mirror failed, both the memo and aShape are left
            // unmirrored and stay consistent.
            aShape = aMirror.ModifiedShape (aShape);
        }
    }
    theResult = new TopoDS_HShape (Algo_Shape::TrySimplify (aShape));
    // Called once theResult is set, so the base driver receives the final shape.
    ACISGTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
