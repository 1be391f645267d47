/*
 * Forwards the calls of the public handle to its implementation object, which holds the kernel
 * object. Reading or setting the placement goes through IsNull first, so an empty handle reads as
 * the identity and ignores a new placement. Appearance passes on index -1, meaning the whole
 * object.
 */
#include <ModelPrs_View3dObject.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>

#include <TopLoc_Datum3D.hxx>

namespace velto {

ModelPrs_View3dObject::ModelPrs_View3dObject (const Handle (AIS_InteractiveObject) & theObject)
: Base_PublicObject (new internal::ModelPrs_View3dObjectImpl (theObject))
{
}

ModelPrs_View3dObject::ModelPrs_View3dObject (internal::ModelPrs_View3dObjectImpl* theImpl) : Base_PublicObject (theImpl)
{
}

const internal::ModelPrs_View3dObjectImpl* ModelPrs_View3dObject::Impl() const
{
    return static_cast<const internal::ModelPrs_View3dObjectImpl*> (Base_PublicObject::Impl());
}

bool ModelPrs_View3dObject::IsNull() const
{
    // The order matters: the second test dereferences the implementation pointer that the first
    // has checked.
    return Impl() == nullptr || Impl()->Object().IsNull();
}

bool ModelPrs_View3dObject::IsSame (const ModelPrs_View3dObject& theOther) const
{
    if (Impl() == nullptr || theOther.Impl() == nullptr) {
        // Two handles without implementation are not the same here, although operator== finds them
        // equal.
        return false;
    }
    return Impl()->Object() == theOther.Impl()->Object();
}

void ModelPrs_View3dObject::SetAppearance (const ModelData_Appearance& theAppearance)
{
    if (Impl()) {
        const_cast<internal::ModelPrs_View3dObjectImpl*> (Impl())->SetAppearance (theAppearance, -1);
    }
}

ModelData_Transformation ModelPrs_View3dObject::LocalTransformation() const
{
    if (IsNull()) {
        return ModelData_Transformation (gp_Trsf());
    }
    return ModelData_Transformation (Impl()->Object()->LocalTransformation());
}

void ModelPrs_View3dObject::SetLocalTransformation (const ModelData_Transformation& theTransformation)
{
    if (!IsNull()) {
        const gp_Trsf& aTrsf = theTransformation;
        // The base position is left alone, so a later SetTranslation starts from it and replaces
        // this placement.
        Impl()->Object()->SetLocalTransformation (new TopLoc_Datum3D (aTrsf));
    }
}

} // namespace velto
