/*
 * Makes the subfigure instance entity that places a definition. The definition and the colour must
 * be set before the call, since both are copied into the new entity here.
 */
#include <IGESModelWG_InstanceConversionResult.hxx>

#include <Algo_Transform.hxx>
#include <IGESBase_EntityHelper.hxx>
#include <IGESWGGeom_Helper.hxx>

#include <IGESSchema_GenericData.hxx>
#include <IGESSchema_TransformationMatrix.hxx>

#include <gp_Trsf.hxx>

#include <cmath>

namespace velto {
namespace internal {

void IGESModelWG_InstanceConversionResult::Init (const gp_Trsf& theTrsf, double theCoef)
{
    instance = new IGESSchema_SingularSubfigureInstance();
    instance->definition  = definition;
    instance->translation = { 0., 0., 0. };
    instance->scale       = 1.0;
    // The unit coefficient alone can call for a matrix: an identity placement with a coefficient
    // of 25.4 gets one, with 1.0 it gets none and the transformation stays unset.
    if (!Algo_Transform::IsIdentity (theTrsf) || std::fabs (theCoef - 1.0) >= 2.220446049250313e-16) {
        boost::intrusive_ptr<IGESSchema_TransformationMatrix> aMatrix (new IGESSchema_TransformationMatrix());
        IGESWGGeom_Helper::SetTrsfMatrixValues (theTrsf, *aMatrix, theCoef);
        instance->transformation = aMatrix;
    }
    const Base_String aName = name.ToUTF8();
    if (aName.Length() > 0) {
        boost::intrusive_ptr<IGESSchema_GenericData> aProperty (new IGESSchema_GenericData());
        aProperty->formNumber = 15;
        aProperty->name.assign (aName.Data(), aName.Length());
        aProperty->status.SetSubordinateSwitch (IGESBase_SubordinateSwitch_Independent);
        instance->nameProperty = aProperty;
    }
    // A null colour is not written, so the entity keeps the colour it was made with.
    if (!IGESBase_EntityHelper::IsColorNull (colour)) {
        instance->color = colour;
    }
}

} // namespace internal
} // namespace velto
