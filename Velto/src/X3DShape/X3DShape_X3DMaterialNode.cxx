/*
 * Compares material nodes by value through the base class. The operator first demands the same
 * dynamic type, then finds the concrete class and compares field by field with a shared tolerance.
 * A field added to either material class has to be added here too, and to the hash only if it
 * counts here.
 */
#include <X3DShape_X3DMaterialNode.hxx>

#include <X3DShape_Material.hxx>
#include <X3DShape_TwoSidedMaterial.hxx>

#include <cmath>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DShape_X3DMaterialNode, X3DShape_X3DAppearanceChildNode)

namespace {

// Absolute, not relative, which suits fields that run from 0 to 1.
const float THE_X3DSHAPE_MATERIAL_TOLERANCE = 1e-4f;

// Not transitive: 0 equals 0.00008 and that equals 0.00015, yet 0 and 0.00015 differ. A NaN equals
// nothing, itself included.
bool X3DShape_MaterialEqual (float theLeft, float theRight)
{
    return std::abs (theLeft - theRight) <= THE_X3DSHAPE_MATERIAL_TOLERANCE;
}

// All four channels count, so colours that differ only in alpha are unequal.
bool X3DShape_MaterialEqual (const ModelData_Color& theLeft, const ModelData_Color& theRight)
{
    for (int i = 0; i < 4; ++i) {
        if (!X3DShape_MaterialEqual (theLeft.Value (i), theRight.Value (i))) {
            return false;
        }
    }
    return true;
}

// Leaves out the separate-back flag, which the operator compares itself.
bool X3DShape_MaterialFrontEqual (const X3DShape_TwoSidedMaterial& theLeft, const X3DShape_TwoSidedMaterial& theRight)
{
    return X3DShape_MaterialEqual (theLeft.AmbientIntensity(), theRight.AmbientIntensity())
        && X3DShape_MaterialEqual (theLeft.DiffuseColor(), theRight.DiffuseColor())
        && X3DShape_MaterialEqual (theLeft.EmissiveColor(), theRight.EmissiveColor())
        && X3DShape_MaterialEqual (theLeft.Shininess(), theRight.Shininess())
        && X3DShape_MaterialEqual (theLeft.SpecularColor(), theRight.SpecularColor())
        && X3DShape_MaterialEqual (theLeft.Transparency(), theRight.Transparency());
}

// Meaningful only when both nodes separate their back values; the operator calls it just then.
bool X3DShape_MaterialBackEqual (const X3DShape_TwoSidedMaterial& theLeft, const X3DShape_TwoSidedMaterial& theRight)
{
    return X3DShape_MaterialEqual (theLeft.BackAmbientIntensity(), theRight.BackAmbientIntensity())
        && X3DShape_MaterialEqual (theLeft.BackDiffuseColor(), theRight.BackDiffuseColor())
        && X3DShape_MaterialEqual (theLeft.BackEmissiveColor(), theRight.BackEmissiveColor())
        && X3DShape_MaterialEqual (theLeft.BackShininess(), theRight.BackShininess())
        && X3DShape_MaterialEqual (theLeft.BackSpecularColor(), theRight.BackSpecularColor())
        && X3DShape_MaterialEqual (theLeft.BackTransparency(), theRight.BackTransparency());
}

} // namespace

bool operator== (const X3DShape_X3DMaterialNode& theLeft, const X3DShape_X3DMaterialNode& theRight)
{
    // This check is what makes the static casts of the right-hand node below valid, since only the
    // left one is tested by dynamic_cast.
    if (theLeft.DynamicType() != theRight.DynamicType()) {
        return false;
    }
    if (const X3DShape_Material* aLeft = dynamic_cast<const X3DShape_Material*> (&theLeft)) {
        const X3DShape_Material& aRight = static_cast<const X3DShape_Material&> (theRight);
        return X3DShape_MaterialEqual (aLeft->AmbientIntensity(), aRight.AmbientIntensity())
            && X3DShape_MaterialEqual (aLeft->DiffuseColor(), aRight.DiffuseColor())
            && X3DShape_MaterialEqual (aLeft->EmissiveColor(), aRight.EmissiveColor())
            && X3DShape_MaterialEqual (aLeft->Shininess(), aRight.Shininess())
            && X3DShape_MaterialEqual (aLeft->SpecularColor(), aRight.SpecularColor())
            && X3DShape_MaterialEqual (aLeft->Transparency(), aRight.Transparency());
    }
    if (const X3DShape_TwoSidedMaterial* aLeft = dynamic_cast<const X3DShape_TwoSidedMaterial*> (&theLeft)) {
        const X3DShape_TwoSidedMaterial& aRight = static_cast<const X3DShape_TwoSidedMaterial&> (theRight);
        // The flags are compared before the back values, so testing the left flag alone then
        // speaks for both nodes. With both flags off, differing back colours are ignored.
        return X3DShape_MaterialFrontEqual (*aLeft, aRight)
            && aLeft->SeparateBackColor() == aRight.SeparateBackColor()
            && (!aLeft->SeparateBackColor() || X3DShape_MaterialBackEqual (*aLeft, aRight));
    }
    // Two nodes of some other material class end here, so such a node is unequal even to itself.
    return false;
}

} // namespace internal
} // namespace velto
