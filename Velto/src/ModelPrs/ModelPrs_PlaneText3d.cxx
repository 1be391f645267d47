/*
 * Lays a text flat on a cube face. SetOrientation() looks up the face's normal and reading
 * direction in FacePlane() and passes them, with the text's own position, to the base class as a
 * plane.
 */
#include <ModelPrs_PlaneText3d.hxx>

#include <gp_Ax2.hxx>

namespace velto {
namespace internal {

ModelPrs_PlaneText3d::ModelPrs_PlaneText3d (const char* theText, const NCollection_Vec3<float>& theAnchor, float theHeight,
                                            Graphic3d_HorizontalTextAlignment theHAlign, Graphic3d_VerticalTextAlignment theVAlign)
    : ModelPrs_OpenGlText (theText, theAnchor, theHeight, theHAlign, theVAlign), myOrientation (V3d_Xpos)
{
}

ModelPrs_PlaneText3d::~ModelPrs_PlaneText3d() = default;

bool ModelPrs_PlaneText3d::FacePlane (V3d_TypeOfOrientation theOrientation, gp_Dir& theNormal, gp_Dir& theReading)
{
    // Up is normal x reading: +Z on the side faces, +Y on top, -Y below.
    switch (theOrientation) {
        // For example, (1, 0, 0) x (0, 1, 0) = (0, 0, 1), so the text stands upright along +Z.
        case V3d_Xpos: theNormal = gp_Dir (1, 0, 0); theReading = gp_Dir (0, 1, 0); return true;
        case V3d_Ypos: theNormal = gp_Dir (0, 1, 0); theReading = gp_Dir (-1, 0, 0); return true;
        case V3d_Zpos: theNormal = gp_Dir (0, 0, 1); theReading = gp_Dir (1, 0, 0); return true;
        case V3d_Xneg: theNormal = gp_Dir (-1, 0, 0); theReading = gp_Dir (0, -1, 0); return true;
        case V3d_Yneg: theNormal = gp_Dir (0, -1, 0); theReading = gp_Dir (1, 0, 0); return true;
        case V3d_Zneg: theNormal = gp_Dir (0, 0, -1); theReading = gp_Dir (1, 0, 0); return true;
        // Both output directions are left untouched, so callers must check the result before using
        // them.
        default: return false;
    }
}

void ModelPrs_PlaneText3d::SetOrientation (V3d_TypeOfOrientation theOrientation)
{
    myOrientation = theOrientation;
    gp_Dir aNormal, aReading;
    if (!FacePlane (theOrientation, aNormal, aReading)) {
        return;
    }
    // The position is read at this moment, so text moved later needs another SetOrientation()
    // call.
    SetPlane (gp_Ax2 (myText->Position(), aNormal, aReading));
}

} // namespace internal
} // namespace velto
