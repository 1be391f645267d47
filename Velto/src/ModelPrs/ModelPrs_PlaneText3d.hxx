#ifndef _ModelPrs_PlaneText3d_HeaderFile
#define _ModelPrs_PlaneText3d_HeaderFile

#include <ModelPrs_OpenGlText.hxx>

#include <V3d_TypeOfOrientation.hxx>

namespace velto {
namespace internal {

//! A cube-face label drawn flat in its face's plane, read from outside the
//! face, instead of facing the viewer.
class VELTO_EXPORT ModelPrs_PlaneText3d : public ModelPrs_OpenGlText
{
public:
    ModelPrs_PlaneText3d (const char* theText, const NCollection_Vec3<float>& theAnchor, float theHeight,
                          Graphic3d_HorizontalTextAlignment theHAlign, Graphic3d_VerticalTextAlignment theVAlign);
    ~ModelPrs_PlaneText3d() override;

    //! The face the text lies on: one of the six face orientations; any
    //! other value leaves the text facing the viewer.
    void SetOrientation (V3d_TypeOfOrientation theOrientation);

    V3d_TypeOfOrientation Orientation() const { return myOrientation; }

    //! The reading direction and the face normal of a face; false for a
    //! value that names no face.
    static bool FacePlane (V3d_TypeOfOrientation theOrientation, gp_Dir& theNormal, gp_Dir& theReading);

private:
    V3d_TypeOfOrientation myOrientation;
};

} // namespace internal
} // namespace velto

#endif
