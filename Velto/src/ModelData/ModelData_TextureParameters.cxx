/*
 * Implements the texture parameters handle and the object it points to. Getters read through one
 * function that substitutes a shared default object for a null handle, while setters go through
 * Writable, which first gives a null handle an object of its own. The object can also be filled
 * from a 4 by 4 matrix, and equality compares two objects value by value, with tolerances for the
 * floating-point ones.
 */
#include <ModelData_TextureParameters.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_TextureParametersImpl.hxx>
#include <ModelData_TypeIds.hxx>

#include <cmath>

namespace velto {

namespace {

// Read by the constructor and by the getters of a null handle alike.
const double TextureParameters_DefaultScale       = 1.0;
const double TextureParameters_DefaultTranslation = 0.0;

// A null handle reads as a default object; one immutable instance serves all.
const internal::ModelData_TextureParametersImpl& TextureParameters_Defaults()
{
    // Built on the first call and const. It is never put into a handle: Writable creates a new
    // object instead, so no setter can change what null handles report.
    static const internal::ModelData_TextureParametersImpl aDefaults;
    return aDefaults;
}

const internal::ModelData_TextureParametersImpl& TextureParameters_Read (
    const ModelData_TextureParameters& theParams)
{
    return theParams.IsNull()
             ? TextureParameters_Defaults()
             : *internal::ModelData_ImplTool::ImplOf<internal::ModelData_TextureParametersImpl> (theParams);
}

} // namespace

namespace internal {

// Null handles report these values too, because TextureParameters_Defaults is built by this
// constructor. Changing one here therefore changes both new objects and null handles.
ModelData_TextureParametersImpl::ModelData_TextureParametersImpl()
    : myGenerateMipmaps (true),
      myMagnificationFilter (ModelData_TextureMagnificationFilter::Linear),
      myMinificationFilter (ModelData_TextureMinificationFilter::LinearMipmapLinear),
      myWrapModeU (ModelData_TextureWrapMode::Repeat),
      myWrapModeV (ModelData_TextureWrapMode::Repeat),
      myBlendMode (ModelData_TextureBlendMode::Modulate),
      myMappingMode (ModelData_TextureMappingMode::UV),
      myRotation (0.0f),
      myScaleU (TextureParameters_DefaultScale),
      myScaleV (TextureParameters_DefaultScale),
      myTranslationU (TextureParameters_DefaultTranslation),
      myTranslationV (TextureParameters_DefaultTranslation)
{}

int ModelData_TextureParametersImpl::GetTypeId()
{
    return ModelData_TypeIds::TextureParameters;
}

int ModelData_TextureParametersImpl::TypeId() const
{
    return GetTypeId();
}

// Wraps this very object, not a copy, so edits made through the returned handle reach it.
ModelData_BaseObject ModelData_TextureParametersImpl::Construct()
{
    ModelData_TextureParameters aHandle;
    ModelData_ImplTool::SetImpl (this, aHandle);
    return aHandle;
}

double ModelData_TextureParametersImpl::DefaultScale()
{
    return TextureParameters_DefaultScale;
}

double ModelData_TextureParametersImpl::DefaultTranslation()
{
    return TextureParameters_DefaultTranslation;
}

// Replaces scale, rotation and translation only; filters, wrapping and modes keep their values.
// The last four matrix entries are unnamed because nothing reads them. The first and third groups
// of four must not be all zero, since their lengths are used as divisors.
void ModelData_TextureParametersImpl::SetupFromTransformationMatrix (
    double m0, double m1, double m2, double m3,
    double m4, double m5, double m6, double m7,
    double m8, double m9, double m10, double m11,
    double, double, double, double)
{
    const double aSU = std::sqrt (m0 * m0 + m1 * m1 + m2 * m2 + m3 * m3);
    const double aSV = std::sqrt (m4 * m4 + m5 * m5 + m6 * m6 + m7 * m7);
    const double aSW = std::sqrt (m8 * m8 + m9 * m9 + m10 * m10 + m11 * m11);
    myScaleU       = aSU;
    myScaleV       = aSV;
    // The angle is in radians and comes from the first group alone. With m0 = 0, m1 = 2 and m2 =
    // m3 = 0 the length is 2, and atan2 (1, 0) gives about 1.5708, a quarter turn.
    myRotation     = static_cast<float> (std::atan2 (m1 / aSU, m0 / aSU));
    myTranslationU = m2 / aSW;
    myTranslationV = m6 / aSW;
}

} // namespace internal

// The argument is unnamed because its type alone selects this overload. The object exists at once
// here, whereas a default-constructed handle stays null until its first setter.
ModelData_TextureParameters::ModelData_TextureParameters (ModelData_BaseObject::initialized)
    : ModelData_BaseObject (new internal::ModelData_TextureParametersImpl())
{}

ModelData_TextureParameters::ModelData_TextureParameters (internal::ModelData_TextureParametersImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{}

// Handles copied while null do not end up sharing: each one gets its own object at its first
// setter. Copies taken after that point to one object and see each other's changes.
internal::ModelData_TextureParametersImpl* ModelData_TextureParameters::Writable()
{
    if (IsNull()) {
        internal::ModelData_ImplTool::SetImpl (new internal::ModelData_TextureParametersImpl(), *this);
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_TextureParametersImpl> (*this);
}

bool ModelData_TextureParameters::GenerateMipmaps() const
{
    return TextureParameters_Read (*this).myGenerateMipmaps;
}

ModelData_TextureMagnificationFilter ModelData_TextureParameters::MagnificationFilter() const
{
    return TextureParameters_Read (*this).myMagnificationFilter;
}

ModelData_TextureMinificationFilter ModelData_TextureParameters::MinificationFilter() const
{
    return TextureParameters_Read (*this).myMinificationFilter;
}

ModelData_TextureWrapMode ModelData_TextureParameters::WrapModeU() const
{
    return TextureParameters_Read (*this).myWrapModeU;
}

ModelData_TextureWrapMode ModelData_TextureParameters::WrapModeV() const
{
    return TextureParameters_Read (*this).myWrapModeV;
}

ModelData_TextureBlendMode ModelData_TextureParameters::BlendMode() const
{
    return TextureParameters_Read (*this).myBlendMode;
}

ModelData_TextureMappingMode ModelData_TextureParameters::MappingMode() const
{
    return TextureParameters_Read (*this).myMappingMode;
}

float ModelData_TextureParameters::Rotation() const
{
    return TextureParameters_Read (*this).myRotation;
}

double ModelData_TextureParameters::ScaleU() const
{
    return TextureParameters_Read (*this).myScaleU;
}

double ModelData_TextureParameters::ScaleV() const
{
    return TextureParameters_Read (*this).myScaleV;
}

double ModelData_TextureParameters::TranslationU() const
{
    return TextureParameters_Read (*this).myTranslationU;
}

double ModelData_TextureParameters::TranslationV() const
{
    return TextureParameters_Read (*this).myTranslationV;
}

void ModelData_TextureParameters::SetGenerateMipmaps (bool theValue)
{
    Writable()->myGenerateMipmaps = theValue;
}

void ModelData_TextureParameters::SetMagnificationFilter (ModelData_TextureMagnificationFilter theFilter)
{
    Writable()->myMagnificationFilter = theFilter;
}

void ModelData_TextureParameters::SetMinificationFilter (ModelData_TextureMinificationFilter theFilter)
{
    Writable()->myMinificationFilter = theFilter;
}

// Both directions are always written; to change only U, pass the current WrapModeV as the second
// argument.
void ModelData_TextureParameters::SetWrapMode (ModelData_TextureWrapMode theU, ModelData_TextureWrapMode theV)
{
    internal::ModelData_TextureParametersImpl* anImpl = Writable();
    anImpl->myWrapModeU = theU;
    anImpl->myWrapModeV = theV;
}

void ModelData_TextureParameters::SetBlendMode (ModelData_TextureBlendMode theMode)
{
    Writable()->myBlendMode = theMode;
}

void ModelData_TextureParameters::SetMappingMode (ModelData_TextureMappingMode theMode)
{
    Writable()->myMappingMode = theMode;
}

// The angle is stored as given, without reduction to one turn, so 0 and a full turn compare as
// different in operator==.
void ModelData_TextureParameters::SetRotation (float theAngle)
{
    Writable()->myRotation = theAngle;
}

void ModelData_TextureParameters::SetScale (double theU, double theV)
{
    internal::ModelData_TextureParametersImpl* anImpl = Writable();
    anImpl->myScaleU = theU;
    anImpl->myScaleV = theV;
}

void ModelData_TextureParameters::SetTranslation (double theU, double theV)
{
    internal::ModelData_TextureParametersImpl* anImpl = Writable();
    anImpl->myTranslationU = theU;
    anImpl->myTranslationV = theV;
}

// Gives the same id as the implementation class, so the handle type and the object it holds agree.
int ModelData_TextureParameters::GetTypeId()
{
    return internal::ModelData_TypeIds::TextureParameters;
}

namespace {

// True when the two points lie no further apart than the tolerance. A NaN in either pair makes the
// comparisons false, so such pairs are never equal.
bool TextureParameters_PairEqual (double theU1, double theV1, double theU2, double theV2)
{
    // This is the square of 1e-9, as the differences are compared squared, without a root.
    // Differences of 8e-10 in both U and V give 6.4e-19 each, which passes alone, but their sum of
    // 1.28e-18 fails.
    const double aTol = 1.0e-18;
    const double aDU  = (theU1 - theU2) * (theU1 - theU2);
    const double aDV  = (theV1 - theV2) * (theV1 - theV2);
    return aDU <= aTol && aDV <= aTol && aDU + aDV <= aTol;
}

} // namespace

bool operator== (const ModelData_TextureParameters& theP1, const ModelData_TextureParameters& theP2)
{
    // Identity covers two null handles and also makes an object equal to itself even when it holds
    // a NaN.
    if (theP1.Impl() == theP2.Impl()) {
        return true;
    }
    // A null handle differs even from an object that holds nothing but defaults, although their
    // getters return the same values.
    if (theP1.IsNull() || theP2.IsNull()) {
        return false;
    }
    const internal::ModelData_TextureParametersImpl& aP1 = TextureParameters_Read (theP1);
    const internal::ModelData_TextureParametersImpl& aP2 = TextureParameters_Read (theP2);
    // The tolerances make this relation non-transitive: rotations 0, 0.0006 and 0.0012 match
    // pairwise in sequence, yet the first and last differ. Do not rely on it for grouping or as a
    // key comparison.
    return aP1.myGenerateMipmaps == aP2.myGenerateMipmaps
        && aP1.myMagnificationFilter == aP2.myMagnificationFilter
        && aP1.myMinificationFilter == aP2.myMinificationFilter
        && aP1.myWrapModeU == aP2.myWrapModeU
        && aP1.myWrapModeV == aP2.myWrapModeV
        && aP1.myBlendMode == aP2.myBlendMode
        && aP1.myMappingMode == aP2.myMappingMode
        && std::fabs (aP1.myRotation - aP2.myRotation) < 0.001f
        && TextureParameters_PairEqual (aP1.myScaleU, aP1.myScaleV, aP2.myScaleU, aP2.myScaleV)
        && TextureParameters_PairEqual (aP1.myTranslationU, aP1.myTranslationV,
                                        aP2.myTranslationU, aP2.myTranslationV);
}

} // namespace velto
