#include <ModelData_Body.hxx>

#include <ModelData_BodyImpl.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

namespace velto {

ModelData_Body::ModelData_Body (const TopoDS_Shape& theShape, ModelData_BodyType theType)
    : ModelData_Shape (new internal::ModelData_BodyImpl (theShape, theType))
{
}

ModelData_BodyType ModelData_Body::BodyType() const
{
    const internal::ModelData_ShapeImpl* anImpl = Impl();
    return anImpl ? static_cast<const internal::ModelData_BodyImpl*> (anImpl)->BodyType() : ModelData_BT_Undefined;
}

ModelData_Body ModelData_Body::Create (const ModelData_Shape& theShape)
{
    if (theShape.IsNull()) {
        return ModelData_Body();
    }
    switch (theShape.Type()) {
        case ModelData_ST_Body:
            return Cast (theShape);
        case ModelData_ST_BodyList: {
            const ModelData_BodyList& aList = ModelData_BodyList::Cast (theShape);
            return aList.Size() > 0 ? aList.First() : ModelData_Body();
        }
        default: {
            const ModelData_Shape aRoot = ModelData_ShapeFactory::CreateRoot (theShape);
            return aRoot.Type() == ModelData_ST_Body ? Cast (aRoot) : ModelData_Body();
        }
    }
}

bool ModelData_Body::Append (const ModelData_Shape& theShape)
{
    if (theShape.IsNull()) {
        return false;
    }
    if (IsNull()) {
        *this = Create (theShape);
        return !IsNull();
    }
    const ModelData_BodyType aMyType = BodyType();
    if (aMyType == ModelData_BT_Acorn || aMyType == ModelData_BT_Solid) {
        return false;
    }
    const ModelData_ShapeType aType = theShape.Type();
    const bool aFits = (aMyType == ModelData_BT_Wireframe && (aType == ModelData_ST_Wire || aType == ModelData_ST_Edge))
                    || (aMyType == ModelData_BT_Sheet && (aType == ModelData_ST_Shell || aType == ModelData_ST_Face));
    if (aFits) {
        // The content becomes a compound on the second piece; every handle
        // sharing this body sees the change.
        internal::ModelData_ShapeImpl* anImpl = Impl();
        BRep_Builder aBuilder;
        if (anImpl->Shape().IsNull() || anImpl->Shape().ShapeType() != TopAbs_COMPOUND) {
            TopoDS_Compound aCompound;
            aBuilder.MakeCompound (aCompound);
            if (!anImpl->Shape().IsNull()) {
                aBuilder.Add (aCompound, anImpl->Shape());
            }
            anImpl->SetShape (aCompound);
        }
        aBuilder.Add (anImpl->Shape(), theShape);
        return true;
    }
    if (aType == ModelData_ST_Body) {
        if (Cast (theShape).BodyType() != aMyType) {
            return false;
        }
        for (ModelData_Shape::Iterator anIt (theShape); anIt.HasNext();) {
            Append (anIt.Next());
        }
        return true;
    }
    if (aType == ModelData_ST_BodyList) {
        const ModelData_BodyList& aList = ModelData_BodyList::Cast (theShape);
        bool anAdded = false;
        for (size_t i = 0; i < aList.Size(); ++i) {
            anAdded = Append (aList.Element (i)) || anAdded;
        }
        return anAdded;
    }
    return false;
}

} // namespace velto
